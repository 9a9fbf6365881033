#pragma once
// The clue numbers of every row and column, computed from the level's cells,
// and the rules that strike a number out once the player can tell that its
// run is complete. Strikes are taken back when opened cells are taken back.
#include <vector>

#include "engine/scene/events/listener.h"
#include "game/gameplay/clue_run.h"

class gcElement;

namespace ZOR {
class ZC_EVENT_DISPATCHER;
}

class gcClueRunModel : public ZOR::gListener {
public:
    using Runs = std::vector<gcClueRun*>;

    // Hears the cells opening and being taken back through `hub`; without a
    // hub the owner calls the strike rules itself.
    explicit gcClueRunModel(ZOR::ZC_EVENT_DISPATCHER* hub = nullptr);
    ~gcClueRunModel();
    gcClueRunModel(const gcClueRunModel&) = delete;
    gcClueRunModel& operator=(const gcClueRunModel&) = delete;

    // Replaces every run with those of the given cells (row-major, the cell of
    // column c and row r at entry c + columns * r). The list stays borrowed:
    // the strike rules read the cells' opened flags through it.
    void build(const std::vector<gcElement*>* cells, int columns, int rows);
    void clear();

    // The strike rules for one row and one column, after one of their cells opened.
    void updateStrikes(int row, int column);
    // Takes back the strikes of every run that holds one of the cells.
    void unstrikeCells(const std::vector<gcElement*>& cells);

    // True when the span holds a picture cell and all its picture cells are
    // opened, or, without picture cells, when all its cells are opened.
    bool isRowSpanResolved(int row, int firstColumn, int lastColumn) const;
    bool isColumnSpanResolved(int column, int firstRow, int lastRow) const;
    // The longest stretch of unopened cells that could still hold another
    // run: a cell next to an opened picture cell is kept back as its gap.
    static unsigned longestOpenStretch(const std::vector<const gcElement*>& span);
    // True when one side of the run (past a one-cell gap) has no room left
    // for another run as long as this one.
    bool isRowRunFixed(const gcClueRun& run) const;
    bool isColumnRunFixed(const gcClueRun& run) const;
    // The line's one run of greatest length, or null when that length is shared.
    gcClueRun* uniqueLongestRowRun(int row) const;
    gcClueRun* uniqueLongestColumnRun(int column) const;

    const std::vector<Runs>& rowRuns() const { return rows_; }
    const std::vector<Runs>& columnRuns() const { return columns_; }
    int columnCount() const { return columnCount_; }
    int rowCount() const { return rowCount_; }
    // The cell at (column, row), or null when the list has none there.
    const gcElement* cellAt(int column, int row) const;

private:
    // Rows and columns follow one set of rules; a line is one row or one
    // column, and a position is the index of a cell along it.
    enum Axis { ALONG_ROW, ALONG_COLUMN };

    const gcElement* cellOnLine(Axis axis, int line, int position) const;
    int lineLength(Axis axis) const;
    std::vector<Runs>& lines(Axis axis) { return axis == ALONG_ROW ? rows_ : columns_; }
    const std::vector<Runs>& lines(Axis axis) const { return axis == ALONG_ROW ? rows_ : columns_; }
    static int firstPosition(Axis axis, const gcClueRun& run);
    static int lastPosition(Axis axis, const gcClueRun& run);

    void buildLines(Axis axis);
    bool isSpanResolved(Axis axis, int line, int first, int last) const;
    std::vector<const gcElement*> spanCells(Axis axis, int line, int first, int last) const;
    bool isRunFixed(Axis axis, const gcClueRun& run) const;
    static gcClueRun* uniqueLongestRun(const Runs& runs);
    // One pass of the rules over a line; answers whether a run was struck by
    // the per-run rules, which calls for another pass.
    bool strikeLine(Axis axis, int line);
    void unstrikeLine(Axis axis, int line, const gcElement& cell);

    void onCellOpened(gcElement* cell);
    void onCellsTakenBack(const std::vector<gcElement*>* cells);

    ZOR::ZC_EVENT_DISPATCHER* hub_;
    std::vector<Runs> rows_;
    std::vector<Runs> columns_;
    int columnCount_ = 0;
    int rowCount_ = 0;
    const std::vector<gcElement*>* cells_ = nullptr;
};
