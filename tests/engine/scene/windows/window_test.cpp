// The window base: placement, the stages of show and hide, frames, input and
// the window bots it borrows.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/render/sprite.h"
#include "engine/scene/bots/base.h"
#include "engine/core/result_codes.h"
#include "tests/engine/scene/windows/window_fixture.h"

using wintest::makeWindow;
using wintest::RecordingWindow;
using wintest::step;

namespace {

struct Placement {
    const char* attributes;
    float fromX, fromY, shownX, shownY, toX, toY;
};

TEST(Window, PlacesItsThreePositionsByOpenCloseAndPositionType)
{
    // The screen is 1024 by 768, so fractions 0.25 and 0.5 give 256 and 384. The off-screen places
    // made from fractions are 3 times and -1 times the shown coordinate: sliding up starts at 3 *
    // 384 = 1152 and, on closing, ends at -384; sliding left to 256 starts at 3 * 256 = 768. A
    // missing `_typeClose` counts as SH_MOVE_DOWN, the middle position ignores `_position`, and an
    // unknown position type reads it as fractions.
    const Placement cases[] = {
        {R"(_typeOpen="SH_MOVE_UP" _typeClose="SH_MOVE_UP")", 512, 1152, 512, 384, 512, -384},
        {R"(_typeOpen="SH_MOVE_DOWN" _typePos="POS_MIDDLE_SCREEN" _position="0.1 0.1")", 512, -384, 512, 384, 512,
         1152},
        {R"(_typeOpen="SH_MOVE_LEFT" _typeClose="SH_MOVE_RIGHT" _typePos="POS_FRACTIONS" _position="0.25 0.5")",
         768, 384, 256, 384, 768, 384},
        {R"(_typeOpen="SH_MOVE_RIGHT" _typeClose="SH_MOVE_LEFT" _typePos="other" _position="0.25 0.5")", -256, 384,
         256, 384, -256, 384},
        // Pixels leave the fractions at 0: the off-screen places come from 0.
        {R"(_typeOpen="SH_MOVE_UP" _typePos="POS_IN_PIX" _position="100 200")", 0, 0, 100, 200, 0, 0},
        {R"(_typeOpen="SH_FADE" _typeClose="SH_MOMENTAL" _typePos="POS_IN_PIX" _position="100 200")", 100, 200,
         100, 200, 100, 200},
        // One number: the second is 0.
        {R"(_typeOpen="SH_MOMENTAL" _typeClose="SH_MOMENTAL" _typePos="POS_FRACTIONS" _position="0.25")", 256, 0,
         256, 0, 256, 0},
    };
    for (const Placement& c : cases) {
        SCOPED_TRACE(c.attributes);
        std::unique_ptr<RecordingWindow> window(makeWindow(c.attributes));
        ASSERT_TRUE(window);
        EXPECT_FLOAT_EQ(window->openFrom.positionX, c.fromX);
        EXPECT_FLOAT_EQ(window->openFrom.positionY, c.fromY);
        EXPECT_FLOAT_EQ(window->shownAt.positionX, c.shownX);
        EXPECT_FLOAT_EQ(window->shownAt.positionY, c.shownY);
        EXPECT_FLOAT_EQ(window->closeTo.positionX, c.toX);
        EXPECT_FLOAT_EQ(window->closeTo.positionY, c.toY);
        EXPECT_FLOAT_EQ(window->windowTransform->positionX, c.fromX) << "waits at the open-from place";
        EXPECT_FLOAT_EQ(window->windowTransform->positionY, c.fromY);
    }
}

TEST(Window, ReadsItsAttributes)
{
    struct Case {
        const char* attributes;
        float showTime, hideTime, showDelay, hideDelay;
        bool modal;
        uint32_t layer;
        int openType, closeType;
    };
    // A missing `_timeHide` takes the show time, 1.0 in the second row. A momentary open or close
    // leaves both times at 0.5 whatever the attributes say. A missing open type is SH_MOVE_DOWN,
    // but an unknown one, such as `slide`, is SH_IN_PLACE. `_layer` wins over `layer`, so 3 and 7
    // give 7; `yes` and `T` switch `_modal` on.
    const Case cases[] = {
        {"", 0.5f, 0.5f, 0, 0, false, 0, SH_MOVE_DOWN, SH_MOVE_DOWN},
        {R"(_timeShow="1.0")", 1, 1, 0, 0, false, 0, SH_MOVE_DOWN, SH_MOVE_DOWN},
        {R"(_timeShow="1.0" _timeHide="0.2")", 1, 0.2f, 0, 0, false, 0, SH_MOVE_DOWN, SH_MOVE_DOWN},
        {R"(_typeOpen="SH_MOMENTAL" _timeShow="1.0")", 0.5f, 0.5f, 0, 0, false, 0, SH_MOMENTAL, SH_MOVE_DOWN},
        {R"(_typeClose="SH_MOMENTAL" _timeHide="0.2")", 0.5f, 0.5f, 0, 0, false, 0, SH_MOVE_DOWN, SH_MOMENTAL},
        {R"(_typeOpen="slide" _delayShow="0.3" _delayHide="0.4" _modal="yes" layer="3")", 0.5f, 0.5f, 0.3f, 0.4f,
         true, 3, SH_IN_PLACE, SH_MOVE_DOWN},
        {R"(_modal="no" layer="3" _layer="7")", 0.5f, 0.5f, 0, 0, false, 7, SH_MOVE_DOWN, SH_MOVE_DOWN},
        {R"(_modal="T" _name="Title")", 0.5f, 0.5f, 0, 0, true, 0, SH_MOVE_DOWN, SH_MOVE_DOWN},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.attributes);
        std::unique_ptr<RecordingWindow> window(makeWindow(c.attributes));
        EXPECT_FLOAT_EQ(window->showTime, c.showTime);
        EXPECT_FLOAT_EQ(window->hideTime, c.hideTime);
        EXPECT_FLOAT_EQ(window->showDelay, c.showDelay);
        EXPECT_FLOAT_EQ(window->hideDelay, c.hideDelay);
        EXPECT_EQ(window->modal, c.modal);
        EXPECT_EQ(window->layer, c.layer);
        EXPECT_EQ(window->openType, c.openType);
        EXPECT_EQ(window->closeType, c.closeType);
    }
    std::unique_ptr<RecordingWindow> unnamed(makeWindow(""));
    EXPECT_EQ(unnamed->name, "gWidnow");
}

