/*
 * Checks the conversions between text and numbers, vectors, colours, names and times, then the
 * splitters, the UTF-8 and UTF-16 conversion and the 16-bit formatter. Most tests run a table of
 * inputs and expected results through one loop. Where a call can fail or leave its output alone,
 * the output is first filled with a value that no successful case expects, so an unwanted write
 * shows. The formatter tables go through expectFormats(), which also guards the end of the buffer.
 * One test changes the process-wide locale and has to restore it for the tests that follow.
 */
#include "engine/core/text/conversions.h"

#include "engine/core/platform/message_box.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <locale>
#include <optional>

namespace {

using ZOR::WChar;
using ZOR::WString;

// ---------------------------------------------------------------------------
// Numbers

struct IntCase {
    const char* text;
    std::optional<int> expected;  // nullopt: the parse fails
};

// Leading blanks and one sign are accepted, then digits are read up to the first other character,
// so "12abc" gives 12. A text without digits right after the sign fails, and so does a number
// outside 32 bits. The lowest value is in range although its magnitude, 2147483648, is too large
// for a positive int.
TEST(ParseInt, ReadsDecimalPrefixAndRejectsTheRest) {
    const IntCase cases[] = {
        {"42", 42},
        {"  -17", -17},
        {"\t+8", 8},
        {"12abc", 12},
        {"1.5", 1},
        {"007", 7},            // no octal
        {"0x1F", 0},           // no hexadecimal: the 0 is read, the x ends it
        {"2147483647", 2147483647},
        {"-2147483648", INT32_MIN},
        {"2147483648", std::nullopt},
        {"-2147483649", std::nullopt},
        {"99999999999999999999999", std::nullopt},
        {"", std::nullopt},
        {"abc", std::nullopt},
        {"-", std::nullopt},
        {"- 5", std::nullopt},
    };
    for (const IntCase& c : cases) {
        int out = 12345;
        bool ok = parseInt(c.text, out);
        EXPECT_EQ(ok, c.expected.has_value()) << c.text;
        // For a case that must fail, value_or() turns the expectation into the starting value
        // 12345.
        EXPECT_EQ(out, c.expected.value_or(12345)) << "output changes only on success: " << c.text;
    }
}

// The range check applies to the digits and the minus is taken modulo 2^32 afterwards:
// "-4294967295" gives 4294967296 - 4294967295 = 1, while "4294967296" fails.
TEST(ParseUInt, MinusWrapsAndRangeIs32Bits) {
    const struct {
        const char* text;
        std::optional<uint32_t> expected;
    } cases[] = {
        {"-1", 4294967295u},
        {"4294967295", 4294967295u},
        {"-4294967295", 1u},
        {"4294967296", std::nullopt},
        {" 12abc", 12u},
        {"x", std::nullopt},
    };
    for (const auto& c : cases) {
        uint32_t out = 777;
        EXPECT_EQ(parseUInt(c.text, out), c.expected.has_value()) << c.text;
        EXPECT_EQ(out, c.expected.value_or(777u)) << c.text;
    }
}

// The longest valid decimal prefix counts, and at least one digit is needed, before or after the
// point. The two ends of the range differ: too small a number succeeds with zero, too large a one
// fails.
TEST(ParseFloat, ReadsDecimalFormsOnly) {
    const struct {
        const char* text;
        std::optional<float> expected;
    } cases[] = {
        {"1.5", 1.5f},
        {"  -0.25", -0.25f},
        {".5", 0.5f},
        {"3.", 3.0f},
        {"3.0e10", 3.0e10f},
        {"2E-3", 2e-3f},
        {"1e", 1.0f},       // an exponent without digits is not part of the number
        {"1e+", 1.0f},
        {"1.5 2.5", 1.5f},
        {"12abc", 12.0f},
        {"1e-50", 0.0f},    // underflow reads as zero
        {"1e50", std::nullopt},
        {"inf", std::nullopt},
        {"nan", std::nullopt},
        {"0x10", 0.0f},
        {".", std::nullopt},
        {"", std::nullopt},
        {"abc", std::nullopt},
    };
    for (const auto& c : cases) {
        float out = 99.0f;
        EXPECT_EQ(parseFloat(c.text, out), c.expected.has_value()) << c.text;
        EXPECT_FLOAT_EQ(out, c.expected.value_or(99.0f)) << c.text;
    }
}

// Only the exact lower-case "true" counts as a word. Other text is true when it reads as a number
// other than zero, so "-1" is true, and "True" and "yes" are false because they hold no number.
TEST(StringToBool, TrueFalseOrNonZero) {
    const struct {
        const char* text;
        bool expected;
    } cases[] = {
        {"true", true}, {"false", false}, {"1", true}, {"7", true}, {"-1", true},
        {"0", false},   {"True", false},  {"", false}, {"yes", false},
    };
    for (const auto& c : cases) EXPECT_EQ(stringToBool(c.text), c.expected) << c.text;
}

TEST(NumberToText, IntegersAndBooleans) {
    EXPECT_EQ(intToString(0), "0");
    // Written as a subtraction because 2147483648 does not fit an int, so the plain literal with a
    // minus would have a wider type.
    EXPECT_EQ(intToString(-2147483647 - 1), "-2147483648");
    EXPECT_EQ(uintToString(4294967295u), "4294967295");
    // Booleans are written as digits, which stringToBool() reads back to the same value.
    EXPECT_EQ(boolToString(true), "1");
    EXPECT_EQ(boolToString(false), "0");
}

// Six significant digits are kept and trailing zeros dropped. The exponent form starts at a
// million and below 0.0001: 123456 stays plain, 1234567 becomes 1.23457e+006. The exponent always
// has at least three digits here, unlike the two that printf gives on Linux.
TEST(FloatToString, SixDigitsAndThreeDigitExponent) {
    const struct {
        float value;
        const char* expected;
    } cases[] = {
        {1234567.0f, "1.23457e+006"},
        {0.5f, "0.5"},
        {100.0f, "100"},
        {0.0001f, "0.0001"},
        {0.00001f, "1e-005"},
        {123456.0f, "123456"},
        {-2.75f, "-2.75"},
        {3.0e10f, "3e+010"},
        {1.0e38f, "1e+038"},
        {0.0f, "0"},
        {1.0f / 3.0f, "0.333333"},
    };
    for (const auto& c : cases) EXPECT_EQ(floatToString(c.value), c.expected) << c.value;
}

TEST(FloatToString, ReadsBackThroughParseFloat) {
    for (float value : {1234567.0f, 0.1f, -42.125f, 6.5e-7f, 3.0e10f}) {
        float back = 0.0f;
        ASSERT_TRUE(parseFloat(floatToString(value), back)) << value;
        // Six digits lose a little: 1234567 comes back as 1234570, off by 3, where the allowed
        // error is about 12.
        EXPECT_NEAR(back, value, std::fabs(value) * 1e-5f) << value;
    }
}

// The player's locale must not change what the data means. Debian images
// often carry no comma-decimal locale, so a stream locale with a comma is
// installed as well; both are put back afterwards.
class CommaDecimal : public std::numpunct<char> {
protected:
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    // Groups of three digits, so a stream that follows this locale writes 1234567 as 1.234.567.
    std::string do_grouping() const override { return "\3"; }
};

TEST(Conversions, IgnoreTheProcessLocale) {
    // Called with null, setlocale() only reports the current name. The text is copied because
    // later calls may overwrite it.
    std::string savedC = std::setlocale(LC_ALL, nullptr);
    std::locale savedCpp;
    // The first name that is installed wins. A failed call changes nothing, so with none of them
    // present the C locale stays as it was.
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "ru_RU.UTF-8"})
        if (std::setlocale(LC_ALL, name)) break;
    // Streams take the global locale when they are built, so a conversion that uses one without
    // setting its own locale picks up the comma. The locale object owns the new facet and deletes
    // it.
    std::locale::global(std::locale(std::locale(), new CommaDecimal));

    float f = 0.0f;
    // The checks up to the restore are of the EXPECT kind, because an ASSERT would leave the
    // function early and keep the comma locale for later tests.
    EXPECT_TRUE(parseFloat("1.5", f));
    EXPECT_FLOAT_EQ(f, 1.5f);
    // Passes when the parse fails or stops at 1; only a comma read as a decimal point gives 1.5
    // and fails.
    EXPECT_FALSE(parseFloat("1,5", f) && f != 1.0f) << "a comma must end the number";
    EXPECT_EQ(floatToString(2.5f), "2.5");
    EXPECT_EQ(floatToString(1234567.0f), "1.23457e+006");
    EXPECT_EQ(intToString(1234567), "1234567");
    ZOR::ZS_VECTOR2 v;
    v.parse("0.5 1.25");
    EXPECT_FLOAT_EQ(v.x, 0.5f);
    EXPECT_FLOAT_EQ(v.y, 1.25f);
    WChar buffer[32];
    formatWide(buffer, 32, u"%.2f|%d", {3.14159, 1234567});
    EXPECT_EQ(WString(buffer), u"3.14|1234567");

    std::locale::global(savedCpp);
    // Comes after the C++ locale, because setting a named global locale also sets the C locale and
    // would undo this call.
    std::setlocale(LC_ALL, savedC.c_str());
}

