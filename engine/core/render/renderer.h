#pragma once
// The renderer: for now it owns the OpenGL context and clears and presents
// each frame.
#include "engine/core/types.h"

struct SDL_Window;

namespace ZOR {

class ZC_RENDERER {
public:
    ZC_RENDERER() = default;
    ~ZC_RENDERER();
    ZC_RENDERER(const ZC_RENDERER&) = delete;
    ZC_RENDERER& operator=(const ZC_RENDERER&) = delete;

    // Creates the OpenGL context on the window: 1, or -1 when it cannot.
    int init(SDL_Window* deviceWindow);
    void setMode(int width, int height, bool fullscreen, bool desktopScaling);
    // Clears to clearColor: 1 when a frame can be drawn.
    int beginFrame();
    // Presents the frame: 0.
    int endFrame();

    ZS_COLOR clearColor = 0xFF444444;

private:
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
};

}  // namespace ZOR
