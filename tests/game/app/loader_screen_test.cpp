// The loading screen: its splashes by frame time and by key, its back
// colour, the files it refuses, and when it reports that the game may start.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/engine_globals.h"
#include "engine/core/render/quad.h"
#include "engine/core/render/recording_device.h"
#include "engine/core/render/renderer.h"
#include "engine/core/resources/repository.h"
#include "engine/scene/windows/window_manager.h"
#include "engine/scene/windows/window_simple.h"
#include "game/app/loader_screen.h"
#include "tests/engine/core/render/test_images.h"
#include "tests/engine/core/resources/resource_fixture.h"

namespace {

// At sixty updates a second, a splash of 2 s lasts 120 updates and a fade of 0.2 s lasts 12. The
// frame counts in the tests below all come from this step.
constexpr float kFrame = 1.0f / 60.0f;

// Each test may write a description with describe(), then calls make(), which builds the screen
// from it, and then drives time by calling update() directly. No real clock is involved: SetUp()
// fixes the global frame delta, so a number of calls stands for a length of time. The recording
// device keeps what the renderer sends it, so that drawing can be counted.
class LoaderScreen : public ::testing::Test {
protected:
    void SetUp() override {
        restest::beginRepositoryTest();
        auto recording = std::make_unique<ZOR::ZC_RECORDING_DEVICE>();
        // The raw pointer is taken before the move, because the renderer owns the device
        // afterwards and the tests still need to read its draws.
        device = recording.get();
        ASSERT_EQ(renderer.init(std::move(recording)), 1);
        gRenderer = &renderer;
        gFrameDelta = kFrame;
        const std::vector<unsigned char> picture = testimages::png(8, 6, 0xFF336699);
        for (const char* name : {"a.png", "b.png", "c.png"})
            restest::writeFile(std::string("splash/") + name, std::string(picture.begin(), picture.end()));
        // This file exists but cannot be decoded, which is a different case from a missing one: it
        // still gets a splash, with the default texture.
        restest::writeFile("splash/broken.png", "not a picture");
    }
    void TearDown() override {
        // The screen was built with the address of the window manager, so it goes first. The
        // global renderer pointer is reset because the renderer is a member of the fixture and
        // dies with it.
        screen.reset();
        windows.clear();
        gRenderer = nullptr;
        restest::endRepositoryTest();
    }

    // The description with its "splashes" element holding these attributes and files.
    void describe(const std::string& attributes, std::initializer_list<const char*> files) {
        // The attributes go into the tag as they are, so the caller supplies the quotes, as in
        // time_fade="0.5". An empty string leaves the screen with its default times and no back
        // colour.
        std::string text = "<loading><splashes " + attributes + ">";
        for (const char* file : files)
            text += std::string("<s><FILE>") + file + "</FILE><POS>512 384</POS><HOT_SPOT/></s>";
        text += "</splashes></loading>";
        restest::writeFile("data/share/main/other/screen_loading.xml", text);
    }
    void make() {
        gRepository->mount("data/share/main/other");
        // The constructor already fills the splash list, so describe() has to be called before
        // make(). Without it there is no description and the list stays empty.
        screen = std::make_unique<gcLoaderScreen>(&windows);
    }
    // Frames until the splash index moves on; -1 when it does not within the limit.
    int framesUntilNextSplash(int limit = 1000) {
        // The start is read afresh on every call, so calls in a row measure one splash after
        // another. The update that moves the index is counted too, and leaving the last splash
        // also counts as a move.
        const int start = screen->splashIndex;
        for (int frame = 1; frame <= limit; ++frame) {
            screen->update();
            if (screen->splashIndex != start) return frame;
        }
        return -1;
    }
    // The first vertex speaks for the whole quad. The alpha is in the top byte, so 0x00FFFFFF is
    // white and fully transparent.
    ZOR::ZS_COLOR splashColor(int index) const { return screen->splashes[size_t(index)]->vertices[0].color; }
    // A transition window that shows at once.
    ZCWindow* addTransition() {
        auto* window = new ZCWindow_Simple;
        // The loading screen finds its transition by this name, so a window with another name
        // would count as no transition at all.
        window->name = gcLoaderScreen::kTransitionWindow;
        window->openType = SH_MOMENTAL;
        window->closeType = SH_MOMENTAL;
        window->manager = &windows;
        windows.loaded.push_back(window);
        return window;
    }

