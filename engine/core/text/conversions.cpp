#include "engine/core/text/conversions.h"

#include <locale.h>

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "engine/core/platform/message_box.h"

// Every reader and writer here works on the characters itself (or through
// std::to_chars and a "C" locale object), so a player's locale with a comma
// for the decimal point never changes what the data files mean.

namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The decimal integer at the start of text (blanks and a sign allowed before
// it) as a magnitude and a sign. Fails without digits or when the magnitude
// passes `limit`.
bool readDecimal(const std::string& text, uint64_t limit, uint64_t& magnitude, bool& negative) {
    size_t at = 0;
    while (at < text.size() && isBlank(text[at])) ++at;
    negative = false;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) negative = text[at++] == '-';
    if (at >= text.size() || !isDigit(text[at])) return false;
    uint64_t value = 0;
    for (; at < text.size() && isDigit(text[at]); ++at) {
        value = value * 10 + static_cast<uint64_t>(text[at] - '0');
        if (value > limit) return false;
    }
    magnitude = value;
    return true;
}

int hexDigitValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Hexadecimal digits after blanks, an optional sign (when allowed) and an
// optional "0x"; stops at the first other character. No digits reads 0, a
// value beyond 32 bits 0xFFFFFFFF, and a minus wraps.
uint32_t readHex(const std::string& text, bool allowSign) {
    size_t at = 0;
    while (at < text.size() && isBlank(text[at])) ++at;
    bool negative = false;
    if (allowSign && at < text.size() && (text[at] == '+' || text[at] == '-')) negative = text[at++] == '-';
    if (at + 1 < text.size() && text[at] == '0' && (text[at + 1] == 'x' || text[at + 1] == 'X')) at += 2;
    uint64_t value = 0;
    for (; at < text.size() && hexDigitValue(text[at]) >= 0; ++at) {
        value = value * 16 + static_cast<uint64_t>(hexDigitValue(text[at]));
        if (value > 0xFFFFFFFFull) return 0xFFFFFFFFu;
    }
    uint32_t result = static_cast<uint32_t>(value);
    return negative ? 0u - result : result;
}

// The "C" locale, made once; strtof_l reads with it whatever the process uses.
locale_t cLocale() {
    static locale_t locale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
    return locale;
}

// Writes the decimal digits of value, at least `width` characters, into out;
// the sign counts toward the width and zeros go between sign and digits.
std::string paddedDecimal(int64_t value, int width, bool zeroPad) {
    char digits[24];
    uint64_t magnitude = value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
    char* end = std::to_chars(digits, digits + sizeof digits, magnitude).ptr;
    size_t digitCount = static_cast<size_t>(end - digits);
    size_t length = digitCount + (value < 0 ? 1 : 0);
    size_t pad = width > 0 && static_cast<size_t>(width) > length ? static_cast<size_t>(width) - length : 0;
    std::string out;
    if (!zeroPad) out.append(pad, ' ');
    if (value < 0) out.push_back('-');
    if (zeroPad) out.append(pad, '0');
    out.append(digits, digitCount);
    return out;
}

}  // namespace

// ---------------------------------------------------------------------------
// Numbers

bool parseInt(const std::string& text, int& out) {
    uint64_t magnitude = 0;
    bool negative = false;
    if (!readDecimal(text, 2147483648ull, magnitude, negative)) return false;
    if (!negative && magnitude > 2147483647ull) return false;
    out = negative ? static_cast<int>(-static_cast<int64_t>(magnitude)) : static_cast<int>(magnitude);
    return true;
}

bool parseUInt(const std::string& text, uint32_t& out) {
    uint64_t magnitude = 0;
    bool negative = false;
    if (!readDecimal(text, 0xFFFFFFFFull, magnitude, negative)) return false;
    uint32_t value = static_cast<uint32_t>(magnitude);
    out = negative ? 0u - value : value;
    return true;
}

