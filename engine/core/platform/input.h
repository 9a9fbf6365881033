#pragma once
// The input state: one byte per key code, the text of the last key press, the
// last key and the mouse position in logical units.
#include <cstdint>

#include "engine/core/types.h"

namespace ZOR {

// Key byte values.
enum : uint8_t {
    KEY_UP = 0,
    KEY_PRESSED = 1,        // pressed since the last ageing
    KEY_HELD_MAX = 125,     // held counts 2..125, then starts again at 2
    KEY_RELEASED = 0xFF,    // released since the last ageing
};

// Byte 20 (the caps-lock code) holds no key state: the low bit says that
// exactly one of shift and caps lock was on at the last key press.
constexpr int CAPS_BYTE = 20;

// Codes that type nothing: backspace, enter, shift, control, caps lock,
// escape, end, home, the arrows, insert and delete.
bool isControlKey(int code);

class ZC_INPUT {
public:
    ZC_INPUT();
    ~ZC_INPUT();

    // The ageing, once per update step before the pump; answers 0.
    int advanceFrame();
    // A press of a key or button, typing the US character of the code.
    void keyDown(int code);
    // A press that types the given unshifted character (0 for none).
    void keyDown(int code, char32_t unshiftedCharacter);
    // A release: the byte becomes KEY_RELEASED (byte 20 excepted).
    void keyUp(int code);
    // Byte 20 from the shift and caps-lock state of a key press.
    void setCapsState(bool shiftHeld, bool capsLockOn);
    // A new mouse position in logical units; the old one becomes previous.
    void moveMouse(int x, int y);

    uint8_t keys[256];
    WChar typedText[6];
    int lastKey = 0;
    ZS_POINT mouse;     // gMousePos points here
    ZS_POINT previous;  // the position before the last move
};

}  // namespace ZOR

// The mouse position of the input state, in logical units.
extern ZOR::ZS_POINT* gMousePos;
