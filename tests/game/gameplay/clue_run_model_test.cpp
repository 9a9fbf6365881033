/*
 * Turns small text grids into boards, builds a gcClueRunModel over their cells and compares the
 * runs it finds, and the strikes it sets, with hand-written answers. The model is given the
 * board's own cell list, so a test changes a cell's opened flag first and then calls
 * updateStrikes() or unstrikeCells() to have the runs follow. Lengths and strikes are flattened
 * into short strings such as "2 3 1" and "S--", so that a failure shows the whole line. The rules
 * for single lines are checked along a row and again down a column, using the transposed grid and
 * a second build().
 */
#include "game/gameplay/clue_run_model.h"

#include <gtest/gtest.h>

#include <pugixml.hpp>
#include <string>
#include <vector>

#include "engine/core/engine_globals.h"
#include "tests/game/gameplay/board_fixture.h"

namespace {

// The numbers of a line as the panels would draw them: "2 3 1", or "0".
std::string numbers(const gcClueRunModel::Runs& runs) {
    // The blank goes in only once there is text before it: runs of 2, 3 and 1 grow "2", "2 3", "2
    // 3 1". A line without runs gives "", which differs from the "0" of an empty line's zero run.
    std::string text;
    for (const gcClueRun* run : runs) text += (text.empty() ? "" : " ") + std::to_string(run->length);
    return text;
}

std::vector<std::string> allNumbers(const std::vector<gcClueRunModel::Runs>& lines) {
    std::vector<std::string> result;
    for (const auto& runs : lines) result.push_back(numbers(runs));
    return result;
}

// Which numbers of a line are struck: "S" struck, "-" not.
std::string strikes(const gcClueRunModel::Runs& runs) {
    // One character per run in line order, so a wrong number of runs fails the comparison as well
    // as a wrong mark.
    std::string text;
    for (const gcClueRun* run : runs) text += run->struck ? 'S' : '-';
    return text;
}

// A grid is written row by row, with '#' for a picture cell. The expected numbers run from the top
// row down and from the left column to the right: {"#.", "#.", ".#", "##"} has "2 1" in its first
// column, from rows 0, 1 and 3, and "2" in its second.
struct GridCase {
    const char* name;
    std::vector<std::string> grid;
    std::vector<std::string> rowNumbers;
    std::vector<std::string> columnNumbers;
};

const std::vector<GridCase>& gridCases() {
    static const std::vector<GridCase> cases = {
        {"single picture cell", {"#"}, {"1"}, {"1"}},
        {"single empty cell", {"."}, {"0"}, {"0"}},
        {"empty grid", {"...", "..."}, {"0", "0"}, {"0", "0", "0"}},
        {"full grid", {"###", "###"}, {"3", "3"}, {"2", "2", "2"}},
        {"runs of the example row", {"##..###..#"}, {"2 3 1"},
         {"1", "1", "0", "0", "1", "1", "1", "0", "0", "1"}},
        {"many single runs", {"#.#.#.#.#."}, {"1 1 1 1 1"},
         {"1", "0", "1", "0", "1", "0", "1", "0", "1", "0"}},
        {"unknown types count as empty", {"#?#", "???"}, {"1 1", "0"}, {"1", "0", "1"}},
        {"wider than tall", {"##.#", ".###"}, {"2 1", "3"}, {"1", "2", "1", "2"}},
        {"column runs", {"#.", "#.", ".#", "##"}, {"1", "1", "1", "2"}, {"2 1", "2"}},
    };
    return cases;
}

// Every run spans exactly its picture cells (the zero run its whole line), so
// that strikes and their undo find the cells they belong to.
void expectRunSpansItsCells(TestBoard& board, const gcClueRun& run, bool alongRow, int line) {
    // Along a row the positions are columns, so the line is as long as the board has columns; down
    // a column it is the other way round.
    const int lineLength = alongRow ? board.columns() : board.rows();
    const int first = alongRow ? run.startColumn : run.startRow;
    const int last = alongRow ? run.endColumn : run.endRow;
    // at() takes the column before the row, so position and line change places between the two
    // directions.
    auto cellAt = [&](int position) -> gcElement& { return alongRow ? board.at(position, line) : board.at(line, position); };
    EXPECT_EQ(alongRow ? run.startRow : run.startColumn, line);
    EXPECT_EQ(alongRow ? run.endRow : run.endColumn, line);
    // The zero run has no picture cells to check and reaches both ends of the line, 0 to 3 in a
    // line of four, so there are no neighbours to look at either.
    if (run.length == 0) {
        EXPECT_EQ(first, 0);
        EXPECT_EQ(last, lineLength - 1);
        return;
    }
    // The end is inclusive: in "##..###..#" the run of 3 starts at 4 and ends at 4 + 3 - 1 = 6.
    EXPECT_EQ(last, first + run.length - 1);
    for (int position = first; position <= last; ++position) EXPECT_EQ(cellAt(position).type, GEElement::SQUARE);
    // A picture cell just outside the run would mean that it was cut short. The bounds keep the
    // look to either side within the line.
    if (first > 0) {
        EXPECT_NE(cellAt(first - 1).type, GEElement::SQUARE);
    }
    if (last < lineLength - 1) {
        EXPECT_NE(cellAt(last + 1).type, GEElement::SQUARE);
    }
}

TEST(ClueRunBuild, GivesTheNumbersOfEveryRowAndColumnOverTheirCells) {
    for (const GridCase& c : gridCases()) {
        SCOPED_TRACE(c.name);
        TestBoard board(c.grid);
        gcClueRunModel model;
        model.build(&board.all, board.columns(), board.rows());
        EXPECT_EQ(allNumbers(model.rowRuns()), c.rowNumbers);
        EXPECT_EQ(allNumbers(model.columnRuns()), c.columnNumbers);
        // The strings above show the lengths alone; this walk checks where every run lies.
        for (int r = 0; r < board.rows(); ++r)
            for (const gcClueRun* run : model.rowRuns()[size_t(r)]) expectRunSpansItsCells(board, *run, true, r);
        for (int col = 0; col < board.columns(); ++col)
            for (const gcClueRun* run : model.columnRuns()[size_t(col)]) expectRunSpansItsCells(board, *run, false, col);
    }
}

TEST(ClueRunBuild, RebuildReplacesTheRunsAndClearEmptiesThem) {
    TestBoard first({"##."});
    TestBoard second({"#.#", "..."});
    gcClueRunModel model;
    model.build(&first.all, first.columns(), first.rows());
    // Built again without a clear() between. Runs left over from "##." would show as an extra 2 in
    // the first row.
    model.build(&second.all, second.columns(), second.rows());
    EXPECT_EQ(allNumbers(model.rowRuns()), (std::vector<std::string>{"1 1", "0"}));
    EXPECT_EQ(allNumbers(model.columnRuns()), (std::vector<std::string>{"1", "0", "1"}));
    model.clear();
    EXPECT_TRUE(model.rowRuns().empty());
    EXPECT_TRUE(model.columnRuns().empty());
    EXPECT_EQ(model.cellAt(0, 0), nullptr);
}

// A level whose cell list is shorter than its grid must not be read past its
// end: the missing cells count as empty.
TEST(ClueRunBuild, MissingCellsCountAsEmpty) {
    TestBoard board({"##", "##"});
    // Three of the four cells stay in the list, and the one at column 1, row 1 is gone. That
    // leaves 2 and 1 picture cells in both directions.
    board.all.resize(3);
    gcClueRunModel model;
    model.build(&board.all, 2, 2);
    EXPECT_EQ(allNumbers(model.rowRuns()), (std::vector<std::string>{"2", "1"}));
    EXPECT_EQ(allNumbers(model.columnRuns()), (std::vector<std::string>{"2", "1"}));
    // The update names the place of the missing cell, while the opened one is at column 0 of the
    // same row. Row 1 must still be struck, as its one picture cell is open.
    board.at(0, 1).opened = true;
    model.updateStrikes(1, 1);
    EXPECT_EQ(strikes(model.rowRuns()[1]), "S");
}

TEST(ClueRun, ContainsTheCellsFromItsStartToItsEnd) {
    // The arguments are start column, start row and length; the test sets the far end itself,
    // inclusive: 2 + 4 - 1 = 5 for the row run, 0 + 2 - 1 = 1 for the column run.
    gcClueRun row(2, 3, 4);
    row.endColumn = 5;
    gcClueRun column(1, 0, 2);
    column.endRow = 1;
    const gcClueRun single(4, 4, 1);
    const struct {
        const gcClueRun* run;
        int column, row;
        bool inside;
    } cases[] = {
        {&row, 2, 3, true},  {&row, 5, 3, true},  {&row, 4, 3, true},     {&row, 1, 3, false},
        {&row, 6, 3, false}, {&row, 3, 2, false}, {&column, 1, 0, true},  {&column, 1, 1, true},
        {&column, 1, 2, false}, {&column, 0, 0, false}, {&single, 4, 4, true}, {&single, 4, 5, false},
    };
    for (const auto& c : cases) {
        // gcElement takes the row before the column, the reverse of the order in the table.
        const gcElement cell(GEElement::SQUARE, c.row, c.column);
        EXPECT_EQ(c.run->containsCell(cell), c.inside) << "cell " << c.column << "," << c.row;
    }
}

// Striking plays the strike from its start, once: a second strike of a
// struck number must not replay it.
TEST(ClueRun, StrikePlaysOnceAndUnstrikeStopsIt) {
    pugi::xml_document description;
    ASSERT_TRUE(description.load_string(R"(<strike><ANIMATION grid="4 1" frames="4" fps="8" loop="0"/></strike>)"));
    gcClueRun run(0, 0, 1);
    run.strikeAnimation.loadXml(description.first_child());
    run.strike();
    EXPECT_TRUE(run.struck);
    EXPECT_TRUE(run.strikeAnimation.playing);
    // At 8 frames a second a step of 0.25 s is worth two frames, so three updates are enough to
    // leave the first one.
    gFrameDelta = 0.25f;
    for (int i = 0; i < 3; ++i) run.strikeAnimation.update();
    const int frame = run.strikeAnimation.frame;
    // Were the frame still 0, the check after the second strike() could not tell a replay from a
    // strike left alone.
    ASSERT_GT(frame, 0);
    run.strike();
    EXPECT_EQ(run.strikeAnimation.frame, frame);
    run.unstrike();
    EXPECT_FALSE(run.struck);
    EXPECT_FALSE(run.strikeAnimation.playing);
    run.strike();
    EXPECT_EQ(run.strikeAnimation.frame, 0);
    EXPECT_TRUE(run.strikeAnimation.playing);
}

TEST(ClueRunRules, LongestOpenStretchKeepsAGapBesideOpenedPictureCells) {
    // The stretch counts closed cells in a row, picture cells among them, but not those next to an
    // 'O'. In "..O.." cells 1 and 3 are such gaps, which leaves single cells at 0 and 4, so 1. An
    // 'x' ends a stretch without needing a gap: "..x..." gives 3.
    const struct {
        const char* span;
        unsigned stretch;
    } cases[] = {
        {"", 0},       {"....", 4},   {"..O..", 1},  {"O....", 3},  {"....O", 3}, {"..x...", 3},
        {"xxxx", 0},   {"O", 0},      {"OO", 0},     {".O.O.", 0},  {"...O", 2},  {"#..O", 2},
        {"x..x.", 2},  {"O.xO", 0},
    };
    for (const auto& c : cases) {
        TestBoard board({c.span});
        std::vector<const gcElement*> span(board.all.begin(), board.all.end());
        EXPECT_EQ(gcClueRunModel::longestOpenStretch(span), c.stretch) << '"' << c.span << '"';
    }
}

TEST(ClueRunRules, SpanIsResolvedWhenItsPictureCellsOrAllItsCellsAreOpened) {
    // Both bounds are inclusive and cells outside them do not matter: "xO.#" is resolved over
    // 0..2, since the closed picture cell lies at 3. Closed empty cells are no hindrance once the
    // span's picture cells are open, but a span with no picture cell needs every cell opened, so
    // "x." is not resolved.
    const struct {
        const char* row;
        int first, last;
        bool resolved;
    } cases[] = {
        {"OO..", 0, 1, true},  {"OO..", 0, 3, true},  {"O#..", 0, 3, false}, {"O#..", 0, 0, true},
        {"xx", 0, 1, true},    {"x.", 0, 1, false},   {"xO.#", 0, 2, true},  {"xO.#", 2, 3, false},
        {"x?", 0, 1, false},
    };
    for (const auto& c : cases) {
        TestBoard board({c.row});
        gcClueRunModel model;
        model.build(&board.all, board.columns(), 1);
        EXPECT_EQ(model.isRowSpanResolved(0, c.first, c.last), c.resolved) << c.row << " " << c.first << ".." << c.last;
        TestBoard column(TestBoard::transposed({c.row}));
        model.build(&column.all, 1, column.rows());
        EXPECT_EQ(model.isColumnSpanResolved(0, c.first, c.last), c.resolved) << c.row << " down a column";
    }
}

TEST(ClueRunRules, RunIsFixedWhenOneSideHasNoRoomForAnotherAsLong) {
    // The run is given by its index in the line. A side has room if, beyond the gap next to the
    // run, it still has a closed stretch of the run's length: "...OO....." has three cells before
    // the run, less one for the gap, and 2 is just enough.
    const struct {
        const char* row;
        size_t run;
        bool fixed;
    } cases[] = {
        {"#...O....#", 1, false},  // room on both sides
        {"O.#", 0, true},          // nothing before the run
        {"#.O", 1, true},          // nothing after it
        {"..OO.x....", 0, true},   // one cell before: too short for 2
        {"...OO.....", 0, false},  // two cells on either side
        {"...OO.O...", 0, false},  // after: the cell next to the opened picture is its gap
        {"...OO.O..", 0, true},    // ... which leaves one cell, too short for 2
        {"..OO.xx..", 0, true},    // after: two stretches of 1 and 2, the 2 beyond the gap
    };
    for (const auto& c : cases) {
        TestBoard board({c.row});
        gcClueRunModel model;
        model.build(&board.all, board.columns(), 1);
        EXPECT_EQ(model.isRowRunFixed(*model.rowRuns()[0][c.run]), c.fixed) << c.row << " run " << c.run;
        TestBoard column(TestBoard::transposed({c.row}));
        model.build(&column.all, 1, column.rows());
        // build() has replaced the runs, so the run is fetched from columnRuns() anew and not kept
        // from the row pass.
        EXPECT_EQ(model.isColumnRunFixed(*model.columnRuns()[0][c.run]), c.fixed) << c.row << " down a column";
    }
}

TEST(ClueRunRules, UniqueLongestRunIsTheOneRunOfGreatestLength) {
    // A tie for the greatest length gives none, whatever shorter runs there are: "#.##.##" has two
    // runs of 2. The zero run of an empty line counts as its unique longest.
    const struct {
        const char* row;
        int run;  // -1: none
    } cases[] = {
        {"##.#", 0}, {"#.##", 1}, {"#.#", -1}, {"#", 0}, {"....", 0}, {"#.##.##", -1}, {"###.#.##", 0},
    };
    for (const auto& c : cases) {
        TestBoard board({c.row});
        gcClueRunModel model;
        model.build(&board.all, board.columns(), 1);
        const gcClueRun* expected = c.run < 0 ? nullptr : model.rowRuns()[0][size_t(c.run)];
        EXPECT_EQ(model.uniqueLongestRowRun(0), expected) << c.row;
        TestBoard column(TestBoard::transposed({c.row}));
        model.build(&column.all, 1, column.rows());
        expected = c.run < 0 ? nullptr : model.columnRuns()[0][size_t(c.run)];
        EXPECT_EQ(model.uniqueLongestColumnRun(0), expected) << c.row << " down a column";
    }
    // A model that was never built has no lines, so index 0 is out of range just as -1 is; both
    // must give null.
    gcClueRunModel empty;
    EXPECT_EQ(empty.uniqueLongestRowRun(0), nullptr);
    EXPECT_EQ(empty.uniqueLongestColumnRun(-1), nullptr);
}

// One line of a solution, the positions opened one after another, and which
// of the line's numbers are struck after each opening.
struct StrikeCase {
    // Positions count from 0 along the line, and strikesAfter[i] is what stands after openings[i],
    // so both lists need the same length.
    const char* name;
    const char* line;
    std::vector<int> openings;
    std::vector<const char*> strikesAfter;
};

const std::vector<StrikeCase>& strikeCases() {
    // A strike can carry over to a neighbour. In "#...#....#" opening 4 strikes nothing, as there
    // is room for a 1 on both sides. Opening 0 then strikes the first run, which is against the
    // edge, and with it the second, already open: "SS-".
    static const std::vector<StrikeCase> cases = {
        {"first run against the edge", "##..###..#", {0, 1}, {"---", "S--"}},
        {"unique longest run", "..###..##.", {2, 3, 4}, {"--", "--", "S-"}},
        {"middle of three equal runs, then the first and its neighbour", "#...#....#", {4, 0}, {"---", "SS-"}},
        {"last run against the edge", "#....#..##", {8, 9}, {"---", "--S"}},
        {"empty line: struck with its last cell", "....", {0, 1, 2, 3}, {"-", "-", "-", "S"}},
        {"every picture cell opened strikes the whole line", "..#..#..", {2, 5}, {"--", "SS"}},
        {"opened empty cells do not resolve a line alone", "..#..#..", {0, 1, 3, 4}, {"--", "--", "--", "--"}},
        {"a later strike in the walk strikes an earlier neighbour", "#...#..##...", {4, 7, 8}, {"---", "---", "-SS"}},
        {"shorter neighbour before, no room before", "#.##..##..", {2, 3}, {"---", "-S-"}},
        {"shorter neighbour after, no room after", "..##..##.#", {6, 7}, {"---", "-S-"}},
        {"shorter neighbour but room on both sides", "#....##...##....", {5, 6}, {"---", "---"}},
        {"equal runs with room on both sides stay open", "...#...#...#", {3, 7}, {"---", "---"}},
        {"full line", "#####", {0, 1, 2, 3, 4}, {"-", "-", "-", "-", "S"}},
    };
    return cases;
}

// Runs each case along a row (a grid of one row) and down a column (one
// column), so that both sides of the rules are held to the same answers.
class StrikeSequence : public testing::TestWithParam<bool> {};

TEST_P(StrikeSequence, StrikesAfterEachOpening) {
    const bool alongColumn = GetParam();
    for (const StrikeCase& c : strikeCases()) {
        SCOPED_TRACE(c.name);
        const std::vector<std::string> row{c.line};
        TestBoard board(alongColumn ? TestBoard::transposed(row) : row);
        gcClueRunModel model;
        model.build(&board.all, board.columns(), board.rows());
        // Taken once after build() and read after every opening, as the updates change the marks
        // of these same runs.
        const gcClueRunModel::Runs& runs = alongColumn ? model.columnRuns()[0] : model.rowRuns()[0];
        for (size_t i = 0; i < c.openings.size(); ++i) {
            gcElement& cell = alongColumn ? board.at(0, c.openings[i]) : board.at(c.openings[i], 0);
            // The flag is set before the update, which judges the line by its opened cells.
            // Openings add up within a case; the next case gets a new board and model.
            cell.opened = true;
            model.updateStrikes(cell.row, cell.column);
            EXPECT_EQ(strikes(runs), c.strikesAfter[i]) << "after opening " << c.openings[i];
        }
    }
}

// false runs the cases along a row and true down a column; the lambda puts "Row" or "Column" into
// the test's name in place of an index.
INSTANTIATE_TEST_SUITE_P(RowsAndColumns, StrikeSequence, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& info) { return info.param ? "Column" : "Row"; });