    ZOR::ZC_RENDERER renderer;
    ZOR::ZC_RECORDING_DEVICE* device = nullptr;
    ZCWindowManager windows{nullptr, nullptr};
    std::unique_ptr<gcLoaderScreen> screen;
};

TEST_F(LoaderScreen, SplashesFadeOneAfterAnotherEveryTwoSecondsOfFrameTime) {
    describe("", {"splash/a.png", "splash/b.png", "splash/c.png"});
    make();
    ASSERT_EQ(screen->splashes.size(), 3u);
    EXPECT_FLOAT_EQ(screen->timePerSplash, 2.0f);
    EXPECT_FLOAT_EQ(screen->timeFade, 0.2f);
    EXPECT_FALSE(screen->hasBackColor) << "no back_color, nothing drawn behind";
    for (int splash = 0; splash < 3; ++splash) {
        const int frames = framesUntilNextSplash();
        EXPECT_NEAR(frames, 120, 1) << "splash " << splash;
    }
    // Each fade takes 0.2 s from opaque white to transparent white.
    for (int frame = 0; frame < 13; ++frame) screen->update();
    // The 0.2 s fade takes 12 updates, and the thirteenth leaves room for float rounding. Only the
    // last splash needs them, since the others faded while their successors were showing.
    for (int splash = 0; splash < 3; ++splash) EXPECT_EQ(splashColor(splash), 0x00FFFFFFu) << splash;
}

TEST_F(LoaderScreen, AKeyInTheSecondSplashFadesItAndTheThirdStartsAfresh) {
    describe("", {"splash/a.png", "splash/b.png", "splash/c.png"});
    make();
    ASSERT_NEAR(framesUntilNextSplash(), 120, 1);
    // Sixty updates are half of the second splash's time, and the first splash's fade of 12
    // updates is long over by then.
    for (int frame = 0; frame < 60; ++frame) screen->update();
    const ZOR::ZS_COLOR firstBefore = splashColor(0);
    screen->skipSplash();
    EXPECT_EQ(screen->splashIndex, 2);
    // Without this reset the third splash would inherit the 60 updates already counted and leave
    // after about 60 instead of 120.
    EXPECT_FLOAT_EQ(screen->splashTimer, 0.0f);
    EXPECT_NEAR(framesUntilNextSplash(), 120, 1) << "the third splash has its full time";
    EXPECT_EQ(splashColor(0), firstBefore) << "the faded first splash is left alone";
    EXPECT_EQ(splashColor(1), 0x00FFFFFFu);
    // Keys after the last splash change nothing that shows.
    screen->skipSplash();
    // The index is already past the last splash here, and false tells the caller that there is
    // none left to move to.
    EXPECT_FALSE(screen->nextSplash());
}

TEST_F(LoaderScreen, AnEmptyTimePerSplashAdvancesOneSplashPerFrame) {
    describe("time_per_splash=\"\" time_fade=\"0.5\"", {"splash/a.png", "splash/b.png"});
    make();
    EXPECT_FLOAT_EQ(screen->timeFade, 0.5f);
    // An attribute that is present but empty does not fall back to the 2 s used when it is absent,
    // so each update ends a splash.
    EXPECT_EQ(framesUntilNextSplash(), 1);
    EXPECT_EQ(framesUntilNextSplash(), 1);
}

TEST_F(LoaderScreen, FilesOutsideResourcesOrMissingAreSkippedAndUndecodableOnesShowTheDefault) {
    describe("", {"splash/a.png", "splash/gone.png", "../splash/a.png", "/etc/passwd", "", "splash/broken.png"});
    make();
    // Of the six names only the first and the last remain. The missing file, the path that climbs
    // out, the absolute path and the empty name get no splash, so the undecodable picture moves up
    // to index 1.
    ASSERT_EQ(screen->splashes.size(), 2u);
    EXPECT_NE(screen->splashes[0]->texture, ZOR::defaultTexture());
    EXPECT_EQ(screen->splashes[0]->texture->width, 8);
    EXPECT_EQ(screen->splashes[1]->texture, ZOR::defaultTexture());
    // Centred on its position.
    EXPECT_FLOAT_EQ(screen->splashes[0]->transform->positionX, 512.0f);
    // The picture is 8 wide, so an empty HOT_SPOT puts the pivot at its half, 4.
    EXPECT_FLOAT_EQ(screen->splashes[0]->transform->pivotX, 4.0f);
}

TEST_F(LoaderScreen, TheBackColourCoversTheScreenAndFollowsEachSplashsAlpha) {
    describe("back_color=\"255 14 21 38\"", {"splash/a.png", "splash/b.png"});
    make();
    ASSERT_TRUE(screen->hasBackColor);
    EXPECT_FLOAT_EQ(screen->backColorSprite.transform()->positionX, 512.0f);
    EXPECT_FLOAT_EQ(screen->backColorSprite.width, 1024.0f);
    ASSERT_NEAR(framesUntilNextSplash(), 120, 1);
    // Six updates are about half of the 12 that a fade takes, so the alpha is strictly between its
    // two ends.
    for (int frame = 0; frame < 6; ++frame) screen->update();
    screen->draw();
    // Drawn last-to-first, so the first splash's back colour is the last one set.
    const ZOR::ZS_COLOR alpha = splashColor(0) & 0xFF000000u;
    // Both bounds are needed: at full or zero alpha the comparison below could hold even if the
    // back colour did not follow the fade.
    EXPECT_GT(alpha, 0u);
    EXPECT_LT(alpha, 0xFF000000u) << "half-way through its fade";
    EXPECT_EQ(screen->backColorSprite.mesh.vertices[0].color & 0xFF000000u, alpha);
}

TEST_F(LoaderScreen, AnOpaqueSplashOnAnOpaqueBackColourHidesWhatLiesUnder) {
    describe("back_color=\"255 14 21 38\"", {"splash/a.png", "splash/b.png"});
    make();
    const auto trianglesDrawn = [&] {
        device->draws.clear();
        screen->draw();
        // The flush hands the pending quads to the device, so they have to be out before its draws
        // are counted. Triangles are summed over the draws because one draw may hold several
        // quads.
        renderer.flush();
        int triangles = 0;
        for (const auto& draw : device->draws) triangles += draw.primitiveCount;
        return triangles;
    };
    // Two quads of two triangles each make 4. The second splash and the screen beneath are left
    // out because the opaque pair hides them.
    EXPECT_EQ(trianglesDrawn(), 4) << "the first splash and its back colour only";
    ASSERT_NEAR(framesUntilNextSplash(), 120, 1);
    for (int frame = 0; frame < 4; ++frame) screen->update();
    ASSERT_LT(splashColor(0) >> 24, 0xFFu);
    // Two splashes and two back colours are four quads, or 8 triangles, and the other 6 belong to
    // the screen beneath.
    EXPECT_EQ(trianglesDrawn(), 14) << "while it fades: the screen, both splashes and their back colours";
    // With the 4 updates above this makes 16, past the 12 of the fade but far from the 120 that
    // would end the second splash.
    for (int frame = 0; frame < 12; ++frame) screen->update();
    ASSERT_EQ(splashColor(0) >> 24, 0u);
    EXPECT_EQ(trianglesDrawn(), 4) << "the faded splash is gone, the second covers the rest";
}

TEST_F(LoaderScreen, WithoutADescriptionItWaitsOnlyForTheLoaderAndTheTransition) {
    make();
    EXPECT_TRUE(screen->splashes.empty());
    ZCWindow* transition = addTransition();
    screen->update();
    EXPECT_FALSE(screen->isLoaded()) << "the loader has not finished";
    EXPECT_EQ(windows.findOpenWindow(gcLoaderScreen::kTransitionWindow), nullptr);
    // The test plays the loader's part here by reporting its result. No update runs before the
    // next checks, so the transition is opened by finish() or isLoaded() itself.
    screen->finish(1);
    EXPECT_FALSE(screen->isLoaded()) << "the transition is opened and has to appear";
    EXPECT_TRUE(transition->isShown() || windows.findOpenWindow(gcLoaderScreen::kTransitionWindow));
    // The limit of ten updates makes a transition that never appears fail the check below instead
    // of hanging the test.
    for (int frame = 0; frame < 10 && !screen->isLoaded(); ++frame) screen->update();
    EXPECT_TRUE(screen->isLoaded());
    EXPECT_EQ(screen->workerResult(), 1);
    // The window stays with the manager after the screen is destroyed, so the screen must leave
    // nothing of its own on it.
    EXPECT_FALSE(static_cast<bool>(transition->onShownCallback)) << "the callback is taken back";
}

TEST_F(LoaderScreen, WithoutATransitionWindowItIsDoneOnceTheSplashesAndTheLoaderAre) {
    describe("", {"splash/a.png"});
    make();
    // A negative result ends the waiting just as 1 does. isLoaded() says only that the loader is
    // done, and the caller has to read workerResult() to learn how it went.
    screen->finish(-112);
    EXPECT_FALSE(screen->isLoaded()) << "a splash still shows";
    screen->skipSplash();
    // No update runs after the key, so the screen does not wait for the last splash to fade.
    EXPECT_TRUE(screen->isLoaded());
    EXPECT_EQ(screen->workerResult(), -112);
}

}  // namespace