// ---------------------------------------------------------------------------
// Structured values

TEST(Vector2Parse, TwoBlankSeparatedParts) {
    const struct {
        const char* text;
        float x, y;
    } cases[] = {
        {"1.5 2.5", 1.5f, 2.5f},
        {"-3 4 99", -3.0f, 4.0f},
        {"1  2", 1.0f, 0.0f},  // the empty middle part is the second part
        {"abc 2", 0.0f, 2.0f},
        {"3", 7.0f, 8.0f},     // one part: unchanged
        {"", 7.0f, 8.0f},
        {"3 ", 7.0f, 8.0f},    // a trailing blank adds no part
    };
    for (const auto& c : cases) {
        // Starting from 7 and 8 tells a vector left alone apart from one set to zero. With two or
        // more parts both members are written, and a part that is no number gives 0: "abc 2"
        // becomes (0, 2). Parts after the second are ignored.
        ZOR::ZS_VECTOR2 v{7.0f, 8.0f};
        v.parse(c.text);
        EXPECT_FLOAT_EQ(v.x, c.x) << c.text;
        EXPECT_FLOAT_EQ(v.y, c.y) << c.text;
    }
}

TEST(StructuredParse, IntPairVector3AndPointList) {
    int x = -5, y = -6;
    parseIntPair("3 4", x, y);
    EXPECT_EQ(x, 3);
    EXPECT_EQ(y, 4);
    // The pair still holds 3 and 4 from the call before, so an unwanted write would show.
    parseIntPair("9", x, y);
    EXPECT_EQ(x, 3) << "one part leaves the pair unchanged";

    ZOR::ZS_VECTOR3 v{1, 2, 3};
    parseVector3("4 5", v);
    EXPECT_FLOAT_EQ(v.z, 3.0f) << "two parts leave the vector unchanged";
    parseVector3("0.5 -1 2e2", v);
    EXPECT_FLOAT_EQ(v.x, 0.5f);
    EXPECT_FLOAT_EQ(v.y, -1.0f);
    EXPECT_FLOAT_EQ(v.z, 200.0f);

    // The bars separate points and a blank separates the two numbers of a point. The "5" has only
    // one number, so its point is still added but keeps its zeros.
    std::vector<ZOR::ZS_POINT> points = parsePointList("1 2|3 4|5");
    ASSERT_EQ(points.size(), 3u);
    EXPECT_EQ(points[0].x, 1);
    EXPECT_EQ(points[1].y, 4);
    EXPECT_EQ(points[2].x, 0) << "a part without a pair stays at zero";
    EXPECT_TRUE(parsePointList("").empty());
}

