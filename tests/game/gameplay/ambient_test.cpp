// The board decoration: where its pieces stand, the error panel's marks and
// locks, and the highlight that follows the selection.
#include <gtest/gtest.h>

#include "game/gameplay/ambient.h"
#include "game/gameplay/ambient_geometry.h"
#include "tests/game/gameplay/board_test.h"

namespace {

// Two blocks of five 30-wide cells with a shift of -2 leave gaps of 2: the first covers 0 to 2, so
// its line is at 1. The next block line is 5 * 30 + 2 = 152 further, at 153. Cells start at 2,
// which puts the first cell border at 32, and at 154 in the second block, which gives 184.
TEST(AmbientGeometry, SticksFallOnCellBordersAndBlockLinesInTheGaps) {
    std::vector<int> blockLines, cellLines;
    for (const gcStick& stick : stickOffsets(10, 30, 5, -2)) (stick.block ? blockLines : cellLines).push_back(stick.offset);
    EXPECT_EQ(blockLines, (std::vector<int>{1, 153, 305}));
    EXPECT_EQ(cellLines, (std::vector<int>{32, 62, 92, 122, 184, 214, 244, 274}));
    // Without a shift the block lines are plain borders too.
    std::vector<int> plain;
    for (const gcStick& stick : stickOffsets(3, 20, 3, 0)) plain.push_back(stick.offset);
    EXPECT_EQ(plain, (std::vector<int>{0, 20, 40, 60}));
}

TEST(AmbientGeometry, SlotsBlocksAndBorderSize) {
    const ZOR::ZS_VECTOR2 panel{100, 50};
    // Slots run along the rows: in a grid three wide, slot 4 is column 1, row 1. That gives x =
    // 100 + (20 + 4) = 124 and y = 50 + (24 + 6) = 80. Slot 2 is column 2 of the first row, at 100
    // + 2 * 24 = 148.
    const ZOR::ZS_VECTOR2 slot4 = slotPosition(panel, 4, {3, 2}, {20, 24}, {4, 6});
    EXPECT_FLOAT_EQ(slot4.x, 124);
    EXPECT_FLOAT_EQ(slot4.y, 80);
    EXPECT_FLOAT_EQ(slotPosition(panel, 2, {3, 2}, {20, 24}, {4, 6}).x, 148);

    // The shift brings the blocks closer together: the step is 154 - 2 = 152, so 247 becomes 399
    // going down and 359 becomes 511 going across.
    const std::vector<ZOR::ZS_VECTOR2> blocks = blockPlaces(359, 247, {2, 2}, {-2, -2}, 154, 154);
    ASSERT_EQ(blocks.size(), 4u);
    EXPECT_FLOAT_EQ(blocks[1].x, 359);  // down the first block column first
    EXPECT_FLOAT_EQ(blocks[1].y, 399);
    EXPECT_FLOAT_EQ(blocks[2].x, 511);

    // 306 + 33 / 2 is 306 + 16 = 322. In the second case 10 + 20 would be 30, but 40 is expected,
    // so the size does not drop below the measure passed in.
    const ZOR::ZS_VECTOR2 border = borderSize({306, 306}, 33, 33);
    EXPECT_FLOAT_EQ(border.x, 322);  // half of 33, truncated
    EXPECT_FLOAT_EQ(borderSize({10, 10}, 40, 40).y, 40);
}

// The tests rely on these numbers: the error panel starts at x 40 with five slots in one row, an
// interval of 4 and a ping of 0.25. ARequiredPartMissingFailsTheLoad edits this text by searching
// for its tags, so their spelling matters too.
const char* kAmbientXml =
    "<ambient>"
    "<border ul=\"gameplay yes.png\" up=\"gameplay yes.png\" ur=\"gameplay yes.png\" lt=\"gameplay yes.png\""
    " mid=\"gameplay yes.png\" rt=\"gameplay yes.png\" dl=\"gameplay yes.png\" dn=\"gameplay yes.png\" dr=\"gameplay yes.png\"/>"
    "<left_ear size=\"80\"><background><FILE>gameplay no.png</FILE></background></left_ear>"
    "<up_ear size=\"70\"/>"
    "<highlight vertical=\"gameplay yes.png\" horisontal=\"gameplay no.png\" shift=\"0 0\"/>"
    "<error_panel pos=\"40 600\" grid=\"5 1\" interval=\"4 0\" ping=\"0.25\">"
    "<sprite><FILE>gameplay strike.png</FILE><HOT_SPOT>HS_UL</HOT_SPOT></sprite>"
    "<sprite_lock><FILE>gameplay block.png</FILE><HOT_SPOT>HS_UL</HOT_SPOT></sprite_lock></error_panel>"
    "<sunime fntName=\"numbers\" pos=\"900 40\"/>"
    "</ambient>";

class Ambient : public BoardTest {
protected:
    void SetUp() override {
        BoardTest::SetUp();
        restest::writeFile("gameplay/ambient.xml", kAmbientXml);
        gRepository->mount("gameplay");  // the package takes in the new file
        ZCSettings::instance().gameplayConfig.setText("ambient", "gameplay ambient.xml");
        ambient = std::make_unique<gcAmbient>(&settings, &hub);
        // The board must be there before the ambient loads, as the strips, bars and border are
        // measured from it. Rows 0 and 1 are completely filled, which makes every cross in them an
        // error.
        ASSERT_TRUE(loadLevel({"#####", "#####", "....."}));
        ASSERT_TRUE(ambient->load(nullptr));
        ambient->show();
        ambient->errorPanel.allowance = 3;
    }
    void TearDown() override {
        // The ambient was given pointers to the settings and the hub, so it goes before the base
        // fixture is taken down.
        ambient.reset();
        BoardTest::TearDown();
    }
    // Marks the row's first `count` cells with the cross: each a wrong mark.
    void crossCells(int row, int count) {
        // Press, drag and release form one stroke, so a single undo command takes back all its
        // cells. With a count of 1 the drag ends on the pressed cell.
        process->pressCell(GEElement::CROSS, {0, row}, false);
        process->dragToCell(GEElement::CROSS, {count - 1, row}, false);
        process->mouseUp(GEElement::CROSS, false);
    }
    void frames(int count) {
        for (int i = 0; i < count; ++i) {
            step();
            ambient->update();
        }
    }
    // Draws the panel alone and returns the x of each quad's first vertex, in drawing order. Marks
    // are included as well as locks. The flush is needed to bring the batched quads to the
    // device's log.
    std::vector<float> lockPlaces() {
        device->clearLog();
        ambient->errorPanel.draw();
        renderer.flush();
        std::vector<float> xs;
        for (const auto& draw : device->draws)
            for (size_t v = 0; v < draw.vertices.size(); v += 4) xs.push_back(draw.vertices[v].x);
        return xs;
    }
    std::unique_ptr<gcAmbient> ambient;
};

TEST_F(Ambient, MarksAppearAPingApartUpToTheAllowanceAndLocksFillTheRest) {
    gcAmbientErrorPanel& panel = ambient->errorPanel;
    EXPECT_EQ(panel.slotSize.x, 4) << "the slot takes the mark's size when shown";
    // Slots of 4 plus 4 apart: locks on slots 3 and 4, the last one first.
    EXPECT_EQ(lockPlaces(), (std::vector<float>{72, 64}));

    // Four errors against an allowance of three: the last one must not schedule a mark.
    crossCells(0, 4);
    frames(2);  // the cells open
    EXPECT_EQ(panel.scheduledMarks, 3) << "no fourth mark beyond the allowance";
    std::vector<int> shown;
    for (int i = 0; i < 16; ++i) {
        frames(1);
        shown.push_back(panel.shownMarks());
    }
    // The first mark shows on the fourth frame after scheduling and the others follow four frames
    // apart, so the third arrives on frame 12 and the count then stays at 3.
    EXPECT_EQ(shown, (std::vector<int>{0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 3}));
    // The marks fill slots 0 to 2 at 40, 48 and 56 and are drawn ahead of the locks at 72 and 64.
    EXPECT_EQ(lockPlaces(), (std::vector<float>{40, 48, 56, 72, 64}));
}

TEST_F(Ambient, UndoTakesBackAPendingMarkOrTheNewestShownOne) {
    gcAmbientErrorPanel& panel = ambient->errorPanel;
    crossCells(0, 1);
    frames(2);
    EXPECT_EQ(panel.scheduledMarks, 1);
    process->command({"undo"});
    EXPECT_EQ(panel.scheduledMarks, 0);
    // Ten frames would be enough for the mark to show had it still been pending.
    frames(10);
    EXPECT_EQ(panel.shownMarks(), 0) << "the pending mark was cancelled";

    // Two frames to open the cells and four for each mark make ten, so both marks are out within
    // twelve. They came from one stroke, and one undo removes both.
    crossCells(1, 2);
    frames(12);
    EXPECT_EQ(panel.shownMarks(), 2);
    process->command({"undo"});
    EXPECT_EQ(panel.shownMarks(), 0);
    EXPECT_EQ(panel.scheduledMarks, 0);

    // A correct cell taken back leaves the marks alone.
    process->pressCell(GEElement::SQUARE, {0, 0}, false);
    process->mouseUp(GEElement::SQUARE, false);
    crossCells(1, 1);
    frames(12);
    // The first undo takes back the wrong cross and the second the correct square. The second must
    // not lower the count again.
    process->history.undo();
    process->history.undo();
    EXPECT_EQ(panel.scheduledMarks, 0);
}

TEST_F(Ambient, AHiddenPanelKeepsCountingAndShowsItsMarksAgain) {
    // Hiding stops the drawing only: both marks still come out on time. Once the panel is visible
    // again, four quads are drawn, two marks and the two locks.
    ambient->command({"errors", "is_visible", "false"});
    crossCells(0, 2);
    frames(14);
    EXPECT_EQ(lockPlaces(), std::vector<float>{});
    EXPECT_EQ(ambient->errorPanel.shownMarks(), 2);
    ambient->command({"errors", "is_visible", "1"});
    EXPECT_EQ(lockPlaces().size(), 4u);
    // A command without a property and one addressed to another part must both leave the panel as
    // it is.
    ambient->command({"errors"});
    ambient->command({"money", "is_visible", "false"});
    EXPECT_TRUE(ambient->errorPanel.visible);
}

TEST_F(Ambient, TheHighlightFollowsTheSelectionAndGoesWithIt) {
    gcAmbientHighlight& bars = ambient->highlight;
    EXPECT_FALSE(bars.visible);
    EXPECT_FLOAT_EQ(bars.horizontal.width, float(settings.boardSize.x));
    EXPECT_FLOAT_EQ(bars.vertical.height, float(settings.boardSize.y));
    process->pressCell(GEElement::SQUARE, {1, 1}, false);
    for (int column = 2; column <= 4; ++column) {
        process->dragToCell(GEElement::SQUARE, {column, 1}, false);
        EXPECT_TRUE(bars.visible);
        EXPECT_FLOAT_EQ(bars.vertical.transform()->positionX, cell(column, 1)->transform.positionX);
        EXPECT_FLOAT_EQ(bars.horizontal.transform()->positionY, cell(1, 1)->transform.positionY);
    }
    process->resetSelection(false);
    EXPECT_FALSE(bars.visible);
    // Brings the bars back first, so that the hover event below has something to hide.
    process->dragToCell(GEElement::SQUARE, {0, 0}, false);
    EXPECT_TRUE(bars.visible);
    hub.post(ZOR::EV_BOARD_HOVER_LEAVE);
    EXPECT_FALSE(bars.visible);
}

TEST_F(Ambient, TheStripsAndTheBorderTakeTheBoardsSize) {
    EXPECT_FLOAT_EQ(ambient->upEar.background.width, float(settings.boardSize.x));
    EXPECT_FLOAT_EQ(ambient->upEar.background.height, 70);
    // The left strip's length is held in its width, so it takes the board's height, and it is
    // placed at the far end of that height.
    EXPECT_FLOAT_EQ(ambient->leftEar.background.width, float(settings.boardSize.y));
    EXPECT_FLOAT_EQ(ambient->leftEar.transform.positionY, settings.boardTop + float(settings.boardSize.y));
    ASSERT_TRUE(ambient->hasBorder);
    // Corners of 30: the board plus 30.
    EXPECT_FLOAT_EQ(ambient->border.width, float(settings.boardSize.x + 30));
}

TEST_F(Ambient, ARequiredPartMissingFailsTheLoad) {
    // Each part renamed (both its tags), or the ear's depth dropped.
    for (const std::string part : {"left_ear", "up_ear", "highlight", "error_panel", "sunime", "sprite_lock", " size=\"70\""}) {
        // Each pass starts from the full text, so just one part is missing at a time.
        std::string xml = kAmbientXml;
        if (part[0] == ' ') {
            xml.erase(xml.find(part), part.size());
        } else {
            // Opening and closing tags are renamed alike to keep the document well formed; the
            // load must fail for the missing part, not for a parse error. The search ends once no
            // old name is left.
            for (const std::string& tag : {"<" + part, "</" + part})
                for (size_t at = xml.find(tag + ">"); at != std::string::npos; at = xml.find(tag + ">"))
                    xml.replace(at, tag.size(), tag.substr(0, tag.size() - part.size()) + "other");
            // Handles opening tags with attributes, where a blank follows the name instead of the
            // closing bracket.
            for (size_t at = xml.find("<" + part + " "); at != std::string::npos; at = xml.find("<" + part + " "))
                xml.replace(at, part.size() + 1, "<other");
        }
        restest::writeFile("gameplay/ambient.xml", xml);
        // Comes between the rewrite and the load, so that a document held from an earlier load
        // does not stand in for the changed file.
        gRepository->releaseUnused();
        EXPECT_FALSE(ambient->load(nullptr)) << part;
    }
}

TEST_F(Ambient, AMissingFileEndsTheGameNamingIt) {
    ZCSettings::instance().gameplayConfig.setText("ambient", "gameplay nowhere.xml");
    // Unlike a missing part, which makes load return false, a missing file ends the process.
    // EXPECT_EXIT runs the call in a child process and matches the pattern against its error
    // output.
    EXPECT_EXIT(ambient->load(nullptr), ::testing::ExitedWithCode(255), "gameplay\\.ambient");
}

}  // namespace
