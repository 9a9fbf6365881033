#pragma once
// The game's one window over SDL, with an OpenGL-capable surface, its windowed
// and fullscreen modes and the letterbox of the logical picture on the desktop.
// The system has no window class or cursor clip to keep, so neither is here.
#include <cstdint>

struct SDL_Window;

namespace ZOR {

// The window styles, as our own bits.
enum WindowStyle : uint32_t {
    STYLE_VISIBLE = 1u << 0,
    STYLE_CAPTION = 1u << 1,
    STYLE_SYSTEM_MENU = 1u << 2,
    STYLE_SIZING_FRAME = 1u << 3,
    STYLE_MINIMIZE_BOX = 1u << 4,
    STYLE_MAXIMIZE_BOX = 1u << 5,
    STYLE_POPUP = 1u << 6,
};
enum WindowExStyle : uint32_t { EXSTYLE_TOPMOST = 1u << 0 };

// The windowed style from the four style flags.
uint32_t windowedStyleFor(bool hasCaption, bool resizable, bool hasMinimizeBox, bool hasMaximizeBox);

class ZC_MAIN_WINDOW {
public:
    // Starts SDL's video and measures the desktop into gDesktopWidth and
    // gDesktopHeight (0 when video cannot start).
    ZC_MAIN_WINDOW();
    ~ZC_MAIN_WINDOW();

    // Creates, styles, places and shows the window: 1, or -1 when no window
    // could be made (SDL_GetError tells why).
    int create(const char* titleUtf8);
    void setMode(int width, int height, bool fullscreen, bool desktopScaling);
    void updateLetterbox();
    void windowedStyle();
    void setTitle(const char* titleUtf8);

    SDL_Window* handle = nullptr;
    int width = 1024;
    int height = 768;
    bool fullscreen = false;
    uint32_t style = 0;
    uint32_t exStyle = 0;
    bool hasCaption = true;
    bool resizable = false;
    bool hasMinimizeBox = true;
    bool hasMaximizeBox = false;
    bool systemCursor = false;  // the system cursor is shown, the game's own not drawn
    float scale = 1.0f;
    float offsetX = 0.0f;
    float offsetY = 0.0f;
    bool desktopScaling = false;

private:
    bool videoStarted_ = false;
};

}  // namespace ZOR

// The desktop size of the primary display, measured by the window.
extern int gDesktopWidth;
extern int gDesktopHeight;

namespace plat {
void showSystemCursor(bool shown);
// On this platform the game never asks the system for its language.
const char* systemLocaleName();
}  // namespace plat
