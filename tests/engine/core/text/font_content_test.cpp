// The game's own fonts, as the font generator made them: every font of the
// list has its description and page, every glyph lies on its page, and every
// character the game's texts use can be drawn in every font.
#include <gtest/gtest.h>

#include <ostream>

#include <pugixml.hpp>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "engine/core/render/texture.h"
#include "engine/core/text/conversions.h"
#include "engine/core/text/font.h"

using namespace ZOR;
namespace fs = std::filesystem;

namespace {

const fs::path kResources = fs::path(NONOGRAM_SOURCE_DIR) / "Resources";

// "data/share/font body.xml" names Resources/data/share/font/body.xml.
fs::path pathOf(const std::string& resourceName) {
    size_t blank = resourceName.find(' ');
    return kResources / resourceName.substr(0, blank) / resourceName.substr(blank + 1);
}

// Width and height from a PNG's header.
bool pngSize(const fs::path& path, uint32_t& width, uint32_t& height) {
    std::ifstream in(path, std::ios::binary);
    unsigned char header[24] = {};
    if (!in.read(reinterpret_cast<char*>(header), sizeof header)) return false;
    auto bigEndian = [&](int at) {
        return uint32_t(header[at]) << 24 | uint32_t(header[at + 1]) << 16 | uint32_t(header[at + 2]) << 8 |
               header[at + 3];
    };
    width = bigEndian(16);
    height = bigEndian(20);
    return header[1] == 'P' && header[2] == 'N' && header[3] == 'G';
}

struct GameFont {
    std::string name, texture, xml;
};
std::ostream& operator<<(std::ostream& out, const GameFont& c) { return out << c.name; }

std::vector<GameFont> listedFonts() {
    pugi::xml_document list;
    EXPECT_TRUE(list.load_file((kResources / "data/share/font/fonts.xml").c_str()));
    std::vector<GameFont> fonts;
    for (pugi::xml_node entry : list.child("fonts").children("font"))
        fonts.push_back({entry.attribute("name").value(), entry.attribute("texture").value(),
                         entry.attribute("xml").value()});
    return fonts;
}

// Every character of every text in the game's string tables.
std::set<char16_t> charactersOfTheTexts() {
    std::set<char16_t> characters;
    if (!fs::exists(kResources)) return characters;
    for (const auto& entry : fs::recursive_directory_iterator(kResources)) {
        if (entry.path().filename() != "strings.xml") continue;
        pugi::xml_document table;
        EXPECT_TRUE(table.load_file(entry.path().c_str())) << entry.path();
        for (pugi::xpath_node found : table.select_nodes("//text()"))
            for (char16_t c : utf8ToWide(found.node().value()))
                if (c >= 32) characters.insert(c);
    }
    return characters;
}

class GameFontTest : public ::testing::TestWithParam<GameFont> {
protected:
    void SetUp() override {
        ASSERT_TRUE(document.load_file(pathOf(GetParam().xml).c_str())) << GetParam().xml;
        ASSERT_TRUE(font.load(&document, &page, 600));
    }
    pugi::xml_document document;
    ZS_TEXTURE page;
    ZC_FONT font;
};

TEST(GameFonts, TheListNamesTheFacesTheScreensUse) {
    std::set<std::string> names;
    for (const GameFont& f : listedFonts()) names.insert(f.name);
    EXPECT_EQ(names, (std::set<std::string>{"title", "big", "body", "small", "numbers"}));
}

TEST_P(GameFontTest, EveryGlyphLiesOnItsPage) {
    uint32_t width = 0, height = 0;
    ASSERT_TRUE(pngSize(pathOf(GetParam().texture), width, height)) << GetParam().texture;
    EXPECT_EQ(font.scaleW, width);
    EXPECT_EQ(font.scaleH, height);
    EXPECT_GT(font.lineHeight, font.base);
    for (const auto& [code, glyph] : font.glyphs) {
        EXPECT_LE(glyph.texRight, 1.0f) << code;
        EXPECT_LE(glyph.texBottom, 1.0f) << code;
        EXPECT_GT(glyph.xadvance, 0u) << code;
    }
}

TEST_P(GameFontTest, HasEveryCharacterTheTextsUse) {
    std::set<char16_t> needed = charactersOfTheTexts();
    for (char16_t c = 32; c < 127; ++c) needed.insert(c);  // the question mark among them
    for (char16_t c : u"«»–—…№ЁёАЯая") needed.insert(c);
    needed.erase(0);
    for (char16_t c : needed) EXPECT_NE(font.findGlyph(c), nullptr) << GetParam().name << " lacks U+" << std::hex << int(c);
}

// Kerning moves only the kerned glyph, not the letters after it, so a pair
// would split a word ("Ty pe"): the shipped fonts space evenly instead.
TEST_P(GameFontTest, CarriesNoKerningThatWouldSplitWords) {
    for (const auto& [code, glyph] : font.glyphs) EXPECT_TRUE(glyph.kernings.empty()) << code;
}

INSTANTIATE_TEST_SUITE_P(Listed, GameFontTest, ::testing::ValuesIn(listedFonts()),
                         [](const auto& info) { return info.param.name; });

}  // namespace
