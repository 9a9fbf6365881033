#pragma once
// Key codes as the game knows them: the classic desktop virtual-key numbers
// (letters and digits are their upper-case ASCII codes), mouse buttons 1 left,
// 2 right and 4 middle.
#include <SDL_keycode.h>
#include <SDL_scancode.h>

namespace plat {

enum VirtualKey : int {
    VK_NONE = 0,
    VK_LBUTTON = 1,
    VK_RBUTTON = 2,
    VK_MBUTTON = 4,
    VK_BACK = 8,
    VK_TAB = 9,
    VK_CLEAR = 12,
    VK_RETURN = 13,
    VK_SHIFT = 16,
    VK_CONTROL = 17,
    VK_MENU = 18,
    VK_PAUSE = 19,
    VK_CAPITAL = 20,
    VK_ESCAPE = 27,
    VK_SPACE = 32,
    VK_PRIOR = 33,
    VK_NEXT = 34,
    VK_END = 35,
    VK_HOME = 36,
    VK_LEFT = 37,
    VK_UP = 38,
    VK_RIGHT = 39,
    VK_DOWN = 40,
    VK_SNAPSHOT = 44,
    VK_INSERT = 45,
    VK_DELETE = 46,
    VK_LWIN = 91,
    VK_RWIN = 92,
    VK_APPS = 93,
    VK_NUMPAD0 = 96,
    VK_NUMPAD9 = 105,
    VK_MULTIPLY = 106,
    VK_ADD = 107,
    VK_SUBTRACT = 109,
    VK_DECIMAL = 110,
    VK_DIVIDE = 111,
    VK_F1 = 112,
    VK_F24 = 135,
    VK_NUMLOCK = 144,
    VK_SCROLL = 145,
    VK_OEM_1 = 186,       // ;:
    VK_OEM_PLUS = 187,    // =+
    VK_OEM_COMMA = 188,
    VK_OEM_MINUS = 189,
    VK_OEM_PERIOD = 190,
    VK_OEM_2 = 191,       // /?
    VK_OEM_3 = 192,       // `~
    VK_OEM_4 = 219,       // [{
    VK_OEM_5 = 220,       // \|
    VK_OEM_6 = 221,       // ]}
    VK_OEM_7 = 222,       // '"
    VK_OEM_102 = 226,     // the extra key beside the left shift
};

// The virtual key of a physical key. Letters follow the layout (the key that
// types "a" is 'A'); everything else follows the key's position, as on a US
// keyboard. With num lock off the keypad gives the navigation keys. 0 for a
// key the game has no code for.
int virtualKeyFor(SDL_Scancode scancode, SDL_Keycode keycode, bool numLockOn);

// The character a key types without shift on a US keyboard (keypad included),
// 0 for none. Used when the layout gives no character of its own.
char32_t usKeyCharacter(int virtualKey);

// The character to type for a key press: the layout's own character when the
// key has a printable one, else the US character of the virtual key.
char32_t layoutCharacter(int virtualKey, SDL_Keycode keycode);

}  // namespace plat