// The parts come in the order alpha, red, green, blue, from the highest byte to the lowest: 128 1
// 2 3 packs to 80 01 02 03. Fewer than four parts change nothing, a part that is no number counts
// as 0 and a fifth is ignored.
TEST(Colours, DecimalArgbText) {
    const struct {
        const char* text;
        uint32_t expected;
    } cases[] = {
        {"255 255 0 0", 0xFFFF0000u},
        {"128 1 2 3", 0x80010203u},
        {"256 0 0 -1", 0x000000FFu},  // each part modulo 256
        {"255 0 0", 0xDEADBEEFu},     // three parts: unchanged
        {"255 x 0 0 9", 0xFF000000u},
    };
    for (const auto& c : cases) {
        ZOR::ZS_COLOR colour = 0xDEADBEEFu;
        parseColorARGB(c.text, colour);
        EXPECT_EQ(colour, c.expected) << c.text;
    }
}

// Both functions skip leading blanks, take an optional 0x and stop at the first character that is
// no hex digit. Six digits leave the alpha byte at 0, and a number beyond 32 bits gives all ones.
// A leading minus is the one case in the table where the two differ.
TEST(Colours, HexadecimalText) {
    const struct {
        const char* text;
        uint32_t colour;  // hexTextToColor
        uint32_t value;   // hexStringToUInt
    } cases[] = {
        {"0xFF00FF00", 0xFF00FF00u, 0xFF00FF00u},
        {"  ff8000", 0x00FF8000u, 0x00FF8000u},
        {"0X1aZ", 0x1Au, 0x1Au},
        {"123456789", 0xFFFFFFFFu, 0xFFFFFFFFu},  // beyond 32 bits
        {"", 0u, 0u},
        {"zz", 0u, 0u},
        {"-1", 0u, 0xFFFFFFFFu},  // only the stream form takes a sign
    };
    for (const auto& c : cases) {
        EXPECT_EQ(hexTextToColor(c.text), c.colour) << c.text;
        EXPECT_EQ(hexStringToUInt(c.text), c.value) << c.text;
    }
}

