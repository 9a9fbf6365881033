// The five-frame checkbox and the sliding switch.
#include <memory>
#include <string>

#include "engine/core/hooks.h"
#include "engine/core/render/transform.h"
#include "engine/scene/gui/checkbox5.h"
#include "engine/scene/gui/checkbox_ios.h"
#include "tests/engine/scene/gui/widget_fixture.h"

using namespace ZOR;

namespace {

// Drives the five-frame box and the sliding switch with a simulated pointer and compares the
// answered event code, the state and what is drawn. The box is tested from a table in which each
// row starts from the state the row before left, so the rows cannot be reordered. The switch has
// to be stepped through time, because its knob slides to the new side over several updates. The
// hook counter is global to the file, so a test that reads it sets it to zero first.
int gHookCalls = 0;
int countCall(intptr_t)
{
    return ++gHookCalls;
}

// Turns a null answer into 0, so a table can hold "no event" in the same column as the real codes.
int code(ZS_GUI_EVENT* event)
{
    return event ? event->code : 0;
}

class Checkbox5 : public WidgetTest {
protected:
    // A loaded box of 20 by 20 frames centred on (50, 50).
    std::unique_ptr<ZC_GUI_CHECKBOX5> box()
    {
        // A strip 100 wide holds five frames of 20, so the box centred on (50, 50) spans 40 to 60
        // both ways.
        const std::string name = texture("box.png", 100, 20);
        auto made = buildAs<ZC_GUI_CHECKBOX5>(R"(<CHECKBOX ID="6" TEXTURE=")" + name +
                                              R"("><POSITION>50 50</POSITION><SIZE>90 90</SIZE></CHECKBOX>)");
        made->loadResources();
        return made;
    }
};

TEST_F(Checkbox5, APressAndTheNextReleaseCheckAndUncheck)
{
    enum Step { MOVE, PRESS, RELEASE };
    // The states are the frame numbers: 0 normal, 1 hovered, 2 pressed, 3 checked. A checked box
    // stays at 3 while hovered or pressed, so for it only the answers tell the inputs apart.
    const struct {
        Step step;
        int x, y;
        int answer;
        int state;
    } steps[] = {
        {MOVE, 55, 55, 3, 1},   {PRESS, 0, 0, 7, 2},
        {MOVE, 90, 90, 0, 2},    // leaving a pressed box changes nothing
        {RELEASE, 0, 0, 8, 3},   // checked by a release anywhere
        {MOVE, 50, 50, 3, 3},   {MOVE, 51, 50, 3, 3},  // every move over a checked box
        {PRESS, 0, 0, 7, 3},    {RELEASE, 0, 0, 8, 1},  // unchecked, shown hovered
        {MOVE, 90, 90, 4, 0},   {MOVE, 50, 50, 3, 1},
        {PRESS, 0, 0, 7, 2},    {RELEASE, 0, 0, 8, 3},
        {PRESS, 0, 0, 7, 3},    {MOVE, 90, 90, 0, 3},  // leaving a checked box drops its press
        {RELEASE, 0, 0, 0, 3},
    };
    auto widget = box();
    // With the 90 from the element the box would span 5 to 95, and the moves to (90, 90) would not
    // count as leaving it.
    EXPECT_FLOAT_EQ(widget->area.sizeX, 20);  // the common SIZE came before the quad
    int index = 0;
    for (const auto& s : steps) {
        SCOPED_TRACE(index++);
        ZS_GUI_EVENT* answer = nullptr;
        switch (s.step) {
        case MOVE: moveTo(s.x, s.y); answer = widget->dispatchMouseMove(); break;
        case PRESS: press(2); answer = widget->onMouseDown(); break;  // any button
        case RELEASE: release(2); answer = widget->onMouseUp(); break;
        }
        EXPECT_EQ(code(answer), s.answer);
        EXPECT_EQ(widget->state, s.state);
    }
}

TEST_F(Checkbox5, CheckedItDrawsTheCheckMarkOverTheBox)
{
    auto widget = box();
    widget->setChecked(true, false);
    // Empties the log so that the draws read below come from this one draw call.
    device->clearLog();
    widget->draw();
    renderer.flush();
    std::vector<float> lefts;
    // Each quad has four vertices, so every fourth one is a quad's first, and its u tells which
    // frame is shown: 0 is frame 0, and 3 / 5 = 0.6 is the check mark.
    for (const auto& draw : device->draws)
        for (size_t i = 0; i < draw.vertices.size(); i += 4)
            lefts.push_back(draw.vertices[i].u);
    ASSERT_EQ(lefts.size(), 2u);
    EXPECT_FLOAT_EQ(lefts[0], 0.0f);
    EXPECT_FLOAT_EQ(lefts[1], 0.6f);  // frame 3 of 5
}

