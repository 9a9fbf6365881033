// The page indicator: its dots and its two buttons.
#include <memory>
#include <string>

#include "engine/core/render/transform.h"
#include "engine/scene/gui/page_number.h"
#include "tests/engine/scene/gui/widget_fixture.h"

using namespace ZOR;

namespace {

// Checks that the page indicator draws one dot per page and that its two buttons move the current
// page without leaving the range. The helper builds a loaded widget, writes the page count and
// current page straight into its pagination and refreshes the buttons, and the tests then click at
// screen positions. The turn counter is shared by the file and is reset for each widget the helper
// makes.
int gTurns = 0;
void countTurn(intptr_t)
{
    ++gTurns;
}

// Dots 20 wide centred on (500, 600); previous button at (400, 600), next at (600, 600), frames 20 by 20.
class PageNumber : public WidgetTest {
protected:
    std::unique_ptr<ZCGUI_PageNumber> pages(unsigned count, int current, const std::string& extra = "")
    {
        // The picture holds two halves of 20, one for the current page and one for the others, so
        // a dot is 20 wide.
        const std::string dots = texture("dots.png", 40, 10);
        const std::string previous = texture("previous.png", 100, 20);
        const std::string next = texture("next.png", 100, 20);
        auto made = buildAs<ZCGUI_PageNumber>(R"(<PAGE_NUMBER ID="12" FILE=")" + dots + "\" " + extra + R"(>
            <POSITION>500 600</POSITION><BUTTONS>
              <a TEXTURE=")" + previous + R"(" ID="1"><TRANSFORM>-100 0 0 0 0 0 0 0 0 1 1 1</TRANSFORM></a>
              <b TEXTURE=")" + next + R"(" ID="2"><TRANSFORM>100 0 0 0 0 0 0 0 0 1 1 1</TRANSFORM></b>
            </BUTTONS></PAGE_NUMBER>)");
        made->loadResources();
        made->pagination->pageCount = count;
        made->pagination->currentPage = current;
        made->pagination->callback = countTurn;
        // The count and the page were written directly to the fields, so the buttons have to be
        // told to enable or disable themselves to match.
        made->refreshButtons();
        // Reset last, so that nothing done during the setup counts as a turn.
        gTurns = 0;
        return made;
    }
    // Hover, press and release at a point; answers the release's code.
    int click(ZCGUI_PageNumber& widget, int x)
    {
        // The move has to come first, because a button takes a press only while it is hovered.
        moveTo(x, 600);
        widget.dispatchMouseMove();
        press();
        widget.dispatchMouseDown();
        release();
        ZS_GUI_EVENT* answer = widget.dispatchMouseUp();
        // Answers the event's id, or 0 without an event. For a turned page that is the indicator's
        // own 12, not the button's 1 or 2.
        return answer ? answer->id : 0;
    }
};

TEST_F(PageNumber, FourDotsAroundTheMiddleWithTheCurrentOnTheLeftHalf)
{
    auto widget = pages(4, 2);
    device->clearLog();
    widget->draw();
    renderer.flush();
    std::vector<ZS_VERTEX> v;
    // The dots and the buttons use different textures and may arrive in separate draws, so their
    // vertices are joined in drawing order, dots first.
    for (const auto& draw : device->draws)
        v.insert(v.end(), draw.vertices.begin(), draw.vertices.end());
    ASSERT_EQ(v.size(), (4u + 2u) * 4);  // four dots, two buttons
    // Four dots of 20 make a row of 80, which starts 40 left of the centre: -40, -20, 0, 20.
    const float lefts[4] = {-40, -20, 0, 20};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_FLOAT_EQ(v[size_t(i) * 4 + 1].x - v[size_t(i) * 4].x, 20);
        // The current page shows the left half of the picture, from u 0, and the other dots the
        // right half, from u 0.5.
        EXPECT_FLOAT_EQ(v[size_t(i) * 4].u, i == 2 ? 0.0f : 0.5f);
        EXPECT_FLOAT_EQ(v[size_t(i) * 4].x, 500 + lefts[i]);
    }
}

TEST_F(PageNumber, TheButtonsTurnThePagesWithinTheirRange)
{
    auto widget = pages(3, 0);
    ZC_GUI_BUTTON5& previous = *widget->pagination->previous;
    ZC_GUI_BUTTON5& next = *widget->pagination->next;
    EXPECT_EQ(shownFrame(*previous.quad, 5), 4);
    // The click is swallowed by the disabled button, so it neither turns the page nor calls the
    // callback.
    EXPECT_EQ(click(*widget, 400), 0);  // disabled on the first page
    EXPECT_EQ(widget->pagination->currentPage, 0);
    EXPECT_EQ(click(*widget, 600), 12);
    EXPECT_EQ(widget->pagination->currentPage, 1);
    EXPECT_EQ(gTurns, 1);
    EXPECT_EQ(previous.state, ZC_GUI_BUTTON5::NORMAL);
    EXPECT_EQ(click(*widget, 600), 12);
    EXPECT_EQ(widget->pagination->currentPage, 2);
    EXPECT_EQ(next.state, ZC_GUI_BUTTON5::DISABLED);
    EXPECT_EQ(click(*widget, 600), 0);
    EXPECT_EQ(click(*widget, 500), 0);  // not on a button
    EXPECT_EQ(widget->pagination->currentPage, 2);
    // Of the five clicks only the two that changed the page reached the callback.
    EXPECT_EQ(gTurns, 2);
}

TEST_F(PageNumber, OnePageOrNoDotsFlagDrawsNoDots)
{
    // The third case has enough pages for dots, so there the flag alone must hide them.
    for (const auto& [count, extra] : {std::pair{1u, ""}, std::pair{0u, ""}, std::pair{4u, R"(DRAW_PAGINATION="0")"}}) {
        SCOPED_TRACE(count);
        auto widget = pages(count, 0, extra);
        device->clearLog();
        widget->draw();
        renderer.flush();
        size_t quads = 0;
        for (const auto& draw : device->draws)
            quads += draw.vertices.size() / 4;
        // The two buttons are still drawn.
        EXPECT_EQ(quads, 2u);
    }
}

TEST_F(PageNumber, AShortButtonsListStillGivesTwoButtons)
{
    auto widget = buildAs<ZCGUI_PageNumber>(R"(<PAGE_NUMBER ID="1"><BUTTONS><a TEXTURE="x" ID="4"/></BUTTONS></PAGE_NUMBER>)");
    ASSERT_NE(widget, nullptr);
    EXPECT_EQ(widget->pagination->previous->event.id, 4);
    // The list has one entry, so the second button is made without an element and has an empty
    // texture name.
    ASSERT_NE(widget->pagination->next, nullptr);
    EXPECT_EQ(widget->pagination->next->textureName, "");
    EXPECT_TRUE(widget->pagination->drawDots);
}

}  // namespace