TEST(Window, SlidesInOverTheShowTimeThenRunsTheShownStageOnce)
{
    std::unique_ptr<RecordingWindow> window(makeWindow(R"(_typeOpen="SH_MOVE_UP")"));
    int shownCalls = 0;
    window->onShownCallback = {&shownCalls, [](void* count) { ++*static_cast<int*>(count); }};
    // Answers 1 when a show starts. The window counts as shown from here on, while it is still
    // sliding.
    EXPECT_EQ(window->show(0), 1);
    EXPECT_TRUE(window->isShown());
    EXPECT_TRUE(window->isAnimating());
    // An engine move places each frame at the time reached before it.
    step(*window, 0.25f, 2);
    // The second frame places the window at 0.25 s of the default 0.5 s, halfway from 1152 to 384:
    // 768. The third places it at 0.5 s, the end of the way.
    EXPECT_NEAR(window->windowTransform->positionY, 768, 0.5);
    step(*window, 0.25f);
    EXPECT_NEAR(window->windowTransform->positionY, 384, 0.01);
    step(*window, 0.1f, 2);
    EXPECT_FALSE(window->isAnimating());
    EXPECT_EQ(shownCalls, 1);
    EXPECT_EQ(window->log, (std::vector<std::string>{"shown"}));
    EXPECT_EQ(window->show(0), 0) << "already shown: nothing restarts";
    EXPECT_TRUE(window->showHideBots.isEmpty());
}

