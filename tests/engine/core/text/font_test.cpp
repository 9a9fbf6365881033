// The batched font: reading a description, measuring, hot-spot alignment,
// kerning and the room of one draw. Positions are checked against the
// description's numbers, which is what the layout is made of.
#include <gtest/gtest.h>

#include <ostream>

#include <pugixml.hpp>
#include <string>

#include "engine/core/render/texture.h"
#include "engine/core/text/font.h"

using namespace ZOR;

namespace {

// Glyphs A (65) and B (66): 10 units of advance, pictures 8 by 12 at an
// offset of (1, 2); C (67) has a picture offset of (-1, 3). The picture is
// 128 by 64, and the pair A-B kerns by -2.
const char* const kDescription = R"(<?xml version="1.0"?>
<font>
  <info face="Test Face"/>
  <common lineHeight="20" base="16" scaleW="128" scaleH="64"/>
  <chars count="4">
    <char id="65" x="0" y="0" width="8" height="12" xoffset="1" yoffset="2" xadvance="10"/>
    <char id="66" x="16" y="32" width="8" height="12" xoffset="1" yoffset="2" xadvance="10"/>
    <char id="67" x="32" y="0" width="6" height="6" xoffset="-1" yoffset="3" xadvance="7"/>
    <char id="65" x="64" y="0" width="30" height="30" xoffset="0" yoffset="0" xadvance="99"/>
  </chars>
  <kernings count="4">
    <kerning first="65" second="66" amount="-2"/>
    <kerning first="65" second="66" amount="5"/>
    <kerning first="66" second="67" amount="3"/>
    <kerning first="65" second="90" amount="-4"/>
  </kernings>
</font>)";

class FontTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(document.load_string(kDescription));
        ASSERT_TRUE(font.load(&document, &picture, 600));
    }

    // The upper left corner of the k-th quad the last layout wrote.
    float quadX(int k) const { return font.vertices[static_cast<size_t>(k) * 4].x; }
    float quadY(int k) const { return font.vertices[static_cast<size_t>(k) * 4].y; }

    pugi::xml_document document;
    ZS_TEXTURE picture;
    ZC_FONT font;
};

TEST_F(FontTest, ReadsTheDescription) {
    EXPECT_EQ(font.name, "Test Face");
    EXPECT_EQ(font.lineHeight, 20u);
    EXPECT_EQ(font.base, 16u);
    EXPECT_EQ(font.texture, &picture);
    ASSERT_EQ(font.glyphs.size(), 3u);

    // The first of two glyphs with one id stays.
    const ZS_FONT_GLYPH* a = font.findGlyph('A');
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->xadvance, 10u);
    EXPECT_EQ(a->font, &font);

    // The rectangle refers to the scale in the description, not to the picture.
    const ZS_FONT_GLYPH* b = font.findGlyph('B');
    EXPECT_FLOAT_EQ(b->texLeft, 16.0f / 128);
    EXPECT_FLOAT_EQ(b->texTop, 32.0f / 64);
    EXPECT_FLOAT_EQ(b->texRight, 24.0f / 128);
    EXPECT_FLOAT_EQ(b->texBottom, 44.0f / 64);

    // Signed offsets survive.
    EXPECT_EQ(font.findGlyph('C')->xoffset, -1);
}

TEST_F(FontTest, KerningPairsBelongToTheirSecondCharacter) {
    const ZS_FONT_GLYPH* b = font.findGlyph('B');
    ASSERT_EQ(b->kernings.size(), 1u);
    EXPECT_EQ(b->kernings.at('A'), -2);  // negative, and the first amount of a pair stays
    EXPECT_EQ(font.findGlyph('C')->kernings.at('B'), 3);
    // The pair whose second character has no glyph left nothing behind.
    EXPECT_EQ(font.findGlyph('Z'), nullptr);
    EXPECT_TRUE(font.findGlyph('A')->kernings.empty());
}

TEST_F(FontTest, LoadingWithoutDescriptionOrPictureChangesNothing) {
    font.color = 0xFF00FF00;
    EXPECT_FALSE(font.load(nullptr, &picture, 600));
    EXPECT_FALSE(font.load(&document, nullptr, 600));
    EXPECT_TRUE(font.loaded);
    EXPECT_EQ(font.glyphs.size(), 3u);
    EXPECT_EQ(font.color, 0xFF00FF00u);
}

TEST_F(FontTest, ClearForgetsTheGlyphsAndTheLook) {
    font.color = 0xFF00FF00;
    font.hotSpot = 0;
    font.clear();
    EXPECT_FALSE(font.loaded);
    EXPECT_TRUE(font.glyphs.empty());
    EXPECT_EQ(font.color, 0xFFFFFFFFu);
    EXPECT_EQ(font.hotSpot, 4);
    EXPECT_EQ(font.lineWidth(u"AB"), 0u);
    EXPECT_EQ(font.hotSpotOffsetY(u"AB"), 0.0f);
}

TEST_F(FontTest, LineWidthIsTheFirstLineOfGlyphAdvances) {
    EXPECT_EQ(font.lineWidth(u"AB"), 20u);
    EXPECT_EQ(font.lineWidth(u"AxB"), 20u);  // no glyph, no width
    EXPECT_EQ(font.lineWidth(u"ABC\nAAAA"), 27u);
    EXPECT_EQ(font.lineWidth(u""), 0u);
}

