/*
 * Checks the steps from an SDL key press to text: the Windows virtual key code, the character the
 * layout gives, its UTF-16 form and the upper and lower case of letters. The functions are called
 * directly with plain values, mostly from tables, so no window or event queue is involved.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "engine/core/platform/key_text.h"
#include "engine/core/platform/virtual_keys.h"

namespace {

TEST(VirtualKeys, FromScancodeAndLayout) {
    const struct {
        const char* what;
        SDL_Scancode scancode;
        SDL_Keycode keycode;
        // Matters for the keypad rows: keypad 4 gives 100 with Num Lock on and 37, the code of the
        // left arrow, with it off.
        bool numLock;
        // Written mostly as plain numbers, so the test does not depend on the constants it is
        // meant to confirm.
        int expected;
    } cases[] = {
        {"letter", SDL_SCANCODE_A, SDLK_a, true, 'A'},
        // Letters follow the layout: the key that types "a" on a French layout.
        {"french a", SDL_SCANCODE_Q, SDLK_a, true, 'A'},
        // A layout without Latin letters: the key's position.
        {"russian", SDL_SCANCODE_A, 0x0444, true, 'A'},
        // The digit row by position, whatever it types.
        {"french 1", SDL_SCANCODE_1, SDLK_AMPERSAND, true, '1'},
        {"zero", SDL_SCANCODE_0, SDLK_0, true, '0'},
        {"f5", SDL_SCANCODE_F5, SDLK_F5, true, 116},
        {"f13", SDL_SCANCODE_F13, SDLK_F13, true, 124},
        {"enter", SDL_SCANCODE_RETURN, SDLK_RETURN, true, 13},
        {"keypad enter", SDL_SCANCODE_KP_ENTER, SDLK_KP_ENTER, true, 13},
        {"left shift", SDL_SCANCODE_LSHIFT, SDLK_LSHIFT, true, 16},
        {"right control", SDL_SCANCODE_RCTRL, SDLK_RCTRL, true, 17},
        {"caps lock", SDL_SCANCODE_CAPSLOCK, SDLK_CAPSLOCK, true, 20},
        {"left arrow", SDL_SCANCODE_LEFT, SDLK_LEFT, true, 37},
        {"delete", SDL_SCANCODE_DELETE, SDLK_DELETE, true, 46},
        {"minus", SDL_SCANCODE_MINUS, SDLK_MINUS, true, 189},
        {"keypad 4", SDL_SCANCODE_KP_4, SDLK_KP_4, true, 100},
        {"keypad 4 without num lock", SDL_SCANCODE_KP_4, SDLK_KP_4, false, 37},
        {"keypad point without num lock", SDL_SCANCODE_KP_PERIOD, SDLK_KP_PERIOD, false, 46},
        {"unknown", SDL_SCANCODE_AC_BACK, SDLK_AC_BACK, true, 0},
    };
    // The loop goes on after a mismatch, so the label is needed to tell which row failed.
    for (const auto& c : cases) EXPECT_EQ(plat::virtualKeyFor(c.scancode, c.keycode, c.numLock), c.expected) << c.what;
}

TEST(VirtualKeys, CharacterOfAKeyPress) {
    const struct {
        const char* what;
        int virtualKey;
        // For letters the character comes from here, not from the virtual key: 'A' with keycode
        // 0x0444 yields 0x0444. SDL's keypad keycodes are not characters, so those rows depend on
        // the virtual key. Keys that type nothing give 0.
        SDL_Keycode keycode;
        char32_t expected;
    } cases[] = {
        {"layout letter", 'A', 0x0444, 0x0444},
        {"layout punctuation", plat::VK_OEM_1, SDLK_SEMICOLON, U';'},
        {"keypad digit", plat::VK_NUMPAD0 + 3, SDLK_KP_3, U'3'},
        {"keypad divide", plat::VK_DIVIDE, SDLK_KP_DIVIDE, U'/'},
        {"tab", plat::VK_TAB, SDLK_TAB, U'\t'},
        {"f1", plat::VK_F1, SDLK_F1, 0},
        {"page down", plat::VK_NEXT, SDLK_PAGEDOWN, 0},
    };
    for (const auto& c : cases) EXPECT_EQ(plat::layoutCharacter(c.virtualKey, c.keycode), c.expected) << c.what;
}

TEST(KeyText, WritesUtf16WithATerminatingZero) {
    uint8_t keys[256] = {};
    ZOR::WChar out[6];
    // Filled with non-zero bytes, so a terminating zero can be there only if the call wrote it.
    std::memset(out, 0x7F, sizeof out);
    EXPECT_EQ(plat::translateKey(U'z', keys, out), 1);
    EXPECT_EQ(std::u16string(out), u"z");
    // Beyond the 16-bit range: a surrogate pair.
    EXPECT_EQ(plat::translateKey(U'\U0001F600', keys, out), 2);
    EXPECT_EQ(std::u16string(out), u"\U0001F600");
    // No character still writes the terminator, which clears the pair left by the previous call.
    EXPECT_EQ(plat::translateKey(0, keys, out), 0);
    EXPECT_EQ(out[0], 0);
}

TEST(KeyText, LetterCases) {
    // The distance between the cases is not constant: 0x20 for the first three pairs, but 0x50 for
    // 0x0451 and 0x0401.
    const struct {
        char32_t lower, upper;
    } pairs[] = {{U'q', U'Q'}, {0xE9, 0xC9}, {0x0436, 0x0416}, {0x0451, 0x0401}};
    for (const auto& p : pairs) {
        EXPECT_EQ(plat::upperCaseLetter(p.lower), p.upper);
        EXPECT_EQ(plat::lowerCaseLetter(p.upper), p.lower);
    }
    // Not letters: unchanged either way.
    for (char32_t c : {U'1', U'-', char32_t(0xF7), char32_t(0xD7)}) {
        // 0xF7 and 0xD7 are the division and multiplication signs. They lie 0x20 apart among
        // accented letters, so a rule based on ranges alone would turn one into the other.
        EXPECT_EQ(plat::upperCaseLetter(c), c);
        EXPECT_EQ(plat::lowerCaseLetter(c), c);
    }
}

}  // namespace