bool parseFloat(const std::string& text, float& out) {
    // Take exactly the characters that form a decimal number, so that
    // strtof sees neither "inf", "nan" nor hexadecimal floats.
    size_t at = 0;
    while (at < text.size() && isBlank(text[at])) ++at;
    size_t start = at;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) ++at;
    size_t digits = 0;
    while (at < text.size() && isDigit(text[at])) ++at, ++digits;
    if (at < text.size() && text[at] == '.') {
        ++at;
        while (at < text.size() && isDigit(text[at])) ++at, ++digits;
    }
    if (digits == 0) return false;
    if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
        size_t exponent = at + 1;
        if (exponent < text.size() && (text[exponent] == '+' || text[exponent] == '-')) ++exponent;
        if (exponent < text.size() && isDigit(text[exponent])) {
            at = exponent;
            while (at < text.size() && isDigit(text[at])) ++at;
        }
    }
    std::string number = text.substr(start, at - start);
    errno = 0;
    float value = strtof_l(number.c_str(), nullptr, cLocale());
    if (errno == ERANGE && std::isinf(value)) return false;  // too large for a float
    out = value;
    return true;
}

int stringToInt(const std::string& text) {
    int value = 0;
    return parseInt(text, value) ? value : 0;
}

float stringToFloat(const std::string& text) {
    float value = 0.0f;
    return parseFloat(text, value) ? value : 0.0f;
}

bool stringToBool(const std::string& text) {
    if (text == "true") return true;
    if (text == "false") return false;
    return stringToInt(text) != 0;
}

std::string intToString(int value) {
    char buffer[16];
    return std::string(buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr);
}

std::string uintToString(uint32_t value) {
    char buffer[16];
    return std::string(buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr);
}

std::string floatToString(float value) {
    // %g with six digits; the exponent is then widened to three digits,
    // the form the saved files have always held.
    char buffer[64];
    char* end = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 6).ptr;
    std::string text(buffer, end);
    size_t e = text.find('e');
    if (e != std::string::npos && e + 1 < text.size()) {
        size_t digitsAt = e + 2;  // after the sign, which %g always writes
        size_t digitCount = text.size() - digitsAt;
        if (digitCount < 3) text.insert(digitsAt, 3 - digitCount, '0');
    }
    return text;
}

std::string boolToString(bool value) { return value ? "1" : "0"; }

// ---------------------------------------------------------------------------
// Structured values

void parseIntPair(const std::string& text, int& x, int& y) {
    std::vector<std::string> parts = splitByChar(text, ' ');
    if (parts.size() < 2) return;
    x = stringToInt(parts[0]);
    y = stringToInt(parts[1]);
}

std::vector<ZOR::ZS_POINT> parsePointList(const std::string& text) {
    std::vector<ZOR::ZS_POINT> points;
    for (const std::string& part : splitByChar(text, '|')) {
        ZOR::ZS_POINT point;
        parseIntPair(part, point.x, point.y);
        points.push_back(point);
    }
    return points;
}

void parseVector3(const std::string& text, ZOR::ZS_VECTOR3& out) {
    std::vector<std::string> parts = splitByChar(text, ' ');
    if (parts.size() < 3) return;
    out.x = stringToFloat(parts[0]);
    out.y = stringToFloat(parts[1]);
    out.z = stringToFloat(parts[2]);
}

void parseColorARGB(const std::string& text, ZOR::ZS_COLOR& out) {
    std::vector<std::string> parts = splitByChar(text, ' ');
    if (parts.size() < 4) return;
    uint32_t packed = 0;
    for (int i = 0; i < 4; ++i) packed = (packed << 8) | (static_cast<uint32_t>(stringToInt(parts[i])) & 0xFFu);
    out = packed;
}

ZOR::ZS_COLOR hexTextToColor(const std::string& text) { return readHex(text, false); }

uint32_t hexStringToUInt(const std::string& text) { return readHex(text, true); }

int hotSpotFromName(const std::string& name) {
    static const char* const names[9] = {"HS_UL", "HS_MU", "HS_UR", "HS_ML", "HS_MID",
                                         "HS_MR", "HS_DL", "HS_MD", "HS_DR"};
    for (int i = 0; i < 9; ++i)
        if (name == names[i]) return i;
    return 4;
}

