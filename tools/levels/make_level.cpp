// Turns a text picture into a level file. The picture is rows of '#' (a
// picture cell) and '.' (an empty cell), all of one width; lines starting
// with ';' are comments, the first of them becomes the file's comment.
//   make_level PICTURE.txt OUT.xml
// Every level shares one look: 30 by 30 cells (the size of the cell skins) in
// blocks of 5 with a 2 pixel gap, centred where the clues, controls and error
// panel keep clear of each other.
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace {

constexpr int kCell = 30;
constexpr int kBlock = 5;
constexpr int kShift = -2;

std::string sprite(const char* name, const std::string& file, const char* hotSpot, const std::string& size) {
    std::string s = "    <" + std::string(name) + ">\n      <FILE>" + file + "</FILE>\n      <HOT_SPOT>" + hotSpot +
                    "</HOT_SPOT>\n";
    if (!size.empty()) s += "      <SIZE>" + size + "</SIZE>\n";
    return s + "    </" + name + ">\n";
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: make_level PICTURE.txt OUT.xml\n");
        return 2;
    }
    std::ifstream in(argv[1]);
    if (!in) {
        std::fprintf(stderr, "make_level: cannot read %s\n", argv[1]);
        return 1;
    }
    std::vector<std::string> rows;
    std::string title;
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty()) continue;
        if (line[0] == ';') {
            if (title.empty()) title = line.substr(line.find_first_not_of("; ") == std::string::npos
                                                       ? line.size()
                                                       : line.find_first_not_of("; "));
            continue;
        }
        if (line.find_first_not_of("#.") != std::string::npos) {
            std::fprintf(stderr, "make_level: %s: row %zu holds other than '#' and '.'\n", argv[1], rows.size());
            return 1;
        }
        if (!rows.empty() && line.size() != rows[0].size()) {
            std::fprintf(stderr, "make_level: %s: row %zu is not %zu wide\n", argv[1], rows.size(), rows[0].size());
            return 1;
        }
        rows.push_back(line);
    }
    if (rows.empty()) {
        std::fprintf(stderr, "make_level: %s holds no picture\n", argv[1]);
        return 1;
    }
    const int columns = static_cast<int>(rows[0].size());
    const int height = static_cast<int>(rows.size());
    // One bonus cell per 50 cells, at least one.
    const int bonuses = columns * height / 50 > 0 ? columns * height / 50 : 1;
    const std::string blockSize = std::to_string(kBlock * kCell - 2 * kShift);

    std::string xml = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n";
    xml += "<!-- Made by tools/levels/make_level";
    if (!title.empty()) xml += ": " + title;
    xml += ". Edit the picture, not this file. -->\n<level>\n";
    xml += "  <settings elSize=\"" + std::to_string(kCell) + " " + std::to_string(kCell) + "\" grid=\"" +
           std::to_string(columns) + " " + std::to_string(height) + "\" block=\"" + std::to_string(kBlock) + " " +
           std::to_string(kBlock) + "\" shiftBlock=\"" + std::to_string(kShift) + " " + std::to_string(kShift) +
           "\" position=\"560 420\" bonuses=\"" + std::to_string(bonuses) + "\">\n";
    xml += sprite("block", "data/share/gameplay block.png", "HS_UL", blockSize + " " + blockSize);
    xml += sprite("selection_yes", "data/share/gameplay sel_yes.png", "HS_MID", "");
    xml += sprite("selection_no", "data/share/gameplay sel_no.png", "HS_MID", "");
    xml += "  </settings>\n  <gElements>\n";
    for (const std::string& row : rows) {
        xml += "   ";
        for (char c : row) xml += c == '#' ? " <e type=\"100\"/>" : " <e type=\"101\"/>";
        xml += "\n";
    }
    xml += "  </gElements>\n</level>\n";

    std::ofstream out(argv[2], std::ios::binary);
    out << xml;
    if (!out) {
        std::fprintf(stderr, "make_level: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
