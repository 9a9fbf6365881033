// The two panels: hover, grab, drag and click; the nine-slice layout.
#include <memory>
#include <string>

#include "engine/core/render/transform.h"
#include "engine/scene/gui/panel.h"
#include "engine/scene/gui/panel9.h"
#include "tests/engine/scene/gui/widget_fixture.h"

using namespace ZOR;

namespace {

// Tests the plain panel and the nine-slice panel, which share the same grab, drag and click
// behaviour. The pointer goes through hover, press, move and release, and each call's code is
// checked along with the panel's position. The nine-slice tests also work out where each piece
// must lie from the sizes of the corner textures. Sizes from the element wait until the resources
// are loaded, so layout is checked only after loading.
class Panels : public WidgetTest {
protected:
    static int code(ZS_GUI_EVENT* event) { return event ? event->code : 0; }

    // The nine textures of a panel: corners 16 by 12, edges and centre 4 by 4 but
    // as thick as the corners across.
    std::string nineKeys()
    {
        const char* files[9] = {"tl.png", "t.png", "tr.png", "l.png", "c.png", "r.png", "bl.png", "b.png", "br.png"};
        // The three arrays go row by row from the top left. Top and bottom edges are 4 wide but 12
        // high like the corners, and side edges are 16 wide but 4 high, so each edge can repeat
        // along its length.
        const int widths[9] = {16, 4, 16, 16, 4, 16, 16, 4, 16};
        const int heights[9] = {12, 12, 12, 4, 4, 4, 12, 12, 12};
        // The first number in a key is the row and the second the column, in the same order as the
        // files above.
        const char* keys[9] = {"TX_1_1", "TX_1_2", "TX_1_3", "TX_2_1", "TX_2_2", "TX_2_3", "TX_3_1", "TX_3_2", "TX_3_3"};
        std::string attributes;
        for (int i = 0; i < 9; ++i)
            attributes += std::string(" ") + keys[i] + "=\"" + texture(files[i], widths[i], heights[i]) + "\"";
        return attributes;
    }
};

TEST_F(Panels, APanelIsGrabbedDraggedAndReleased)
{
    // A fixed panel goes through the same events and codes as a movable one; only its position
    // differs.
    for (const bool movable : {true, false}) {
        SCOPED_TRACE(movable);
        const std::string name = texture("panel.png", 100, 50);
        auto panel = buildAs<ZC_GUI_PANEL>(R"(<PANEL ID="3" TEXTURE=")" + name + "\" MOVABLE=\"" +
                                           (movable ? "1" : "0") + "\"><POSITION>200 100</POSITION></PANEL>");
        panel->loadResources();
        moveTo(220, 110);
        EXPECT_EQ(code(panel->dispatchMouseMove()), 3);
        press();
        EXPECT_EQ(code(panel->onMouseDown()), 7);
        EXPECT_TRUE(panel->grip.dragging);
        // The hover is tested before the panel follows: a drag moves in small steps.
        for (int step = 1; step <= 3; ++step) {
            // The fixed panel spans 150 to 250, so its steps of 5 stop at 235, well inside, where
            // steps of 10 would end on the edge at 250. The movable one follows the pointer and
            // can take the larger steps.
            moveTo(220 + step * (movable ? 10 : 5), 110);
            EXPECT_EQ(code(panel->dispatchMouseMove()), 9);
        }
        // Three steps of 10 move it from 200 to 230. The pointer stayed at a height of 110, so the
        // vertical position is unchanged.
        EXPECT_FLOAT_EQ(panel->transform->positionX, movable ? 230 : 200);
        EXPECT_FLOAT_EQ(panel->transform->positionY, 100);
        release();
        EXPECT_EQ(code(panel->onMouseUp()), 8);
        EXPECT_FALSE(panel->grip.dragging);
        moveTo(400, 400);
        EXPECT_EQ(code(panel->dispatchMouseMove()), 4);
        press();
        // A press outside the panel answers nothing and also takes away the focus it had.
        EXPECT_EQ(panel->onMouseDown(), nullptr);
        EXPECT_FALSE(panel->focus);
        release();
    }
}

TEST_F(Panels, APanelSizeSetBeforeItsQuadIsAppliedWithIt)
{
    const std::string name = texture("panel.png", 100, 50);
    auto sized = buildAs<ZC_GUI_PANEL>(R"(<PANEL ID="1" TEXTURE=")" + name + R"("><SIZE>40 30</SIZE></PANEL>)");
    auto natural = buildAs<ZC_GUI_PANEL>(R"(<PANEL ID="2" TEXTURE=")" + name + R"("/>)");
    sized->loadResources();
    natural->loadResources();
    EXPECT_FLOAT_EQ(sized->quad->width(), 40);
    EXPECT_FLOAT_EQ(sized->quad->height(), 30);
    EXPECT_FLOAT_EQ(natural->quad->width(), 100);
    EXPECT_FLOAT_EQ(natural->area.sizeY, 50);
    // Both panels use the one texture, and each load adds a use.
    EXPECT_EQ(uses(name), 2);
}

