// The cell skins as the game's descriptions name them: every image exists, is
// RGBA, and holds exactly the frames its description's grid cuts it into, at
// one cell size for all of them.
#include <gtest/gtest.h>

#include <cstdio>
#include <pugixml.hpp>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <stb_image.h>

namespace {

const std::string kFolder = std::string(NONOGRAM_SOURCE_DIR) + "/Resources/";
constexpr int kCellSize = 30;

// A resource name is a package folder and a file name joined by one blank.
std::string pathOf(const std::string& resourceName) {
    const size_t blank = resourceName.find(' ');
    return kFolder + resourceName.substr(0, blank) + "/" + resourceName.substr(blank + 1);
}

void expectImageOfFrames(const pugi::xml_node& description, int columns, int rows) {
    const std::string file = description.child("FILE").text().as_string();
    ASSERT_FALSE(file.empty()) << description.name();
    std::ifstream in(pathOf(file), std::ios::binary);
    const std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    int width = 0, height = 0, channels = 0;
    ASSERT_TRUE(stbi_info_from_memory(bytes.data(), int(bytes.size()), &width, &height, &channels)) << file;
    EXPECT_EQ(channels, 4) << file;
    EXPECT_EQ(width, columns * kCellSize) << file;
    EXPECT_EQ(height, rows * kCellSize) << file;
}

TEST(CellSkins, EveryDescribedImageHoldsItsFramesAtTheCellSize) {
    pugi::xml_document document;
    ASSERT_TRUE(document.load_file((kFolder + "data/share/gameplay/cells.xml").c_str()));
    const pugi::xml_node root = document.document_element();

    int animations = 0;
    for (const pugi::xml_node animation : root.child("animations").children()) {
        SCOPED_TRACE(animation.attribute("name").as_string());
        const pugi::xml_node frames = animation.child("ANIMATION");
        int columns = 0, rows = 0;
        ASSERT_EQ(std::sscanf(frames.attribute("grid").as_string(), "%d %d", &columns, &rows), 2);
        EXPECT_EQ(frames.attribute("frames").as_int(), columns * rows);
        // Played once, from the first frame to the last, where it stays.
        EXPECT_STREQ(frames.attribute("loop").as_string(), "0");
        EXPECT_STREQ(frames.attribute("reverese").as_string(), "1");
        expectImageOfFrames(animation, columns, rows);
        ++animations;
    }
    EXPECT_GT(animations, 0);
    for (const char* name : {"square", "cross"})
        EXPECT_TRUE(root.child("animations").find_child_by_attribute("name", name)) << name;
    for (const char* preview : {"selection_yes", "selection_no"}) {
        SCOPED_TRACE(preview);
        ASSERT_TRUE(root.child(preview));
        expectImageOfFrames(root.child(preview), 1, 1);
    }
}

}  // namespace
