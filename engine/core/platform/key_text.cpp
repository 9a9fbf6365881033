/*
 * Switches the case of single letters by fixed code-point offsets and encodes the typed character
 * as UTF-16.
 */
#include "engine/core/platform/key_text.h"

namespace plat {

namespace {

constexpr int kCapsByte = 20;

bool isLowerLetter(char32_t c) {
    // U+00F7 is the division sign, not a letter. U+00FF is left out because its capital, U+0178,
    // is not 0x20 below it.
    return (c >= U'a' && c <= U'z') || (c >= 0xE0 && c <= 0xFE && c != 0xF7) || (c >= 0x430 && c <= 0x45F);
}

bool isUpperLetter(char32_t c) {
    return (c >= U'A' && c <= U'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7) || (c >= 0x400 && c <= 0x42F);
}

}  // namespace

char32_t upperCaseLetter(char32_t c) {
    if (!isLowerLetter(c)) return c;
    if (c >= 0x450) return c - 0x50;  // Cyrillic with marks: U+0450.. to U+0400..
    return c - 0x20;
}

char32_t lowerCaseLetter(char32_t c) {
    if (!isUpperLetter(c)) return c;
    if (c < 0x410 && c >= 0x400) return c + 0x50;
    return c + 0x20;
}

int translateKey(char32_t unshiftedCharacter, const uint8_t keys[256], ZOR::WChar out[6]) {
    out[0] = 0;
    char32_t c = unshiftedCharacter;
    // Surrogates and values past U+10FFFF are not characters and have no UTF-16 form.
    if (c == 0 || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return 0;
    if (keys[kCapsByte] & 1)
        c = upperCaseLetter(c);
    else
        c = lowerCaseLetter(c);
    if (c < 0x10000) {
        out[0] = static_cast<ZOR::WChar>(c);
        out[1] = 0;
        return 1;
    }
    // U+1F600 leaves 0xF600 here, whose upper bits 0x3D give 0xD83D and lower bits 0x200 give
    // 0xDE00.
    c -= 0x10000;
    out[0] = static_cast<ZOR::WChar>(0xD800 + (c >> 10));
    out[1] = static_cast<ZOR::WChar>(0xDC00 + (c & 0x3FF));
    out[2] = 0;
    return 2;
}

}  // namespace plat
