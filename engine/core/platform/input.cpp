#include "engine/core/platform/input.h"

#include <cstring>

#include "engine/core/hooks.h"
#include "engine/core/platform/key_text.h"
#include "engine/core/platform/virtual_keys.h"

ZOR::ZS_POINT* gMousePos = nullptr;

namespace ZOR {

bool isControlKey(int code) {
    switch (code) {
    case 8: case 13: case 16: case 17: case 20: case 27:
    case 35: case 36: case 37: case 38: case 39: case 40:
    case 45: case 46:
        return true;
    default:
        return false;
    }
}

ZC_INPUT::ZC_INPUT() {
    std::memset(keys, 0, sizeof keys);
    std::memset(typedText, 0, sizeof typedText);
    gMousePos = &mouse;
}

ZC_INPUT::~ZC_INPUT() {
    if (gMousePos == &mouse) gMousePos = nullptr;
}

int ZC_INPUT::advanceFrame() {
    lastKey = 0;
    typedText[0] = 0;
    for (int code = 0; code < 256; ++code) {
        if (code == CAPS_BYTE) continue;
        uint8_t& state = keys[code];
        if (state == KEY_RELEASED)
            state = KEY_UP;
        else if (state != KEY_UP)
            state = state + 1 > KEY_HELD_MAX ? 2 : state + 1;
    }
    return 0;
}

void ZC_INPUT::keyDown(int code) { keyDown(code, plat::usKeyCharacter(code)); }

void ZC_INPUT::keyDown(int code, char32_t unshiftedCharacter) {
    code &= 0xFF;
    lastKey = code;
    if (code != CAPS_BYTE) {
        // Counted as a signed byte, so a press right after a release in the
        // same pump turns 0xFF into 0.
        uint8_t& state = keys[code];
        state = static_cast<int8_t>(state) > 120 ? 2 : static_cast<uint8_t>(state + 1);
    }
    // The text always belongs to the last press: a key that types nothing must
    // not leave an earlier key's character behind to be typed twice.
    typedText[0] = 0;
    if (!isControlKey(code)) plat::translateKey(unshiftedCharacter, keys, typedText);
    callKeyHook(HOOK_KEY_DOWN, code);
}

void ZC_INPUT::keyUp(int code) {
    code &= 0xFF;
    if (code != CAPS_BYTE) keys[code] = KEY_RELEASED;
}

void ZC_INPUT::setCapsState(bool shiftHeld, bool capsLockOn) { keys[CAPS_BYTE] = shiftHeld != capsLockOn ? 1 : 0; }

void ZC_INPUT::moveMouse(int x, int y) {
    previous = mouse;
    mouse.x = x;
    mouse.y = y;
}

}  // namespace ZOR