// Each channel is limited to 0..1, multiplied by 255 and rounded: 0.5 gives 127.5 and so 0x80,
// 0.002 gives 0.51 and so 1, 0.998 gives 254.49 and so 0xFE. NaN counts as 0. The members run r,
// g, b, a, but alpha goes into the top byte.
TEST(Colours, FloatColourPacksClampedAndRounded) {
    const struct {
        ZOR::ZS_COLORf colour;  // r, g, b, a
        uint32_t expected;
    } cases[] = {
        {{1.2f, 0.5f, -0.1f, 1.0f}, 0xFFFF8000u},
        {{0.0f, 0.0f, 0.0f, 0.0f}, 0x00000000u},
        {{1.0f, 1.0f, 1.0f, 1.0f}, 0xFFFFFFFFu},
        {{0.001f, 0.002f, 0.998f, 0.5f}, 0x800001FEu},
        {{NAN, 0.0f, 0.0f, 1.0f}, 0xFF000000u},
    };
    for (const auto& c : cases) EXPECT_EQ(c.colour.toARGB(), c.expected) << std::hex << c.expected;
}

TEST(Names, HotSpotsAndPlatforms) {
    const char* names[] = {"HS_UL", "HS_MU", "HS_UR", "HS_ML", "HS_MID", "HS_MR", "HS_DL", "HS_MD", "HS_DR"};
    // The position in the array is the expected code, so the order of the names matters.
    for (int i = 0; i < 9; ++i) EXPECT_EQ(hotSpotFromName(names[i]), i) << names[i];
    // The match is exact in case and length. Any of these misses gives 4, the same code as HS_MID.
    for (const char* other : {"HS_mid", "hs_ul", "", "HS_UL "}) EXPECT_EQ(hotSpotFromName(other), 4) << other;

    const struct {
        const char* name;
        int code;
    } platforms[] = {{"OSX", 1}, {"osx", 1}, {"iPhone", 2}, {"Ios", 2}, {"android", 3},
                     {"Android", 3}, {"pc", 0}, {"", 0}, {" android", 0}};
    // Letter case is ignored for platforms, but blanks are not trimmed: " android" gives 0, as
    // "pc" and an empty name do.
    for (const auto& p : platforms) EXPECT_EQ(platformCode(p.name), p.code) << p.name;
}

