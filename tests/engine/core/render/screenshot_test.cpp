// The running game under a virtual X display, photographed from outside:
// what a player sees on the first seconds is the loading screen's splashes,
// never the bare clear colour of the start-up.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "engine/core/render/texture.h"

namespace {

bool onPath(const char* program) {
    const std::string probe = std::string("command -v ") + program + " >'" + std::string(NONOGRAM_BINARY_DIR) + "/render_screenshot.log' 2>&1";
    return std::system(probe.c_str()) == 0;
}

TEST(Screenshot, TheRunningGameShowsItsSplashesAtOnce) {
    if (!onPath("xvfb-run") || !onPath("import")) GTEST_SKIP() << "xvfb-run and ImageMagick's import are needed";
    const std::string game = std::string(NONOGRAM_BINARY_DIR) + "/nonogram";
    const std::string shot = std::string(NONOGRAM_BINARY_DIR) + "/render_screenshot.png";
    if (!std::ifstream(game).good()) GTEST_SKIP() << "the game is not built";
    std::remove(shot.c_str());

    // A 1280 by 1024 screen: the 1024 by 768 window sits in its middle. The
    // game is asked to end after the shot (SIGTERM becomes a close request).
    // The script runs inside double quotes of the outer shell: its own variables are escaped.
    const std::string script = "unset SDL_VIDEODRIVER; '" + game + "' & game=\\$!; sleep 3; import -window root '" +
                               shot + "'; kill -TERM \\$game; wait \\$game";
    const std::string command = "xvfb-run -a -s '-screen 0 1280x1024x24' sh -c \"" + script + "\" >/dev/null 2>&1";
    std::system(command.c_str());

    ZOR::ZS_IMAGE image;
    std::string reason;
    ASSERT_TRUE(ZOR::decodeImageFile(shot, image, reason)) << reason;
    ASSERT_EQ(image.width, 1280);
    ASSERT_EQ(image.height, 1024);
    const auto at = [&](int x, int y) { return image.texels[static_cast<size_t>(y) * image.width + x] & 0xFFFFFF; };
    // Inside the window near its corners (the pointer, and the game's cursor with it, starts at the centre):
    // a full-screen splash, lighter at its top than at its bottom.
    for (const auto& [x, y] : {std::pair{140, 140}, {1140, 140}, {140, 884}, {1140, 884}}) {
        EXPECT_NE(at(x, y), 0x444444u) << x << "," << y;
    }
    EXPECT_NE(at(140, 140), at(140, 884)) << "a picture, not one colour";
    EXPECT_NE(at(40, 40), 0x444444u) << "outside the window the screen is not the game's";
}

}  // namespace
