#include "engine/core/platform/main_window.h"

#include <SDL.h>

#include <cstdlib>
#include <string>

#include "engine/core/platform/graphics_driver.h"
#include "engine/core/platform/letterbox.h"
#include "engine/core/platform/main_thread_queue.h"

int gDesktopWidth = 0;
int gDesktopHeight = 0;

namespace ZOR {

uint32_t windowedStyleFor(bool hasCaption, bool resizable, bool hasMinimizeBox, bool hasMaximizeBox) {
    if (!hasCaption) return STYLE_VISIBLE | STYLE_SYSTEM_MENU | STYLE_MINIMIZE_BOX | STYLE_MAXIMIZE_BOX;
    uint32_t result = STYLE_VISIBLE | STYLE_CAPTION | STYLE_SYSTEM_MENU | STYLE_SIZING_FRAME | STYLE_MINIMIZE_BOX |
                      STYLE_MAXIMIZE_BOX;
    if (!hasMinimizeBox) result &= ~STYLE_MINIMIZE_BOX;
    if (!hasMaximizeBox) result &= ~STYLE_MAXIMIZE_BOX;
    if (!resizable) result &= ~STYLE_SIZING_FRAME;
    return result;
}

ZC_MAIN_WINDOW::ZC_MAIN_WINDOW() {
    // One close request is one call of the close hook: without this SDL
    // follows a window's close box with a quit event of its own.
    SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
    // Without a graphics card Mesa draws on one thread per core. A 2D frame
    // of a few full-screen layers gains nothing from more than four, and
    // during a fade those threads take every core at once, so the main
    // thread wakes late from its sleep and drops frames. A value the user
    // set stands; a card's driver never reads it.
    setenv("LP_NUM_THREADS", "4", 0);
    videoStarted_ = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    if (!videoStarted_) return;
    SDL_DisplayMode desktop;
    if (SDL_GetDesktopDisplayMode(0, &desktop) == 0) {
        gDesktopWidth = desktop.w;
        gDesktopHeight = desktop.h;
    }
}

ZC_MAIN_WINDOW::~ZC_MAIN_WINDOW() {
    if (handle) SDL_DestroyWindow(handle);
    if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

int ZC_MAIN_WINDOW::create(const char* titleUtf8) {
    if (!videoStarted_) return -1;
    // A depth and stencil buffer like the renderer's device expects.
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    handle = SDL_CreateWindow(titleUtf8 ? titleUtf8 : "", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                              height, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (!handle) return -1;
    ZOR::keepGraphicsDriverLoaded();
    // The game reads keys, not composed text.
    SDL_StopTextInput();
    windowedStyle();
    setMode(width, height, fullscreen, desktopScaling);
    SDL_ShowWindow(handle);
    return 1;
}

void ZC_MAIN_WINDOW::windowedStyle() {
    if (fullscreen) return;
    style = windowedStyleFor(hasCaption, resizable, hasMinimizeBox, hasMaximizeBox);
    exStyle = 0;
    if (!handle) return;
    SDL_SetWindowBordered(handle, (style & STYLE_CAPTION) ? SDL_TRUE : SDL_FALSE);
    SDL_SetWindowResizable(handle, (style & STYLE_SIZING_FRAME) ? SDL_TRUE : SDL_FALSE);
}

void ZC_MAIN_WINDOW::setMode(int newWidth, int newHeight, bool newFullscreen, bool newDesktopScaling) {
    width = newWidth;
    height = newHeight;
    fullscreen = newFullscreen;
    desktopScaling = newDesktopScaling;
    if (fullscreen) {
        style = STYLE_POPUP;
        exStyle = EXSTYLE_TOPMOST;
        if (handle) {
            // Scaled, the window covers the desktop and the renderer letterboxes
            // the picture; unscaled, the display takes the picture's size.
            SDL_SetWindowSize(handle, width, height);
            SDL_SetWindowFullscreen(handle, desktopScaling ? SDL_WINDOW_FULLSCREEN_DESKTOP : SDL_WINDOW_FULLSCREEN);
            SDL_SetWindowAlwaysOnTop(handle, SDL_TRUE);
            SDL_ShowWindow(handle);
        }
    } else {
        if (handle) SDL_SetWindowFullscreen(handle, 0);
        windowedStyle();
        if (handle) {
            SDL_SetWindowAlwaysOnTop(handle, SDL_FALSE);
            SDL_SetWindowSize(handle, width, height);
            SDL_SetWindowPosition(handle, gDesktopWidth / 2 - width / 2, gDesktopHeight / 2 - height / 2);
        }
    }
    updateLetterbox();
}

void ZC_MAIN_WINDOW::updateLetterbox() {
    // In windowed mode nothing reads the letterbox.
    if (!fullscreen) return;
    const plat::Letterbox box = plat::computeLetterbox(width, height, gDesktopWidth, gDesktopHeight);
    scale = box.scale;
    offsetX = box.offsetX;
    offsetY = box.offsetY;
}

void ZC_MAIN_WINDOW::setTitle(const char* titleUtf8) {
    // The loader thread sets it too; SDL takes it on the main thread only.
    std::string title = titleUtf8 ? titleUtf8 : "";
    plat::runOnMainThread([this, title] {
        if (handle) SDL_SetWindowTitle(handle, title.c_str());
    });
}

}  // namespace ZOR

namespace plat {

void showSystemCursor(bool shown) {
    plat::runOnMainThread([shown] { SDL_ShowCursor(shown ? SDL_ENABLE : SDL_DISABLE); });
}

const char* systemLocaleName() { return "no locale"; }

}  // namespace plat