TEST_F(Checkbox5, SettingTheStateCallsNoHookAndAnswersNothing)
{
    auto widget = box();
    ZS_HOOK hook;
    hook.function = countCall;
    // One hook serves all three events, so a single counter catches whichever of them fires.
    widget->clickHook = widget->pressHook = widget->hoverEnterHook = &hook;
    gHookCalls = 0;
    widget->setChecked(true, true);
    EXPECT_TRUE(widget->isChecked());
    EXPECT_EQ(shownFrame(*widget->quad, 5), 3);
    widget->setChecked(false, false);
    EXPECT_EQ(shownFrame(*widget->quad, 5), 0);
    EXPECT_EQ(gHookCalls, 0);
    // Proves the hook was connected: the zero above would also come from a hook that can never be
    // called.
    moveTo(50, 50);
    widget->dispatchMouseMove();
    EXPECT_EQ(gHookCalls, 1);
    // The hook was declared after the widget and is destroyed before it, so the widget must not
    // keep pointers to it.
    widget->clickHook = widget->pressHook = widget->hoverEnterHook = nullptr;
}

class Switch : public WidgetTest {
protected:
    // A track of 60 by 30 and a knob of 30 by 30, centred on (100, 100).
    std::unique_ptr<ZC_GUI_CHECKBOX_IOS> makeSwitch(bool load = true)
    {
        const std::string track = texture("track.png", 60, 30);
        const std::string knob = texture("knob.png", 30, 30);
        auto made = buildAs<ZC_GUI_CHECKBOX_IOS>(R"(<CHECKBOX_IOS ID="7" TX_PANEL=")" + track + R"(" TX_BTN=")" +
                                                 knob + R"("><POSITION>100 100</POSITION></CHECKBOX_IOS>)");
        if (load)
            made->loadResources();
        return made;
    }
    // Sets the frame time first, because the update reads it to advance the slide.
    void step(ZC_GUI_CHECKBOX_IOS& widget, float seconds)
    {
        frameDelta(seconds);
        widget.update();
    }
};

TEST_F(Switch, StartsOnAndSlidesOffOnAPress)
{
    auto widget = makeSwitch();
    EXPECT_TRUE(widget->isChecked());
    // The knob can travel (60 - 30) / 2 = 15 to each side of the centre: -15 is on and 15 is off.
    EXPECT_FLOAT_EQ(widget->knobTransform.positionX, -15);
    moveTo(80, 100);
    press();
    EXPECT_EQ(code(widget->onMouseDown()), 8);
    EXPECT_FALSE(widget->isChecked());
    step(*widget, 0.0f);  // the slide's start
    step(*widget, 0.15f);
    // Half way from -15 to 15 after 0.15 seconds. The 0.2 seconds added further down bring the
    // total to 0.35, by which time the slide has ended.
    EXPECT_NEAR(widget->knobTransform.positionX, 0, 0.01);
    // A second press during the slide answers a click and changes nothing.
    release();
    press();
    EXPECT_EQ(code(widget->onMouseDown()), 8);
    EXPECT_FALSE(widget->isChecked());
    step(*widget, 0.2f);
    EXPECT_TRUE(widget->ready);
    EXPECT_FLOAT_EQ(widget->knobTransform.positionX, 15);
    // Outside the track nothing happens.
    moveTo(140, 100);
    // The track spans 70 to 130, so 140 lies outside it. The release makes the next press a new
    // one.
    release();
    press();
    EXPECT_EQ(widget->onMouseDown(), nullptr);
}

TEST_F(Switch, AnImmediateSetAlwaysAppliesAndEndsASlide)
{
    auto widget = makeSwitch();
    widget->setChecked(false, false);
    step(*widget, 0.1f);
    // The rest of the test means nothing unless a slide is still running here, hence the assertion
    // that stops it.
    ASSERT_FALSE(widget->ready);
    widget->setChecked(true, true);  // the level start puts the tool back at once
    EXPECT_TRUE(widget->isChecked());
    EXPECT_TRUE(widget->ready);
    EXPECT_FLOAT_EQ(widget->knobTransform.positionX, -15);
    // Half a second is longer than a whole slide, so one left running would have carried the knob
    // to 15 by now.
    step(*widget, 0.5f);
    EXPECT_FLOAT_EQ(widget->knobTransform.positionX, -15);  // the slide is gone
    EXPECT_TRUE(widget->bots.isEmpty());
}

TEST_F(Switch, ASetBeforeTheQuadsExistIsKeptForThem)
{
    // Built without resources, so there is no quad yet that the new state could move.
    auto widget = makeSwitch(false);
    widget->setChecked(false, true);
    EXPECT_FALSE(widget->isChecked());
    widget->loadResources();
    EXPECT_FLOAT_EQ(widget->knobTransform.positionX, 15);
    widget->releaseResources();
    // The count falls to zero on release and returns to one on the next load, so each load takes
    // one use that one release gives back.
    EXPECT_EQ(uses("gui knob.png"), 0);
    widget->loadResources();
    EXPECT_EQ(uses("gui track.png"), 1);
}

}  // namespace
