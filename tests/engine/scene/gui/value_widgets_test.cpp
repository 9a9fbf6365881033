// The 13-part slider, the simple slider and the progress bar.
#include <cmath>
#include <memory>
#include <string>

#include "engine/core/render/transform.h"
#include "engine/scene/gui/progress_bar.h"
#include "engine/scene/gui/simple_slider.h"
#include "engine/scene/gui/slider13.h"
#include "tests/engine/scene/gui/widget_fixture.h"

using namespace ZOR;

namespace {

// A null event reads as 0, so a call that yields no event can still be compared with a number
// instead of being dereferenced.
int code(ZS_GUI_EVENT* event)
{
    return event ? event->code : 0;
}

// Columns 20 wide on a track from (100, 100) to (300, 100): the buttons sit at
// x 110 and 290, the thumb runs from 140 (the minimum) to 260 (the maximum).
class Slider13 : public WidgetTest {
protected:
    // The extra attributes are pasted into the element after START and END, so each test states
    // only the keys it cares about. Resources are loaded before the widget is handed out, because
    // the positions the tests check depend on the texture's column width.
    std::unique_ptr<ZC_GUI_SLIDER13> slider(const std::string& attributes = "")
    {
        // 13 columns in 260 pixels make each part 260 / 13 = 20 wide; every x in these tests
        // follows from that.
        const std::string name = texture("slider.png", 260, 20);
        auto made = buildAs<ZC_GUI_SLIDER13>(R"(<SLIDER13 ID="9" TEXTURE=")" + name +
                                             R"(" START="100 100" END="300 100" )" + attributes + "/>");
        made->loadResources();
        return made;
    }
    // Reads the world position, not the local one, so the result can be compared directly with
    // pointer coordinates.
    float thumbX(ZC_GUI_SLIDER13& widget)
    {
        ZS_TRANSFORM3 world;
        widget.partTransforms[ZC_BASESLIDER::THUMB].world(world);
        return world.positionX;
    }
    // Plays a whole click on the track's line. The move is dispatched before the press so the
    // widget has already seen the pointer at x, and the input state changes before each handler is
    // called.
    void click(ZC_GUI_SLIDER13& widget, int x)
    {
        moveTo(x, 100);
        widget.dispatchMouseMove();
        press();
        widget.onMouseDown();
        release();
        widget.onMouseUp();
    }
    // Presses the thumb where it is and drags it to x; answers the last move's code.
    int dragTo(ZC_GUI_SLIDER13& widget, int x)
    {
        // Pointer positions are whole pixels, so the thumb's x is cut to an int; the thumb is 20
        // wide, so losing a fraction still lands on it.
        moveTo(int(thumbX(widget)), 100);
        widget.dispatchMouseMove();
        press();
        // 7 is the code expected when a press takes hold of the thumb. Without this check a press
        // that missed would only show up later as a wrong value.
        EXPECT_EQ(code(widget.onMouseDown()), 7);
        moveTo(x, 100);
        return code(widget.dispatchMouseMove());
    }
};

TEST_F(Slider13, DefaultsAndTheThumbAtTheMinimum)
{
    auto widget = slider(R"(MIN="10" MAX="20" VALUE="10")");
    // A value equal to MIN puts the thumb two column widths in from the start, 100 + 2 * 20 = 140,
    // even though MIN is not 0.
    EXPECT_FLOAT_EQ(thumbX(*widget), 140);
    auto plain = slider();
    EXPECT_FLOAT_EQ(plain->min, 0);
    EXPECT_FLOAT_EQ(plain->max, 100);
    EXPECT_FLOAT_EQ(plain->step, 5);
    EXPECT_FLOAT_EQ(plain->partWidth, 20);
}

