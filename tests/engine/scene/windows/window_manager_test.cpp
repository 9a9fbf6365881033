// The window manager: the stack by layer, modality, the walks and what they
// defer, the queue, and the window-type registry.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/platform/input.h"
#include "engine/scene/gui/gui_resources.h"
#include "engine/scene/windows/window_confirm.h"
#include "engine/scene/windows/window_manager.h"
#include "tests/engine/scene/windows/window_fixture.h"

using wintest::makeWindow;
using wintest::RecordingWindow;

namespace {

class WindowManager : public ::testing::Test {
protected:
    // A loaded window of that name and layer that appears at once.
    RecordingWindow* add(const std::string& name, int layer = 0, bool modal = false)
    {
        RecordingWindow* window = makeWindow("_name=\"" + name + "\" _typeOpen=\"SH_MOMENTAL\" _typeClose=\"SH_MOMENTAL\" "
                                             "layer=\"" + std::to_string(layer) + "\"" + (modal ? " _modal=\"1\"" : ""));
        // The window is put in the loaded list by hand, so open() finds it by name and no window
        // file is read.
        window->manager = &manager;
        manager.loaded.push_back(window);
        return window;
    }

    // The names run from the front of the stack, which is the end that input reaches first.
    std::vector<std::string> stack() const
    {
        std::vector<std::string> names;
        for (const ZCWindow* window : manager.openStack)
            names.push_back(window->name);
        return names;
    }

    void frame(float delta = 0.1f)
    {
        gFrameDelta = delta;
        manager.update();
    }

    // Matches the plain function half of onStringEvent, whose other half is the untyped list
    // pointer, so that pointer must be to a vector of strings.
    static void record(void* list, const std::string& text)
    {
        static_cast<std::vector<std::string>*>(list)->push_back(text);
    }

