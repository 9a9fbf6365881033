// The start-up road on the real engine: a loader thread reads a window list
// while the main thread steps offscreen frames, then a confirmation window
// answers a click that comes in through the engine's own input.
#include <gtest/gtest.h>

#include <SDL.h>

#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/hooks.h"
#include "engine/core/platform/main_thread_queue.h"
#include "engine/core/platform/main_window.h"
#include "engine/core/resources/repository.h"
#include "engine/core/result_codes.h"
#include "engine/scene/loader/loader.h"
#include "engine/scene/windows/window_confirm.h"
#include "engine/scene/windows/window_manager.h"
#include "tests/engine/core/engine_fixture.h"
#include "tests/engine/core/render/drawables_fixture.h"
#include "tests/engine/core/resources/resource_fixture.h"

namespace {

// Runs a loader thread and the main thread's frame loop together, then clicks through a
// confirmation window. The worker loads the window list and queues calls for the main thread,
// while stepUntil() steps frames until the loader reports that it is done. After that the frame
// callbacks switch from the loader to the manager, and push() feeds SDL events that reach the
// manager through the engine's input hooks. The worker and the hooks capture nothing, so they find
// the fixture's manager through gManager, which has to be set before either runs.
ZCWindowManager* gManager = nullptr;
std::vector<std::string> gMainCalls;  // touched on the main thread only

struct WindowLoader : ZOR::ZC_LOADER {
    WindowLoader()
    {
        worker = [](ZOR::ZC_LOADER* self) {
            self->setProgress(10);
            // The lambda notes which thread it ran on, so a call made on the loader thread would
            // show up as "first off main" in the final comparison.
            plat::runOnMainThread([] { gMainCalls.push_back(plat::isMainThread() ? "first" : "first off main"); });
            // A stop request is honoured between two steps of the work; the worker then returns
            // without calling finish().
            if (ZOR::threadStopRequested())
                return int(ZOR::RC_FINISHED);
            gManager->loadWindowList("windows list.xml");
            plat::runOnMainThread([] { gMainCalls.push_back(plat::isMainThread() ? "second" : "second off main"); });
            gMainWindow->setTitle("Loaded");
            plat::showSystemCursor(false);
            self->setProgress(40);
            return self->finish(1);
        };
    }
    void draw() override { gManager->draw(); }
    void update() override { gManager->update(); }
};

class LoaderWindows : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        restest::clearResources();
        drawtest::writePng("windows/button.png", 500, 40, 0xFF3080C0);
        restest::writeFile("windows/list.xml", R"(<list><w file="windows confirm.xml"/></list>)");
        // Button 3 sits 150 to the left of the window's middle, which is the screen's centre at
        // 512 384; that gives the click point 362 384 used below. The opening and closing types
        // are animated, so the test has to wait for both.
        restest::writeFile("windows/confirm.xml", R"(<window _type="G_WINDOW_CONFIRM" _name="Confirm"
            _typeOpen="SH_FADE" _timeShow="0.1" _typeClose="SH_MOVE_UP" _modal="1">
          <GUI>
            <BUTTON5 ID="3" TEXTURE="windows button.png"><POSITION>-150 0</POSITION></BUTTON5>
            <BUTTON5 ID="4" TEXTURE="windows button.png"><POSITION>150 0</POSITION></BUTTON5>
          </GUI>
        </window>)");
        gMainCalls.clear();
        ASSERT_EQ(ZOR::engineInit("windows"), 1);
        gAppState->running = true;
        gAppState->maxFps = 0;
        ASSERT_EQ(gRepository->mountPackage("windows"), 1);
        gManager = &manager;
        // The game's road: the engine's input hooks pass everything to the manager.
        ZOR::setHook(ZOR::HOOK_KEY_DOWN, [](intptr_t code) { return int(gManager->onMouseDown(int(code))); });
        ZOR::setHook(ZOR::HOOK_KEY_UP, [](intptr_t code) { return gManager->onMouseUp(int(code)); });
        ZOR::setHook(ZOR::HOOK_MOUSE_MOVE, [](intptr_t) { return int(gManager->onMouseMove()); });
    }
    void TearDown() override
    {
        // The manager is a fixture member and lives longer than TearDown, so its windows are
        // cleared here, while the engine is still up.
        manager.clear();
        gManager = nullptr;
        EngineTest::TearDown();
    }

    void steps(int count)
    {
        for (int i = 0; i < count; ++i)
            ZOR::engineStepOnce(0);
    }

    // Frames at about 200 a second until the condition holds; at most 3 s.
    template <typename Condition>
    bool stepUntil(Condition done)
    {
        for (int i = 0; i < 600 && !done(); ++i) {
            SDL_Delay(5);
            ZOR::engineStepOnce(0);
        }
        // The condition is asked once more, so one that came true in the last frame still counts.
        return done();
    }

    static void push(Uint32 type, int x, int y)
    {
        SDL_Event event{};
        event.type = type;
        if (type == SDL_MOUSEMOTION) {
            event.motion.x = x;
            event.motion.y = y;
        } else {
            event.button.button = SDL_BUTTON_LEFT;
            event.button.x = x;
            event.button.y = y;
        }
        SDL_PushEvent(&event);
    }

    ZCWindowManager manager{nullptr, nullptr};
};

TEST_F(LoaderWindows, ALoadedConfirmationAnswersAClickAndLeavesTheStack)
{
    WindowLoader loader;
    gLoaderScreen = &loader;
    onFrame = [] { gLoaderScreen ? gLoaderScreen->draw() : gManager->draw(); };
    onUpdate = [] {
        if (gLoaderScreen)
            gLoaderScreen->update();
        else
            gManager->update();
    };
    loader.start();
    ASSERT_TRUE(stepUntil([&] { return loader.isLoaded(); }));
    EXPECT_EQ(ZOR::loaderThreadExitCode(), 1);
    // Calls queued shortly before the worker finished may still be waiting when isLoaded() turns
    // true; one more step gives them a frame to run in.
    steps(1);
    EXPECT_EQ(gMainCalls, (std::vector<std::string>{"first", "second"})) << "queued calls ran in order, on main";
    EXPECT_STREQ(SDL_GetWindowTitle(gMainWindow->handle), "Loaded") << "the title waited for the main thread";
    EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_DISABLE);
    gLoaderScreen = nullptr;

    // 99 is not an answer the window gives, so a callback that never ran cannot pass for one.
    int answer = 99;
    ZCWindow* window = manager.openConfirm("Confirm", &answer, [](void* owner, int value) {
        *static_cast<int*>(owner) = value;
    });
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(stepUntil([&] { return !window->isAnimating(); }));
    // Yes sits at (362, 384): hover it (the button polls its hover), press, release.
    push(SDL_MOUSEMOTION, 362, 384);
    // At least 150 ms pass here, which gives the button time to notice the pointer before the
    // press arrives.
    for (int i = 0; i < 30; ++i) {
        SDL_Delay(5);
        steps(1);
    }
    push(SDL_MOUSEBUTTONDOWN, 362, 384);
    steps(1);
    push(SDL_MOUSEBUTTONUP, 362, 384);
    steps(1);
    EXPECT_EQ(answer, 1);
    EXPECT_TRUE(window->isAnimating()) << "hiding";
    EXPECT_NE(manager.findOpenWindow("Confirm"), nullptr);
    EXPECT_TRUE(stepUntil([&] { return manager.findOpenWindow("Confirm") == nullptr; }));
    EXPECT_TRUE(manager.openStack.empty());
}

}  // namespace
