// The player's line on the board: press, straight-line drag, release into
// the history, reset, the tools of the buttons, the hint cell and the list
// of found cells, as the board's events tell them.
#include <gtest/gtest.h>

#include "game/gameplay/tool_choice.h"
#include "tests/game/gameplay/board_test.h"

namespace {

class Selection : public BoardTest {
protected:
    void SetUp() override {
        BoardTest::SetUp();
        ASSERT_TRUE(loadFull(10, 10));
        // Emptied after loading, so that a test sees only the events of its own input.
        log->lines.clear();
    }
    void press(int column, int row, GEElement::Type tool = GEElement::SQUARE) {
        // mouseDown is told only the tool and takes the cell from the cursor, so the cursor has to
        // move first.
        cursorOn(column, row);
        process->mouseDown(tool);
    }
    void moveTo(int column, int row, GEElement::Type tool = GEElement::SQUARE) {
        cursorOn(column, row);
        process->mouseMove(tool);
    }
};

TEST_F(Selection, ADragKeepsToOneRowOrColumnThroughThePressedCell) {
    struct Case {
        int column, row;
        const char* selected;
    };
    // Each line is laid anew from the pressed cell 2,3 and not from the previous end, so it can
    // shrink or turn. The cursor on 6,5 is four columns and two rows away: row 3, columns 2 to 6.
    const Case cases[] = {
        {6, 5, "2,3 3,3 4,3 5,3 6,3"},  // wider than tall: the row
        {4, 5, "2,3 3,3 4,3"},          // a tie: the row
        {3, 7, "2,3 2,4 2,5 2,6 2,7"},  // taller than wide: the column
        {2, 3, "2,3"},                  // back on the pressed cell
    };
    press(2, 3);
    EXPECT_EQ(log->take(), "12:2,3s 13:2,3s");
    for (const Case& c : cases) {
        moveTo(c.column, c.row);
        EXPECT_EQ(cells(LIST_SELECTED), c.selected) << c.column << "," << c.row;
    }
    // Each change sends one pair of events, however many cells it adds or drops, and names the
    // snapped end: the cursor on 6,5 is told as 6,3 and the one on 3,7 as 2,7.
    EXPECT_EQ(log->take(), "14:6,3s 15:6,3s 14:4,3s 15:4,3s 14:2,7s 15:2,7s 14:2,3s 15:2,3s");
    moveTo(2, 3);
    EXPECT_EQ(log->take(), "") << "the same cell again changes nothing";
}

TEST_F(Selection, TheCursorMapsToCellsByTruncationIgnoringBlockGaps) {
    const float left = settings.cellOriginX, top = settings.cellOriginY;
    struct Case {
        float x, y;
        int column, row;
    };
    // The distance from the origin is divided by the cell size of 30 and cut toward zero: -29 / 30
    // gives 0, -31 / 30 gives -1 and 151 / 30 gives 5.
    const Case cases[] = {
        {left + 1, top + 1, 0, 0},
        {left - 29, top + 40, 0, 1},     // up to a cell width left of the grid: column 0
        {left + 45, top - 29, 1, 0},      // and above it: row 0
        {left + 151, top + 1, 5, 0},     // in the gap after block 0 (150 to 152): the next cell
        {left - 31, top + 1, -1, 0},
    };
    for (const Case& c : cases) {
        input->moveMouse(int(c.x), int(c.y));
        const ZOR::ZS_POINT at = process->cursorCell();
        EXPECT_EQ(at.x, c.column) << c.x;
        EXPECT_EQ(at.y, c.row) << c.y;
    }
}

TEST_F(Selection, BlockedCellsStopPressesAndDragsButNotALineThroughThem) {
    cell(4, 3)->blocked = true;
    press(4, 3);
    EXPECT_EQ(cells(LIST_SELECTED), "") << "a blocked cell takes no press";
    press(2, 3);
    moveTo(4, 3);
    EXPECT_EQ(cells(LIST_SELECTED), "2,3") << "a drag onto a blocked cell changes nothing";
    // Now 4,3 lies inside the line and no longer under the cursor, so its block does not count and
    // it opens with the rest.
    moveTo(5, 3);
    EXPECT_EQ(cells(LIST_SELECTED), "2,3 3,3 4,3 5,3");
    EXPECT_TRUE(process->mouseUp(GEElement::SQUARE, false));
    step(2);
    EXPECT_EQ(opened(), "2,3 3,3 4,3 5,3");

    // A line whose first cell became blocked meanwhile is not released.
    press(2, 6);
    moveTo(4, 6);
    cell(2, 6)->blocked = true;
    // The refusal adds nothing to the history, which still holds the first line, and keeps the
    // cells selected, so the call with true below finds the same line to release.
    EXPECT_FALSE(process->mouseUp(GEElement::SQUARE, false));
    EXPECT_EQ(process->history.count(), 1u);
    EXPECT_TRUE(process->mouseUp(GEElement::SQUARE, true)) << "a script may release it";
}

TEST_F(Selection, ALineDraggedOffTheBoardIsKeptAndOpensOnRelease) {
    press(0, 2);
    moveTo(3, 2);
    input->moveMouse(5, 5);
    // The return value tells that the cursor is off the board; the line keeps its last end.
    EXPECT_FALSE(process->mouseMove(GEElement::SQUARE));
    EXPECT_EQ(cells(LIST_SELECTED), "0,2 1,2 2,2 3,2");
    EXPECT_TRUE(process->mouseUp(GEElement::CROSS, false));
    EXPECT_EQ(cells(LIST_SELECTED), "");
    step(2);
    EXPECT_EQ(opened(), "0,2 1,2 2,2 3,2");
    // The release's tool marks the cells, not the press's.
    EXPECT_EQ(log->take(), "12:0,2s 13:0,2s 14:3,2s 15:3,2s 19:0,2 19:1,2 19:2,2 19:3,2 21x4");

    // Without a drag, the hovered cell is a preview that goes off the board.
    moveTo(7, 7);
    EXPECT_EQ(cells(LIST_SELECTED), "7,7");
    input->moveMouse(5, 5);
    process->mouseMove(GEElement::SQUARE);
    EXPECT_EQ(cells(LIST_SELECTED), "");
    EXPECT_FALSE(process->mouseUp(GEElement::SQUARE, false)) << "a preview is not released";
}

TEST_F(Selection, AResetMidDragTellsItAndTheReleaseOpensNothing) {
    press(1, 1);
    moveTo(1, 4);
    log->lines.clear();
    EXPECT_TRUE(process->resetSelection(false));
    EXPECT_EQ(log->take(), "16 17");
    EXPECT_FALSE(process->mouseUp(GEElement::SQUARE, false));
    // These updates would bring out any opening that the refused release had left pending.
    step(3);
    EXPECT_EQ(opened(), "");
    EXPECT_FALSE(process->resetSelection(false)) << "nothing left to reset";

    // A script's reset is silent, even on a blocked first cell.
    press(1, 1);
    cell(1, 1)->blocked = true;
    // A refused reset leaves the cell selected; otherwise the script's reset below would find
    // nothing and return false too.
    EXPECT_FALSE(process->resetSelection(false));
    // The press has been logged, so without this the silence of the script's reset could not be
    // seen.
    log->lines.clear();
    EXPECT_TRUE(process->resetSelection(true));
    EXPECT_EQ(log->take(), "");
}

TEST(ToolChoice, ButtonsAndDragsPickTheSelectedOrTheOtherTool) {
    struct Case {
        int8_t button1, button2;
        bool other;
    };
    // The results are relative to the selected tool, so one table serves for both. The order of
    // the two numbers matters: 3 and 5 give the other tool, 5 and 3 the selected one.
    const Case drags[] = {
        {-1, 0, true}, {-1, 7, true}, {0, 3, true}, {3, 5, true}, {4, 4, true}, {5, 3, false}, {0, 0, false}, {1, 0, false},
    };
    for (GEElement::Type selected : {GEElement::SQUARE, GEElement::CROSS}) {
        for (const Case& c : drags) {
            const GEElement::Type expected = c.other ? otherTool(selected) : selected;
            // The casts make the message show numbers, since an int8_t is printed as a character.
            EXPECT_EQ(dragTool(selected, c.button1, c.button2), expected) << int(c.button1) << "," << int(c.button2);
        }
        EXPECT_EQ(toolForButton(selected, 1), selected);
        EXPECT_EQ(toolForButton(selected, 2), otherTool(selected));
        // Buttons 4 and 32 give the square even while the cross is selected.
        EXPECT_EQ(toolForButton(selected, 4), GEElement::SQUARE);
        EXPECT_EQ(toolForButton(selected, 32), GEElement::SQUARE);
    }
}

TEST_F(Selection, HintsChooseOnlyClosedFreePictureCells) {
    ASSERT_TRUE(loadLevel({"#.#", "##.", "..#"}));
    // Of the five picture cells, one opened and one blocked leave 2,0, 1,1 and 2,2 to choose from.
    cell(0, 0)->opened = true;
    cell(0, 1)->blocked = true;
    // The seed is static and keeps its value between tests, so the exact values below need a known
    // start.
    gcProcess::hintSeed = 0;
    std::vector<uint32_t> seeds;
    for (int i = 0; i < 40; ++i) {
        const gcElement* chosen = process->randomHintCell();
        ASSERT_NE(chosen, nullptr);
        EXPECT_EQ(chosen->type, GEElement::SQUARE);
        EXPECT_FALSE(chosen->opened || chosen->blocked);
        seeds.push_back(gcProcess::hintSeed);
    }
    // Each choice steps the seed to seed * 1664525 + 1013904223, cut to 32 bits by unsigned
    // wrap-around. From 0 the product vanishes and only the added number is left.
    EXPECT_EQ(seeds[0], 1013904223u);
    EXPECT_EQ(seeds[1], 1013904223u * 1664525u + 1013904223u);
    for (gcElement* c : process->list(LIST_FILLED)) c->opened = true;
    const uint32_t before = gcProcess::hintSeed;
    EXPECT_EQ(process->randomHintCell(), nullptr);
    EXPECT_EQ(gcProcess::hintSeed, before) << "no candidate, no step of the generator";

    // The chosen cell opens at once with the square tool.
    cell(2, 2)->opened = false;
    log->lines.clear();
    EXPECT_TRUE(process->openCell({2, 2}));
    // The grid has three columns, 0 to 2, so column 3 is off it.
    EXPECT_FALSE(process->openCell({3, 2}));
    step(2);
    EXPECT_EQ(log->take(), "18:2,2 20x1");
}

TEST_F(Selection, FoundPictureCellsFollowOpeningsAndUndo) {
    ASSERT_TRUE(loadLevel({"##.", "..."}));
    press(0, 0);
    moveTo(2, 0);
    process->mouseUp(GEElement::CROSS, false);
    step(2);
    EXPECT_EQ(cells(LIST_FILLED_AND_OPENED), "0,0 1,0") << "found, whatever tool opened them";
    // 2,0 was opened as well but holds no picture, so it is not listed; two of two picture cells
    // found give 1.
    EXPECT_FLOAT_EQ(process->completion(), 1.0f);
    EXPECT_TRUE(process->clueRuns.rowRuns()[0][0]->struck);

    // An undo is refused while a command is still opening; the two updates above have completed
    // it.
    process->command({"undo"});
    EXPECT_EQ(cells(LIST_FILLED_AND_OPENED), "");
    EXPECT_FLOAT_EQ(process->completion(), 0.0f);
    EXPECT_FALSE(process->clueRuns.rowRuns()[0][0]->struck);
    EXPECT_EQ(opened(), "");
}

TEST_F(Selection, EventFourUnblocksEveryCell) {
    process->command({"is_block", "true"});
    // Without this check the loop below would also pass on a board that had never been blocked.
    for (const gcElement* c : process->list(LIST_ALL)) ASSERT_TRUE(c->blocked);
    // The board must react within the post itself, as no update runs before the check.
    hub.post(ZOR::EV_LEVEL_LOADED);
    for (const gcElement* c : process->list(LIST_ALL)) EXPECT_FALSE(c->blocked);
}

}  // namespace
