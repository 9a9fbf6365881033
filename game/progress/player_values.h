#pragma once
// The number forms of players.xml and the player template. Writing follows
// the C library's "%g" and "%d" whatever the process locale; reading is
// decimal only and never fails: what is not a number reads 0, and a number
// too large for its type keeps the nearest value the type holds.
#include <cstdint>
#include <string>

std::string playerFloatText(double value);    // "%g": six significant digits
std::string playerIntegerText(int64_t value);  // "%d", 64-bit wide
const char* playerFlagText(bool value);        // "true" or "false"

// Leading blanks and one sign allowed; reading stops at the first character
// that is not a digit ("12abc" is 12, "0x10" is 0).
int64_t readPlayerInteger64(const char* text);
int32_t readPlayerInteger32(const char* text);
// A decimal number truncated towards zero (so "1800.9" and "1.8e3" are 1800).
int64_t readPlayerTruncated64(const char* text);