// The angle runs from a to b, so swapping the two changes it: from (1, 0) to (0, -1) is three
// quarters of a turn. Vectors that point the same way give a full turn and not 0, and so does a
// zero vector.
TEST(AngleBetween, CountsCounterClockwiseUpToTwoPi) {
    const float pi = 3.1415927f;
    const struct {
        ZOR::ZS_VECTOR2 a, b;
        float expected;
    } cases[] = {
        {{1, 0}, {0, 1}, pi / 2},
        {{1, 0}, {0, -1}, 3 * pi / 2},
        {{1, 0}, {-1, 0}, pi},
        {{1, 0}, {1, 0}, 2 * pi},        // the same way
        {{0.3f, 0.7f}, {0.6f, 1.4f}, 2 * pi},  // parallel, not a NaN
        {{0, 0}, {1, 0}, 6.2831855f},
        {{2, 2}, {-3, 3}, pi / 2},
    };
    for (const auto& c : cases) {
        float angle = angleBetween(c.a, c.b);
        // For parallel vectors rounding can push a cosine just above 1, where an arc cosine
        // returns NaN.
        EXPECT_FALSE(std::isnan(angle));
        EXPECT_NEAR(angle, c.expected, 1e-3f) << c.a.x << "," << c.a.y << " -> " << c.b.x << "," << c.b.y;
    }
}

// ---------------------------------------------------------------------------
// Splitting

TEST(Split, ByCharacterAndByText) {
    using Parts = std::vector<std::string>;
    // A separator at the start or next to another one yields an empty part, but one at the very
    // end does not, and an empty text has no parts at all. Callers that count parts depend on
    // this.
    EXPECT_EQ(splitByChar("a b c", ' '), (Parts{"a", "b", "c"}));
    EXPECT_EQ(splitByChar("a  b", ' '), (Parts{"a", "", "b"}));
    EXPECT_EQ(splitByChar(" a", ' '), (Parts{"", "a"}));
    EXPECT_EQ(splitByChar("a ", ' '), (Parts{"a"}));
    EXPECT_EQ(splitByChar("", ' '), Parts{});
    EXPECT_EQ(splitByChar("abc", ' '), (Parts{"abc"}));
    // With false as the last argument each part keeps the separator that ended it, so the empty
    // part between two commas becomes a single comma.
    EXPECT_EQ(splitByChar("a,,b,", ',', false), (Parts{"a,", ",", "b,"}));

    std::list<std::string> list = splitByCharList("x|y", '|');
    EXPECT_EQ(list, (std::list<std::string>{"x", "y"}));

    EXPECT_EQ(splitByString("gameplay::open::3", "::"), (Parts{"gameplay", "open", "3"}));
    EXPECT_EQ(splitByString("a::::b", "::"), (Parts{"a", "", "b"}));
    // The first match from the left is taken, so the third colon belongs to the next part.
    EXPECT_EQ(splitByString("a:::b", "::"), (Parts{"a", ":b"}));
    EXPECT_EQ(splitByString("a::b::", "::", false), (Parts{"a::", "b::"}));
    EXPECT_EQ(splitByString("", "::"), Parts{});
}

// ---------------------------------------------------------------------------
// UTF-8 and UTF-16

TEST(Utf, RoundTripAndReplacement) {
    // Characters of one, two, three and four bytes. The emoji lies beyond 16 bits and needs a
    // surrogate pair, so the five characters become six wide units.
    const std::string mixed = "Aé€😀Ж";
    WString wide = utf8ToWide(mixed);
    EXPECT_EQ(wide, u"Aé€😀Ж");
    EXPECT_EQ(wideToUtf8(wide), mixed);

    const struct {
        std::string bytes;
        WString expected;
    } broken[] = {
        {"a\xFFz", u"a\uFFFDz"},
        {"\xC0\xAF", u"\uFFFD\uFFFD"},        // overlong lead byte
        {"\xE2\x82", u"\uFFFD"},              // cut short at the end
        {"\xE2\x82x", u"\uFFFDx"},            // cut short before a plain byte
        {"\xED\xA0\x80", u"\uFFFD"},          // an encoded surrogate
        {"\xF4\x90\x80\x80", u"\uFFFD"},      // beyond U+10FFFF
        {"\x80", u"\uFFFD"},
    };
    // A sequence that starts well but is cut short or out of range is replaced once as a whole,
    // while a byte that can never start one is replaced by itself. Plain text after the damage is
    // kept.
    for (const auto& c : broken) EXPECT_EQ(utf8ToWide(c.bytes), c.expected);

    // A high surrogate followed by a letter, then a low one with no high before it: neither forms
    // a pair.
    WString lone{u'a', static_cast<WChar>(0xD800), u'b', static_cast<WChar>(0xDC00)};
    // The literal is split in two because b is a hex digit and would otherwise be read as part of
    // the escape before it.
    EXPECT_EQ(wideToUtf8(lone), "a\xEF\xBF\xBD" "b\xEF\xBF\xBD");
}

