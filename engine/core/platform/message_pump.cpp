/*
 * Empties SDL's event queue and turns each event into input-state updates and hook calls.
 * pumpMessages picks a handler by event type; the key and button handlers first translate SDL's
 * codes into the game's virtual-key numbers. Releases and mouse moves update gInput before their
 * hook is called, so the hook finds the new state already in place. While gInput is null, key and
 * mouse events are dropped, but window and quit events still reach their hooks.
 */
#include "engine/core/platform/message_pump.h"

#include <SDL.h>

#include "engine/core/engine_globals.h"
#include "engine/core/hooks.h"
#include "engine/core/platform/input.h"
#include "engine/core/platform/letterbox.h"
#include "engine/core/platform/main_window.h"
#include "engine/core/platform/virtual_keys.h"

namespace ZOR {

int buttonCode(int sdlButton) {
    switch (sdlButton) {
    case SDL_BUTTON_LEFT: return plat::VK_LBUTTON;
    case SDL_BUTTON_RIGHT: return plat::VK_RBUTTON;
    case SDL_BUTTON_MIDDLE: return plat::VK_MBUTTON;
    default: return 0;
    }
}

namespace {

// Modifiers come from the event, not from SDL's state at pump time: a queued
// key keeps the Shift it was typed with, and a key pushed on the queue carries
// its own.
void onKeyDown(const SDL_KeyboardEvent& event) {
    const Uint16 mods = event.keysym.mod;
    const int code = plat::virtualKeyFor(event.keysym.scancode, event.keysym.sym, (mods & KMOD_NUM) != 0);
    if (code == 0 || !gInput) return;
    // Shift and caps lock are set before the press is passed on, so they are already current while
    // keyDown runs.
    gInput->setCapsState((mods & KMOD_SHIFT) != 0, (mods & KMOD_CAPS) != 0);
    gInput->keyDown(code, plat::layoutCharacter(code, event.keysym.sym));
}

void onKeyUp(const SDL_KeyboardEvent& event) {
    const int code = plat::virtualKeyFor(event.keysym.scancode, event.keysym.sym, (event.keysym.mod & KMOD_NUM) != 0);
    if (code == 0 || !gInput) return;
    gInput->keyUp(code);
    callKeyHook(HOOK_KEY_UP, code);
}

void onMouseMove(const SDL_MouseMotionEvent& event) {
    if (!gInput) return;
    ZS_POINT point{event.x, event.y};
    // Only scaled fullscreen shows the picture letterboxed on the desktop, so only there must a
    // position be mapped back. In the other modes the window is given the picture's own size and
    // the event's position is used as it is.
    if (gMainWindow && gMainWindow->fullscreen && gMainWindow->desktopScaling) {
        plat::Letterbox box;
        box.scale = gMainWindow->scale;
        box.offsetX = gMainWindow->offsetX;
        box.offsetY = gMainWindow->offsetY;
        point = plat::desktopToLogical(event.x, event.y, box);
    }
    gInput->moveMouse(point.x, point.y);
    callHook(HOOK_MOUSE_MOVE);
}

void onButton(const SDL_MouseButtonEvent& event) {
    const int code = buttonCode(event.button);
    if (code == 0 || !gInput) return;
    if (event.type == SDL_MOUSEBUTTONDOWN) {
        // A mouse button types no character, hence the 0.
        gInput->keyDown(code, 0);
    } else {
        gInput->keyUp(code);
        callKeyHook(HOOK_KEY_UP, code);
    }
}

void onWindowEvent(const SDL_WindowEvent& event) {
    switch (event.event) {
    case SDL_WINDOWEVENT_FOCUS_GAINED: callHook(HOOK_ACTIVATE); break;
    case SDL_WINDOWEVENT_FOCUS_LOST: callHook(HOOK_DEACTIVATE); break;
    case SDL_WINDOWEVENT_CLOSE: callHook(HOOK_CLOSE); break;
    default: break;
    }
}

}  // namespace

int pumpMessages() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        switch (event.type) {
        case SDL_KEYDOWN: onKeyDown(event.key); break;
        case SDL_KEYUP: onKeyUp(event.key); break;
        case SDL_MOUSEMOTION: onMouseMove(event.motion); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: onButton(event.button); break;
        case SDL_WINDOWEVENT: onWindowEvent(event.window); break;
        // SIGTERM and SIGINT arrive as a quit event: a close request too.
        case SDL_QUIT: callHook(HOOK_CLOSE); break;
        default: break;
        }
    }
    return 0;
}

}  // namespace ZOR
