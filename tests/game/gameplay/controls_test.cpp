// The controls beside the board, as the shipped control files place them.
#include <gtest/gtest.h>

#include "engine/core/render/quad.h"
#include "engine/core/render/texture.h"
#include "engine/scene/gui/checkbox_ios.h"
#include "game/gameplay/control_buttons.h"
#include "game/gameplay/control_check_mode.h"
#include "game/gameplay/control_hint.h"
#include "game/gameplay/control_reset_selection.h"
#include "tests/game/gameplay/gameplay_test.h"

namespace {

// Where the shipped files put them: the hint and store buttons share the
// lower right corner.
constexpr int kHintX = 930, kHintY = 710;
// The controls stand in one column, so their heights alone tell them apart.
constexpr int kPauseX = 930, kPauseY = 142;
constexpr int kResetX = 930, kResetY = 560;
constexpr int kSwitchX = 930, kSwitchY = 410;

// Each test starts in a running level of five columns and two rows, with picture cells at columns
// 0, 2 and 4 of the first row. Input is given twice, to the input object that the buttons poll and
// to the level's own mouse calls, so the helpers keep the two in step.
class Controls : public GameplayTest {
protected:
    void SetUp() override {
        GameplayTest::SetUp();
        writePacks({{"#.#.#", "....."}});
        ASSERT_TRUE(play("pack01.001"));
        // One second's worth of frames.
        step(int(1.0f / kFrame));  // the buttons have slid into place
        // Throws away what the start of the level recorded, so that a test's first take() shows
        // its own actions.
        services.take();
    }
    // Has to come before press(): a button takes a press by the hover it found in its last step.
    void pointAt(int x, int y) {
        input->moveMouse(x, y);
        gameplay->mouseMove();
        step();  // the buttons poll their hover
    }
    // Button 1 is the left one and 2 the right. Only the input's frame advances here, not the
    // level, so a test calls step() when it needs time to pass.
    void press(int button = 1) {
        input->keyDown(button);
        gameplay->mouseDown(button);
        input->advanceFrame();
    }
    void release(int button = 1) {
        input->keyUp(button);
        gameplay->mouseUp(button);
        input->advanceFrame();
    }
    gcControlMap& map() { return gameplay->controls; }
    // Whether a frame of the level draws with the texture.
    bool drawn(const ZOR::ZS_TEXTURE* texture) {
        // A missing texture fails the test here instead of passing as "not drawn" where a caller
        // expects false.
        EXPECT_NE(texture, nullptr);
        if (texture == nullptr) return false;
        EXPECT_EQ(renderer.beginFrame(), 1);
        // Emptied after beginFrame(), so that the loop below sees just the draws made from draw()
        // to endFrame().
        device->clearLog();
        gameplay->draw();
        renderer.endFrame();
        for (const auto& draw : device->draws)
            if (draw.texture == texture->deviceTexture) return true;
        return false;
    }
};

TEST_F(Controls, ALevelStartPutsTheSquareToolBackAtOnceAndUnblocksAll) {
    gameplay->commandString("control::check_mode::tool::false");
    EXPECT_EQ(gameplay->selectedTool(), GEElement::CROSS);
    gameplay->commandString("control::is_block::true");
    for (auto& entry : map().controls) EXPECT_TRUE(entry.second->blocked) << entry.second->name;

    // The level is begun again with no step() after it, so the tool and the blocks must be right
    // at once, without waiting for an animation.
    ASSERT_TRUE(play("pack01.001"));
    EXPECT_EQ(gameplay->selectedTool(), GEElement::SQUARE);
    EXPECT_TRUE(map().checkMode->toggle->isChecked());
    for (auto& entry : map().controls) EXPECT_FALSE(entry.second->blocked) << entry.second->name;
    EXPECT_FALSE(map().checkMode->load()) << "the switch loads once";
}

TEST_F(Controls, ThePressOnTheSwitchChangesTheToolOfTheLeftButton) {
    pointAt(kSwitchX, kSwitchY);
    press();
    release();
    EXPECT_EQ(gameplay->selectedTool(), GEElement::CROSS);
    EXPECT_EQ(gameplay->toolForButton(1), GEElement::CROSS);
    // The right button takes the tool that is not selected, so the switch changes both buttons.
    EXPECT_EQ(gameplay->toolForButton(2), GEElement::SQUARE);
}

TEST_F(Controls, BlockingStopsAllButThePauseButtonWhichOpensOnItsRelease) {
    gameplay->commandString("control::is_block::true");
    pointAt(kHintX, kHintY);
    press();
    release();
    EXPECT_EQ(map().hint->count, 2) << "the blocked hint button takes no press";
    pointAt(kSwitchX, kSwitchY);
    press();
    release();
    EXPECT_EQ(gameplay->selectedTool(), GEElement::SQUARE);

    pointAt(kPauseX, kPauseY);
    press();
    // take() also empties the record, so what the next one returns can only come from the release.
    EXPECT_EQ(services.take(), "") << "a press alone opens nothing";
    release();
    EXPECT_EQ(services.take(), "open:GP_Menu");
}

TEST_F(Controls, TheHintButtonSlidesOutAndTheHintFliesOnlyOnceTheSlideHasEnded) {
    gameplay->commandString("control::hint::visible::false");  // hidden, yet it still takes presses
    pointAt(kHintX, kHintY);
    press(2);
    EXPECT_EQ(services.soundCount("hint"), 0) << "the right button does nothing";
    press();
    EXPECT_EQ(services.soundCount("hint"), 1);
    EXPECT_TRUE(map().hint->blocked);
    press();
    EXPECT_EQ(services.soundCount("hint"), 1) << "presses during the slide are ignored";
    EXPECT_EQ(events->count(ZOR::EV_HINT_STARTED), 0);
    // speed is the length of the slide in seconds, so dividing by the frame time gives its steps.
    // int() cuts off a fraction, and the two extra steps carry the slide past its end.
    step(int(map().hint->speed / kFrame) + 2);
    EXPECT_EQ(events->count(ZOR::EV_HINT_STARTED), 1);
    EXPECT_FALSE(map().hint->blocked);
    EXPECT_EQ(gameplay->hintsAvailable, 1);
}

TEST_F(Controls, WithNoHintLeftTheStoreButtonTakesThePlaceAndOpensTheShop) {
    services.windows = {"Shop"};
    pointAt(kHintX, kHintY);
    EXPECT_EQ(map().store->mouseDown(1), 0) << "the store button waits while hints are left";
    EXPECT_EQ(services.take(), "");

    // The level's count and the one the controls show are set separately, so both are changed
    // here.
    gameplay->hintsAvailable = 0;
    map().setHintCount(0);
    step(int(1.0f / kFrame));
    pointAt(kHintX, kHintY);
    press();
    EXPECT_EQ(services.soundCount("hint"), 0) << "no hint to use";
    // Checked before the release: unlike the pause button, the store button opens its window on
    // the press.
    EXPECT_EQ(services.take(), "open:Shop");
    release();
}

TEST_F(Controls, AHintEarnedInALevelBegunWithNoneCanBeUsed) {
    // The item sets how many hints a level starts with, so the level has to be begun again for the
    // 0 to count.
    player->items["hint_start"] = 0;
    ASSERT_TRUE(play("pack01.001"));
    step(int(1.0f / kFrame));
    EXPECT_FALSE(map().hint->blocked);
    gameplay->hintsAvailable = 1;
    map().setHintCount(1);
    step(int(1.0f / kFrame));
    pointAt(kHintX, kHintY);
    press();
    EXPECT_EQ(services.soundCount("hint"), 1);
}

TEST_F(Controls, WhatIsDrawnFollowsVisibilityAndTheCount) {
    const ZOR::ZS_TEXTURE* hint = map().hint->button.mesh.texture;
    const ZOR::ZS_TEXTURE* store = map().store->button->quad->texture;
    const ZOR::ZS_TEXTURE* pause = map().pause->button->quad->texture;
    // trackQuad belongs to the iOS checkbox and not to the type toggle is held by, hence the cast;
    // it relies on the shipped switch being of that kind.
    const ZOR::ZS_TEXTURE* toggle = dynamic_cast<ZOR::ZC_GUI_CHECKBOX_IOS*>(map().checkMode->toggle)->trackQuad->texture;
    EXPECT_TRUE(drawn(hint));
    EXPECT_FALSE(drawn(store)) << "hints are left";

    // The switch and the pause button show whatever their flag says.
    for (const char* command : {"control::hint::visible::false", "control::check_mode::visible::false",
                                "control::pause::visible::false"})
        gameplay->commandString(command);
    EXPECT_FALSE(drawn(hint));
    EXPECT_TRUE(drawn(toggle));
    EXPECT_TRUE(drawn(pause));

    // Visible again but with a count of 0, the hint button still gives way to the store button.
    gameplay->commandString("control::hint::visible::true");
    map().setHintCount(0);
    EXPECT_FALSE(drawn(hint));
    EXPECT_TRUE(drawn(store));
}

TEST_F(Controls, TheCountPicksItsPictureFromTheStrip) {
    // The strip has five pictures to a row, each 0.2 wide in u, and v moves by 1 for each row.
    // Count 7 is column 7 % 5 = 2 and row 7 / 5 = 1, so u runs from 0.4 to 0.6 and v from 1 to 2.
    struct Case {
        int count;
        float u0, u1, v0, v1;
    };
    for (const Case& c : {Case{7, 0.4f, 0.6f, 1, 2}, Case{0, 0, 0.2f, 0, 1}, Case{4, 0.8f, 1.0f, 0, 1}}) {
        map().hint->setCount(c.count);
        const ZOR::ZS_VERTEX* v = map().hint->button.mesh.vertices;
        EXPECT_FLOAT_EQ(v[0].u, c.u0) << c.count;
        EXPECT_FLOAT_EQ(v[1].u, c.u1) << c.count;
        EXPECT_FLOAT_EQ(v[0].v, c.v0) << c.count;
        EXPECT_FLOAT_EQ(v[3].v, c.v1) << c.count;
    }
}

TEST_F(Controls, ADragReleasedOnTheResetButtonOpensNothing) {
    cursorOn(0, 0);
    gameplay->mouseMove();
    press();
    cursorOn(4, 0);
    gameplay->mouseMove();
    // The button is armed by the running drag; with no drag a click on it just shows a note.
    EXPECT_TRUE(map().resetSelection->armed);
    pointAt(kResetX, kResetY);
    EXPECT_TRUE(map().resetSelection->focused);
    release();
    settle();
    EXPECT_TRUE(gameplay->process.list(LIST_SELECTED).empty());
    EXPECT_TRUE(gameplay->process.list(LIST_FILLED_AND_OPENED).empty());
    EXPECT_FALSE(map().resetSelection->armed);

    // Released elsewhere, the line opens as usual.
    drag(0, 0, 4, 0);
    // The drag crosses five cells, but the list receives the three picture cells.
    EXPECT_EQ(gameplay->process.list(LIST_FILLED_AND_OPENED).size(), 3u);
}

TEST_F(Controls, AClickOnTheIdleResetButtonShowsTheNoteWhichThenGoes) {
    services.windows = {"GP_FeedBack_Reset"};
    pointAt(kResetX, kResetY);
    press();
    release();
    EXPECT_EQ(services.take(), "open:GP_FeedBack_Reset shown_callback:GP_FeedBack_Reset");
    // Plays the callback asked for above, which reports the window as shown; the note is hidden
    // only then.
    services.shown();
    EXPECT_EQ(services.take(), "hide:GP_FeedBack_Reset");
}

TEST_F(Controls, AKeyLetGoMidDragOpensNothing) {
    cursorOn(0, 0);
    gameplay->mouseMove();
    press();
    cursorOn(4, 0);
    gameplay->mouseMove();
    const int shift = 16;
    input->keyDown(shift);
    input->keyUp(shift);
    // Key releases reach the level through the same call as mouse buttons, so it must tell by the
    // code that the drag's own button is still down.
    gameplay->mouseUp(shift);
    settle();
    EXPECT_TRUE(gameplay->process.list(LIST_FILLED_AND_OPENED).empty());
    EXPECT_TRUE(gameplay->process.isSelecting());
    // The left button ends the drag, and the line opens as if no key had come between.
    release();
    settle();
    EXPECT_EQ(gameplay->process.list(LIST_FILLED_AND_OPENED).size(), 3u);
}

}  // namespace
