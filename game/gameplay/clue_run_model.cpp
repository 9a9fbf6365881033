/*
 * Turns a grid of cells into the runs of its rows and columns, and strikes those runs as cells
 * open. After build(), an opened cell leads to updateStrikes(), which repeats strikeLine() on its
 * row and column until no run is newly struck by the per-run rules; cells taken back lead to
 * unstrikeCells(). Helpers that take an axis serve both directions. The model owns the runs but
 * only borrows the cell list, which has to stay alive until the next build() or clear().
 */
#include "game/gameplay/clue_run_model.h"

#include <algorithm>

#include "engine/scene/events/event_dispatcher.h"
#include "game/gameplay/element.h"
#include "game/gameplay/open_command.h"

namespace {

bool isPicture(const gcElement* cell) {
    return cell != nullptr && cell->type == GEElement::SQUARE;
}

}  // namespace

gcClueRunModel::gcClueRunModel(ZOR::ZC_EVENT_DISPATCHER* hub) : hub_(hub) {
    // Both outcomes run the same rules, because an opened cell without a picture also shortens the
    // stretches that longestOpenStretch() measures.
    listen<void(gcElement*)>(ZOR::EV_CELL_OPENED_CORRECT, Closure<void(gcElement*)>::bind<&gcClueRunModel::onCellOpened>(this));
    listen<void(gcElement*)>(ZOR::EV_CELL_OPENED_WRONG, Closure<void(gcElement*)>::bind<&gcClueRunModel::onCellOpened>(this));
    listen<void(gcCellList)>(ZOR::EV_CELLS_TAKEN_BACK, Closure<void(gcCellList)>::bind<&gcClueRunModel::onCellsTakenBack>(this));
    if (hub_ != nullptr) hub_->addListener(this);
}

gcClueRunModel::~gcClueRunModel() {
    // Leaves the hub before the runs are deleted, so no event can reach a half-destroyed model.
    if (hub_ != nullptr) hub_->removeListener(this);
    clear();
}

void gcClueRunModel::onCellOpened(gcElement* cell) {
    if (cell != nullptr) updateStrikes(cell->row, cell->column);
}

void gcClueRunModel::onCellsTakenBack(const std::vector<gcElement*>* cells) {
    if (cells != nullptr) unstrikeCells(*cells);
}

void gcClueRunModel::build(const std::vector<gcElement*>* cells, int columns, int rows) {
    clear();
    // Set after clear(), which would null it again.
    cells_ = cells;
    // A grid without cells has no lines to give clues for.
    if (columns <= 0 || rows <= 0) return;
    columnCount_ = columns;
    rowCount_ = rows;
    buildLines(ALONG_ROW);
    buildLines(ALONG_COLUMN);
}

void gcClueRunModel::clear() {
    // Rows and columns hold separate run objects, so nothing is deleted twice. Run pointers handed
    // out earlier are dangling after this.
    for (std::vector<Runs>* side : {&rows_, &columns_}) {
        for (Runs& runs : *side)
            for (gcClueRun* run : runs) delete run;
        side->clear();
    }
    columnCount_ = 0;
    rowCount_ = 0;
    cells_ = nullptr;
}

const gcElement* gcClueRunModel::cellAt(int column, int row) const {
    if (cells_ == nullptr || column < 0 || column >= columnCount_ || row < 0 || row >= rowCount_) return nullptr;
    // Column 2 of row 3 in a grid 5 wide is entry 2 + 5 * 3 = 17. A list shorter than the grid
    // gives null for the entries it lacks.
    const size_t index = size_t(column) + size_t(columnCount_) * size_t(row);
    return index < cells_->size() ? (*cells_)[index] : nullptr;
}

const gcElement* gcClueRunModel::cellOnLine(Axis axis, int line, int position) const {
    return axis == ALONG_ROW ? cellAt(position, line) : cellAt(line, position);
}

int gcClueRunModel::lineLength(Axis axis) const {
    return axis == ALONG_ROW ? columnCount_ : rowCount_;
}

int gcClueRunModel::firstPosition(Axis axis, const gcClueRun& run) {
    return axis == ALONG_ROW ? run.startColumn : run.startRow;
}

int gcClueRunModel::lastPosition(Axis axis, const gcClueRun& run) {
    return axis == ALONG_ROW ? run.endColumn : run.endRow;
}

