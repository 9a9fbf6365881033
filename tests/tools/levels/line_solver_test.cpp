/*
 * Tests the line solver on three scales: one line against its clue, a whole board against its row
 * and column clues, and level XML read and checked as a file's text would be. Lines are written as
 * strings with # for filled, . for empty and ? for undecided, which lineOf and textOf turn into
 * cells and back. The level checks build their XML through one helper, so most cases state just
 * their settings and cells.
 */
#include "tools/levels/line_solver.h"

#include <string>

#include <gtest/gtest.h>

#include "tools/levels/level_file.h"

namespace {

using levels::Cell;
using levels::Clue;
using levels::Line;

// Relies on each Cell value being the character that stands for it, so a plain cast converts both
// here and in textOf.
Line lineOf(const std::string& text) {
    Line line;
    for (char c : text) line.push_back(static_cast<Cell>(c));
    return line;
}

std::string textOf(const Line& line) {
    std::string text;
    for (Cell c : line) text += static_cast<char>(c);
    return text;
}

struct LineCase {
    Clue clue;
    std::string before;
    std::string after;  // "" when the line cannot be placed
};

TEST(LineSolver, DecidesWhatEveryPlacementAgreesOn) {
    const LineCase cases[] = {
        {{}, "?????", "....."},
        {{5}, "?????", "#####"},
        {{3}, "?????", "??#??"},
        {{2, 2}, "?????", "##.##"},
        {{1, 1}, "?????", "?????"},
        {{1}, "?#???", ".#..."},
        {{2}, "????.", "????."},
        {{3}, "?.???", "..###"},
        {{1, 3}, "??????", "???##?"},
        {{2}, "#?#??", ""},
        {{1}, "##???", ""},
        {{4}, "??.??", ""},
        {{1, 1}, "#.#.#", ""},
    };
    for (const LineCase& c : cases) {
        Line line = lineOf(c.before);
        bool placed = levels::solveLine(c.clue, line);
        if (c.after.empty()) {
            EXPECT_FALSE(placed) << c.before;
        } else {
            EXPECT_TRUE(placed) << c.before;
            EXPECT_EQ(textOf(line), c.after) << c.before;
        }
    }
}

TEST(LineSolver, StallsOnTwoSolutionsAndReportsTheUndecidedLines) {
    // The two diagonals of a 2 by 2 board share their clues.
    levels::Solution s = levels::solve({{1}, {1}}, {{1}, {1}});
    EXPECT_EQ(s.outcome, levels::Outcome::Stalled);
    // The comparison fixes the order too, rows before columns.
    EXPECT_EQ(s.faults, (std::vector<std::string>{"row 0", "row 1", "column 0", "column 1"}));
}

TEST(LineSolver, FindsContradictoryClues) {
    // Two rows of 2 need four filled cells, while two columns of 1 allow only two.
    levels::Solution s = levels::solve({{2}, {2}}, {{1}, {1}});
    EXPECT_EQ(s.outcome, levels::Outcome::Contradiction);
}

TEST(LineSolver, SolvesAPictureThatLineLogicReaches) {
    std::vector<bool> picture = {true, true, true, false, true, false, false, true, false};
    std::vector<Clue> rows, columns;
    levels::cluesOf(picture, 3, 3, rows, columns);
    EXPECT_EQ(rows, (std::vector<Clue>{{3}, {1}, {1}}));
    levels::Solution s = levels::solve(rows, columns);
    // Leaves the test unless the board is solved, because the loop below indexes s.cells by the
    // picture's row-by-row positions.
    ASSERT_EQ(s.outcome, levels::Outcome::Solved);
    for (size_t i = 0; i < picture.size(); ++i) EXPECT_EQ(s.cells[i] == Cell::Filled, picture[i]);
}

std::string level(const std::string& settings, const std::string& cells) {
    return "<level><settings " + settings +
           "><block/><selection_yes/><selection_no/></settings><gElements>" + cells + "</gElements></level>";
}

const std::string kSettings =
    "elSize=\"30 30\" grid=\"2 1\" block=\"5 5\" shiftBlock=\"-2 -2\" position=\"512 384\" bonuses=\"0\"";

TEST(LevelCheck, NamesTheFaultOfADamagedFile) {
    struct Case {
        std::string text;
        std::string fault;
    };
    const Case cases[] = {
        {"", "not XML"},
        {"<level><gElements/></level>", "no settings"},
        {"<level><settings/></level>", "no gElements"},
        {level("grid=\"2 1\"", "<e type=\"100\"/><e type=\"101\"/>"), "settings: elSize is not two numbers"},
        {level(kSettings, "<e type=\"100\"/>"), "gElements holds 1 cells, the grid 2"},
        {level(kSettings, "<e type=\"101\"/><e type=\"101\"/>"), "no picture cell"},
        {level(kSettings, "<e type=\"100\"/><e/>"), "cell 1 has type 0"},
        {level("elSize=\"30 30\" grid=\"0 1\" block=\"5 5\" shiftBlock=\"-2 -2\" position=\"1 1\" bonuses=\"0\"", ""),
         "settings: grid below 1"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> faults = levels::checkLevel(levels::readLevel(c.text));
        // front() on an empty vector is undefined, so a case without faults must end the test
        // here.
        ASSERT_FALSE(faults.empty()) << c.text;
        EXPECT_EQ(faults.front(), c.fault) << c.text;
    }
    // The same helper and settings with sound cells give no fault, so the faults above come from
    // the damage and not from the template.
    EXPECT_TRUE(levels::checkLevel(levels::readLevel(level(kSettings, "<e type=\"100\"/><e type=\"101\"/>"))).empty());
}

TEST(LevelCheck, ALevelThatNeedsAGuessFails) {
    const std::string settings =
        "elSize=\"30 30\" grid=\"2 2\" block=\"5 5\" shiftBlock=\"-2 -2\" position=\"512 384\" bonuses=\"0\"";
    std::vector<std::string> faults = levels::checkLevel(
        levels::readLevel(level(settings, "<e type=\"100\"/><e type=\"101\"/><e type=\"101\"/><e type=\"100\"/>")));
    ASSERT_EQ(faults.size(), 1u);
    // The stalled lines are joined into one fault, which is why exactly one is expected.
    EXPECT_EQ(faults[0], "line logic stalls; undecided: row 0, row 1, column 0, column 1");
}

}  // namespace
