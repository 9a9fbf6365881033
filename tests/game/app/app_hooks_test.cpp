#include <gtest/gtest.h>

#include <string>

#include "engine/core/engine.h"
#include "engine/core/platform/files.h"
#include "engine/core/resources/file_system.h"
#include "engine/core/result_codes.h"
#include "engine/scene/loader/loader.h"
#include "game/app/app_hooks.h"
#include "game/progress/settings.h"

namespace {

class AppHooks : public ::testing::Test {
protected:
    void SetUp() override {
        startFolder_ = plat::currentDirectory();
        gAppState = ZOR::engineAppStateInit();
    }
    void TearDown() override {
        // A loading screen the init started stops its loader and waits for it.
        delete gLoaderScreen;
        gLoaderScreen = nullptr;
        // An init that got through leaves the configuration up, over textures
        // of the renderer about to go; the next test's init starts it anew.
        ZCSettings::instance().shutDown();
        ZOR::engineShutdown();
        for (int slot = 1; slot < ZOR::HOOK_COUNT; ++slot) ZOR::freeHook(static_cast<ZOR::HookSlot>(slot));
        gAppState = nullptr;
        plat::setCurrentDirectory(startFolder_);
    }
    std::string startFolder_;
};

TEST_F(AppHooks, InitPacesAtSixtyClampsAndEntersResources) {
    ZOR::setHook(ZOR::HOOK_INIT, onAppInit);
    ASSERT_EQ(ZOR::engineInit(""), 1);
    EXPECT_EQ(gAppState->maxUps, 60);
    EXPECT_EQ(gAppState->maxFps, 60);
    EXPECT_FLOAT_EQ(gFrameTimer->maxDelta, 1.0f / 30.0f);
    EXPECT_EQ(plat::currentDirectory(), startFolder_ + "/Resources");
    // The repository resolves against the same folder, not one inside it.
    EXPECT_EQ(resourcePaths().resourcesFolder, startFolder_ + "/Resources/");
    EXPECT_EQ(resourcePaths().workingFolder, startFolder_ + "/Resources/");
}

TEST_F(AppHooks, AnInitAfterAShutdownEntersResourcesAgain) {
    ZOR::setHook(ZOR::HOOK_INIT, onAppInit);
    ASSERT_EQ(ZOR::engineInit(""), 1);
    EXPECT_EQ(onAppShutdown(0), 1);

    // From the start folder again, as a new run would begin.
    ASSERT_TRUE(plat::setCurrentDirectory(startFolder_));
    gAppState = ZOR::engineAppStateInit();
    ZOR::setHook(ZOR::HOOK_INIT, onAppInit);
    ASSERT_EQ(ZOR::engineInit(""), 1);
    EXPECT_EQ(plat::currentDirectory(), startFolder_ + "/Resources");
}

TEST_F(AppHooks, InitFailsOutsideTheGamesFolder) {
    ASSERT_TRUE(plat::setCurrentDirectory(startFolder_ + "/Resources"));
    ZOR::setHook(ZOR::HOOK_INIT, onAppInit);
    // Started inside Resources, there is no further Resources to enter: the hook's failure comes
    // out of engineInit() and the folder stays as it was.
    EXPECT_EQ(ZOR::engineInit(""), ZOR::RC_LOAD_FAIL);
    EXPECT_EQ(plat::currentDirectory(), startFolder_ + "/Resources");
}

TEST_F(AppHooks, CloseEndsTheLoopAndShutdownFreesTheHooksAndTheEngine) {
    ZOR::setHook(ZOR::HOOK_INIT, onAppInit);
    ASSERT_EQ(ZOR::engineInit(""), 1);
    const ZOR::HookSlot freed[] = {ZOR::HOOK_UPDATE,   ZOR::HOOK_FRAME,      ZOR::HOOK_INIT,     ZOR::HOOK_KEY_DOWN,
                                   ZOR::HOOK_KEY_UP,   ZOR::HOOK_MOUSE_MOVE, ZOR::HOOK_SHUTDOWN, ZOR::HOOK_CLOSE};
    // Fills the eight slots first, so that finding them null afterwards proves the shutdown
    // emptied them.
    for (ZOR::HookSlot slot : freed) ZOR::setHook(slot, [](intptr_t) { return 0; });

    gAppState->running = true;
    EXPECT_EQ(onAppClose(0), 1);
    EXPECT_FALSE(gAppState->running);

    EXPECT_EQ(onAppShutdown(0), 1);
    for (ZOR::HookSlot slot : freed) EXPECT_EQ(gHooks[slot], nullptr) << slot;
    EXPECT_EQ(gMainWindow, nullptr);
    EXPECT_EQ(gRenderer, nullptr);
    EXPECT_EQ(gInput, nullptr);
}

TEST_F(AppHooks, TheRestAnswerWhatTheEngineExpects) {
    // Called directly, without a started engine or a game.
    EXPECT_EQ(onAppUpdate(0), 1);
    EXPECT_EQ(onAppKeyDown(65), 1);
    EXPECT_EQ(onAppKeyUp(65), 1);
    EXPECT_EQ(onAppMouseMove(0), 1);
    // No game object yet: nothing to pause or resume.
    EXPECT_EQ(onAppDeactivate(0), 0);
    EXPECT_EQ(onAppActivate(0), 0);
}

}  // namespace