TEST_F(Panels, NineSlicePiecesLieEdgeToEdgeAroundTheCentre)
{
    const std::string keys = nineKeys();
    const struct {
        const char* size;
        float width, height;
    } cases[] = {
        {"<SIZE>100 60</SIZE>", 100, 60},
        {"<SIZE>10 10</SIZE>", 32, 24},  // below the corners: raised to them
        {"", 32, 24},                    // no size: the corners' minimum
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.size);
        auto panel = buildAs<ZC_GUI_PANEL9>("<PANEL9 ID=\"1\"" + keys + ">" + c.size + "</PANEL9>");
        panel->loadResources();
        EXPECT_FLOAT_EQ(panel->width, c.width);
        EXPECT_FLOAT_EQ(panel->height, c.height);
        // What the corners leave free: 100 - 2 * 16 = 68 across and 60 - 2 * 12 = 36 down. At the
        // minimum size of 32 by 24 both are 0 and only the corners have an area.
        const float cw = c.width - 32, ch = c.height - 24;
        ZC_QUAD* centre = panel->quads[ZC_GUI_PANEL9::CENTRE];
        EXPECT_FLOAT_EQ(centre->width(), cw);
        EXPECT_FLOAT_EQ(centre->height(), ch);
        // Pieces are placed by their upper left corner, so the centre starts half its width left
        // of the middle: -34 for a width of 68.
        EXPECT_FLOAT_EQ(centre->transform->positionX, -cw / 2);
        ZC_QUAD* corner = panel->quads[ZC_GUI_PANEL9::BOTTOM_RIGHT];
        // The corner starts where the centre ends, at 34 and 18, and its 16 by 12 take it to 50
        // and 30, exactly half of 100 by 60.
        EXPECT_FLOAT_EQ(corner->transform->positionX, cw / 2);
        EXPECT_FLOAT_EQ(corner->transform->positionY, ch / 2);
        EXPECT_FLOAT_EQ(corner->width(), 16);
        ZC_QUAD* top = panel->quads[ZC_GUI_PANEL9::TOP];
        // The top edge starts its own thickness above the centre: -18 - 12 = -30, the upper border
        // of a panel 60 high.
        EXPECT_FLOAT_EQ(top->transform->positionY, -ch / 2 - 12);
        // One texel per unit: a 4-texel edge 68 long repeats 17 times.
        EXPECT_FLOAT_EQ(top->vertices[1].u, cw / 4);
        // An edge needs wrapping because its u runs past 1, while a corner is shown once and must
        // not wrap.
        EXPECT_TRUE(wrapsU(top->renderState));
        EXPECT_FALSE(wrapsU(corner->renderState));
    }
}

TEST_F(Panels, ANineSlicePanelTakesSizesNotBelowItsCornersAndDragsOnlyWhenMovable)
{
    auto panel = buildAs<ZC_GUI_PANEL9>("<PANEL9 ID=\"4\"" + nineKeys() + "><POSITION>100 100</POSITION></PANEL9>");
    panel->loadResources();
    // Each axis is limited by itself: 20 is raised to the two corners' 32, while 80 is kept.
    panel->setSize(20, 80);
    EXPECT_FLOAT_EQ(panel->width, 32);
    EXPECT_FLOAT_EQ(panel->height, 80);
    // The side edge fills what the corners leave: 80 - 2 * 12 = 56.
    EXPECT_FLOAT_EQ(panel->quads[ZC_GUI_PANEL9::LEFT]->height(), 56);
    moveTo(110, 130);
    EXPECT_EQ(code(panel->dispatchMouseMove()), 3);
    press();
    EXPECT_EQ(code(panel->onMouseDown()), 7);
    moveTo(112, 135);
    EXPECT_EQ(code(panel->dispatchMouseMove()), 9);
    // The element does not set MOVABLE, so the drag is answered but the panel stays where it was.
    EXPECT_FLOAT_EQ(panel->transform->positionX, 100);
    moveTo(117, 100);  // just outside the right edge of 100 + 16
    EXPECT_EQ(code(panel->dispatchMouseMove()), 9);  // a drag move answers 9 even as it leaves
    // The hover flag still follows the pointer during a drag, even though the answer does not
    // report the leaving.
    EXPECT_FALSE(panel->grip.hovered);
}

TEST_F(Panels, ANineSlicePanelWithOnlyAnIdStillLoadsOnTheDefaultTexture)
{
    auto panel = buildAs<ZC_GUI_PANEL9>(R"(<PANEL9 ID="1"/>)");
    ASSERT_NE(panel, nullptr);
    panel->loadResources();
    EXPECT_FLOAT_EQ(panel->width, 32);  // two 16-texel default corners
    for (ZC_QUAD* quad : panel->quads)
        EXPECT_EQ(quad->texture, renderer.defaultTexture);
    panel->draw();
}

}  // namespace