int platformCode(const std::string& name) {
    if (name.empty()) return 0;
    switch (name[0]) {
        case 'O': case 'o': return 1;
        case 'I': case 'i': return 2;
        case 'A': case 'a': return 3;
        default: return 0;
    }
}

float angleBetween(const ZOR::ZS_VECTOR2& a, const ZOR::ZS_VECTOR2& b) {
    const float pi = 3.1415927f;
    float p = std::sqrt(a.x * a.x + a.y * a.y) * std::sqrt(b.x * b.x + b.y * b.y);
    if (p == 0.0f) return 6.2831855f;
    // Rounding can push the cosine of two parallel vectors just past 1,
    // where arccos has no value.
    float cosine = (a.x * b.x + a.y * b.y) / p;
    if (cosine > 1.0f) cosine = 1.0f;
    if (cosine < -1.0f) cosine = -1.0f;
    float t = std::acos(cosine);
    if (b.y * a.x - b.x * a.y > 0.0f) return t;
    return (pi - t) + pi;
}

// ---------------------------------------------------------------------------
// Splitting

namespace {

template <typename List>
List splitInto(const std::string& text, const std::string& delimiter, bool excludeDelimiter) {
    List parts;
    if (delimiter.empty()) {
        if (!text.empty()) parts.push_back(text);
        return parts;
    }
    size_t start = 0;
    for (size_t hit = text.find(delimiter); hit != std::string::npos; hit = text.find(delimiter, start)) {
        size_t end = excludeDelimiter ? hit : hit + delimiter.size();
        parts.push_back(text.substr(start, end - start));
        start = hit + delimiter.size();
    }
    if (start < text.size()) parts.push_back(text.substr(start));
    return parts;
}

}  // namespace

std::vector<std::string> splitByChar(const std::string& text, char delimiter, bool excludeDelimiter) {
    return splitInto<std::vector<std::string>>(text, std::string(1, delimiter), excludeDelimiter);
}

std::list<std::string> splitByCharList(const std::string& text, char delimiter, bool excludeDelimiter) {
    return splitInto<std::list<std::string>>(text, std::string(1, delimiter), excludeDelimiter);
}

std::vector<std::string> splitByString(const std::string& text, const std::string& delimiter,
                                       bool excludeDelimiter) {
    return splitInto<std::vector<std::string>>(text, delimiter, excludeDelimiter);
}

// ---------------------------------------------------------------------------
// UTF-8 and UTF-16

namespace {

const char32_t kReplacement = 0xFFFD;

void appendUtf16(ZOR::WString& out, char32_t code) {
    if (code < 0x10000) {
        out.push_back(static_cast<ZOR::WChar>(code));
    } else {
        code -= 0x10000;
        out.push_back(static_cast<ZOR::WChar>(0xD800 + (code >> 10)));
        out.push_back(static_cast<ZOR::WChar>(0xDC00 + (code & 0x3FF)));
    }
}

void appendUtf8(std::string& out, char32_t code) {
    if (code < 0x80) {
        out.push_back(static_cast<char>(code));
    } else if (code < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (code >> 6)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else if (code < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (code >> 12)));
        out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (code >> 18)));
        out.push_back(static_cast<char>(0x80 | ((code >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    }
}

}  // namespace

ZOR::WString utf8ToWide(const std::string& text) {
    ZOR::WString out;
    out.reserve(text.size());
    size_t at = 0;
    while (at < text.size()) {
        unsigned char lead = static_cast<unsigned char>(text[at]);
        int length = 0;
        char32_t code = 0;
        char32_t lowest = 0;
        if (lead < 0x80) {
            out.push_back(lead);
            ++at;
            continue;
        } else if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2, code = lead & 0x1F, lowest = 0x80;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3, code = lead & 0x0F, lowest = 0x800;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4, code = lead & 0x07, lowest = 0x10000;
        } else {
            appendUtf16(out, kReplacement);
            ++at;
            continue;
        }
        // A broken sequence is replaced by one U+FFFD, and reading resumes at
        // the first byte that did not belong to it.
        int taken = 1;
        while (taken < length && at + taken < text.size() &&
               (static_cast<unsigned char>(text[at + taken]) & 0xC0) == 0x80) {
            code = (code << 6) | (static_cast<unsigned char>(text[at + taken]) & 0x3F);
            ++taken;
        }
        bool valid = taken == length && code >= lowest && code <= 0x10FFFF && !(code >= 0xD800 && code <= 0xDFFF);
        appendUtf16(out, valid ? code : kReplacement);
        at += taken;
    }
    return out;
}

