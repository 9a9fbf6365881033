/*
 * Starts and stops the whole engine and checks the globals that engineInit fills and
 * engineShutdown sets back to null, along with the answers both give. The fixture makes gAppState
 * and its default hooks before each body and calls engineShutdown after it, so a test may swap a
 * hook, stop start-up halfway or shut down by itself. Hook lambdas capture nothing and report
 * through statics, which outlive a test and so are reset at its start.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>

#include "engine/core/engine.h"
#include "engine/core/platform/input.h"
#include "engine/core/platform/main_window.h"
#include "engine/core/property_map.h"
#include "engine/core/render/renderer.h"
#include "engine/core/resources/repository.h"
#include "engine/core/result_codes.h"
#include "engine/core/sound/sound_system.h"
#include "tests/engine/core/engine_fixture.h"

namespace {

TEST_F(EngineTest, InitCreatesEveryObjectBeforeTheInitHookAndAnswersIt) {
    static bool sawEverything = false;
    sawEverything = false;
    initAnswer = 42;
    // Replaces the fixture's hook. The globals are sampled inside engineInit, because a look after
    // it returns could not tell whether they were made before or after the hook ran.
    ZOR::setHook(ZOR::HOOK_INIT, [](intptr_t) {
        sawEverything = gInput && gMainWindow && gMainWindow->handle && gRenderer && gFrameTimer &&
                        gFrameTimer->output == &gFrameDelta && gSoundSystem && gRepository &&
                        gHooks[ZOR::HOOK_STEP] && gHooks[ZOR::HOOK_RELEASE_RESOURCE];
        return initAnswer;
    });

    EXPECT_EQ(ZOR::engineInit("Title"), 42);
    EXPECT_TRUE(sawEverything);
    EXPECT_EQ(gAppState->title, "Title");
    // The offscreen driver's desktop.
    EXPECT_EQ(gAppState->desktopWidth, gDesktopWidth);
    EXPECT_EQ(gAppState->desktopHeight, gDesktopHeight);
    EXPECT_GT(gDesktopWidth, 0);
    EXPECT_EQ(gMainWindow->width, 1024);
    EXPECT_EQ(gMainWindow->height, 768);
    EXPECT_TRUE(gSoundSystem->hasDevice());
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(gRenderer->beginFrame(), 1);
    EXPECT_EQ(gRenderer->endFrame(), 0);
}

TEST_F(EngineTest, InitAnswersTheDefaultsOfAMissingInitHook) {
    ZOR::freeHook(ZOR::HOOK_INIT);
    EXPECT_EQ(ZOR::engineInit(""), ZOR::RC_NO_HANDLER);
    // The first start went through in spite of its answer, so it is taken down before a second one
    // begins on a new state.
    ZOR::engineShutdown();

    gAppState = ZOR::engineAppStateInit();
    // The slot is filled here, but its hook has no function: that answers 0, whereas the empty
    // slot above gave RC_NO_HANDLER.
    gHooks[ZOR::HOOK_INIT] = ZOR::newHook(nullptr);
    EXPECT_EQ(ZOR::engineInit(""), 0);
}

TEST_F(EngineTest, AWindowThatCannotBeMadeFailsStartUpWithABox) {
    // Must come before engineInit, as SDL reads the driver name when video starts.
    setenv("SDL_VIDEODRIVER", "no-such-driver", 1);
    EXPECT_EQ(ZOR::engineInit("x"), ZOR::RC_FAIL);
    ASSERT_EQ(boxes.size(), 1u);
    // rfind from position 0 can match just at the start, so this compares the beginning of the
    // message and leaves its ending free.
    EXPECT_EQ(boxes[0].rfind("Error: The game window could not be created", 0), 0u) << boxes[0];
    EXPECT_EQ(gRenderer, nullptr);
}

TEST(Renderer, InitFailsWithoutAnOpenGlWindow) {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0);
    // Made without SDL_WINDOW_OPENGL, so no OpenGL context can be created for it.
    SDL_Window* plain = SDL_CreateWindow("plain", 0, 0, 64, 64, SDL_WINDOW_HIDDEN);
    ASSERT_NE(plain, nullptr);
    {
        // The inner block destroys the renderer before the window it was given.
        ZOR::ZC_RENDERER renderer;
        EXPECT_EQ(renderer.init(nullptr), -1);
        EXPECT_EQ(renderer.init(plain), -1);
        EXPECT_NE(renderer.beginFrame(), 1);
    }
    SDL_DestroyWindow(plain);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

TEST_F(EngineTest, ShutdownStopsTheSoundThreadAndClearsEverything) {
    ASSERT_EQ(ZOR::engineInit("x"), 1);
    // Set by hand so that the null check after shutdown has something to prove.
    gCommandLine = new ZCPropertyMap;
    static bool started = false;
    started = false;
    ZOR::setHook(ZOR::HOOK_START, [](intptr_t) {
        started = gAppState->running && gAppState->soundThread != nullptr;
        // Ends the run from within the start hook, so engineRun returns without the test having to
        // stop it from elsewhere.
        gAppState->running = false;
        return 1;
    });
    static int shutdownCalls = 0;
    shutdownCalls = 0;
    ZOR::setHook(ZOR::HOOK_SHUTDOWN, [](intptr_t) { return ++shutdownCalls; });

    ZOR::engineRun();
    EXPECT_TRUE(started);
    EXPECT_EQ(shutdownCalls, 1);
    // The shutdown hook has run by now, yet the sound thread is still listed: engineRun leaves it
    // for engineShutdown to remove.
    ASSERT_EQ(gThreads.size(), 1u);

    EXPECT_EQ(ZOR::engineShutdown(), ZOR::RC_OK);
    EXPECT_TRUE(gThreads.empty());
    EXPECT_EQ(gAppState->soundThread, nullptr);
    EXPECT_EQ(gInput, nullptr);
    EXPECT_EQ(gMainWindow, nullptr);
    EXPECT_EQ(gRenderer, nullptr);
    EXPECT_EQ(gFrameTimer, nullptr);
    EXPECT_EQ(gSoundSystem, nullptr);
    EXPECT_EQ(gRepository, nullptr);
    EXPECT_EQ(gCommandLine, nullptr);
    EXPECT_EQ(gHooks[ZOR::HOOK_STEP], nullptr);
    EXPECT_EQ(gHooks[ZOR::HOOK_RELEASE_RESOURCE], nullptr);
}

TEST_F(EngineTest, RunWithoutInputOrRendererDoesNothing) {
    static int starts = 0;
    starts = 0;
    ZOR::setHook(ZOR::HOOK_START, [](intptr_t) { return ++starts; });
    ZOR::setHook(ZOR::HOOK_SHUTDOWN, [](intptr_t) { return ++starts; });
    // engineInit was not called here. Both hooks raise the same counter, so 0 shows that neither
    // ran.
    ZOR::engineRun();
    EXPECT_EQ(starts, 0);
    EXPECT_FALSE(gAppState->running);
    EXPECT_TRUE(gThreads.empty());
}

TEST_F(EngineTest, FullscreenSwitchAsksForTheLogicalSizeWithScaling) {
    ASSERT_EQ(ZOR::engineInit("x"), 1);
    // A stale width: the switch must put back 1024 and not carry 800 over.
    gAppState->width = 800;
    ZOR::engineSetFullscreen(true);
    EXPECT_EQ(gAppState->width, 1024);
    EXPECT_TRUE(gAppState->fullscreen);
    EXPECT_TRUE(gAppState->desktopScaling);
    EXPECT_TRUE(gMainWindow->fullscreen);
    EXPECT_TRUE(gMainWindow->desktopScaling);
    ZOR::engineSetFullscreen(false);
    EXPECT_FALSE(gMainWindow->fullscreen);
    EXPECT_FALSE(gAppState->fullscreen);
}

}  // namespace