// Text "AB\nA": the first line is 20 wide, the second 10, the block 40 high.
struct HotSpotCase {
    int hotSpot;
    float firstX, firstY, secondLineX, secondLineY;
};
std::ostream& operator<<(std::ostream& out, const HotSpotCase& c) { return out << "hot spot " << c.hotSpot; }

class FontHotSpotTest : public FontTest, public ::testing::WithParamInterface<HotSpotCase> {};

TEST_P(FontHotSpotTest, PlacesEveryLineOfTheBlock) {
    const HotSpotCase& c = GetParam();
    font.hotSpot = c.hotSpot;
    ASSERT_EQ(font.layout(u"AB\nA", 4), 3);
    // Each quad starts at the pen plus the glyph's offset (1, 2).
    EXPECT_FLOAT_EQ(quadX(0), c.firstX + 1);
    EXPECT_FLOAT_EQ(quadY(0), c.firstY + 2);
    EXPECT_FLOAT_EQ(quadX(2), c.secondLineX + 1);
    EXPECT_FLOAT_EQ(quadY(2), c.secondLineY + 2);
}

INSTANTIATE_TEST_SUITE_P(AllNine, FontHotSpotTest,
                         ::testing::Values(HotSpotCase{0, 0, 0, 0, 20}, HotSpotCase{1, -10, 0, -5, 20},
                                           HotSpotCase{2, -20, 0, -10, 20}, HotSpotCase{3, 0, -20, 0, 0},
                                           HotSpotCase{4, -10, -20, -5, 0}, HotSpotCase{5, -20, -20, -10, 0},
                                           HotSpotCase{6, 0, -40, 0, -20}, HotSpotCase{7, -10, -40, -5, -20},
                                           HotSpotCase{8, -20, -40, -10, -20}));

TEST_F(FontTest, TwoLettersAtTheCentreStartHalfABlockUpAndLeft) {
    // A pen at (-10, -10): half of the 20-unit line and half of the line height.
    EXPECT_FLOAT_EQ(font.hotSpotOffsetX(u"AB"), -10.0f);
    EXPECT_FLOAT_EQ(font.hotSpotOffsetY(u"AB"), -10.0f);
}

TEST_F(FontTest, AQuadCarriesItsPictureAndTheColour) {
    font.hotSpot = 0;
    font.color = 0x80FF0000;
    ASSERT_EQ(font.layout(u"B", 1), 1);
    const ZS_VERTEX* v = font.vertices.data();
    const ZS_FONT_GLYPH* b = font.findGlyph('B');
    const float expected[4][4] = {{1, 2, b->texLeft, b->texTop},
                                  {9, 2, b->texRight, b->texTop},
                                  {9, 14, b->texRight, b->texBottom},
                                  {1, 14, b->texLeft, b->texBottom}};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_FLOAT_EQ(v[i].x, expected[i][0]);
        EXPECT_FLOAT_EQ(v[i].y, expected[i][1]);
        EXPECT_FLOAT_EQ(v[i].z, 0.0f);
        EXPECT_FLOAT_EQ(v[i].u, expected[i][2]);
        EXPECT_FLOAT_EQ(v[i].v, expected[i][3]);
        EXPECT_EQ(v[i].color, 0x80FF0000u);
    }
}

TEST_F(FontTest, KerningMovesOnlyTheSecondCharacter) {
    font.hotSpot = 0;
    ASSERT_EQ(font.layout(u"ABA", 3), 3);
    EXPECT_FLOAT_EQ(quadX(0), 0 + 1);
    EXPECT_FLOAT_EQ(quadX(1), 10 - 2 + 1);
    EXPECT_FLOAT_EQ(quadX(2), 20 + 1);  // the pen went on by the advances alone
}

TEST_F(FontTest, KerningJoinsTheEndOfALineToTheStartOfTheNext) {
    font.hotSpot = 0;
    ASSERT_EQ(font.layout(u"A\nB", 3), 2);
    EXPECT_FLOAT_EQ(quadX(1), 0 - 2 + 1);
    EXPECT_FLOAT_EQ(quadY(1), 20 + 2);
}

TEST_F(FontTest, ACharacterWithoutGlyphLeavesNoGap) {
    font.hotSpot = 0;
    ASSERT_EQ(font.layout(u"A\u00e9C", 3), 2);
    EXPECT_FLOAT_EQ(quadX(1), 10 - 1);
}

TEST_F(FontTest, TheRoomOfOneDrawHoldsExactlyTheReservedCharacters) {
    // Without a renderer the draw still lays the text out, so the vertex
    // array shows whether anything would have been drawn.
    font.hotSpot = 0;
    std::u16string fits(600, u'C');
    font.drawFormat(5, 5, fits.c_str());
    EXPECT_FLOAT_EQ(quadX(599), 599 * 7 - 1);

    font.layout(u"A", 1);
    std::u16string tooLong(601, u'B');
    font.drawFormat(5, 5, tooLong.c_str());
    EXPECT_FLOAT_EQ(quadX(0), 1.0f) << "a text that does not fit draws nothing";
}

TEST_F(FontTest, DrawFormatFormatsItsArguments) {
    font.hotSpot = 0;
    font.drawFormat(0, 0, u"%s%d", {u"AB", 7});
    EXPECT_EQ(std::u16string(font.text.data()), u"AB7");
}

TEST(FontUnloaded, DrawsAndMeasuresNothing) {
    ZC_FONT font;
    font.drawFormat(0, 0, u"AB");
    EXPECT_EQ(font.lineWidth(u"AB"), 0u);
    EXPECT_TRUE(font.text.empty());
}

}  // namespace