    ZCWindowManager manager{nullptr, nullptr};
};

// A and B share layer 2 and C has layer 1. Opened as A, B, C they stack as B, A, C: the newer B
// goes ahead of A, while C stays last although it was opened last.
TEST_F(WindowManager, StacksByLayerNewestFirstWithinALayer)
{
    RecordingWindow* a = add("A", 2);
    RecordingWindow* b = add("B", 2);
    add("C", 1);
    std::vector<std::string> events;
    manager.onStringEvent = {&events, &record};
    manager.open("A");
    manager.open("B");
    manager.open("C");
    EXPECT_EQ(stack(), (std::vector<std::string>{"B", "A", "C"}));
    frame();
    wintest::TestControl* underA = a->addControl(1);
    wintest::TestControl* underB = b->addControl(1);
    // Both controls would take a press, so the two counts show which window the walk reached first
    // and that it went no further.
    underA->downCode = underB->downCode = ZOR::GUI_EVENT_PRESS;
    EXPECT_TRUE(manager.onMouseDown(1));
    EXPECT_EQ(underB->presses, 1);
    EXPECT_EQ(underA->presses, 0) << "B took it first";
    EXPECT_EQ(events, (std::vector<std::string>{"open.A", "open.B", "open.C"}));
    EXPECT_EQ(manager.open("B"), b) << "already shown: answered unchanged";
    EXPECT_EQ(stack().size(), 3u);
    EXPECT_EQ(manager.open("nobody"), nullptr);
}

// The walk comes down from layer 3. The top window has no control and lets input pass; the modal
// one has none either, yet ends the walk, so the control on layer 1 is never asked.
TEST_F(WindowManager, AModalWindowStopsEveryWalkAndDeactivatesWhatLiesBelow)
{
    RecordingWindow* below = add("below", 1);
    RecordingWindow* modal = add("modal", 2, true);
    add("top", 3);
    wintest::TestControl* control = below->addControl(1, ZOR::GUI_EVENT_CLICK);
    control->downCode = ZOR::GUI_EVENT_PRESS;
    control->moveCode = ZOR::GUI_EVENT_HOVER_ENTER;
    manager.open("below");
    manager.open("modal");
    manager.open("top");
    frame();
    EXPECT_TRUE(manager.onMouseDown(1)) << "ended on the modal window";
    EXPECT_EQ(manager.onMouseUp(1), 1);
    EXPECT_TRUE(manager.onMouseMove());
    EXPECT_EQ(control->presses + control->releases, 0);
    EXPECT_FALSE(below->active);
    EXPECT_TRUE(modal->active);
    // front() is the first hook recorded, so the change of activity has to come before any other
    // hook, "shown" included.
    EXPECT_EQ(below->log.front(), "deactivated");
    EXPECT_EQ(modal->log.front(), "activated");
}

// Reads the pointer where a hover poll does: while its window updates.
struct PointerProbe : ZOR::ZC_GUI_OBJECT {
    PointerProbe() : ZOR::ZC_GUI_OBJECT(7) {}
    ZOR::ZS_GUI_EVENT* update() override
    {
        ZOR::pointerPosition(x, y);
        return nullptr;
    }
    // They keep the last reading, so a test can look at them once frame() has returned.
    float x = 0, y = 0;
};

// The mouse stands still at (100, 200) throughout, so when the covered probe reads an x below
// -1000, the change comes from the manager's update and not from the input.
TEST_F(WindowManager, WindowsBeneathAModalOneSeeNoPointerWhileTheyUpdate)
{
    RecordingWindow* below = add("below", 1);
    RecordingWindow* modal = add("modal", 2, true);
    auto* under = new PointerProbe;
    below->gui->root->addChild(under);
    auto* over = new PointerProbe;
    modal->gui->root->addChild(over);
    ZOR::ZS_POINT mouse{100, 200};
    ZOR::ZS_POINT* const saved = gMousePos;
    // The global now points at a local of this test, so the saved pointer must be put back before
    // the end. The checks are EXPECTs, which carry on after a failure and still reach that line.
    gMousePos = &mouse;
    manager.open("below");
    frame();
    EXPECT_EQ(under->x, 100.0f);
    manager.open("modal");
    frame();
    EXPECT_EQ(over->y, 200.0f);
    EXPECT_LT(under->x, -1000.0f) << "a control the dialog covers must not light up";
    modal->hide(0);
    // Two frames are needed: the first takes the modal window off the stack and ends its pass
    // there, and the second updates the window below, whose probe then reads 100 again.
    frame();
    frame();
    EXPECT_EQ(under->x, 100.0f);
    float x = 0, y = 0;
    ZOR::pointerPosition(x, y);
    EXPECT_EQ(y, 200.0f) << "outside the update the pointer is where it is";
    gMousePos = saved;
}

// The counterpart of the modal case: with no control and no modal window the walks answer false or
// 0, which tells the caller that the input is still free.
TEST_F(WindowManager, WalksRunPastTheBottomWhenNothingTakesTheInput)
{
    add("plain");
    manager.open("plain");
    frame();
    EXPECT_FALSE(manager.onMouseDown(1));
    EXPECT_EQ(manager.onMouseUp(1), 0);
    EXPECT_FALSE(manager.onMouseMove());
}

TEST_F(WindowManager, WindowsOpenedDuringAWalkShowAtOnceAndJoinTheStackAfterIt)
{
    RecordingWindow* host = add("host");
    add("popup", 5);
    host->addControl(4);
    // Static because onClick is a plain function pointer, so its lambda can't capture, and the
    // local struct below can't use automatic variables either. Statics outlive the test, hence the
    // fresh assignment and the clear.
    static ZCWindowManager* manager_ = nullptr;
    static std::vector<size_t> stackSizes;
    manager_ = &manager;
    stackSizes.clear();
    host->onClick = [](RecordingWindow*, int) {
        ZCWindow* popup = manager_->open("popup");
        // Measured inside the walk: the popup is already shown, but the stack still holds just the
        // host, so the size is 1. Once onMouseUp returns the popup is in front, with no frame in
        // between.
        stackSizes.push_back(manager_->openStack.size());
        EXPECT_TRUE(popup->isShown());
    };
    manager.open("host");
    frame();
    EXPECT_EQ(manager.onMouseUp(1), 1);
    EXPECT_EQ(stackSizes, std::vector<size_t>{1}) << "not during the walk";
    EXPECT_EQ(stack(), (std::vector<std::string>{"popup", "host"}));

    // The same from a hover in the move walk.
    manager.findWindow("popup")->hide(1);
    frame();
    frame();
    // The second half proves something only if the popup has left the stack, so a failure here
    // stops the test.
    ASSERT_EQ(stack(), std::vector<std::string>{"host"});
    // With the click handler gone, the hover is the one thing left that can open the popup.
    host->onClick = nullptr;
    struct Opener : wintest::TestControl {
        using TestControl::TestControl;
        ZOR::ZS_GUI_EVENT* onMouseMove() override
        {
            manager_->open("popup");
            stackSizes.push_back(manager_->openStack.size());
            return answer(ZOR::GUI_EVENT_HOVER_ENTER);
        }
    };
    host->gui->root->addChild(new Opener(9, ZOR::GUI_EVENT_NONE));
    host->gui->rebuildLevels();
    stackSizes.clear();
    EXPECT_TRUE(manager.onMouseMove());
    EXPECT_EQ(stackSizes, std::vector<size_t>{1});
    EXPECT_EQ(stack(), (std::vector<std::string>{"popup", "host"}));
}

// In the frame after the hide, the pass meets the top window first, removes it and stops, so the
// bottom count stays 0; the next frame brings it to 1.
TEST_F(WindowManager, AClosedWindowLeavesTheStackAndEndsThePass)
{
    RecordingWindow* top = add("top", 2);
    RecordingWindow* bottom = add("bottom", 1);
    std::vector<std::string> events;
    manager.onStringEvent = {&events, &record};
    manager.open("top");
    manager.open("bottom");
    frame();
    top->hide(0);
    // Drops the updates counted so far, so that the checks below count from the hide onwards.
    bottom->updates = 0;
    frame();
    EXPECT_EQ(stack(), std::vector<std::string>{"bottom"});
    EXPECT_EQ(bottom->updates, 0) << "the windows below wait for the next frame";
    frame();
    EXPECT_EQ(bottom->updates, 1);
    EXPECT_EQ(events.back(), "close.top");
}

TEST_F(WindowManager, AWindowReopenedFromItsHiddenCallbackStaysOnceOnTheStack)
{
    RecordingWindow* window = add("again");
    static ZCWindowManager* manager_ = nullptr;
    manager_ = &manager;
    window->onHiddenCallback = {window, [](void* self) {
                                    auto* w = static_cast<ZCWindow*>(self);
                                    // Cleared before the window is opened again, so a later hide
                                    // would not reopen it a second time.
                                    w->onHiddenCallback = {};
                                    manager_->open(w->name);
                                }};
    manager.open("again");
    frame();
    window->hide(0);
    frame();
    EXPECT_TRUE(window->isShown());
    EXPECT_EQ(stack(), std::vector<std::string>{"again"});
    // Two more frames show that no removal or joining left over from the hide changes the stack
    // afterwards.
    frame();
    frame();
    EXPECT_EQ(stack(), std::vector<std::string>{"again"});
}

// X shows at once and Y waits. The frame that removes X also opens Y, so no frame passes with
// neither on the stack.
TEST_F(WindowManager, QueuedWindowsShowOneAfterAnother)
{
    RecordingWindow* x = add("X");
    RecordingWindow* y = add("Y");
    manager.openQueued("X");
    manager.openQueued("Y");
    EXPECT_EQ(manager.openQueued("nobody"), nullptr);
    EXPECT_TRUE(x->isShown());
    EXPECT_FALSE(y->isShown());
    frame();
    x->hide(0);
    frame();
    EXPECT_TRUE(y->isShown()) << "Y opens in the frame X leaves";
    EXPECT_EQ(stack(), std::vector<std::string>{"Y"});
    // Y is on show and one entry is still left: a queued window keeps its entry while it is shown.
    EXPECT_EQ(manager.queue.size(), 1u);
}

// An unload during a hide only sets unloadPending; the resources go in the frame that ends the
// hide. The window itself stays known to the manager, so the later open finds the same object and
// loads it again.
TEST_F(WindowManager, UnloadWaitsForTheEndOfAHide)
{
    RecordingWindow* window = add("W");
    manager.open("W");
    frame();
    EXPECT_TRUE(window->loaded);
    window->hide(0);
    manager.unloadWindow("W");
    EXPECT_TRUE(window->loaded);
    EXPECT_TRUE(window->unloadPending);
    frame();
    EXPECT_FALSE(window->loaded);
    manager.open("W");
    EXPECT_TRUE(window->loaded) << "an open takes the resources again";
}

TEST(WindowRegistry, KnowsTheConfirmationWindowFromTheSceneLibraryAlone)
{
    // Nothing in this test registers the type first. The caller owns the window it gets, hence the
    // unique_ptr.
    std::unique_ptr<ZCWindow> confirm(createWindowByType("G_WINDOW_CONFIRM"));
    EXPECT_NE(dynamic_cast<ZCWindow_Confirm*>(confirm.get()), nullptr);
    EXPECT_EQ(createWindowByType("G_WINDOW_NOBODY_KNOWS"), nullptr);
    // A name already taken is refused with false, so this creator, which would answer null, does
    // not replace the working one.
    EXPECT_FALSE(registerWindowType("G_WINDOW_CONFIRM", [] { return static_cast<ZCWindow*>(nullptr); }))
        << "the first creator stays";
}

}  // namespace
