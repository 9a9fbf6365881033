/*
 * Checks the bars that surround the 1024 by 768 picture, going from pure numbers to real pixels:
 * first the geometry computed for a desktop size, then the switch between window and fullscreen,
 * then the quads sent to a recording device, and last a frame read back from OpenGL. Apart from
 * the geometry cases, the tests run on the settings fixture and set the desktop size and game.xml
 * before start-up, because start-up applies both. The drawing fixtures also install a renderer in
 * the global gRenderer and keep it there until the settings have shut down.
 */
#include <gtest/gtest.h>

#include <SDL.h>
#include <epoxy/gl.h>
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

#include <cmath>
#include <filesystem>
#include <thread>

#include "engine/core/engine.h"
#include "engine/core/platform/main_thread_queue.h"
#include "engine/core/render/recording_device.h"
#include "engine/core/render/renderer.h"
#include "engine/core/render/sprite.h"
#include "game/progress/screen_bars.h"
#include "tests/engine/core/render/scoped_desktop.h"
#include "tests/engine/core/resources/resource_fixture.h"
#include "tests/game/progress/settings_fixture.h"

namespace {

using settingstest::gameXml;
using settingstest::standardGameParams;

// ---------------------------------------------------------------------------
// Geometry: a pure function of the desktop's size

struct GeometryCase {
    // Becomes the last part of the test's name, so it may hold only letters, digits and
    // underscores.
    const char* name;
    int width, height;
    bool forcesFullscreen;
    bool sideBars;
    // The tile sizes are those of one bar's quad. The line runs along the picture's edge: 768 long
    // for side bars, as long as the desktop is wide for top and bottom bars.
    float tileWidth, tileHeight, lineLength;
};

class BarGeometry : public ::testing::TestWithParam<GeometryCase> {};

TEST_P(BarGeometry, FollowsTheDesktopsProportions) {
    const GeometryCase& c = GetParam();
    // A desktop at least as wide as 4:3 gets side bars. For 1280 by 1024 the ratio is 1.25, below
    // 1.333, so the bars go above and below, each (1024 - 768) / 2 = 128 high.
    const ZS_SCREEN_BARS bars = screenBarsFor(c.width, c.height, 1024, 768);
    EXPECT_EQ(desktopForcesFullscreen(c.width, c.height), c.forcesFullscreen);
    EXPECT_EQ(bars.sideBars, c.sideBars);
    // One pair of bars is chosen even when its size comes out as zero, as for 1024 by 768.
    EXPECT_EQ(bars.topBottomBars, !c.sideBars);
    EXPECT_FLOAT_EQ(bars.tileWidth, c.tileWidth);
    EXPECT_FLOAT_EQ(bars.tileHeight, c.tileHeight);
    EXPECT_FLOAT_EQ(bars.lineLength, c.lineLength);
}

// 1024 by 768 is the limit on both counts: it does not force fullscreen, and it still takes side
// bars, of width 0. At 700 by 600 the height (600 - 768) / 2 would be -84, and 0 is expected
// instead.
INSTANTIATE_TEST_SUITE_P(
    Cases, BarGeometry,
    ::testing::Values(
        // 1920 / 1080 * 768 = 1365.3: (1365 - 1024) / 2 = 170, three times over.
        GeometryCase{"Wide", 1920, 1080, false, true, 510, 768, 768},
        GeometryCase{"Tall", 1280, 1024, false, false, 1024, 128, 1280},
        // 1024 / 600 * 768 = 1310.7: (1310 - 1024) / 2 = 143.
        GeometryCase{"SmallForcesFullscreen", 1024, 600, true, true, 429, 768, 768},
        GeometryCase{"ExactlyFourByThree", 1024, 768, false, true, 0, 768, 768},
        // Lower than the picture and taller than 4:3: no bar reaches into the picture.
        GeometryCase{"LowAndNarrow", 700, 600, true, false, 1024, 0, 700}),
    [](const ::testing::TestParamInfo<GeometryCase>& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------
// The display mode

class DisplayMode : public settingstest::SettingsTest {
protected:
    // The desktop's size has to be in gAppState before startUp, which applies the display mode
    // from it and from the fullscreen value just written. The function returns void because
    // ASSERT_TRUE needs that.
    void startWith(const char* fullscreen, int desktopWidth, int desktopHeight) {
        restest::writeFile("data/game.xml", gameXml(standardGameParams("pc", "co", "prod", fullscreen)));
        gAppState->desktopWidth = desktopWidth;
        gAppState->desktopHeight = desktopHeight;
        ASSERT_TRUE(settings.startUp());
    }
};

TEST_F(DisplayMode, FollowsTheChoiceAndASmallDesktopForcesFullscreen) {
    startWith("1", 1280, 1024);
    EXPECT_TRUE(gAppState->fullscreen);
    EXPECT_TRUE(gTopBottomBars);
    EXPECT_FALSE(gSideBars);
    EXPECT_EQ(gScreenWidth, 1024);
    EXPECT_EQ(gScreenHeight, 768);

    // The choice takes two steps: setFullscreen changes only the stored value, and
    // applyDisplayMode carries it out.
    settings.setFullscreen(false);
    EXPECT_EQ(settings.gameConfig.getText("fullscreen"), "0");
    EXPECT_TRUE(gAppState->fullscreen) << "storing the choice switches nothing";
    settings.applyDisplayMode();
    EXPECT_FALSE(gAppState->fullscreen);

    // A height of 600 is less than the picture's 768, so applying overrides the stored "0" and
    // also writes the forced choice back to gameConfig. The bars are chosen anew too: 1024 / 600
    // is about 1.71, wider than 4:3.
    gAppState->desktopWidth = 1024;
    gAppState->desktopHeight = 600;
    settings.applyDisplayMode();
    EXPECT_TRUE(gAppState->fullscreen);
    EXPECT_TRUE(settings.gameConfig.getBool("fullscreen"));
    EXPECT_TRUE(gSideBars);
    EXPECT_FALSE(gTopBottomBars);
}

// Taken literally, 0 by 0 would be smaller than the picture and would force fullscreen. The
// expected results are those of a 1024 by 768 desktop: the window stays and side bars are chosen.
TEST_F(DisplayMode, ADesktopOfUnknownSizeCountsAsThePicturesSize) {
    startWith("0", 0, 0);
    EXPECT_FALSE(gAppState->fullscreen);
    EXPECT_TRUE(gSideBars);
    EXPECT_EQ(settings.gameConfig.getText("fullscreen"), "0");
}

TEST_F(DisplayMode, FromAnotherThreadTheSwitchWaitsForTheMainThread) {
    // Marks the test's own thread, so that the loader thread counts as another one.
    plat::markMainThread();
    startWith("0", 1920, 1080);
    settings.setFullscreen(true);
    std::thread loader([this] { settings.applyDisplayMode(); });
    // Once joined, the loader has finished its call, so the check below shows that the call itself
    // did not switch the mode.
    loader.join();
    EXPECT_FALSE(gAppState->fullscreen);

    plat::runQueuedMainThreadCalls();
    EXPECT_TRUE(gAppState->fullscreen);
    EXPECT_TRUE(gSideBars);
}

// ---------------------------------------------------------------------------
// Drawing, recorded

class BarDrawing : public settingstest::SettingsTest {
protected:
    // The base set-up comes first because it resets the engine's pointers; gRenderer is set only
    // after that.
    void SetUp() override {
        SettingsTest::SetUp();
        auto recording = std::make_unique<ZOR::ZC_RECORDING_DEVICE>();
        // The renderer takes ownership on the next line, so a raw pointer is kept for reading the
        // log. It stays valid for as long as the renderer holds the device.
        device = recording.get();
        ASSERT_EQ(renderer.init(std::move(recording)), 1);
        gRenderer = &renderer;
    }
    // The settings shut down while gRenderer still points to a live renderer. The renderer itself
    // goes later, with the fixture object.
    void TearDown() override {
        SettingsTest::TearDown();
        gRenderer = nullptr;
    }

    // The quads drawn, as (left, top, right, bottom) in the picture's units.
    std::vector<std::array<float, 4>> drawnQuads() {
        // Hands over whatever the renderer still holds back, so that the device's log is complete.
        renderer.flush();
        std::vector<std::array<float, 4>> quads;
        for (const auto& draw : device->draws) {
            // Four vertices make one quad, and corners 0 and 2 lie opposite each other. Taking the
            // smaller and the larger of their coordinates gives the same rectangle whichever
            // corner the quad starts from. The condition stops before an incomplete group of
            // vertices.
            for (size_t v = 0; v + 3 < draw.vertices.size(); v += 4) {
                const ZOR::ZS_VERTEX* q = &draw.vertices[v];
                quads.push_back({std::fmin(q[0].x, q[2].x), std::fmin(q[0].y, q[2].y), std::fmax(q[0].x, q[2].x),
                                 std::fmax(q[0].y, q[2].y)});
            }
        }
        return quads;
    }

    ZOR::ZC_RENDERER renderer;
    ZOR::ZC_RECORDING_DEVICE* device = nullptr;
};

struct DrawCase {
    const char* name;
    const char* fullscreen;
    const char* platform;
    bool drawn;
};

class BarsWhenDue : public BarDrawing, public ::testing::WithParamInterface<DrawCase> {};

// Either reason is enough: the ios case draws its bars although fullscreen is "0". The four quads
// are two tiled bars and two lines.
TEST_P(BarsWhenDue, InFullscreenOrOnAMobilePlatform) {
    const DrawCase& c = GetParam();
    restest::writeFile("data/game.xml", gameXml(standardGameParams("pc", "co", "prod", c.fullscreen)));
    // The platform comes from the edition, so the fixture's entry is replaced. Its type stays
    // "pc", so that game.xml still selects it.
    restest::writeFile("data/share/main/other/editions.xml",
                       settingstest::editions("<edition>" + settingstest::param("type", "pc") +
                                              settingstest::param("platform", c.platform) +
                                              settingstest::param("gameplay", "data/share/gameplay gameplay.xml") +
                                              "</edition>"));
    // Off the desktop the language is the system's, which here has no name.
    restest::writeFile("data/no locale/strings.xml", restest::readFile("data/en/strings.xml"));
    gAppState->desktopWidth = 1920;
    gAppState->desktopHeight = 1080;
    ASSERT_TRUE(settings.startUp());
    // Drops what start-up may have drawn, so that only the bars are counted.
    device->clearLog();
    settings.drawScreenBars();
    EXPECT_EQ(drawnQuads().size(), c.drawn ? 4u : 0u);
}

INSTANTIATE_TEST_SUITE_P(Cases, BarsWhenDue,
                         ::testing::Values(DrawCase{"WindowedDesktop", "0", "pc", false},
                                           DrawCase{"WindowedOtherDesktop", "0", "osx", false},
                                           DrawCase{"FullscreenDesktop", "1", "pc", true},
                                           DrawCase{"WindowedMobile", "0", "ios", true}),
                         [](const ::testing::TestParamInfo<DrawCase>& info) { return std::string(info.param.name); });

TEST_F(BarDrawing, SideBarsAndTopAndBottomBarsHugThePicture) {
    restest::writeFile("data/game.xml", gameXml(standardGameParams("pc", "co", "prod", "1")));
    // Without the images both sprites show the 16 by 16 default texture.
    gAppState->desktopWidth = 1920;
    gAppState->desktopHeight = 1080;
    ASSERT_TRUE(settings.startUp());
    device->clearLog();
    settings.drawScreenBars();
    using Quad = std::array<float, 4>;
    // The order is right bar, left bar, right line, left line. A bar of 3 * 170 = 510 units starts
    // at the picture's edge and runs outwards, so only the 170 units next to the picture fall on
    // the desktop. Each line is as thick as the 16 unit texture.
    EXPECT_EQ(drawnQuads(), (std::vector<Quad>{{1024, 0, 1534, 768}, {-510, 0, 0, 768}, {1024, 0, 1040, 768},
                                                {-16, 0, 0, 768}}));

    gAppState->desktopWidth = 1280;
    gAppState->desktopHeight = 1024;
    // Applies the new size, which changes the pair of bars from the sides to top and bottom.
    settings.applyDisplayMode();
    device->clearLog();
    settings.drawScreenBars();
    // Bottom comes before top: 768 + 128 = 896, and 0 - 128 = -128. The tiles are 1024 wide like
    // the picture, while the lines span the desktop's 1280.
    EXPECT_EQ(drawnQuads(), (std::vector<Quad>{{0, 768, 1024, 896}, {0, -128, 1024, 0}, {0, 768, 1280, 784},
                                                {0, -16, 1280, 0}}));
}

// ---------------------------------------------------------------------------
// The shipped bars on a real picture

class BarPixels : public settingstest::SettingsTest {
protected:
    void SetUp() override {
        SettingsTest::SetUp();
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
        window = SDL_CreateWindow("bars", 0, 0, kWidth, kHeight, SDL_WINDOW_OPENGL);
        ASSERT_NE(window, nullptr) << SDL_GetError();
        ASSERT_EQ(renderer.init(window), 1);
        gRenderer = &renderer;
        const std::string shipped = std::string(NONOGRAM_SOURCE_DIR) + "/Resources/data/";
        // The shipped data.xml replaces the small one the base set-up has just written, so the
        // copy has to come after that and before a test calls startUp.
        for (const char* file : {"data.xml", "ear_tile.png", "ear_line.png"}) {
            std::filesystem::copy_file(shipped + file, restest::resourcesFolder() + "data/" + file,
                                       std::filesystem::copy_options::overwrite_existing);
        }
    }
    // GoogleTest calls this even when SetUp failed part way, so the window may still be null. The
    // order runs from user to used: first the settings, then the device, then the window whose
    // OpenGL context the device draws with.
    void TearDown() override {
        SettingsTest::TearDown();
        gRenderer = nullptr;
        renderer.device.reset();
        if (window) SDL_DestroyWindow(window);
    }

    // The frame as it stands, row 0 at the top, packed 0xRRGGBB.
    std::vector<uint32_t> readFrame() {
        renderer.flush();
        std::vector<unsigned char> rgba(static_cast<size_t>(kWidth) * kHeight * 4);
        glReadPixels(0, 0, kWidth, kHeight, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
        std::vector<unsigned char> flipped(rgba.size());
        // OpenGL returns the bottom row first, so row y is taken from row kHeight - 1 - y: the top
        // row 0 comes from row 1079.
        for (int y = 0; y < kHeight; ++y)
            std::copy_n(&rgba[static_cast<size_t>(kHeight - 1 - y) * kWidth * 4], kWidth * 4,
                        &flipped[static_cast<size_t>(y) * kWidth * 4]);
        const std::string png = std::string(NONOGRAM_BINARY_DIR) + "/screen_bars_1920x1080.png";
        stbi_write_png(png.c_str(), kWidth, kHeight, 4, flipped.data(), kWidth * 4);
        std::vector<uint32_t> frame(static_cast<size_t>(kWidth) * kHeight);
        // Alpha is dropped: the bytes b8 9a 5a ff become 0xb89a5a.
        for (size_t i = 0; i < frame.size(); ++i)
            frame[i] = (uint32_t(flipped[i * 4]) << 16) | (uint32_t(flipped[i * 4 + 1]) << 8) | flipped[i * 4 + 2];
        return frame;
    }

    static constexpr int kWidth = 1920, kHeight = 1080;
    SDL_Window* window = nullptr;
    ZOR::ZC_RENDERER renderer;
};

// Compares channel by channel, so that a difference in one cannot borrow from the next. With a
// tolerance of 8, 0xb89a5a and 0xb09a5a are near, since b8 - b0 is exactly 8; 0xaf9a5a is one step
// too far.
bool near(uint32_t a, uint32_t b, int tolerance) {
    for (int shift : {0, 8, 16}) {
        if (std::abs(int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF)) > tolerance) return false;
    }
    return true;
}

TEST_F(BarPixels, FullscreenOnAWideDesktopTilesTheBarsAndLinesThePicturesEdges) {
    ScopedDesktop desktop(kWidth, kHeight);
    restest::writeFile("data/game.xml", gameXml(standardGameParams("pc", "co", "prod", "1")));
    gAppState->desktopWidth = kWidth;
    gAppState->desktopHeight = kHeight;
    ASSERT_TRUE(settings.startUp());
    // The default texture would give other colours and thicker lines, so an image that did not
    // load stops the test here.
    ASSERT_FALSE(gBarTileSprite->showsDefaultTexture());
    ASSERT_FALSE(gBarLineSprite->showsDefaultTexture());
    ASSERT_EQ(renderer.beginFrame(), 1);
    settings.drawScreenBars();
    // OpenGL leaves the back buffer undefined after a swap, so the pixels are read before
    // endFrame.
    const std::vector<uint32_t> frame = readFrame();
    renderer.endFrame();
    const auto at = [&](int x, int y) { return frame[static_cast<size_t>(y) * kWidth + x]; };

    // The picture is 1440 wide between bars of 240: the line is 8 units,
    // about 11 pixels, on the bar's side of each edge.
    constexpr uint32_t kLine = 0xb89a5a;
    // At 1080 / 768 = 1.406 pixels per unit the lines cover about 229 to 240 on the left and 1680
    // to 1691 on the right, so 235 and 1685 lie inside them. The three heights show that they run
    // from top to bottom.
    for (int y : {5, 540, 1075}) {
        EXPECT_TRUE(near(at(235, y), kLine, 8)) << std::hex << at(235, y);
        EXPECT_TRUE(near(at(1685, y), kLine, 8)) << std::hex << at(1685, y);
        // The mask removes the clear colour's top byte, which readFrame does not pack.
        EXPECT_EQ(at(960, y), renderer.clearColor & 0xFFFFFF) << "the picture itself is not drawn over";
    }
    // The tile's colours, and nothing else, fill the rest of both bars.
    const uint32_t tileColours[] = {0x262d38, 0x2f3846, 0x2b3340};
    int tilePixels = 0;
    for (int y = 0; y < kHeight; y += 7) {
        // These columns keep clear of the lines: 200 is left of 229, and 1700 is right of 1691.
        // The first and the last are the desktop's outermost pixels.
        for (int x : {0, 60, 120, 200, 1700, 1800, 1919}) {
            bool ofTheTile = false;
            for (uint32_t colour : tileColours) ofTheTile = ofTheTile || near(at(x, y), colour, 6);
            EXPECT_TRUE(ofTheTile) << x << "," << y << " " << std::hex << at(x, y);
            tilePixels += ofTheTile;
        }
    }
    EXPECT_GT(tilePixels, 0);
}

}  // namespace
