// Every shipped lesson can be played to its end: each step's goal lies on
// cells the step leaves free. Lessons block the board and free a few cells
// per step, so a goal on a blocked cell, or a hint with no free picture cell
// to land on, would hold the player on that step for good.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <pugixml.hpp>

#include "tests/game/content/shipped_files.h"

namespace fs = std::filesystem;
using namespace contenttest;

namespace {

using Cell = std::pair<int, int>;  // column, row, as the steps write them

// Splits the text at each bar and reads every piece as "column row": "3 0|4 0" gives {3, 0} and
// {4, 0}. A piece without two numbers is dropped, so an empty text or a missing attribute gives an
// empty list.
std::vector<Cell> cellList(const std::string& text) {
    std::vector<Cell> cells;
    size_t from = 0;
    while (from < text.size()) {
        size_t bar = text.find('|', from);
        // The last piece has no bar after it; the end of the text stands in, and the step past it
        // ends the loop.
        if (bar == std::string::npos) bar = text.size();
        int column = 0, row = 0;
        if (std::sscanf(text.substr(from, bar - from).c_str(), "%d %d", &column, &row) == 2)
            cells.push_back({column, row});
        from = bar + 1;
    }
    return cells;
}

// One lesson's board as its steps leave it.
struct Lesson {
    // The first two sets stay as lessonBoard fills them; blocked and opened carry over from step
    // to step.
    std::set<Cell> picture;
    std::set<Cell> all;
    std::set<Cell> blocked;
    std::set<Cell> opened;

    // Messages apply in document order, so a later one overrides an earlier: blocking all, then
    // "block::3 0::false", leaves only {3, 0} free. Other messages are passed over, and a missing
    // node changes nothing.
    void run(const pugi::xml_node& messages) {
        for (pugi::xml_node message : messages.children("message")) {
            const std::string value = message.attribute("value").value();
            const std::string allCells = "gameplay::process::is_block::";
            const std::string someCells = "gameplay::process::block::";
            if (value.rfind(allCells, 0) == 0) {
                blocked = value.substr(allCells.size()) == "true" ? all : std::set<Cell>();
            } else if (value.rfind(someCells, 0) == 0) {
                const std::string rest = value.substr(someCells.size());
                // The last "::" parts the cells from the flag: "3 0|4 0::false" splits into "3 0|4
                // 0" and "false".
                const size_t split = rest.rfind("::");
                const bool block = rest.substr(split + 2) == "true";
                for (const Cell& cell : cellList(rest.substr(0, split))) {
                    if (block) blocked.insert(cell);
                    else blocked.erase(cell);
                }
            }
        }
    }
    // Follows the set's order, by column and then by row.
    std::vector<Cell> freePictureCellsLeft() const {
        std::vector<Cell> cells;
        for (const Cell& cell : picture)
            if (!opened.count(cell) && !blocked.count(cell)) cells.push_back(cell);
        return cells;
    }
    // Counts blocked cells too, unlike freePictureCellsLeft, so the two agree only when no
    // unopened picture cell is blocked.
    size_t pictureCellsLeft() const { return picture.size() - opened.size(); }
};

// A level that cannot be read gives an empty lesson, which the test catches by its empty picture.
Lesson lessonBoard(const fs::path& level) {
    Lesson lesson;
    pugi::xml_document document;
    if (!document.load_file(level.c_str())) return lesson;
    const pugi::xml_node root = document.document_element();
    int columns = 0, rows = 0;
    std::sscanf(root.child("settings").attribute("grid").value(), "%d %d", &columns, &rows);
    int index = 0;
    for (pugi::xml_node e : root.child("gElements").children("e")) {
        // Elements are listed row by row: in a grid 5 columns wide, index 7 is column 2, row 1.
        const Cell cell{index % columns, index / columns};
        lesson.all.insert(cell);
        if (std::string(e.attribute("type").value()) == "100") lesson.picture.insert(cell);
        ++index;
    }
    // A lesson starts with the whole board blocked.
    lesson.blocked = lesson.all;
    return lesson;
}

TEST(ContentTutorial, EveryStepsGoalLiesOnCellsItLeavesFree) {
    int lessons = 0;
    for (const fs::directory_entry& pack : fs::directory_iterator(resourcesFolder())) {
        const fs::path steps = pack.path() / "tutorial";
        if (!fs::is_directory(steps)) continue;
        for (const fs::directory_entry& folder : fs::directory_iterator(steps)) {
            const fs::path level = pack.path() / (folder.path().filename().string() + ".xml");
            SCOPED_TRACE(level.string());
            Lesson lesson = lessonBoard(level);
            // With an empty picture the closing comparison would hold without any step opening a
            // cell.
            ASSERT_FALSE(lesson.picture.empty());
            // A directory is iterated in no fixed order; the set sorts the steps by path, which
            // matters because each one builds on the board the last one left.
            std::set<fs::path> files;
            for (const fs::directory_entry& step : fs::directory_iterator(folder.path())) files.insert(step.path());
            for (const fs::path& file : files) {
                SCOPED_TRACE(file.filename().string());
                pugi::xml_document document;
                ASSERT_TRUE(document.load_file(file.c_str()));
                const pugi::xml_node window = document.child("window");
                // Start messages must run before the goal is checked, end messages after it, since
                // those shape the next step's board.
                lesson.run(window.child("messages_start"));
                const pugi::xml_node finish = window.child("finish");
                for (const Cell& cell : cellList(finish.child("elements").attribute("value").value())) {
                    EXPECT_TRUE(lesson.picture.count(cell)) << cell.first << " " << cell.second << " is no picture cell";
                    EXPECT_FALSE(lesson.blocked.count(cell)) << cell.first << " " << cell.second << " is blocked";
                    lesson.opened.insert(cell);
                }
                const std::string action = finish.child("action").attribute("value").value();
                if (action == "use_hint") {
                    const std::vector<Cell> free = lesson.freePictureCellsLeft();
                    ASSERT_FALSE(free.empty()) << "the hint has no free picture cell to open";
                    // The first free cell counts as the one the hint opens, so later steps see one
                    // cell fewer.
                    lesson.opened.insert(free.front());
                } else if (action == "level_did_complete") {
                    // With 3 picture cells unopened and 1 of them blocked, this compares 2 with 3
                    // and fails.
                    EXPECT_EQ(lesson.freePictureCellsLeft().size(), lesson.pictureCellsLeft())
                        << "a picture cell left to open is blocked";
                    lesson.opened = lesson.picture;
                }
                lesson.run(window.child("messages_end"));
            }
            EXPECT_EQ(lesson.opened, lesson.picture) << "the lesson's steps do not reach its end";
            ++lessons;
        }
    }
    // Without this the test would pass when no lesson folder is found.
    EXPECT_GT(lessons, 0);
}

}  // namespace