TEST_F(Slider13, TheButtonsStepWithinTheRange)
{
    auto widget = slider(R"(VALUE="95")");
    // The first click goes from 95 to 100 with the default step of 5. The second would give 105
    // and must stay at the maximum.
    click(*widget, 290);
    EXPECT_FLOAT_EQ(widget->value, 100);
    click(*widget, 290);
    EXPECT_FLOAT_EQ(widget->value, 100);
    EXPECT_FLOAT_EQ(thumbX(*widget), 260);
    widget->setValue(0);
    // The start button is held at the minimum in the same way, and one click on the end button
    // then gives 0 + 5.
    click(*widget, 110);
    EXPECT_FLOAT_EQ(widget->value, 0);
    click(*widget, 290);
    EXPECT_FLOAT_EQ(widget->value, 5);
}

TEST_F(Slider13, DraggingMovesInWholeStepsAndSnapsNearTheEnds)
{
    // The share of the way is (x - 140) / 120. At 185 that is 45 / 120 = 37.5 %, cut down to 35 in
    // steps of 5; at 259 it is 99.2 %, cut to 95. At 143 it is 2.5 %, cut to 0, and there the
    // thumb goes back to 140 instead of staying under the pointer. With STEP 0.5 or 0 the result
    // is the whole number 37.
    const struct {
        const char* attributes;
        int x;
        float value;
        float thumb;  // where the thumb ends
    } cases[] = {
        {"", 185, 35, 185},               // 37.5 % of the way: whole steps, the thumb follows
        {"", 259, 95, 259},
        {"", 262, 100, 260},              // at the end: the thumb jumps to its end position
        {"", 143, 0, 140},
        {R"(STEP="0.5")", 185, 37, 185},  // a step below 1 rounds on itself
        {R"(STEP="0")", 185, 37, 185},
        {R"(MIN="40" MAX="40")", 185, 40, 140},  // no range: the value stays
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.attributes) + " " + std::to_string(c.x));
        auto widget = slider(c.attributes);
        // A drag answers 10 in every row, even where MIN equals MAX and the value cannot change.
        EXPECT_EQ(dragTo(*widget, c.x), 10);
        EXPECT_FLOAT_EQ(widget->value, c.value);
        EXPECT_FLOAT_EQ(thumbX(*widget), c.thumb);
        release();
        EXPECT_EQ(code(widget->onMouseUp()), 10);
    }
}

TEST_F(Slider13, ThePointerIsNearTheTrackWithinAnEllipse)
{
    // No move is dispatched here: the answer comes from the pointer's current position alone. The
    // region reaches a little past the ends, so 95 is near while 80, 20 before the start, is not.
    auto widget = slider();
    const struct {
        int x, y;
        bool near;
    } points[] = {{200, 101, true}, {200, 140, false}, {95, 100, true}, {80, 100, false}, {300, 100, true}};
    for (const auto& p : points) {
        SCOPED_TRACE(std::to_string(p.x) + "," + std::to_string(p.y));
        moveTo(p.x, p.y);
        EXPECT_EQ(widget->isPointerNearTrack(), p.near);
    }
}

TEST_F(Slider13, PartsShowTheColumnsOfTheirStatesAndTheFillReachesTheThumb)
{
    auto widget = slider(R"(VALUE="50")");
    moveTo(110, 100);
    EXPECT_EQ(code(widget->dispatchMouseMove()), 3);
    // The pointer rests on the start button, so that part shows column 1. The thumb, which is not
    // under the pointer, shows column 6. The 13 is the number of columns in the texture.
    EXPECT_EQ(shownFrame(*widget->partQuads[ZC_BASESLIDER::START_BUTTON], 13), 1);
    EXPECT_EQ(shownFrame(*widget->partQuads[ZC_BASESLIDER::THUMB], 13), 6);
    EXPECT_EQ(shownFrame(*widget->pieceQuads[ZC_GUI_SLIDER13::END_CAP], 13), 11);
    EXPECT_FLOAT_EQ(widget->middleLength, 120);  // from 140 to 260
    // The value 50 is halfway through 0 to 100, so the fill is half of 120 and ends at 140 + 60 =
    // 200, the thumb's centre.
    EXPECT_FLOAT_EQ(widget->fillLength, 60);
}