// A cell belongs to one row and one column: its opening strikes in both, and
// taking it back un-strikes both.
TEST(ClueRunStrikes, RowAndColumnOfTheOpenedCellAreBothUpdated) {
    TestBoard board({"##.", "#..", "..."});
    gcClueRunModel model;
    model.build(&board.all, 3, 3);
    auto open = [&](int column, int row) {
        board.at(column, row).opened = true;
        model.updateStrikes(row, column);
    };
    // This cell is the first of two in its row and in its column, so neither run is complete yet.
    // The second opening completes column 0 and the single run of row 1.
    open(0, 0);
    EXPECT_EQ(strikes(model.rowRuns()[0]), "-");
    EXPECT_EQ(strikes(model.columnRuns()[0]), "-");
    open(0, 1);
    EXPECT_EQ(strikes(model.rowRuns()[1]), "S");
    EXPECT_EQ(strikes(model.columnRuns()[0]), "S");
    EXPECT_EQ(strikes(model.rowRuns()[0]), "-");  // only the lines of the opened cell are looked at

    // The cell is closed first, and then the model is told which cells were taken back.
    gcElement& taken = board.at(0, 1);
    taken.opened = false;
    model.unstrikeCells({&taken});
    EXPECT_EQ(strikes(model.rowRuns()[1]), "-");
    EXPECT_EQ(strikes(model.columnRuns()[0]), "-");
}

