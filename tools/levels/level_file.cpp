/*
 * Turns a level's XML text into a grid of cell types, then tests whether its picture can be solved
 * by line logic. The parsing half records problems as text in the level instead of failing, and
 * the checking half goes on only when that list is empty. Clues are worked out from the picture
 * and handed to the line solver, whose outcome becomes the final fault, if there is one.
 */
#include "tools/levels/level_file.h"

#include <cstdio>
#include <cstdlib>

#include <pugixml.hpp>

#include "tools/levels/line_solver.h"

namespace levels {

namespace {

constexpr int kPictureCell = 100;
constexpr int kEmptyCell = 101;

// Two whole numbers separated by blanks, as the game reads a pair.
bool readPair(const char* text, long& a, long& b) {
    // For "15 10" the first strtol stops at the blank and the second skips it and reads 10. A call
    // that consumes no digits leaves end at its start, which is how "15" or "15,10" is refused.
    // Text after the second number is ignored.
    char* end = nullptr;
    a = std::strtol(text, &end, 10);
    if (end == text) return false;
    const char* second = end;
    b = std::strtol(second, &end, 10);
    return end != second;
}

}  // namespace

LevelFile readLevel(const std::string& text) {
    LevelFile level;
    pugi::xml_document doc;
    if (!doc.load_buffer(text.data(), text.size())) {
        level.faults.push_back("not XML");
        return level;
    }
    pugi::xml_node root = doc.first_child();
    while (root && root.type() != pugi::node_element) root = root.next_sibling();
    // A null pugixml node answers child() with another null node, so a document without a root
    // element simply reports both sections as absent.
    pugi::xml_node settings = root.child("settings");
    pugi::xml_node elements = root.child("gElements");
    if (!settings) level.faults.push_back("no settings");
    if (!elements) level.faults.push_back("no gElements");
    if (!settings || !elements) return level;

    for (const char* key : {"elSize", "grid", "block", "shiftBlock", "position"}) {
        long a = 0, b = 0;
        if (!readPair(settings.attribute(key).value(), a, b)) {
            level.faults.push_back(std::string("settings: ") + key + " is not two numbers");
            continue;
        }
        // shiftBlock and position may be zero or negative.
        bool positive = std::string(key) == "elSize" || std::string(key) == "grid" || std::string(key) == "block";
        if (positive && (a < 1 || b < 1)) level.faults.push_back(std::string("settings: ") + key + " below 1");
        if (std::string(key) == "grid") {
            level.columns = static_cast<int>(a);
            level.rows = static_cast<int>(b);
        }
    }
    if (!settings.attribute("bonuses")) level.faults.push_back("settings: no bonuses");
    for (const char* sprite : {"block", "selection_yes", "selection_no"})
        if (!settings.child(sprite)) level.faults.push_back(std::string("settings: no ") + sprite);

    for (pugi::xml_node cell = elements.first_child(); cell; cell = cell.next_sibling()) {
        if (cell.type() != pugi::node_element) continue;
        // A cell without a numeric type is kept as 0, which checkLevel later rejects, so the cell
        // count and the indexes stay true.
        level.types.push_back(cell.attribute("type").as_int(0));
    }
    // Widened before multiplying: a 70000 by 70000 grid would overflow a 32-bit int.
    long long expected = static_cast<long long>(level.columns) * level.rows;
    if (level.columns >= 1 && level.rows >= 1 && static_cast<long long>(level.types.size()) != expected)
        level.faults.push_back("gElements holds " + std::to_string(level.types.size()) + " cells, the grid " +
                               std::to_string(expected));
    return level;
}

std::vector<std::string> checkLevel(const LevelFile& level) {
    std::vector<std::string> faults = level.faults;
    if (!faults.empty()) return faults;

    std::vector<bool> picture;
    for (size_t i = 0; i < level.types.size(); ++i) {
        int type = level.types[i];
        if (type != kPictureCell && type != kEmptyCell)
            faults.push_back("cell " + std::to_string(i) + " has type " + std::to_string(type));
        picture.push_back(type == kPictureCell);
    }
    bool anyPicture = false;
    for (bool p : picture) anyPicture = anyPicture || p;
    if (!anyPicture) faults.push_back("no picture cell");
    if (!faults.empty()) return faults;

    std::vector<Clue> rowClues, columnClues;
    cluesOf(picture, level.columns, level.rows, rowClues, columnClues);
    // The picture satisfies its own clues, so a full solution by sound deduction can only be that
    // picture and needs no comparison.
    Solution s = solve(rowClues, columnClues);
    if (s.outcome == Outcome::Contradiction) {
        faults.push_back("the clues contradict each other in " + s.faults.front());
    } else if (s.outcome == Outcome::Stalled) {
        std::string lines;
        for (const std::string& f : s.faults) lines += (lines.empty() ? "" : ", ") + f;
        faults.push_back("line logic stalls; undecided: " + lines);
    }
    return faults;
}

}  // namespace levels