TEST(Window, MomentaryShowParksOffScreenForItsDelay)
{
    std::unique_ptr<RecordingWindow> window(makeWindow(R"(_typeOpen="SH_MOMENTAL" _delayShow="0.5")"));
    window->show(0);
    // Parked by show() itself, before any update runs.
    EXPECT_FLOAT_EQ(window->windowTransform->positionX, -1000);
    // 0.4 s is short of the 0.5 s delay; the third step makes 0.6 s and puts the window in the
    // middle.
    step(*window, 0.2f, 2);
    EXPECT_FLOAT_EQ(window->windowTransform->positionX, -1000);
    EXPECT_FLOAT_EQ(window->windowTransform->positionY, -1000);
    step(*window, 0.2f);
    EXPECT_FLOAT_EQ(window->windowTransform->positionX, 512);
    EXPECT_FLOAT_EQ(window->windowTransform->positionY, 384);
}

TEST(Window, HideClosesAndTheNextUpdateAnswersZero)
{
    std::unique_ptr<RecordingWindow> window(makeWindow(R"(_typeOpen="SH_MOMENTAL" _typeClose="SH_MOVE_DOWN")"));
    EXPECT_EQ(window->hide(0), 0) << "not shown";
    window->show(0);
    step(*window, 0.1f);
    EXPECT_EQ(window->hide(0), 1);
    // The delta is still the 0.1 s left by step(), too short for the 0.5 s slide, so the update
    // answers 2: still closing.
    EXPECT_EQ(window->update(), 2);
    gFrameDelta = 0.5f;
    EXPECT_EQ(window->update(), 0) << "closed in this update";
    EXPECT_TRUE(window->isClosed());
    EXPECT_FALSE(window->isShown());
    EXPECT_FLOAT_EQ(window->windowTransform->positionX, window->openFrom.positionX);
    EXPECT_FLOAT_EQ(window->windowTransform->positionY, window->openFrom.positionY) << "back at the open-from place";
    EXPECT_EQ(window->hide(0), 0);
    EXPECT_EQ(window->log, (std::vector<std::string>{"shown", "hidden"}));
}

TEST(Window, HideDuringAShowSkipsTheShownStage)
{
    std::unique_ptr<RecordingWindow> window(
        makeWindow(R"(_typeOpen="SH_MOVE_UP" _timeShow="1.0" _typeClose="SH_MOMENTAL")"));
    window->show(0);
    step(*window, 0.1f);
    window->hide(0);
    // 1.5 s in all, more than was left of the 1.0 s slide: a shown stage that outlived the hide
    // would have been logged by now.
    step(*window, 0.3f, 5);
    EXPECT_TRUE(window->isClosed());
    EXPECT_EQ(window->log, (std::vector<std::string>{"hidden"}));
}

TEST(Window, FadeTakesTheTreeFromTransparentToOpaque)
{
    std::unique_ptr<RecordingWindow> window(makeWindow(R"(_typeOpen="SH_FADE" _typeClose="SH_FADE")"));
    wintest::TestControl* control = window->addControl(1);
    window->show(0);
    // show() makes the tree transparent at once, so no frame can show it opaque before the fade.
    EXPECT_FLOAT_EQ(control->alpha, 0);
    step(*window, 0.25f, 2);  // the fade starts in its first update and steps from the next
    // Only the second frame counts: 0.25 s of 0.5 s gives 0.5.
    EXPECT_NEAR(control->alpha, 0.5f, 0.01);
    step(*window, 0.3f);
    EXPECT_FLOAT_EQ(control->alpha, 1);
    window->hide(0);
    // The fade again loses its first frame, so it has done 0.3 s of 0.5 s, an alpha near 0.4, when
    // the stage closes the window after 0.6 s.
    step(*window, 0.3f, 2);
    EXPECT_TRUE(window->isClosed());
    EXPECT_LT(control->alpha, 0.5f) << "fading out when the hidden stage closes it";
}

