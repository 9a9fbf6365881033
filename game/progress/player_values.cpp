/*
 * Converts numbers to text and text to numbers without failing. The integer readers share one
 * path: the 64-bit reader parses and saturates, the 32-bit one clamps its result, and the
 * truncating one falls back on floating point only when a fraction or exponent follows the digits.
 */
#include "game/progress/player_values.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <system_error>

#include "engine/core/text/conversions.h"

std::string playerFloatText(double value) {
    char buffer[64];
    // Six significant digits in the shorter of fixed and exponent form: 0.1 gives "0.1", 1234567
    // gives "1.23457e+06".
    auto written = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 6);
    return std::string(buffer, written.ptr);
}

std::string playerIntegerText(int64_t value) {
    // The longest result, the most negative value, takes 20 characters; no terminator is written,
    // so the string is built from the end pointer.
    char buffer[24];
    return std::string(buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr);
}

const char* playerFlagText(bool value) { return value ? "true" : "false"; }

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

}  // namespace

int64_t readPlayerInteger64(const char* text) {
    if (!text) return 0;
    while (isBlank(*text)) ++text;
    bool negative = *text == '-';
    if (*text == '-' || *text == '+') ++text;
    const char* end = text + std::strlen(text);
    // The digits are read as a magnitude and the sign applied after, so that
    // the most negative value needs no special case and overflow saturates.
    uint64_t magnitude = 0;
    auto [stop, error] = std::from_chars(text, end, magnitude);
    // No digit was found. An unsigned from_chars takes no sign itself, so "--5" also ends here and
    // reads 0.
    if (stop == text) return 0;
    constexpr uint64_t kPositiveLimit = static_cast<uint64_t>(std::numeric_limits<int64_t>::max());
    if (error == std::errc::result_out_of_range) magnitude = std::numeric_limits<uint64_t>::max();
    // For "-9223372036854775808" the magnitude is one above the positive limit, so the minimum is
    // returned, which is the exact value; negating it as int64_t would overflow.
    if (negative)
        return magnitude > kPositiveLimit ? std::numeric_limits<int64_t>::min() : -static_cast<int64_t>(magnitude);
    return magnitude > kPositiveLimit ? std::numeric_limits<int64_t>::max() : static_cast<int64_t>(magnitude);
}

int32_t readPlayerInteger32(const char* text) {
    int64_t value = readPlayerInteger64(text);
    if (value > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
    if (value < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(value);
}

int64_t readPlayerTruncated64(const char* text) {
    if (!text) return 0;
    int64_t whole = readPlayerInteger64(text);
    // Only a fraction or an exponent needs the floating-point reading; plain
    // integers keep every one of their 64 bits.
    const char* at = text;
    while (isBlank(*at)) ++at;
    if (*at == '-' || *at == '+') ++at;
    while (*at >= '0' && *at <= '9') ++at;
    if (*at != '.' && *at != 'e' && *at != 'E') return whole;
    double value = std::trunc(static_cast<double>(stringToFloat(text)));
    // The limit rounds to 2^63 as a double, so >= is needed: casting 2^63 itself to int64_t would
    // be undefined.
    if (value >= 9223372036854775807.0) return std::numeric_limits<int64_t>::max();
    if (value <= -9223372036854775808.0) return std::numeric_limits<int64_t>::min();
    return static_cast<int64_t>(value);
}
