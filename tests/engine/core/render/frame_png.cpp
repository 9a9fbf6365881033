#include "tests/engine/core/render/frame_png.h"

#include <SDL.h>
#include <epoxy/gl.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <vector>

#include "engine/core/engine_globals.h"
#include "engine/core/render/renderer.h"
#include "engine/core/resources/file_system.h"
#include "engine/core/resources/repository.h"
#include "tests/engine/core/render/test_images.h"

namespace {
SDL_Window* gFrameWindow = nullptr;
}  // namespace

bool openOffscreenFrame(const char* title, int width, int height, const char* folder) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    if (chdir(folder) != 0) {
        std::fprintf(stderr, "cannot enter %s\n", folder);
        return false;
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "no video: %s\n", SDL_GetError());
        return false;
    }
    gFrameWindow = SDL_CreateWindow(title, 0, 0, width, height, SDL_WINDOW_OPENGL);
    auto* renderer = new ZOR::ZC_RENDERER();
    if (!gFrameWindow || renderer->init(gFrameWindow) != 1) {
        std::fprintf(stderr, "no OpenGL window: %s\n", SDL_GetError());
        delete renderer;
        return false;
    }
    gRenderer = renderer;
    gRepository = new ZOR::ZC_RESOURCE_REPOSITORY();
    resourcePaths();
    return true;
}

void closeOffscreenFrame() {
    delete gRepository;
    gRepository = nullptr;
    delete gRenderer;
    gRenderer = nullptr;
    if (gFrameWindow) SDL_DestroyWindow(gFrameWindow);
    gFrameWindow = nullptr;
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool writeFramePng(const std::string& path) {
    // Queued triangles reach the framebuffer only here, so reading earlier would miss them.
    gRenderer->flush();
    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(gRenderer->window, &width, &height);
    std::vector<unsigned char> rgba(size_t(width) * height * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    // GL reads from the bottom row up; the picture starts at the top.
    std::vector<ZOR::ZS_COLOR> texels(size_t(width) * height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // With a height of 768, picture row 0 is read from GL row 767.
            const unsigned char* p = &rgba[(size_t(height - 1 - y) * width + x) * 4];
            texels[size_t(y) * width + x] = 0xFF000000u | ZOR::ZS_COLOR(p[0]) << 16 | ZOR::ZS_COLOR(p[1]) << 8 | p[2];
        }
    }
    const std::vector<unsigned char> png = testimages::pngOf(width, height, texels);
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(png.data()), std::streamsize(png.size()));
    // A file that could not be opened or fully written leaves the stream failed, which gives false
    // here.
    return !png.empty() && file.flush().good();
}