// ---------------------------------------------------------------------------
// Time text

TEST(FormatTime, MinutesSecondsAndHours) {
    const struct {
        float seconds;
        const char16_t* expected;
    } cases[] = {
        {0.0f, u"00:00"},       {59.99f, u"00:59"},       {75.9f, u"01:15"},
        {3599.0f, u"59:59"},    {3600.0f, u"01:00:00"},   {3725.0f, u"01:02:05"},
        {360000.0f, u"100:00:00"},
        {NAN, u"00:00"},        // never an undefined conversion
        {1e20f, u"596523:12:00"},  // clamped to the largest int-sized float
    };
    // Fractions are cut off, not rounded, so 59.99 stays at 59. Hours appear from 3600 seconds on
    // and may take more than two digits. The clamped value is 2147483520 seconds: 596523 hours
    // leave 720 seconds, hence 12:00.
    for (const auto& c : cases) EXPECT_EQ(formatTime(c.seconds), c.expected) << c.seconds;
}

// ---------------------------------------------------------------------------
// The 16-bit formatter

struct FormatCase {
    const char16_t* format;
    std::vector<FormatArg> args;
    const char16_t* expected;
    // The number of characters written without the terminator, -1 when the text was cut short, or
    // 0 when a null text stopped the call.
    int result;
};

void expectFormats(const FormatCase& c, int capacity = 64) {
    // One element more than the capacity passed on. It keeps its '#' only if the formatter stays
    // within its limit.
    std::vector<WChar> buffer(static_cast<size_t>(capacity) + 1, u'#');
    int result = formatWideV(buffer.data(), capacity, c.format, c.args.data(), static_cast<int>(c.args.size()));
    EXPECT_EQ(result, c.result) << wideToUtf8(c.format);
    EXPECT_EQ(WString(buffer.data()), c.expected) << wideToUtf8(c.format);
    EXPECT_EQ(buffer[static_cast<size_t>(capacity)], u'#') << "wrote past capacity: " << wideToUtf8(c.format);
}

TEST(FormatWide, Conversions) {
    const WString ab = u"ab";
    // The width counts the sign, and zeros go between sign and digits: -42 in %05d gives -0042.
    // Exact halves go to the even digit, so 2.25 gives 2.2 and 2.5 gives 2. For an unknown letter
    // the percent sign, width and precision are dropped and the letter is kept. After a null text
    // the output so far stays in the buffer although the result is 0.
    const FormatCase cases[] = {
        {u"plain", {}, u"plain", 5},
        {u"100%%", {}, u"100%", 4},
        {u"%d coins", {42}, u"42 coins", 8},
        {u"%i|%5d|%-d", {7, -3, 9}, u"7|   -3|-d", 10},  // "-" is not a flag: copied
        {u"%05d", {-42}, u"-0042", 5},
        {u"%05d", {42}, u"00042", 5},
        {u"%2d", {12345}, u"12345", 5},
        {u"%d", {INT32_MIN}, u"-2147483648", 11},
        {u"%ld", {5}, u"5", 1},
        {u"%u", {-1}, u"4294967295", 10},
        {u"%3s", {ab}, u" ab", 3},
        {u"%03s", {ab}, u" ab", 3},  // zeros never pad text
        {u"[%s]", {u"Жук"}, u"[Жук]", 5},
        {u"%.2f", {3.14159}, u"3.14", 4},
        {u"%f", {0.5}, u"0.500000", 8},
        {u"%08.3f", {-1.5}, u"-001.500", 8},
        {u"%6.1f", {2.25}, u"   2.2", 6},
        {u"%.0f", {2.5f}, u"2", 1},
        {u"%q%y", {1}, u"qy", 2},  // other letters are copied, no argument used
        {u"%5.2z!", {}, u"z!", 2},
        {u"ends with %", {}, u"ends with ", 10},
        {u"%s and %s", {ab, nullptr}, u"ab and ", 0},  // a null text stops the call
    };
    for (const FormatCase& c : cases) expectFormats(c);
}

