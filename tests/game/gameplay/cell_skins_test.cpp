// The cell skins as the effects file and the levels name them: every image
// exists, is RGBA, and holds exactly the frames its description's grid cuts
// it into, at one cell size for all of them.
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
    pugi::xml_document effects, level;
    ASSERT_TRUE(effects.load_file((kFolder + "data/share/gameplay/effects.xml").c_str()));
    ASSERT_TRUE(level.load_file((kFolder + "pack01/001.xml").c_str()));
    const pugi::xml_node animations = effects.document_element().child("animations");

    // The looks played on cells; the bonus coin flies on its own.
    for (const char* name : {"square", "cross", "open", "error", "end_level"}) {
        SCOPED_TRACE(name);
        const pugi::xml_node animation = animations.find_child_by_attribute("name", name);
        ASSERT_TRUE(animation);
        const pugi::xml_node frames = animation.child("ANIMATION");
        int columns = 0, rows = 0;
        ASSERT_EQ(std::sscanf(frames.attribute("grid").as_string(), "%d %d", &columns, &rows), 2);
        EXPECT_EQ(frames.attribute("frames").as_int(), columns * rows);
        // Played once, from the first frame to the last, where it stays.
        EXPECT_STREQ(frames.attribute("loop").as_string(), "0");
        EXPECT_STREQ(frames.attribute("reverese").as_string(), "1");
        expectImageOfFrames(animation, columns, rows);
    }
    const pugi::xml_node settings = level.document_element().child("settings");
    for (const char* preview : {"selection_yes", "selection_no"}) {
        SCOPED_TRACE(preview);
        ASSERT_TRUE(settings.child(preview));
        expectImageOfFrames(settings.child(preview), 1, 1);
    }
}

}  // namespace