TEST(Window, BackgroundFadesOnlyBetweenDifferentColours)
{
    struct Case {
        const char* background;
        // Expected size of `showHideBots` right after show(), before any update can finish a bot.
        size_t bots;
    };
    const Case cases[] = {
        {R"(<background START_COLOR="255 0 0 0" END_COLOR="255 0 0 0">bg.png</background>)", 2},
        {R"(<background START_COLOR="0 0 0 0" END_COLOR="255 0 0 0" SIZE="100 50">bg.png</background>)", 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.background);
        std::unique_ptr<RecordingWindow> window(makeWindow("", c.background));
        ASSERT_NE(window->background, nullptr);
        EXPECT_EQ(window->background->textureName, "bg.png");
        EXPECT_FLOAT_EQ(window->background->transform()->positionX, 512);
        EXPECT_FLOAT_EQ(window->background->transform()->positionY, 384);
        window->show(0);
        EXPECT_EQ(window->showHideBots.count(), c.bots) << "the move, the stage, and a colour fade when needed";
    }
    // Never shown, so its vertices still hold the start colour. The row is picked by index: it
    // must stay the one with SIZE and a START_COLOR of zeros.
    std::unique_ptr<RecordingWindow> sized(makeWindow("", cases[1].background));
    EXPECT_FLOAT_EQ(sized->background->width, 100);
    EXPECT_FLOAT_EQ(sized->background->height, 50);
    EXPECT_EQ(sized->background->mesh.vertices[0].color, 0x00000000u) << "starts at the start colour";
}

TEST(Window, TimerFiresOncePerAccumulatedSecondDroppingTheRest)
{
    std::unique_ptr<RecordingWindow> window(makeWindow(R"(_typeOpen="SH_MOMENTAL")"));
    window->show(0);
    const float deltas[] = {0.4f, 0.4f, 0.4f, 0.7f, 0.2f, 0.3f};
    // The sum runs 0.4, 0.8, 1.2: it fires and starts again from 0, not 0.2. Then 0.7, 0.9, 1.2
    // fires again. Had the 0.2 been kept, the fifth frame would reach 1.1 and fire too early.
    const int expected[] = {0, 0, 1, 1, 1, 2};
    for (int i = 0; i < 6; ++i) {
        step(*window, deltas[i]);
        EXPECT_EQ(window->timers, expected[i]) << "after frame " << i;
    }
}

struct SoundRecord {
    std::vector<std::string> names;
    static void hear(void* self, const std::string& name) { static_cast<SoundRecord*>(self)->names.push_back(name); }
};