// Format texts come from translated data: a mismatch must neither read past
// the arguments nor take an int for a text.
TEST(FormatWide, MismatchedArgumentsWriteNothing) {
    const WString name = u"Ann";
    // An argument of the wrong kind prints nothing but is still used up, and a conversion with no
    // argument left prints nothing either. An int is not converted for %f. The result counts only
    // what was written, so a mismatch is not reported as -1.
    const FormatCase cases[] = {
        {u"%d and %s", {}, u" and ", 5},
        {u"[%s]", {42}, u"[]", 2},
        {u"%s has %d", {7, 3}, u" has 3", 6},  // the int is used up, the next one still meets %d
        {u"%d|%f", {name, name}, u"|", 1},
        {u"%f", {5}, u"", 0},
        {u"%d %d %d", {1}, u"1  ", 3},
    };
    for (const FormatCase& c : cases) expectFormats(c);
}

TEST(FormatWide, CapacityAndTermination) {
    // The capacity includes the terminator, so 4 leaves room for three characters; the next case
    // fits exactly and is no cut.
    expectFormats({u"abcde", {}, u"abc", -1}, 4);
    expectFormats({u"abc", {}, u"abc", 3}, 4);
    expectFormats({u"%d", {123456}, u"123", -1}, 4);
    expectFormats({u"%.3f", {1.0}, u"1.0", -1}, 4);
    expectFormats({u"%10s", {u"x"}, u"   ", -1}, 4);
    // The width is too large for an int and has to be limited without overflow. Only the seven
    // blanks that fit are written.
    expectFormats({u"%999999999999d", {1}, u"       ", -1}, 8);
    expectFormats({u"%.999999f", {1.0}, u"1.0000", -1}, 7);

    WChar untouched[2] = {u'#', u'#'};
    EXPECT_EQ(formatWideV(untouched, 0, u"x", nullptr, 0), 0);
    EXPECT_EQ(untouched[0], u'#') << "capacity 0 writes nothing";
    // A null format gives 0 even when there is room.
    EXPECT_EQ(formatWideV(untouched, 2, nullptr, nullptr, 0), 0);
    // With capacity 1 only the terminator fits, so the call reports a cut and leaves an empty
    // text.
    EXPECT_EQ(formatWideV(untouched, 1, u"x", nullptr, 0), -1);
    EXPECT_EQ(untouched[0], 0);
}

TEST(FormatWide, StringForm) {
    EXPECT_EQ(formatWideString(u"%s: %02d:%02d", {u"Time", 3, 7}), u"Time: 03:07");
    WString longText(3000, u'x');
    // The string form stops at 1024 characters, so longer text is cut without any sign to the
    // caller.
    EXPECT_EQ(formatWideString(u"%s", {longText}).size(), 1024u);
}

// ---------------------------------------------------------------------------
// The loading-error box

TEST(FatalLoadErrorDeathTest, ShowsTheBoxAndExitsWithMinusOne) {
    // The box is also written to standard error as "[caption] text".
    EXPECT_EXIT(
        {
            plat::setMessageBoxHandler([](const char*, const char*) {});
            fatalLoadError("data/level 3.xml");
        },
        ::testing::ExitedWithCode(255),
        "\\[data/level 3\\.xml\\] Ошибка загрузки \"data/level 3\\.xml\"\\.\n"
        "Файл не найден или ошибка синтаксиса\\. Например: не закрыт какой-либо узел");
}

}  // namespace