std::string wideToUtf8(const ZOR::WString& text) {
    std::string out;
    out.reserve(text.size());
    for (size_t at = 0; at < text.size(); ++at) {
        char32_t unit = text[at];
        if (unit >= 0xD800 && unit <= 0xDBFF && at + 1 < text.size() && text[at + 1] >= 0xDC00 &&
            text[at + 1] <= 0xDFFF) {
            appendUtf8(out, 0x10000 + ((unit - 0xD800) << 10) + (text[at + 1] - 0xDC00));
            ++at;
        } else if (unit >= 0xD800 && unit <= 0xDFFF) {
            appendUtf8(out, kReplacement);  // a half of a pair on its own
        } else {
            appendUtf8(out, unit);
        }
    }
    return out;
}

// ---------------------------------------------------------------------------
// Time text

ZOR::WString formatTime(float seconds) {
    // Clamped so that a broken value cannot overflow the integer conversion.
    if (!(seconds > -2147483520.0f)) seconds = seconds < 0.0f ? -2147483520.0f : 0.0f;
    if (seconds > 2147483520.0f) seconds = 2147483520.0f;
    int hours = static_cast<int>(seconds / 3600.0f);
    int total = static_cast<int>(seconds);
    int minutes = (total % 3600) / 60;
    int secs = (total % 3600) % 60;
    std::string text;
    if (hours != 0) text = paddedDecimal(hours, 2, true) + ":";
    text += paddedDecimal(minutes, 2, true) + ":" + paddedDecimal(secs, 2, true);
    return ZOR::WString(text.begin(), text.end());
}

// ---------------------------------------------------------------------------
// The 16-bit formatter

namespace {

// The output side of one formatWideV call: refuses to write past capacity - 1.
class WideOutput {
public:
    WideOutput(ZOR::WChar* buffer, int capacity) : buffer_(buffer), room_(capacity - 1) {}

    bool put(ZOR::WChar c) {
        if (count_ >= room_) return false;
        buffer_[count_++] = c;
        return true;
    }
    bool putRepeated(ZOR::WChar c, int times) {
        for (int i = 0; i < times; ++i)
            if (!put(c)) return false;
        return true;
    }
    bool putNarrow(const std::string& text) {
        for (char c : text)
            if (!put(static_cast<unsigned char>(c))) return false;
        return true;
    }
    int finish(int result) {
        buffer_[count_] = 0;
        return result;
    }
    int count() const { return count_; }

private:
    ZOR::WChar* buffer_;
    int room_;
    int count_ = 0;
};

// Precisions above this would only write more zeros; the data files use one or two.
const int kMaxFloatPrecision = 100;
// Widths are read up to here; wider padding would be cut by any buffer anyway.
const int kMaxWidth = 1 << 20;

int readNumber(const ZOR::WChar*& p) {
    int value = 0;
    while (*p >= u'0' && *p <= u'9') {
        if (value < kMaxWidth) value = value * 10 + (*p - u'0');
        ++p;
    }
    return value;
}

// The %f conversion as the C library writes it in the "C" locale, padded to
// width: zeros go after the sign, and infinities and NaNs are padded with blanks.
std::string formatFixed(double value, bool zeroPad, int width, int precision) {
    char digits[512];
    std::to_chars_result written =
        std::to_chars(digits, digits + sizeof digits, value, std::chars_format::fixed, precision);
    std::string body = written.ec == std::errc() ? std::string(digits, written.ptr) : std::string();
    bool finite = std::isfinite(value);
    size_t pad = width > 0 && static_cast<size_t>(width) > body.size() ? static_cast<size_t>(width) - body.size() : 0;
    if (!zeroPad || !finite) return std::string(pad, ' ') + body;
    size_t signLength = !body.empty() && body[0] == '-' ? 1 : 0;
    return body.substr(0, signLength) + std::string(pad, '0') + body.substr(signLength);
}

}  // namespace