void gcClueRunModel::buildLines(Axis axis) {
    const int lineCount = axis == ALONG_ROW ? rowCount_ : columnCount_;
    const int length = lineLength(axis);
    std::vector<Runs>& side = lines(axis);
    // Counts on clear() having emptied this side; resize() would keep old runs and the loop would
    // add to them.
    side.resize(size_t(lineCount));
    for (int line = 0; line < lineCount; ++line) {
        Runs& runs = side[size_t(line)];
        for (int position = 0; position < length; ++position) {
            if (!isPicture(cellOnLine(axis, line, position))) continue;
            // A picture cell right after another extends the run that one began or extended, so
            // runs.back() exists here. Pictures at positions 0, 1 and 3 give a run of length 2
            // from 0 to 1 and one of length 1 at 3.
            if (position > 0 && isPicture(cellOnLine(axis, line, position - 1))) {
                gcClueRun& current = *runs.back();
                ++current.length;
                ++(axis == ALONG_ROW ? current.endColumn : current.endRow);
            } else {
                runs.push_back(axis == ALONG_ROW ? new gcClueRun(position, line, 1) : new gcClueRun(line, position, 1));
            }
        }
        if (runs.empty()) {
            // An empty line shows a single "0" spanning the whole line.
            gcClueRun* zero = axis == ALONG_ROW ? new gcClueRun(0, line, 0) : new gcClueRun(line, 0, 0);
            (axis == ALONG_ROW ? zero->endColumn : zero->endRow) = length - 1;
            // Its length is 0 but in a line of five its ends are 0 and 4, so the span test covers
            // the whole line and containsCell() finds it for each cell there.
            runs.push_back(zero);
        }
    }
}

bool gcClueRunModel::isSpanResolved(Axis axis, int line, int first, int last) const {
    bool holdsPicture = false;
    bool allOpened = true;
    for (int position = first; position <= last; ++position) {
        const gcElement* cell = cellOnLine(axis, line, position);
        // Missing cells are skipped, so a span without any cells counts as resolved.
        if (cell == nullptr) continue;
        if (isPicture(cell)) {
            if (!cell->opened) return false;
            holdsPicture = true;
        } else if (!cell->opened) {
            allOpened = false;
        }
    }
    return holdsPicture || allOpened;
}

bool gcClueRunModel::isRowSpanResolved(int row, int firstColumn, int lastColumn) const {
    return isSpanResolved(ALONG_ROW, row, firstColumn, lastColumn);
}

bool gcClueRunModel::isColumnSpanResolved(int column, int firstRow, int lastRow) const {
    return isSpanResolved(ALONG_COLUMN, column, firstRow, lastRow);
}

unsigned gcClueRunModel::longestOpenStretch(const std::vector<const gcElement*>& span) {
    // Signed on purpose: the count drops to -1 past an opened picture cell,
    // so that the unopened cell after it is taken as the gap.
    int count = 0;
    int best = 0;
    // Three unopened cells, an opened picture cell, then two unopened ones: the count reaches 3,
    // the picture cell records 2 and sets -1, and the last two bring it to 1. The answer is 2.
    for (const gcElement* cell : span) {
        if (cell == nullptr) continue;
        if (!cell->opened) {
            ++count;
        } else if (isPicture(cell)) {
            // The unopened cell just before the picture cell is given up as the gap. When there
            // was none, -1 loses to best.
            best = std::max(best, count - 1);
            count = -1;
        } else {
            best = std::max(best, count);
            count = 0;
        }
    }
    return unsigned(std::max({best, count, 0}));
}

std::vector<const gcElement*> gcClueRunModel::spanCells(Axis axis, int line, int first, int last) const {
    std::vector<const gcElement*> span;
    for (int position = first; position <= last; ++position) {
        if (const gcElement* cell = cellOnLine(axis, line, position)) span.push_back(cell);
    }
    return span;
}

// One full side is enough. For a run of 2 at positions 3 to 4 in a line of ten, the sides are 6 to
// 9 and 0 to 1. If position 1 is opened without a picture, the left side has at most one cell
// left, fewer than 2, and the run is fixed.
bool gcClueRunModel::isRunFixed(Axis axis, const gcClueRun& run) const {
    const int line = axis == ALONG_ROW ? run.startRow : run.startColumn;
    const int first = firstPosition(axis, run);
    const int last = lastPosition(axis, run);
    const int length = run.length;
    const unsigned needed = unsigned(std::max(length, 0));
    // One cell of gap on each side of the run.
    const int afterFirst = first + length + 1;
    const int afterLast = lineLength(axis) - 1;
    if (afterFirst > afterLast || longestOpenStretch(spanCells(axis, line, afterFirst, afterLast)) < needed) return true;
    const int beforeLast = last - length - 1;
    return beforeLast < 0 || longestOpenStretch(spanCells(axis, line, 0, beforeLast)) < needed;
}