TEST(ClueRunStrikes, UndoUnstrikesTheRunButNotTheNeighboursItStruck) {
    TestBoard board({"#...#....#"});
    gcClueRunModel model;
    model.build(&board.all, 10, 1);
    for (int column : {4, 0}) {
        board.at(column, 0).opened = true;
        model.updateStrikes(0, column);
    }
    ASSERT_EQ(strikes(model.rowRuns()[0]), "SS-");

    // The second run was struck along with the first, but its own cell at 4 is still open, so its
    // strike stays when cell 0 is taken back.
    gcElement& first = board.at(0, 0);
    first.opened = false;
    model.unstrikeCells({&first});
    EXPECT_EQ(strikes(model.rowRuns()[0]), "-S-");
    EXPECT_FALSE(model.columnRuns()[0][0]->struck);
    EXPECT_TRUE(model.columnRuns()[4][0]->struck);

    // Nothing is struck anew until a cell opens; then the rules run again.
    board.at(9, 0).opened = true;
    // This opening strikes the last run against the edge. The first stays unstruck because its
    // cell is closed again.
    model.updateStrikes(0, 9);
    EXPECT_EQ(strikes(model.rowRuns()[0]), "-SS");
}

TEST(ClueRunStrikes, UndoInAnEmptyLineUnstrikesItsZero) {
    TestBoard board({"xx.", "#.#"});
    gcClueRunModel model;
    model.build(&board.all, 3, 2);
    board.at(2, 0).opened = true;
    model.updateStrikes(0, 2);
    ASSERT_EQ(strikes(model.rowRuns()[0]), "S");
    // The zero run spans the whole line, so taking back a cell in its middle undoes it as surely
    // as the last one opened.
    gcElement& middle = board.at(1, 0);
    middle.opened = false;
    model.unstrikeCells({&middle});
    EXPECT_EQ(strikes(model.rowRuns()[0]), "-");
    EXPECT_EQ(strikes(model.columnRuns()[1]), "-");
}

}  // namespace