TEST(Window, ClickPlaysTheControlsSoundThenTellsTheWindowAndTheGame)
{
    std::unique_ptr<RecordingWindow> window(makeWindow(R"(_typeOpen="SH_MOMENTAL")",
                                                       R"(<sounds><other id="9" sound="never"/>
                                                            <item id="3" sound="click_a"/>
                                                            <item sound="zero"/><entry id="4"/></sounds>)"));
    EXPECT_EQ(window->soundName(3), "click_a");
    EXPECT_EQ(window->soundName(0), "zero") << "no id is id 0";
    EXPECT_EQ(window->soundName(4), "") << "no sound is the empty name";
    EXPECT_EQ(window->soundName(9), "") << "children before the first item are not read";
    // Control 3 is added first and gets the release first. It answers with a click until its code
    // is set to none; then the release goes on to control 7.
    wintest::TestControl* first = window->addControl(3);
    window->addControl(7);
    std::vector<int> gameClicks;
    window->onClickCallback = {&gameClicks, [](void* list, int id) { static_cast<std::vector<int>*>(list)->push_back(id); }};
    SoundRecord sounds;
    window->onSoundCallback = {&sounds, &SoundRecord::hear};
    window->show(0);
    step(*window, 0.1f);
    ASSERT_NE(window->onMouseUp(1), nullptr);
    first->upCode = ZOR::GUI_EVENT_NONE;
    ASSERT_NE(window->onMouseUp(1), nullptr);
    // Control 7 has no sound entry, yet the callback is still called, with the empty name.
    EXPECT_EQ(sounds.names, (std::vector<std::string>{"click_a", ""}));
    EXPECT_EQ(window->clicks, (std::vector<int>{3, 7}));
    EXPECT_EQ(gameClicks, (std::vector<int>{3, 7}));
}

TEST(Window, InputWhileAnimatingIsTakenButReachesNoControl)
{
    std::unique_ptr<RecordingWindow> window(makeWindow(""));
    wintest::TestControl* control = window->addControl(1);
    window->show(0);
    const ZS_WINDOW_PRESS press = window->onMouseDown(1);
    EXPECT_TRUE(press.taken);
    EXPECT_EQ(window->onMouseUp(1), nullptr);
    EXPECT_EQ(window->onMouseMove(), nullptr);
    EXPECT_EQ(control->presses + control->releases, 0);
    step(*window, 0.3f, 3);
    // The control now gets the press but answers it with no event, as its `downCode` is none, so
    // the press is not taken.
    EXPECT_FALSE(static_cast<bool>(window->onMouseDown(1))) << "nothing took it once shown";
    EXPECT_EQ(control->presses, 1);
}

// A window bot that notes its messages and its end.
struct ProbeBot : ZOR::ZC_BASE {
    // The destructor writes to this flag, so the flag must outlive the bot.
    explicit ProbeBot(bool* deleted) : deleted(deleted) {}
    ~ProbeBot() override { *deleted = true; }
    int handleMessage(int message, float, float, float, void* data) override
    {
        messages.push_back(message);
        // The data pointer holds the mouse code itself, not an address, so it is turned back into
        // a number and never read through.
        if (message == ZOR::MSG_PRESS)
            codes.push_back(static_cast<int>(reinterpret_cast<intptr_t>(data)));
        return 0;
    }
    bool* deleted;
    std::vector<int> messages;
    std::vector<int> codes;
};

TEST(Window, DeletesItsOwnWindowBotsButNotTheBorrowedOnes)
{
    bool ownedGone = false, borrowedGone = false;
    auto* owned = new ProbeBot(&ownedGone);
    // Lives on the stack and outlives the window in the block below; a window that deleted it
    // would corrupt memory as well as set the flag.
    ProbeBot borrowed(&borrowedGone);
    {
        std::unique_ptr<RecordingWindow> window(makeWindow(R"(_typeOpen="SH_MOMENTAL")"));
        window->addWindowBot(owned);
        window->addBorrowedBot(&borrowed);
        // Comes after both bots are in, so that they hear of it: this is the first message the
        // borrowed one gets.
        window->loadResources();
        window->show(0);
        step(*window, 0.1f);
        window->onMouseDown(2);
        EXPECT_EQ(borrowed.codes, std::vector<int>{2}) << "the code rides in the data";
    }
    EXPECT_TRUE(ownedGone);
    EXPECT_FALSE(borrowedGone);
    EXPECT_EQ(borrowed.messages.front(), ZOR::MSG_RESOURCES_LOADED);
}

TEST(Window, BotDescriptionsWithoutTheirControlMakeNothing)
{
    std::unique_ptr<RecordingWindow> window(makeWindow(R"(_typeOpen="SH_MOMENTAL")", R"(<bots>
        <bot><param key="type" value="show"/><param key="gui" value="1|5|2"/><param key="time" value="1"/></bot>
        <bot><param key="type" value="move"/><param key="gui" value="6"/></bot>
        <bot><param key="type" value="animation"/><param key="gui" value="1"/></bot>
        <bot><param key="type" value="move_loop"/><param key="gui" value="2"/></bot>
        <bot><param key="type" value="spin"/><param key="gui" value="1"/></bot>
      </bots>)"));
    // The descriptions name controls by id and are turned into bots by show(), so the controls
    // have to be added before it.
    window->addControl(1);
    window->addControl(2);
    ASSERT_EQ(window->botDescriptions.size(), 5u);
    // Holds back stderr until GetCapturedStderr(), which must follow before another capture
    // starts.
    testing::internal::CaptureStderr();
    window->show(0);
    const std::string errors = testing::internal::GetCapturedStderr();
    // The list `1|5|2` gives a show for 1 and for 2, while 5 does not exist; the move lacks its
    // control 6; control 1 is no image, so it gets no animation; the loop on 2 is made; `spin`
    // makes nothing. That is 2 + 0 + 0 + 1 + 0 = 3.
    EXPECT_EQ(window->xmlBots.count(), 3u) << "two shows and the loop";
    EXPECT_NE(errors.find("\"5\""), std::string::npos);
    EXPECT_NE(errors.find("\"6\""), std::string::npos);
    EXPECT_NE(errors.find("not an image"), std::string::npos);
}

}  // namespace
