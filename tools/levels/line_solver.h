#pragma once
// A nonogram solver that uses line logic alone: each row and column is solved
// on its own from its clues and what is already known, over and over, until
// nothing changes. A level that this solves to the end has one solution that
// a player can reach without guessing; one where it stalls needs a guess (or
// has several solutions), and one where a line cannot be placed has none.
#include <string>
#include <vector>

namespace levels {

enum class Cell : char { Unknown = '?', Filled = '#', Empty = '.' };

using Clue = std::vector<int>;  // run lengths in order; empty for a blank line
using Line = std::vector<Cell>;

// The clue of a line of known cells.
Clue clueOf(const Line& line);

// Decides what it can of `line` (cells already known stay as they are).
// Answers false when no placement of the clue fits what is known.
bool solveLine(const Clue& clue, Line& line);

enum class Outcome { Solved, Stalled, Contradiction };

struct Solution {
    Outcome outcome = Outcome::Stalled;
    int columns = 0;
    int rows = 0;
    std::vector<Cell> cells;          // row-major
    std::vector<std::string> faults;  // the undecided or impossible lines, "row 3", "column 7"
};

Solution solve(const std::vector<Clue>& rowClues, const std::vector<Clue>& columnClues);

// The clues of a picture given row-major, true for a picture cell.
void cluesOf(const std::vector<bool>& picture, int columns, int rows, std::vector<Clue>& rowClues,
             std::vector<Clue>& columnClues);

}  // namespace levels
