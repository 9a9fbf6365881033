// Where the clue numbers stand, and how a panel draws them: the number
// colour follows the run's strike at once, and a panel whose font is unknown
// still draws its strikes.
#include <gtest/gtest.h>

#include <pugixml.hpp>

#include "engine/core/text/font_registry.h"
#include "game/gameplay/numbers_panel.h"
#include "tests/game/gameplay/board_fixture.h"
#include "tests/game/gameplay/board_test.h"

namespace {

// The geometry is filled in by hand, so the expected pixels depend on no loaded level. A fromLast
// of 0 means the run nearest the grid.
TEST(NumberPosition, LinesFollowTheCellsAndRunsGrowOutward) {
    gcNumbersGeometry left;
    left.orientation = 1;
    left.boardLeft = 359;
    left.boardTop = 247;
    left.firstShift = {14, 15};
    left.interval = 12;
    left.blockShift = -2;
    left.cellSize = 30;
    left.blockSize = 5;
    struct Case {
        int line, fromLast, x, y;
    };
    // Row 9 in full: 247 + 15 for the first shift, 9 * 30 for the cells and 2 for each of the two
    // blocks begun give 536. Two runs out from the last, x is 359 - 14 - 2 * 12 = 321. The first
    // row already has one such 2, hence 264 and not 262.
    const Case rows[] = {{0, 0, 345, 264}, {4, 0, 345, 384}, {5, 0, 345, 416}, {9, 2, 321, 536}};
    for (const Case& c : rows) {
        const ZOR::ZS_POINT at = numberPosition(left, c.line, c.fromLast);
        EXPECT_EQ(at.x, c.x) << c.line << "/" << c.fromLast;
        EXPECT_EQ(at.y, c.y) << c.line << "/" << c.fromLast;
    }
    EXPECT_EQ(numberPosition(left, 5, 0).y, numberPosition(left, 4, 0).y + 30 + 2) << "the block gap, like the cells";

    gcNumbersGeometry up = left;
    up.orientation = 0;
    // The fraction shows where the truncation happens: 247 - 14.9 = 232.1 gives 232, while cutting
    // the shift to 14 first would give 233.
    up.firstShift = {15, 14.9f};
    EXPECT_EQ(numberPosition(up, 5, 0).x, numberPosition(up, 4, 0).x + 32);
    EXPECT_EQ(numberPosition(up, 0, 0).x, 376);
    EXPECT_EQ(numberPosition(up, 0, 0).y, 232) << "247 - 14.9 truncated";
    EXPECT_EQ(numberPosition(up, 0, 1).y, 220);
}

class NumbersPanel : public BoardTest {
protected:
    void SetUp() override {
        BoardTest::SetUp();
        drawtest::copyGameResources("data/share/font");
        mount("data/share/font");
        ASSERT_TRUE(fonts.loadXml("data/share/font fonts.xml"));
    }
    void TearDown() override {
        // The registry is a member and would otherwise outlive BoardTest::TearDown, so its
        // textures are given back while the base fixture is still up.
        fonts.releaseTextures();
        fonts.clear();
        BoardTest::TearDown();
    }
    // The colours of the drawn quads, one per quad.
    std::vector<ZOR::ZS_COLOR> drawnColours() {
        renderer.flush();
        std::vector<ZOR::ZS_COLOR> colours;
        for (const auto& draw : device->draws)
            for (size_t v = 0; v < draw.vertices.size(); v += 4) colours.push_back(draw.vertices[v].color);
        // Emptying the log makes the next call report only what was drawn after this one.
        device->clearLog();
        return colours;
    }
    ZOR::ZC_FONT_REGISTRY fonts;
};

TEST_F(NumbersPanel, RunsReadFromTheLastNearestTheGridAndEmptyLinesShowZero) {
    ASSERT_TRUE(loadLevel({"###.#.##", "........"}, {"30 30", "8 2", "0 0", "512 400", 0}));
    const auto& rows = process->clueRuns.rowRuns();
    // The runs are 3, 1 and 2 in reading order, so index 2 has fromLast 0 and index 0 has fromLast
    // 2.
    ASSERT_EQ(rows[0].size(), 3u);
    const gcNumbersGeometry& g = process->leftPanel.geometry();
    // "2" is the last run, nearest the board; "1" and "3" each an interval further out.
    EXPECT_EQ(rows[0][2]->length, 2);
    EXPECT_EQ(numberPosition(g, 0, 0).x, int(settings.boardLeft - 14));
    EXPECT_EQ(numberPosition(g, 0, 2).x, int(settings.boardLeft - 14) - 24);
    // A line without picture cells still has one run, of length 0.
    ASSERT_EQ(rows[1].size(), 1u);
    EXPECT_EQ(rows[1][0]->length, 0);
    // The strikes stand on their numbers.
    EXPECT_FLOAT_EQ(rows[0][0]->strikeAnimation.transform()->positionX, float(numberPosition(g, 0, 2).x));
    EXPECT_FLOAT_EQ(rows[0][0]->strikeAnimation.transform()->positionY, float(numberPosition(g, 0, 0).y));
}

TEST_F(NumbersPanel, AStrikeRecoloursItsNumberAtOnceAndPlaysOverIt) {
    ASSERT_TRUE(loadLevel({"#.##"}, {"30 30", "4 1", "0 0", "512 400", 0}));
    process->prepareCellSkins(&fonts);
    ASSERT_NE(process->leftPanel.font(), nullptr);
    device->clearLog();
    process->leftPanel.drawNumbers();
    EXPECT_EQ(drawnColours(), (std::vector<ZOR::ZS_COLOR>{0xFF202020, 0xFF202020}));

    gcClueRun* first = process->clueRuns.rowRuns()[0][0];
    // The run is struck directly, with no cell opened and no update before the next draw, which
    // must already show the new colour.
    first->strike();
    EXPECT_TRUE(first->strikeAnimation.playing);
    process->leftPanel.drawNumbers();
    process->leftPanel.drawStrikes();
    // The strike is a white quad over its red picture.
    EXPECT_EQ(drawnColours(), (std::vector<ZOR::ZS_COLOR>{0xFFA0A0A0, 0xFF202020, 0xFFFFFFFF}));
}

TEST_F(NumbersPanel, AnUnknownFontDrawsOnlyTheStrikes) {
    // Both words have seven letters, and find stops at the first match, so one panel loses its
    // font and the upper one keeps it.
    restest::writeFile("gameplay/numbers.xml", std::string(boardtest::kNumbersXml).replace(
        std::string(boardtest::kNumbersXml).find("numbers\""), 7, "nothing"));
    ASSERT_TRUE(loadLevel({"#.##"}, {"30 30", "4 1", "0 0", "512 400", 0}));
    process->prepareCellSkins(&fonts);
    EXPECT_EQ(process->leftPanel.font(), nullptr);
    EXPECT_NE(process->upPanel.font(), nullptr);
    process->clueRuns.rowRuns()[0][1]->strike();
    device->clearLog();
    process->draw();
    const std::vector<ZOR::ZS_COLOR> colours = drawnColours();
    // The upper panel's four numbers ("1 0 1 1") and the row's strike; no row numbers.
    EXPECT_EQ(colours.size(), 5u);
    // The row's runs of 1 and 2 would add two more quads of this colour if their font were found.
    EXPECT_EQ(std::count(colours.begin(), colours.end(), 0xFF202020u), 4);
    EXPECT_EQ(std::count(colours.begin(), colours.end(), 0xFFFFFFFFu), 1);
}

TEST_F(NumbersPanel, APanelMissingAnAttributeFailsTheBoard) {
    for (const char* attribute : {"font=", "font_color=", "font_cross=", "interval=", "shift_first="}) {
        std::string xml = boardtest::kNumbersXml;
        // Overwriting two letters keeps the XML well formed but hides the attribute under another
        // name: "font=" becomes "x_nt=". Each pass starts from the intact text, so exactly one
        // attribute is missing.
        xml.replace(xml.rfind(attribute), 2, "x_");
        restest::writeFile("gameplay/numbers.xml", xml);
        // Drops what an earlier pass left in the repository, so that the file just written is the
        // one read.
        gRepository->releaseUnused();
        EXPECT_FALSE(loadLevel({"#."})) << attribute;
    }
}

}  // namespace
