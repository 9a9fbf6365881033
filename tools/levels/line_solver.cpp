#include "tools/levels/line_solver.h"

#include <cstddef>

namespace levels {

Clue clueOf(const Line& line) {
    Clue clue;
    int run = 0;
    for (Cell cell : line) {
        if (cell == Cell::Filled) {
            ++run;
        } else if (run > 0) {
            clue.push_back(run);
            run = 0;
        }
    }
    if (run > 0) clue.push_back(run);
    return clue;
}

namespace {

// Placements are walked as states (cell i, next run j). From a state the line
// either leaves cell i empty or starts run j there, followed by one empty cell
// unless the run ends the line. `fits` answers whether the rest of the line can
// be completed from a state; `reached` whether a state lies on a placement that
// began at (0, 0). A cell can be filled (or empty) exactly when some step from
// a reached state into a state that fits makes it so.
struct LinePlacer {
    const Clue& clue;
    const Line& line;
    int n;
    int k;
    std::vector<signed char> fitMemo;  // -1 unknown, 0 no, 1 yes

    LinePlacer(const Clue& c, const Line& l)
        : clue(c), line(l), n(static_cast<int>(l.size())), k(static_cast<int>(c.size())),
          fitMemo(static_cast<size_t>((n + 1) * (k + 1)), -1) {}

    bool canBeEmpty(int i) const { return line[i] != Cell::Filled; }

    // Run j may start at cell i: it stays inside the line, covers no known
    // empty cell and is not followed by a known picture cell.
    bool runFits(int i, int j) const {
        int end = i + clue[j];
        if (end > n) return false;
        for (int c = i; c < end; ++c)
            if (line[c] == Cell::Empty) return false;
        return end == n || line[end] != Cell::Filled;
    }

    int afterRun(int i, int j) const {
        int next = i + clue[j] + 1;
        return next > n ? n : next;
    }

    bool fits(int i, int j) {
        if (i >= n) return j == k;
        signed char& memo = fitMemo[static_cast<size_t>(i * (k + 1) + j)];
        if (memo >= 0) return memo == 1;
        bool ok = (canBeEmpty(i) && fits(i + 1, j)) || (j < k && runFits(i, j) && fits(afterRun(i, j), j + 1));
        memo = ok ? 1 : 0;
        return ok;
    }
};

}  // namespace

bool solveLine(const Clue& clue, Line& line) {
    LinePlacer placer(clue, line);
    const int n = placer.n;
    const int k = placer.k;
    if (!placer.fits(0, 0)) return false;

    std::vector<char> reached(static_cast<size_t>((n + 1) * (k + 1)), 0);
    std::vector<char> mayFill(static_cast<size_t>(n), 0);
    std::vector<char> mayEmpty(static_cast<size_t>(n), 0);
    auto at = [k](int i, int j) { return static_cast<size_t>(i * (k + 1) + j); };
    reached[at(0, 0)] = 1;
    // States only move to larger i, so one pass in order of i sees every
    // state after all of its predecessors.
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j <= k; ++j) {
            if (!reached[at(i, j)]) continue;
            if (placer.canBeEmpty(i) && placer.fits(i + 1, j)) {
                mayEmpty[i] = 1;
                reached[at(i + 1, j)] = 1;
            }
            if (j < k && placer.runFits(i, j)) {
                int next = placer.afterRun(i, j);
                if (placer.fits(next, j + 1)) {
                    for (int c = i; c < i + clue[j]; ++c) mayFill[c] = 1;
                    if (i + clue[j] < n) mayEmpty[i + clue[j]] = 1;
                    reached[at(next, j + 1)] = 1;
                }
            }
        }
    }
    for (int i = 0; i < n; ++i) {
        if (line[i] != Cell::Unknown) continue;
        if (mayFill[i] && !mayEmpty[i]) line[i] = Cell::Filled;
        if (mayEmpty[i] && !mayFill[i]) line[i] = Cell::Empty;
    }
    return true;
}

Solution solve(const std::vector<Clue>& rowClues, const std::vector<Clue>& columnClues) {
    Solution s;
    s.rows = static_cast<int>(rowClues.size());
    s.columns = static_cast<int>(columnClues.size());
    s.cells.assign(static_cast<size_t>(s.rows * s.columns), Cell::Unknown);
    auto cell = [&s](int row, int column) -> Cell& { return s.cells[static_cast<size_t>(row * s.columns + column)]; };

    bool changed = true;
    while (changed) {
        changed = false;
        for (int pass = 0; pass < 2; ++pass) {
            const bool rows = pass == 0;
            const int lines = rows ? s.rows : s.columns;
            const int length = rows ? s.columns : s.rows;
            for (int l = 0; l < lines; ++l) {
                Line line(static_cast<size_t>(length));
                for (int c = 0; c < length; ++c) line[c] = rows ? cell(l, c) : cell(c, l);
                Line before = line;
                if (!solveLine(rows ? rowClues[l] : columnClues[l], line)) {
                    s.outcome = Outcome::Contradiction;
                    s.faults.push_back((rows ? "row " : "column ") + std::to_string(l));
                    return s;
                }
                if (line == before) continue;
                changed = true;
                for (int c = 0; c < length; ++c) (rows ? cell(l, c) : cell(c, l)) = line[c];
            }
        }
    }

    for (int r = 0; r < s.rows; ++r)
        for (int c = 0; c < s.columns; ++c)
            if (cell(r, c) == Cell::Unknown) {
                s.faults.push_back("row " + std::to_string(r));
                break;
            }
    for (int c = 0; c < s.columns; ++c)
        for (int r = 0; r < s.rows; ++r)
            if (cell(r, c) == Cell::Unknown) {
                s.faults.push_back("column " + std::to_string(c));
                break;
            }
    s.outcome = s.faults.empty() ? Outcome::Solved : Outcome::Stalled;
    return s;
}

void cluesOf(const std::vector<bool>& picture, int columns, int rows, std::vector<Clue>& rowClues,
             std::vector<Clue>& columnClues) {
    rowClues.assign(static_cast<size_t>(rows), {});
    columnClues.assign(static_cast<size_t>(columns), {});
    auto at = [&](int r, int c) { return picture[static_cast<size_t>(r * columns + c)] ? Cell::Filled : Cell::Empty; };
    for (int r = 0; r < rows; ++r) {
        Line line;
        for (int c = 0; c < columns; ++c) line.push_back(at(r, c));
        rowClues[r] = clueOf(line);
    }
    for (int c = 0; c < columns; ++c) {
        Line line;
        for (int r = 0; r < rows; ++r) line.push_back(at(r, c));
        columnClues[c] = clueOf(line);
    }
}

}  // namespace levels