// A track texture of 200 by 20 (the track 100 wide) and a runner of 20: the
// runner's centre travels 80 units about (300, 300).
class SimpleSlider : public WidgetTest {
protected:
    // With textures off, both names point to a file that does not exist and the two widths are
    // ignored.
    std::unique_ptr<ZC_GUI_SIMPLE_SLIDER> slider(int trackWidth = 200, int runnerWidth = 20, bool textures = true)
    {
        const std::string track = textures ? texture("track.png", trackWidth, 20) : "gui none.png";
        const std::string runner = textures ? texture("runner.png", runnerWidth, 20) : "gui none.png";
        auto made = buildAs<ZC_GUI_SIMPLE_SLIDER>(R"(<SIMPLESLIDER ID="3" PROGRESS=")" + track + R"(" RUNNER=")" +
                                                  runner + R"("><POSITION>300 300</POSITION></SIMPLESLIDER>)");
        made->loadResources();
        return made;
    }
};

TEST_F(SimpleSlider, TheValueFollowsXOverTheTrack)
{
    auto widget = slider();
    EXPECT_FLOAT_EQ(widget->halfTrackWidth, 100);
    EXPECT_FLOAT_EQ(widget->travel, 80);
    // The value is (x - 260) / 80, held within 0 and 1: 280 gives 20 / 80 = 0.25, while 400 and
    // 100 lie outside and take the nearest end. The runner's x is relative to the widget, so it
    // stays between -40 and 40.
    const struct {
        int x;
        float value;
        float runner;
    } cases[] = {{300, 0.5f, 0}, {400, 1, 40}, {260, 0, -40}, {100, 0, -40}, {280, 0.25f, -20}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.x);
        widget->setValueFromX(c.x);
        EXPECT_FLOAT_EQ(widget->value, c.value);
        EXPECT_FLOAT_EQ(widget->runnerTransform.positionX, c.runner);
    }
}

TEST_F(SimpleSlider, TheRunnerIsDraggedByAnyButton)
{
    auto widget = slider();
    // The runner starts at value 0 with its centre at 260, so 262 grabs it slightly off centre.
    moveTo(262, 300);
    widget->dispatchMouseMove();
    press(2);
    EXPECT_EQ(code(widget->onMouseDown()), 7);
    moveTo(320, 300);
    EXPECT_EQ(code(widget->dispatchMouseMove()), 9);
    // The value follows the pointer itself, not the offset of the grab: (320 - 260) / 80 = 0.75.
    EXPECT_FLOAT_EQ(widget->value, 0.75f);
    release(2);
    EXPECT_EQ(code(widget->onMouseUp()), 8);
    moveTo(280, 300);
    // Once the button is up the drag is over, and a move along the track yields no event.
    EXPECT_EQ(widget->dispatchMouseMove(), nullptr);
}

TEST_F(SimpleSlider, AtHalfTheFullTrackReachesTheRunnersCentre)
{
    auto widget = slider();
    widget->setValueFromX(300);
    device->clearLog();
    widget->draw();
    // Drawing only queues quads; the flush hands them to the device, whose log is read below.
    renderer.flush();
    std::vector<ZS_VERTEX> quads;
    for (const auto& draw : device->draws)
        quads.insert(quads.end(), draw.vertices.begin(), draw.vertices.end());
    ASSERT_EQ(quads.size(), 12u);  // track, fill, runner
    // Vertices 4 to 7 are the fill. It samples the right half of the texture from 0.5, and at
    // value 0.5 it covers half of that half, up to 0.75. On screen it is 50 wide, from 250 to the
    // runner's centre at 300.
    EXPECT_FLOAT_EQ(quads[4].u, 0.5f);
    EXPECT_FLOAT_EQ(quads[5].u, 0.75f);
    EXPECT_FLOAT_EQ(quads[5].x - quads[4].x, 50);
}

