#pragma once
// A real OpenGL renderer in a window of its own (SDL's offscreen driver in
// the test runs), with read-back of the frame being drawn.
#include <SDL.h>
#include <epoxy/gl.h>
#include <gtest/gtest.h>

#include "engine/core/engine_globals.h"
#include "engine/core/render/renderer.h"

class GlWindow : public ::testing::Test {
protected:
    SDL_Window* window = nullptr;
    ZOR::ZC_RENDERER renderer;

    void open(int width, int height) {
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
        window = SDL_CreateWindow("render test", 0, 0, width, height, SDL_WINDOW_OPENGL);
        ASSERT_NE(window, nullptr) << SDL_GetError();
        ASSERT_EQ(renderer.init(window), 1);
        gRenderer = &renderer;
    }
    void SetUp() override { open(1024, 768); }
    void TearDown() override {
        gRenderer = nullptr;
        renderer.device.reset();
        if (window) SDL_DestroyWindow(window);
    }

    // The colour at a pixel of the picture, counted from the upper left, as 0xAARRGGBB.
    ZOR::ZS_COLOR pixel(int x, int y) {
        renderer.flush();
        int drawableWidth = 0, drawableHeight = 0;
        SDL_GL_GetDrawableSize(window, &drawableWidth, &drawableHeight);
        unsigned char rgba[4] = {};
        glReadPixels(x, drawableHeight - 1 - y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
        return (ZOR::ZS_COLOR(rgba[3]) << 24) | (ZOR::ZS_COLOR(rgba[0]) << 16) | (ZOR::ZS_COLOR(rgba[1]) << 8) |
               rgba[2];
    }
};