bool gcClueRunModel::isRowRunFixed(const gcClueRun& run) const {
    return isRunFixed(ALONG_ROW, run);
}

bool gcClueRunModel::isColumnRunFixed(const gcClueRun& run) const {
    return isRunFixed(ALONG_COLUMN, run);
}

// Lengths 5, 5, 6 give the 6, because a longer run clears the shared mark; 3, 5, 5 give null.
gcClueRun* gcClueRunModel::uniqueLongestRun(const Runs& runs) {
    if (runs.empty()) return nullptr;
    gcClueRun* longest = runs.front();
    bool shared = false;
    for (size_t i = 1; i < runs.size(); ++i) {
        if (runs[i]->length > longest->length) {
            longest = runs[i];
            shared = false;
        } else if (runs[i]->length == longest->length) {
            shared = true;
        }
    }
    return shared ? nullptr : longest;
}

gcClueRun* gcClueRunModel::uniqueLongestRowRun(int row) const {
    return row >= 0 && row < int(rows_.size()) ? uniqueLongestRun(rows_[size_t(row)]) : nullptr;
}

gcClueRun* gcClueRunModel::uniqueLongestColumnRun(int column) const {
    return column >= 0 && column < int(columns_.size()) ? uniqueLongestRun(columns_[size_t(column)]) : nullptr;
}

bool gcClueRunModel::strikeLine(Axis axis, int line) {
    if (line < 0 || line >= int(lines(axis).size())) return false;
    const Runs& runs = lines(axis)[size_t(line)];
    // Answers false although it strikes: this branch would be taken again on the next pass, and
    // true would keep updateStrikes() looping forever. Runs already struck ignore the call, so
    // their animation does not restart.
    if (isSpanResolved(axis, line, 0, lineLength(axis) - 1)) {
        for (gcClueRun* run : runs) run->strike();
        return false;
    }
    const gcClueRun* unique = uniqueLongestRun(runs);
    bool struckOne = false;
    for (size_t i = 0; i < runs.size(); ++i) {
        gcClueRun* run = runs[i];
        // Skipping struck runs means that true is answered only for a new strike, which is what
        // ends the loop in updateStrikes().
        if (run->struck || !isSpanResolved(axis, line, firstPosition(axis, *run), lastPosition(axis, *run))) continue;
        const gcClueRun* before = i > 0 ? runs[i - 1] : nullptr;
        const gcClueRun* after = i + 1 < runs.size() ? runs[i + 1] : nullptr;
        const bool fixed = isRunFixed(axis, *run);
        // A resolved run is struck when its number can be told from the others: it is the only
        // longest one, it has a struck neighbour, or it is fixed and either outermost in the line
        // or longer than a neighbour.
        const bool strikes = run == unique || (before == nullptr && fixed) || (after == nullptr && fixed) ||
                             (before != nullptr && before->struck) || (after != nullptr && after->struck) ||
                             (before != nullptr && before->length < run->length && fixed) ||
                             (after != nullptr && after->length < run->length && fixed);
        if (strikes) {
            run->strike();
            struckOne = true;
        }
    }
    return struckOne;
}

// Passes repeat because a strike can settle a run already passed over. Take a line of ten with
// runs 1, 3, 1 at positions 2, 4 to 6 and 8, where only the first two are opened. Pass one leaves
// the first 1, which is not fixed, and strikes the 3 as the only longest; pass two strikes the 1
// beside it; pass three finds nothing.
void gcClueRunModel::updateStrikes(int row, int column) {
    bool again = true;
    while (again) {
        again = strikeLine(ALONG_ROW, row);
        // The call stands before the "or", so the column is examined even when the row has just
        // struck a run.
        again = strikeLine(ALONG_COLUMN, column) || again;
    }
}

void gcClueRunModel::unstrikeLine(Axis axis, int line, const gcElement& cell) {
    if (line < 0 || line >= int(lines(axis).size())) return;
    for (gcClueRun* run : lines(axis)[size_t(line)]) {
        if (run->struck && run->containsCell(cell)) run->unstrike();
    }
}

void gcClueRunModel::unstrikeCells(const std::vector<gcElement*>& cells) {
    // Only the runs of a cell's own row and column can contain it.
    for (const gcElement* cell : cells) {
        if (cell == nullptr) continue;
        unstrikeLine(ALONG_ROW, cell->row, *cell);
        unstrikeLine(ALONG_COLUMN, cell->column, *cell);
    }
}