TEST_F(SimpleSlider, WithoutRoomToTravelTheValueStays)
{
    // Travel is the track's 100 less the runner's width: 0 for a runner of 100 and -20 for one of
    // 120. Neither a direct call nor a drag may then move the value.
    const struct {
        int track, runner;
        bool textures;
    } cases[] = {{200, 100, true}, {200, 120, true}, {0, 0, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.runner);
        auto widget = slider(c.track, c.runner, c.textures);
        EXPECT_LE(widget->travel, 0);
        widget->setValueFromX(500);
        EXPECT_FLOAT_EQ(widget->value, 0);
        moveTo(300, 300);
        widget->dispatchMouseMove();
        press();
        widget->onMouseDown();
        moveTo(900, 300);
        widget->dispatchMouseMove();
        EXPECT_FLOAT_EQ(widget->value, 0);
        // Lets the button go so that the next row does not start with it held.
        release();
    }
}

class ProgressBar : public WidgetTest {};

TEST_F(ProgressBar, TheFillGrowsFromTheBacksLeftEdge)
{
    const std::string name = texture("bar.png", 200, 20);
    auto bar = buildAs<ZC_GUI_PROGRESS_BAR>(R"(<PROGRESS_BAR ID="5" TEXTURE=")" + name +
                                            R"("><POSITION>500 400</POSITION></PROGRESS_BAR>)");
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->event.id, 5);
    bar->loadResources();
    // The bar holds two uses of the one texture, and both must be given back by releaseResources
    // below.
    EXPECT_EQ(uses(name), 2);
    EXPECT_FLOAT_EQ(bar->fullWidth, 100);
    // The texture holds two halves of 100. A fraction of 0.5 makes the fill 50 wide and ends it at
    // u = 0.5 + 0.5 * 0.5 = 0.75. At 0 only the back is drawn, so that row's last two numbers are
    // not read.
    const struct {
        float fraction;
        size_t quads;
        float fillWidth, fillRight;
    } cases[] = {{0, 1, 0, 0}, {0.5f, 2, 50, 0.75f}, {1, 2, 100, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fraction);
        bar->setFraction(c.fraction);
        device->clearLog();
        bar->draw();
        renderer.flush();
        std::vector<ZS_VERTEX> v;
        for (const auto& draw : device->draws)
            v.insert(v.end(), draw.vertices.begin(), draw.vertices.end());
        // Stops the test on a wrong count, because the checks below index into the second quad.
        ASSERT_EQ(v.size(), c.quads * 4);
        EXPECT_FLOAT_EQ(v[1].u, 0.5f);  // the back shows the empty half
        if (c.quads == 2) {
            EXPECT_FLOAT_EQ(v[4].x, v[0].x);  // both start at the same left edge
            EXPECT_FLOAT_EQ(v[5].x - v[4].x, c.fillWidth);
            EXPECT_FLOAT_EQ(v[5].u, c.fillRight);
        }
    }
    bar->releaseResources();
    EXPECT_EQ(uses(name), 0);
}

TEST_F(ProgressBar, WithoutAnIdNothingBuildsAndAMissingTextureStillDraws)
{
    EXPECT_EQ(build(R"(<PROGRESS_BAR TEXTURE="gui bar.png"/>)"), nullptr);
    auto bar = buildAs<ZC_GUI_PROGRESS_BAR>(R"(<PROGRESS_BAR ID="1" TEXTURE="gui none.png"/>)");
    bar->loadResources();
    // Even when its texture cannot be found the bar has a width above zero, so setting a fraction
    // and drawing still produce output.
    EXPECT_FLOAT_EQ(bar->fullWidth, 8);
    bar->setFraction(0.5f);
    device->clearLog();
    bar->draw();
    renderer.flush();
    EXPECT_FALSE(device->draws.empty());
}

}  // namespace
