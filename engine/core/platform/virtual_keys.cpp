/*
 * Translates SDL keys into the game's virtual-key codes and those codes into characters.
 * virtualKeyFor tries letters, then the digit and function-key ranges, then the two tables;
 * layoutCharacter takes the resulting code and turns to usKeyCharacter when the layout's keycode
 * is not printable. The tables are constant and no state is kept between calls.
 */
#include "engine/core/platform/virtual_keys.h"

namespace plat {

namespace {

// Read in both directions: virtualKeyFor searches by scancode, usKeyCharacter by virtual key.
// Several scancodes may share a virtual key, and the first row found decides the character, so
// such rows must carry the same one, as the two VK_OEM_5 rows do. A usCharacter of 0 means the key
// types nothing.
struct KeyEntry {
    SDL_Scancode scancode;
    int virtualKey;
    char32_t usCharacter;
};

// Keys by position. Letters and digits are handled by range below.
constexpr KeyEntry kKeys[] = {
    {SDL_SCANCODE_RETURN, VK_RETURN, 0},
    {SDL_SCANCODE_ESCAPE, VK_ESCAPE, 0},
    {SDL_SCANCODE_BACKSPACE, VK_BACK, 0},
    {SDL_SCANCODE_TAB, VK_TAB, U'\t'},
    {SDL_SCANCODE_SPACE, VK_SPACE, U' '},
    {SDL_SCANCODE_MINUS, VK_OEM_MINUS, U'-'},
    {SDL_SCANCODE_EQUALS, VK_OEM_PLUS, U'='},
    {SDL_SCANCODE_LEFTBRACKET, VK_OEM_4, U'['},
    {SDL_SCANCODE_RIGHTBRACKET, VK_OEM_6, U']'},
    {SDL_SCANCODE_BACKSLASH, VK_OEM_5, U'\\'},
    {SDL_SCANCODE_NONUSHASH, VK_OEM_5, U'\\'},
    {SDL_SCANCODE_SEMICOLON, VK_OEM_1, U';'},
    {SDL_SCANCODE_APOSTROPHE, VK_OEM_7, U'\''},
    {SDL_SCANCODE_GRAVE, VK_OEM_3, U'`'},
    {SDL_SCANCODE_COMMA, VK_OEM_COMMA, U','},
    {SDL_SCANCODE_PERIOD, VK_OEM_PERIOD, U'.'},
    {SDL_SCANCODE_SLASH, VK_OEM_2, U'/'},
    {SDL_SCANCODE_NONUSBACKSLASH, VK_OEM_102, U'\\'},
    {SDL_SCANCODE_CAPSLOCK, VK_CAPITAL, 0},
    {SDL_SCANCODE_PRINTSCREEN, VK_SNAPSHOT, 0},
    {SDL_SCANCODE_SCROLLLOCK, VK_SCROLL, 0},
    {SDL_SCANCODE_PAUSE, VK_PAUSE, 0},
    {SDL_SCANCODE_INSERT, VK_INSERT, 0},
    {SDL_SCANCODE_HOME, VK_HOME, 0},
    {SDL_SCANCODE_PAGEUP, VK_PRIOR, 0},
    {SDL_SCANCODE_DELETE, VK_DELETE, 0},
    {SDL_SCANCODE_END, VK_END, 0},
    {SDL_SCANCODE_PAGEDOWN, VK_NEXT, 0},
    {SDL_SCANCODE_RIGHT, VK_RIGHT, 0},
    {SDL_SCANCODE_LEFT, VK_LEFT, 0},
    {SDL_SCANCODE_DOWN, VK_DOWN, 0},
    {SDL_SCANCODE_UP, VK_UP, 0},
    {SDL_SCANCODE_NUMLOCKCLEAR, VK_NUMLOCK, 0},
    {SDL_SCANCODE_KP_DIVIDE, VK_DIVIDE, U'/'},
    {SDL_SCANCODE_KP_MULTIPLY, VK_MULTIPLY, U'*'},
    {SDL_SCANCODE_KP_MINUS, VK_SUBTRACT, U'-'},
    {SDL_SCANCODE_KP_PLUS, VK_ADD, U'+'},
    {SDL_SCANCODE_KP_ENTER, VK_RETURN, 0},
    {SDL_SCANCODE_APPLICATION, VK_APPS, 0},
    {SDL_SCANCODE_LCTRL, VK_CONTROL, 0},
    {SDL_SCANCODE_RCTRL, VK_CONTROL, 0},
    {SDL_SCANCODE_LSHIFT, VK_SHIFT, 0},
    {SDL_SCANCODE_RSHIFT, VK_SHIFT, 0},
    {SDL_SCANCODE_LALT, VK_MENU, 0},
    {SDL_SCANCODE_RALT, VK_MENU, 0},
    {SDL_SCANCODE_LGUI, VK_LWIN, 0},
    {SDL_SCANCODE_RGUI, VK_RWIN, 0},
};

// Keypad keys 1..9, 0 and the decimal point: with num lock and without.
struct KeypadEntry {
    SDL_Scancode scancode;
    int withNumLock;
    int withoutNumLock;
};

// No character column is needed: usKeyCharacter works out the digits and the decimal point from
// the codes themselves, and the navigation codes have their rows in kKeys.
constexpr KeypadEntry kKeypad[] = {
    {SDL_SCANCODE_KP_1, VK_NUMPAD0 + 1, VK_END},    {SDL_SCANCODE_KP_2, VK_NUMPAD0 + 2, VK_DOWN},
    {SDL_SCANCODE_KP_3, VK_NUMPAD0 + 3, VK_NEXT},   {SDL_SCANCODE_KP_4, VK_NUMPAD0 + 4, VK_LEFT},
    {SDL_SCANCODE_KP_5, VK_NUMPAD0 + 5, VK_CLEAR},  {SDL_SCANCODE_KP_6, VK_NUMPAD0 + 6, VK_RIGHT},
    {SDL_SCANCODE_KP_7, VK_NUMPAD0 + 7, VK_HOME},   {SDL_SCANCODE_KP_8, VK_NUMPAD0 + 8, VK_UP},
    {SDL_SCANCODE_KP_9, VK_NUMPAD0 + 9, VK_PRIOR},  {SDL_SCANCODE_KP_0, VK_NUMPAD0, VK_INSERT},
    {SDL_SCANCODE_KP_PERIOD, VK_DECIMAL, VK_DELETE},
};

}  // namespace

int virtualKeyFor(SDL_Scancode scancode, SDL_Keycode keycode, bool numLockOn) {
    // The layout's letter comes before any test by position. On a French layout the key at the US
    // "A" position types "q", so it gives 'A' + 16, which is 'Q'.
    if (keycode >= SDLK_a && keycode <= SDLK_z) return 'A' + (keycode - SDLK_a);
    // Reached when the layout types no Latin letter there, as on a Cyrillic one; the position then
    // names the letter.
    if (scancode >= SDL_SCANCODE_A && scancode <= SDL_SCANCODE_Z) return 'A' + (scancode - SDL_SCANCODE_A);
    // SDL orders the digit row 1..9, 0.
    if (scancode >= SDL_SCANCODE_1 && scancode <= SDL_SCANCODE_9) return '1' + (scancode - SDL_SCANCODE_1);
    // Counted on from '1' in the range above, this key would give ':' instead.
    if (scancode == SDL_SCANCODE_0) return '0';
    if (scancode >= SDL_SCANCODE_F1 && scancode <= SDL_SCANCODE_F12) return VK_F1 + (scancode - SDL_SCANCODE_F1);
    // SDL numbers F13 to F24 apart from F1 to F12, so they need a range of their own. F13 gives
    // 112 + 12 = 124 and F24 gives 135, which is VK_F24.
    if (scancode >= SDL_SCANCODE_F13 && scancode <= SDL_SCANCODE_F24) return VK_F1 + 12 + (scancode - SDL_SCANCODE_F13);
    for (const KeypadEntry& entry : kKeypad)
        if (entry.scancode == scancode) return numLockOn ? entry.withNumLock : entry.withoutNumLock;
    for (const KeyEntry& entry : kKeys)
        if (entry.scancode == scancode) return entry.virtualKey;
    return VK_NONE;
}

char32_t usKeyCharacter(int virtualKey) {
    if (virtualKey >= 'A' && virtualKey <= 'Z') return static_cast<char32_t>(virtualKey - 'A' + 'a');
    if (virtualKey >= '0' && virtualKey <= '9') return static_cast<char32_t>(virtualKey);
    // Code 103 gives '0' + 7, which is '7'.
    if (virtualKey >= VK_NUMPAD0 && virtualKey <= VK_NUMPAD9) return static_cast<char32_t>('0' + virtualKey - VK_NUMPAD0);
    if (virtualKey == VK_DECIMAL) return U'.';
    for (const KeyEntry& entry : kKeys)
        if (entry.virtualKey == virtualKey) return entry.usCharacter;
    return 0;
}

// Tab, Return, Escape, Backspace and Delete have keycodes without the scancode bit too, but theirs
// are control characters. The range test sends them to the US table, where Tab gives its tab
// character and the others give 0.
char32_t layoutCharacter(int virtualKey, SDL_Keycode keycode) {
    // Keycodes without the scancode bit are the Unicode character the key types.
    const bool printable = (keycode & SDLK_SCANCODE_MASK) == 0 && keycode >= 0x20 && keycode != 0x7F;
    if (printable) return static_cast<char32_t>(keycode);
    return usKeyCharacter(virtualKey);
}

}  // namespace plat
