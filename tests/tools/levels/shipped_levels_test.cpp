// Every level the game ships must be a playable level that line logic alone
// solves, and each pack's page layout must hold one slot per level file.
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include "tools/levels/level_file.h"

namespace {

namespace fs = std::filesystem;

// Binary mode hands the reader the bytes as they are on disk. A file that cannot be opened gives
// an empty string, which then shows up as a level fault.
std::string readText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<fs::path> packFolders() {
    std::vector<fs::path> packs;
    for (const fs::directory_entry& entry : fs::directory_iterator(fs::path(NONOGRAM_SOURCE_DIR) / "Resources")) {
        std::string name = entry.path().filename().string();
        // rfind with position 0 can match only at the start of the name, so this is a prefix test.
        if (entry.is_directory() && (name.rfind("pack", 0) == 0 || name.rfind("tutorial", 0) == 0))
            packs.push_back(entry.path());
    }
    return packs;
}

TEST(ShippedLevels, EveryLevelIsSolvableByLineLogic) {
    int checked = 0;
    for (const fs::path& pack : packFolders()) {
        for (const fs::directory_entry& entry : fs::directory_iterator(pack)) {
            // Skips subfolders such as main, which holds the page layout. Any regular file
            // directly in a pack counts as a level, whatever its name.
            if (!entry.is_regular_file()) continue;
            levels::LevelFile level = levels::readLevel(readText(entry.path()));
            std::vector<std::string> faults = levels::checkLevel(level);
            EXPECT_TRUE(faults.empty()) << entry.path() << ": " << (faults.empty() ? "" : faults.front());
            EXPECT_EQ(static_cast<int>(level.types.size()), level.columns * level.rows) << entry.path();
            ++checked;
        }
    }
    // Without this the test would pass when no pack or level was found.
    EXPECT_GT(checked, 0);
}

TEST(ShippedLevels, EachPackLaysOutOneSlotPerLevelFile) {
    std::vector<fs::path> packs = packFolders();
    EXPECT_GE(packs.size(), 4u);
    for (const fs::path& pack : packs) {
        size_t files = 0;
        // Adds 1 for a regular file and 0 otherwise; the iterator does not descend, so
        // main/pages.xml is not counted.
        for (const fs::directory_entry& entry : fs::directory_iterator(pack)) files += entry.is_regular_file();
        pugi::xml_document pages;
        ASSERT_TRUE(pages.load_file((pack / "main" / "pages.xml").c_str())) << pack;
        size_t slots = 0;
        // Counts only elements directly under the root, so comments or text between slots do not
        // upset the total.
        for (pugi::xml_node slot : pages.document_element().children()) slots += slot.type() == pugi::node_element;
        EXPECT_EQ(slots, files) << pack;
    }
}

}  // namespace