int formatWideV(ZOR::WChar* buffer, int capacity, const ZOR::WChar* format, const FormatArg* args, int argCount) {
    if (!buffer || capacity <= 0 || !format) return 0;
    WideOutput out(buffer, capacity);
    int nextArg = 0;
    // Each consuming conversion takes the next argument; one of another kind
    // is skipped without output so that the following ones stay in place.
    auto take = [&](FormatArg::Kind kind) -> const FormatArg* {
        if (!args || nextArg >= argCount) return nullptr;
        const FormatArg* arg = &args[nextArg++];
        return arg->kind == kind ? arg : nullptr;
    };

    for (const ZOR::WChar* p = format; *p;) {
        if (*p != u'%') {
            if (!out.put(*p++)) return out.finish(-1);
            continue;
        }
        ++p;
        if (*p == u'%') {
            ++p;
            if (!out.put(u'%')) return out.finish(-1);
            continue;
        }
        bool zeroPad = false;
        if (*p == u'0') zeroPad = true, ++p;
        int width = readNumber(p);
        int precision = -1;
        if (*p == u'.') {
            ++p;
            precision = readNumber(p);
        }
        if (*p == u'l') ++p;
        ZOR::WChar letter = *p;
        if (letter == 0) break;  // a conversion cut off by the end of the format
        ++p;

        bool fits = true;
        switch (letter) {
            case u's': {
                const FormatArg* arg = take(FormatArg::TEXT);
                if (!arg) break;
                if (!arg->s) return out.finish(0);
                int length = static_cast<int>(std::char_traits<ZOR::WChar>::length(arg->s));
                fits = out.putRepeated(u' ', width - length);
                for (const ZOR::WChar* s = arg->s; fits && *s; ++s) fits = out.put(*s);
                break;
            }
            case u'd':
            case u'i': {
                const FormatArg* arg = take(FormatArg::INT);
                if (arg) fits = out.putNarrow(paddedDecimal(arg->i, width, zeroPad));
                break;
            }
            case u'u': {
                const FormatArg* arg = take(FormatArg::INT);
                if (arg) fits = out.putNarrow(paddedDecimal(static_cast<uint32_t>(arg->i), width, zeroPad));
                break;
            }
            case u'f': {
                const FormatArg* arg = take(FormatArg::DOUBLE);
                if (!arg) break;
                int digits = precision < 0 ? 6 : (precision > kMaxFloatPrecision ? kMaxFloatPrecision : precision);
                fits = out.putNarrow(formatFixed(arg->d, zeroPad, width, digits));
                break;
            }
            default:
                fits = out.put(letter);
                break;
        }
        if (!fits) return out.finish(-1);
    }
    return out.finish(out.count());
}

int formatWide(ZOR::WChar* buffer, int capacity, const ZOR::WChar* format, std::initializer_list<FormatArg> args) {
    return formatWideV(buffer, capacity, format, args.begin(), static_cast<int>(args.size()));
}

ZOR::WString formatWideString(const ZOR::WString& format, std::initializer_list<FormatArg> args) {
    ZOR::WChar buffer[1025];
    formatWideV(buffer, 1025, format.c_str(), args.begin(), static_cast<int>(args.size()));
    return ZOR::WString(buffer);
}

// ---------------------------------------------------------------------------
// The loading-error box

void fatalLoadError(const std::string& fileName) {
    std::string text = "Ошибка загрузки \"" + fileName + "\".\n" +
                       "Файл не найден или ошибка синтаксиса. Например: не закрыт какой-либо узел";
    plat::showMessageBox(fileName.c_str(), text.c_str());
    // At once: other threads may still be running, so no static destructors.
    std::fflush(nullptr);
    std::_Exit(-1);
}
