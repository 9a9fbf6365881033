#include "engine/core/render/renderer.h"

#include <SDL.h>
#include <epoxy/gl.h>

namespace ZOR {

ZC_RENDERER::~ZC_RENDERER() {
    if (context_) SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
}

int ZC_RENDERER::init(SDL_Window* deviceWindow) {
    if (!deviceWindow) return -1;
    SDL_GLContext context = SDL_GL_CreateContext(deviceWindow);
    if (!context) return -1;
    window_ = deviceWindow;
    context_ = context;
    // Presenting waits for the display where it can; where it cannot (no
    // display at all) the loop's own pacing still holds the frame rate.
    SDL_GL_SetSwapInterval(1);
    return 1;
}

void ZC_RENDERER::setMode(int, int, bool, bool) {
    if (!context_) return;
    int drawableWidth = 0;
    int drawableHeight = 0;
    SDL_GL_GetDrawableSize(window_, &drawableWidth, &drawableHeight);
    glViewport(0, 0, drawableWidth, drawableHeight);
}

int ZC_RENDERER::beginFrame() {
    if (!context_) return -1;
    const float scale = 1.0f / 255.0f;
    glClearColor(static_cast<float>((clearColor >> 16) & 0xFF) * scale, static_cast<float>((clearColor >> 8) & 0xFF) * scale,
                 static_cast<float>(clearColor & 0xFF) * scale, static_cast<float>((clearColor >> 24) & 0xFF) * scale);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    return 1;
}

int ZC_RENDERER::endFrame() {
    if (context_) SDL_GL_SwapWindow(window_);
    return 0;
}

}  // namespace ZOR
