// The push button: hover, press and release in order make a click; its frame
// always shows its state.
#include <memory>
#include <string>

#include "engine/core/render/transform.h"
#include "engine/scene/gui/button5.h"
#include "tests/engine/scene/gui/widget_fixture.h"

using namespace ZOR;

namespace {

class Button5 : public WidgetTest {
protected:
    void SetUp() override
    {
        WidgetTest::SetUp();
        name = texture("button.png", 500, 20);
    }

    // A loaded button of 100 by 20 frames centred on (200, 100).
    std::unique_ptr<ZC_GUI_BUTTON5> button(const std::string& extra = "")
    {
        auto made = buildAs<ZC_GUI_BUTTON5>(R"(<BUTTON5 ID="5" TEXTURE=")" + name + "\" " + extra +
                                            "><POSITION>200 100</POSITION></BUTTON5>");
        made->loadResources();
        return made;
    }

    static int code(ZS_GUI_EVENT* event) { return event ? event->code : 0; }

    std::string name;
};

TEST_F(Button5, AClickNeedsHoverThenLeftPressThenLeftReleaseOnTheButton)
{
    enum Step { MOVE, PRESS, RELEASE };
    const struct {
        Step step;
        int key;  // the key code pressed or released
        int x, y;
        int answer;
        int state;
    } steps[] = {
        {MOVE, 0, 250, 100, 0, 0},    // the frame's edge is outside
        {MOVE, 0, 249, 100, 3, 1},    // hover enter
        {MOVE, 0, 240, 105, 0, 1},
        {PRESS, 2, 0, 0, 0, 1},       // the right button does nothing
        {PRESS, 'A', 0, 0, 0, 1},     // nor does a key
        {PRESS, 1, 0, 0, 7, 2},
        {RELEASE, 1, 0, 0, 8, 1},     // a click; the pointer is still over it
        {PRESS, 1, 0, 0, 7, 2},
        {MOVE, 0, 100, 100, 4, 0},    // leaving resets the state
        {MOVE, 0, 200, 100, 3, 1},
        {RELEASE, 1, 0, 0, 0, 1},     // no click after leaving
    };
    auto widget = button();
    ASSERT_NE(widget->quad, nullptr);
    EXPECT_FLOAT_EQ(widget->quad->width(), 100);
    EXPECT_FLOAT_EQ(widget->quad->height(), 20);
    int index = 0;
    for (const auto& s : steps) {
        SCOPED_TRACE(index++);
        ZS_GUI_EVENT* answer = nullptr;
        switch (s.step) {
        case MOVE: moveTo(s.x, s.y); answer = widget->onMouseMove(); break;
        case PRESS: press(s.key); answer = widget->onMouseDown(); break;
        case RELEASE: release(s.key); answer = widget->onMouseUp(); break;
        }
        EXPECT_EQ(code(answer), s.answer);
        EXPECT_EQ(widget->state, s.state);
        EXPECT_EQ(shownFrame(*widget->quad, 5), s.state);
        if (answer) {
            EXPECT_EQ(answer->id, 5);
        }
    }
}

TEST_F(Button5, ADisabledButtonShowsFrameFourAndTakesNothing)
{
    auto widget = button();
    widget->setEnabled(false);
    EXPECT_EQ(shownFrame(*widget->quad, 5), 4);
    moveTo(200, 100);
    EXPECT_EQ(widget->dispatchMouseMove(), nullptr);
    EXPECT_EQ(widget->onMouseMove(), nullptr);  // its own hover test ignores state 4 too
    press();
    EXPECT_EQ(widget->onMouseDown(), nullptr);
    EXPECT_EQ(widget->state, ZC_GUI_BUTTON5::DISABLED);
    widget->setEnabled(true);
    EXPECT_EQ(shownFrame(*widget->quad, 5), 0);
}

TEST_F(Button5, DisabledByItsElementItShowsFrameFourOnceItsQuadExists)
{
    auto widget = buildAs<ZC_GUI_BUTTON5>(R"(<BUTTON5 ID="1" ENABLE="0" TEXTURE=")" + name + R"("/>)");
    ASSERT_NE(widget, nullptr);
    EXPECT_EQ(widget->quad, nullptr);  // loading touched no texture
    EXPECT_EQ(uses(name), 0);
    widget->loadResources();
    EXPECT_EQ(shownFrame(*widget->quad, 5), 4);
    EXPECT_EQ(uses(name), 1);
}

TEST_F(Button5, TheUpdatePollsTheHoverEveryTenthOfASecondAndAnswersNothing)
{
    auto widget = button();
    input.moveMouse(200, 100);
    frameDelta(0.06f);
    EXPECT_EQ(widget->update(), nullptr);
    EXPECT_EQ(widget->state, 0);
    EXPECT_EQ(widget->update(), nullptr);
    EXPECT_EQ(widget->state, 1);
    EXPECT_TRUE(widget->focus);
}

TEST_F(Button5, ResourcesComeAndGoAndAlphaReachesTheVertices)
{
    auto widget = button();
    widget->setAlphaTree(0.5f);
    EXPECT_EQ(widget->quad->vertices[2].color >> 24, 128u);
    widget->releaseResources();
    EXPECT_EQ(uses(name), 0);
    EXPECT_EQ(widget->quad->texture, renderer.defaultTexture);
    widget->loadResources();
    EXPECT_EQ(uses(name), 1);
    EXPECT_NE(widget->quad->texture, renderer.defaultTexture);

    // A missing texture draws the default one, and the button still answers.
    auto missing = buildAs<ZC_GUI_BUTTON5>(R"(<BUTTON5 ID="2" TEXTURE="gui none.png"/>)");
    missing->loadResources();
    EXPECT_EQ(missing->quad->texture, renderer.defaultTexture);
    moveTo(0, 0);
    EXPECT_NE(missing->onMouseMove(), nullptr);
}

}  // namespace
