#pragma once
// Reading and checking a level file as the game reads it: the "settings" the
// board needs and the "gElements" cells in row-major order.
#include <string>
#include <vector>

namespace levels {

struct LevelFile {
    int columns = 0;
    int rows = 0;
    std::vector<int> types;           // each cell's "type", row-major
    std::vector<std::string> faults;  // why the file is not a playable level
};

// Parses XML text; faults name what is missing or wrong.
LevelFile readLevel(const std::string& text);

// The file's faults, then what the line solver found: empty for a level that
// line logic alone solves to its picture.
std::vector<std::string> checkLevel(const LevelFile& level);

}  // namespace levels
