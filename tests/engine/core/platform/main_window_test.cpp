/*
 * Checks how window flags become style bits, then creates a real SDL window and moves it between
 * full-screen and windowed mode. The expected sizes rest on a desktop of 1024 by 768, which is
 * checked before the window is created.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include "engine/core/platform/main_window.h"
#include "tests/engine/core/saved_environment.h"

namespace {

TEST(WindowedStyle, FollowsTheFourFlags) {
    using namespace ZOR;
    // The bits shared by the captioned cases; each case adds the boxes or frame its flags ask for.
    const uint32_t base = STYLE_VISIBLE | STYLE_CAPTION | STYLE_SYSTEM_MENU;
    // The initial flags: caption and minimize box, neither sizing nor maximize.
    EXPECT_EQ(windowedStyleFor(true, false, true, false), base | STYLE_MINIMIZE_BOX);
    EXPECT_EQ(windowedStyleFor(true, true, true, true),
              base | STYLE_SIZING_FRAME | STYLE_MINIMIZE_BOX | STYLE_MAXIMIZE_BOX);
    EXPECT_EQ(windowedStyleFor(true, false, false, false), base);
    // Without a caption the other flags are not looked at.
    EXPECT_EQ(windowedStyleFor(false, false, false, false),
              STYLE_VISIBLE | STYLE_SYSTEM_MENU | STYLE_MINIMIZE_BOX | STYLE_MAXIMIZE_BOX);
}

TEST(MainWindow, CreatesAnOpenGlWindowAndSwitchesModes) {
    ZOR::ZC_MAIN_WINDOW window;
    EXPECT_EQ(gDesktopWidth, 1024) << "the offscreen driver's desktop";
    EXPECT_EQ(gDesktopHeight, 768);
    ASSERT_EQ(window.create("title"), 1);
    ASSERT_NE(window.handle, nullptr);
    EXPECT_TRUE(SDL_GetWindowFlags(window.handle) & SDL_WINDOW_OPENGL);
    EXPECT_EQ(window.style, ZOR::windowedStyleFor(true, false, true, false));
    EXPECT_STREQ(SDL_GetWindowTitle(window.handle), "title");
    int w = 0, h = 0;
    SDL_GetWindowSize(window.handle, &w, &h);
    EXPECT_EQ(w, 1024);
    EXPECT_EQ(h, 768);

    // A desktop of exactly the picture's size: no scaling, no bars.
    window.scale = 3.0f;
    // The scale was spoiled beforehand, so 1 proves it is worked out anew: 1024/1024 and 768/768
    // are both 1, which leaves an offset of 0.
    window.setMode(1024, 768, true, true);
    EXPECT_EQ(window.style, ZOR::STYLE_POPUP);
    EXPECT_EQ(window.exStyle, ZOR::EXSTYLE_TOPMOST);
    EXPECT_FLOAT_EQ(window.scale, 1.0f);
    EXPECT_FLOAT_EQ(window.offsetX, 0.0f);

    // Windowed mode leaves the letterbox as it was.
    window.scale = 2.0f;
    // Leaving full screen must also drop the topmost bit, hence the extended style of 0 below.
    window.setMode(800, 600, false, false);
    EXPECT_FALSE(window.fullscreen);
    EXPECT_EQ(window.width, 800);
    EXPECT_FLOAT_EQ(window.scale, 2.0f);
    EXPECT_EQ(window.exStyle, 0u);
}

TEST(MainWindow, FailsWhenVideoCannotStart) {
    // Declared before the window, so it is destroyed after it and the driver name stays changed
    // for the window's whole life.
    const SavedEnvironment environment{"SDL_VIDEODRIVER"};
    setenv("SDL_VIDEODRIVER", "no-such-driver", 1);
    ZOR::ZC_MAIN_WINDOW window;
    EXPECT_EQ(window.create("x"), -1);
    EXPECT_EQ(window.handle, nullptr);
}

}  // namespace
