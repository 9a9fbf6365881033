#pragma once
// A grid of cells written as text, one string per row:
//   '#' closed picture cell   'O' opened picture cell
//   '.' closed empty cell     'x' opened empty cell
//   '?' a cell of a type the level format does not name (closed)
#include <memory>
#include <string>
#include <vector>

#include "game/gameplay/element.h"

class TestBoard {
public:
    explicit TestBoard(const std::vector<std::string>& rows) {
        rows_ = int(rows.size());
        columns_ = rows.empty() ? 0 : int(rows.front().size());
        for (int r = 0; r < rows_; ++r) {
            for (int c = 0; c < columns_; ++c) {
                const char mark = rows[size_t(r)][size_t(c)];
                GEElement::Type type = GEElement::CROSS;
                if (mark == '#' || mark == 'O') type = GEElement::SQUARE;
                if (mark == '?') type = GEElement::Type(0);
                owned_.push_back(std::make_unique<gcElement>(type, r, c));
                owned_.back()->opened = mark == 'O' || mark == 'x';
                all.push_back(owned_.back().get());
            }
        }
    }

    // The same row written down a column: a 1 by N grid becomes N by 1.
    static std::vector<std::string> transposed(const std::vector<std::string>& rows) {
        std::vector<std::string> columns(rows.empty() ? 0 : rows.front().size());
        for (const std::string& row : rows)
            for (size_t c = 0; c < row.size(); ++c) columns[c].push_back(row[c]);
        return columns;
    }

    gcElement& at(int column, int row) { return *all[size_t(column + columns_ * row)]; }
    int columns() const { return columns_; }
    int rows() const { return rows_; }

    std::vector<gcElement*> all;  // row-major, as the board's list "all"

private:
    std::vector<std::unique_ptr<gcElement>> owned_;
    int columns_ = 0;
    int rows_ = 0;
};
