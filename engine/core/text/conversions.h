#pragma once
// Conversions between text and values, text splitting, the time text, the
// 16-bit formatter and the loading-error box. None of them depends on the
// process locale.
#include <cstdint>
#include <initializer_list>
#include <list>
#include <string>
#include <vector>

#include "engine/core/types.h"

// Numbers: leading blanks skipped, an optional sign, reading stops at the first
// character that cannot continue the number ("12abc" reads 12). No digits, or an
// integer outside 32 bits, fails; the output is set only on success.
bool parseInt(const std::string& text, int& out);
bool parseUInt(const std::string& text, uint32_t& out);  // "-1" wraps to 4294967295
bool parseFloat(const std::string& text, float& out);
int stringToInt(const std::string& text);    // 0 when parsing fails
float stringToFloat(const std::string& text);  // 0 when parsing fails
bool stringToBool(const std::string& text);  // "true", "false", else stringToInt != 0

std::string intToString(int value);
std::string uintToString(uint32_t value);
std::string floatToString(float value);  // 6 significant digits, exponent as e+006
std::string boolToString(bool value);    // "1" or "0"

// Structured values. Too few parts leave the output unchanged.
void parseIntPair(const std::string& text, int& x, int& y);
std::vector<ZOR::ZS_POINT> parsePointList(const std::string& text);  // "x y|x y|..."
void parseVector3(const std::string& text, ZOR::ZS_VECTOR3& out);
void parseColorARGB(const std::string& text, ZOR::ZS_COLOR& out);  // "a r g b", each mod 256
ZOR::ZS_COLOR hexTextToColor(const std::string& text);              // "0xAARRGGBB" or "AARRGGBB"
uint32_t hexStringToUInt(const std::string& text);

// Hot spots: "HS_UL" 0 ... "HS_MID" 4 ... "HS_DR" 8; anything else 4.
int hotSpotFromName(const std::string& name);
// Platforms by first letter: O 1, I 2, A 3, else 0 (desktop).
int platformCode(const std::string& name);

// The angle from a to b, above 0 up to two pi.
float angleBetween(const ZOR::ZS_VECTOR2& a, const ZOR::ZS_VECTOR2& b);

// Splitting: cut at each delimiter from the left. With excludeDelimiter the
// parts leave it out, else each part keeps it at its end. Empty parts between
// delimiters stay; an empty rest after the last delimiter adds nothing.
std::vector<std::string> splitByChar(const std::string& text, char delimiter, bool excludeDelimiter = true);
std::list<std::string> splitByCharList(const std::string& text, char delimiter, bool excludeDelimiter = true);
std::vector<std::string> splitByString(const std::string& text, const std::string& delimiter,
                                       bool excludeDelimiter = true);

// UTF-8 <-> UTF-16. Invalid bytes become U+FFFD.
ZOR::WString utf8ToWide(const std::string& text);
std::string wideToUtf8(const ZOR::WString& text);

// "mm:ss", or "hh:mm:ss" from one hour on.
ZOR::WString formatTime(float seconds);

// One argument of the 16-bit formatter. The formatter only reads the arguments
// it was given, so a format text from data cannot read past them or take an int
// for a text: a conversion without a fitting argument writes nothing. Each of
// %s, %d, %i, %u and %f takes the next argument; when that one is of another
// kind (%s given an int) it is used up without output, so the conversions
// after it still meet their own arguments.
struct FormatArg {
    enum Kind { INT, DOUBLE, TEXT } kind;
    int32_t i = 0;
    double d = 0.0;
    const ZOR::WChar* s = nullptr;

    FormatArg(int value) : kind(INT), i(value) {}
    FormatArg(unsigned value) : kind(INT), i(static_cast<int32_t>(value)) {}
    FormatArg(double value) : kind(DOUBLE), d(value) {}
    FormatArg(float value) : kind(DOUBLE), d(value) {}
    FormatArg(const ZOR::WChar* value) : kind(TEXT), s(value) {}
    FormatArg(const ZOR::WString& value) : kind(TEXT), s(value.c_str()) {}
};

// Writes at most capacity - 1 units and always a terminating 0. Answers the
// count written, -1 when the buffer filled, 0 for a null text argument, a
// zero capacity or no format.
int formatWideV(ZOR::WChar* buffer, int capacity, const ZOR::WChar* format, const FormatArg* args, int argCount);
int formatWide(ZOR::WChar* buffer, int capacity, const ZOR::WChar* format, std::initializer_list<FormatArg> args);
// Convenience: formats into a string (up to 1024 units).
ZOR::WString formatWideString(const ZOR::WString& format, std::initializer_list<FormatArg> args);

// Shows the loading-error box for a data file the game cannot do without and
// ends the process with exit code -1.
[[noreturn]] void fatalLoadError(const std::string& fileName);
