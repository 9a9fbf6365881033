#pragma once
// Starts the real engine (an offscreen window with OpenGL, OpenAL's null
// device) with test hooks, and takes it down again afterwards.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/platform/message_box.h"
#include "tests/engine/core/saved_environment.h"

class EngineTest : public ::testing::Test {
protected:
    // What the hooks saw.
    static inline int initAnswer = 1;
    static inline int updates = 0;
    static inline int frames = 0;
    static inline double frameSeconds = 0.0;  // the game's clock: the deltas of drawn frames
    static inline std::function<void()> onUpdate;
    static inline std::function<void()> onFrame;
    static inline std::vector<std::string> boxes;

    void SetUp() override {
        initAnswer = 1;
        updates = frames = 0;
        frameSeconds = 0.0;
        onUpdate = nullptr;
        onFrame = nullptr;
        boxes.clear();
        // Boxes are recorded rather than shown; the former handler is kept for TearDown.
        previousBox_ = plat::setMessageBoxHandler(recordBox);
        gAppState = ZOR::engineAppStateInit();
        ZOR::setHook(ZOR::HOOK_INIT, [](intptr_t) { return initAnswer; });
        ZOR::setHook(ZOR::HOOK_UPDATE, [](intptr_t) {
            ++updates;
            if (onUpdate) onUpdate();
            return 1;
        });
        ZOR::setHook(ZOR::HOOK_FRAME, [](intptr_t) {
            ++frames;
            frameSeconds += gFrameDelta;
            if (onFrame) onFrame();
            return 1;
        });
    }

    void TearDown() override {
        // Also runs when a test never called engineInit or has already shut down, so
        // engineShutdown must accept both.
        ZOR::engineShutdown();
        for (int slot = 1; slot < ZOR::HOOK_COUNT; ++slot) ZOR::freeHook(static_cast<ZOR::HookSlot>(slot));
        gAppState = nullptr;
        plat::setMessageBoxHandler(previousBox_);
    }

    static void recordBox(const char* caption, const char* text) { boxes.push_back(std::string(caption) + ": " + text); }

private:
    plat::MessageBoxHandler previousBox_ = nullptr;
    // Tests that make start-up fail name drivers that do not exist.
    SavedEnvironment environment_{"SDL_VIDEODRIVER", "ALSOFT_DRIVERS"};
};
