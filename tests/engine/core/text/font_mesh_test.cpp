// The quad-drawn font: glyph by glyph through one quad, with the question
// mark standing in for what it lacks, letter and line spacing, and
// whole-unit alignment.
#include <gtest/gtest.h>

#include <ostream>

#include <pugixml.hpp>

#include "engine/core/render/quad.h"
#include "engine/core/render/transform.h"
#include "engine/core/text/font_mesh.h"
#include "tests/engine/core/render/recording_renderer.h"

using namespace ZOR;

namespace {

// A (65) advances 10 with a picture 8 by 12 at (1, 2); B (66) advances 7;
// "?" (63) advances 5. The description's scale (999) is not what the
// rectangles use: the picture is 128 by 64.
const char* const kDescription = R"(<font>
  <common lineHeight="20" scaleW="999" scaleH="999"/>
  <chars>
    <char id="65" x="16" y="32" width="8" height="12" xoffset="1" yoffset="2" xadvance="10"/>
    <char id="66" x="0" y="0" width="6" height="6" xoffset="0" yoffset="-1" xadvance="7"/>
    <char id="63" x="32" y="0" width="4" height="10" xoffset="0" yoffset="0" xadvance="5"/>
    <char id="66" x="0" y="0" width="6" height="6" xoffset="0" yoffset="0" xadvance="11"/>
  </chars>
</font>)";

// Holds one font over a recording renderer, so a test can draw and then read back the vertices
// that reached the device. The base SetUp comes first because the picture is made with its
// renderer. The document stays a member because one test builds a second font from it.
class MeshFontTest : public RecordingRenderer {
protected:
    void SetUp() override {
        RecordingRenderer::SetUp();
        picture = renderer.createTexture(128, 64);
        ASSERT_TRUE(document.load_string(kDescription));
        font = std::make_unique<ZC_MESH_FONT>(document.document_element(), picture);
    }

    // The upper left corner of every glyph drawn since the last call.
    std::vector<std::pair<float, float>> drawnCorners() {
        // Quads wait in the renderer until a flush, so without it the newest glyphs would be
        // missing from the log. Four vertices make one glyph, hence the step of 4. Clearing the
        // log afterwards keeps one call's glyphs out of the next.
        renderer.flush();
        std::vector<std::pair<float, float>> corners;
        for (const auto& draw : device->draws)
            for (size_t i = 0; i < draw.vertices.size(); i += 4) corners.emplace_back(draw.vertices[i].x, draw.vertices[i].y);
        device->clearLog();
        return corners;
    }

    pugi::xml_document document;
    ZS_TEXTURE* picture = nullptr;
    std::unique_ptr<ZC_MESH_FONT> font;
};

TEST_F(MeshFontTest, ReadsTheDescriptionAgainstThePicturesRealSize) {
    EXPECT_EQ(font->lineHeight, 20);
    EXPECT_EQ(font->textMargin, 20);
    EXPECT_EQ(font->alignment, 0);
    // B is listed twice, with advances 7 and 11. The last one counts here, while the batched font
    // in font_test.cpp keeps the first.
    EXPECT_EQ(font->glyphAdvance('B'), 11) << "a later glyph of one id replaces the earlier";
    const ZS_MESH_GLYPH& a = font->glyphs.at('A');
    // A starts at x 16 and is 8 wide, so its right edge is 24 of 128; from y 32 and 12 high its
    // bottom is 44 of 64. Dividing by the described 999 would fail all four checks.
    EXPECT_FLOAT_EQ(a.texLeft, 16.0f / 128);
    EXPECT_FLOAT_EQ(a.texTop, 32.0f / 64);
    EXPECT_FLOAT_EQ(a.texRight, 24.0f / 128);
    EXPECT_FLOAT_EQ(a.texBottom, 44.0f / 64);
    EXPECT_EQ(font->glyphAdvance('Z'), 0);
}

TEST_F(MeshFontTest, DrawsTheQuestionMarkForACharacterItLacksButDoesNotMeasureIt) {
    // The returned 5 is the advance of the question mark drawn in place of Z.
    EXPECT_EQ(font->drawGlyph('Z', 0, 0), 5);
    EXPECT_EQ(drawnCorners().size(), 1u);
    // Z adds nothing to the measure, so "AZA" is 10 + 0 + 10 = 20, although drawing it moves the
    // pen by 25.
    EXPECT_EQ(font->lineWidth(u"AZA"), 20);
    font->drawText(100, 50, u"AZA");
    EXPECT_EQ(drawnCorners(), (std::vector<std::pair<float, float>>{{101, 52}, {110, 50}, {116, 52}}));
}

TEST_F(MeshFontTest, GlyphsTakeTheirPictureRectangle) {
    font->drawGlyph('A', 0, 0);
    renderer.flush();
    ASSERT_EQ(device->draws.size(), 1u);
    const std::vector<ZS_VERTEX>& v = device->draws[0].vertices;
    // Vertices 0 and 2 are opposite corners, so their difference is the glyph's size of 8 by 12.
    EXPECT_FLOAT_EQ(v[2].x - v[0].x, 8);
    EXPECT_FLOAT_EQ(v[2].y - v[0].y, 12);
    EXPECT_FLOAT_EQ(v[0].u, 16.0f / 128);
    EXPECT_FLOAT_EQ(v[2].v, 44.0f / 64);
}

TEST_F(MeshFontTest, SpacingAndScaleWidenTheRun) {
    font->letterSpacing = 2;
    font->quad->transform->scaleX = 1.5f;
    EXPECT_EQ(font->lineWidth(u"AA"), 36);  // (10 + 2) * 1.5, twice
    font->drawText(0, 0, u"AA");
    std::vector<std::pair<float, float>> corners = drawnCorners();
    ASSERT_EQ(corners.size(), 2u);
    // Both glyphs have the same offset, so it cancels out and leaves one step of (10 + 2) * 1.5 =
    // 18.
    EXPECT_FLOAT_EQ(corners[1].first - corners[0].first, 18);
}

TEST_F(MeshFontTest, LinesStepByLineHeightAndSpacing) {
    font->lineSpacing = 4;
    font->drawText(0, 0, u"A\nA\nB");
    // Each line steps 20 + 4 = 24 down. The A's add their yoffset of 2, giving 2 and 26; B takes
    // the offset 0 of its later entry, giving 48.
    EXPECT_EQ(drawnCorners(), (std::vector<std::pair<float, float>>{{1, 2}, {1, 26}, {0, 48}}));
}

// One line "AB" is 21 wide; two lines "AB\nA" are 40 high.
struct AlignCase {
    int alignment;
    int offsetX, offsetY;
};
std::ostream& operator<<(std::ostream& out, const AlignCase& c) { return out << "alignment " << c.alignment; }

class MeshFontAlignTest : public MeshFontTest, public ::testing::WithParamInterface<AlignCase> {};

// For 0 to 8 the remainder by 3 picks left, middle or right and the quotient picks top, middle or
// bottom. The width of 21 halves to 10, not 10.5, which keeps the block on whole units. An
// alignment of 9 lies outside the grid and moves nothing.
TEST_P(MeshFontAlignTest, OffsetsTheBlockByWholeUnits) {
    const AlignCase& c = GetParam();
    font->alignment = c.alignment;
    EXPECT_EQ(font->alignOffsetX(u"AB\nA"), c.offsetX);
    EXPECT_EQ(font->alignOffsetY(u"AB\nA"), c.offsetY);
}

INSTANTIATE_TEST_SUITE_P(AllNine, MeshFontAlignTest,
                         ::testing::Values(AlignCase{0, 0, 0}, AlignCase{1, -10, 0}, AlignCase{2, -21, 0},
                                           AlignCase{3, 0, -20}, AlignCase{4, -10, -20}, AlignCase{5, -21, -20},
                                           AlignCase{6, 0, -40}, AlignCase{7, -10, -40}, AlignCase{8, -21, -40},
                                           AlignCase{9, 0, 0}));

TEST_F(MeshFontTest, EveryLineIsAlignedByItsOwnWidth) {
    font->alignment = 2;
    font->drawText(100, 0, u"AB\nA");
    // "AB" is 21 wide and starts at 79, so A lands at 80 and B at 89. "A" is 10 wide and starts at
    // 90, so it lands at 91. Using the block's width for both lines would put the last A at 80.
    EXPECT_EQ(drawnCorners(), (std::vector<std::pair<float, float>>{{80, 2}, {89, 0}, {91, 22}}));
}

TEST_F(MeshFontTest, ATextCutByTheBufferIsDrawnAsFarAsItFits) {
    std::u16string longText(700, u'B');
    font->drawFormat(0, 0, longText.c_str());
    // Of the 700 characters 599 are drawn. The batched font differs: there a text that does not
    // fit draws nothing at all.
    EXPECT_EQ(drawnCorners().size(), 599u);
}

TEST_F(MeshFontTest, WithoutAPictureItStillMeasuresAndDraws) {
    ZC_MESH_FONT bare(document.document_element(), nullptr);
    EXPECT_EQ(bare.lineWidth(u"AB"), 21);
    // With no picture there is no size to divide by, and the texture edge stays 0. Advances come
    // from the description alone, so the width is still 10 + 11.
    EXPECT_EQ(bare.glyphs.at('A').texRight, 0.0f);
    EXPECT_EQ(bare.drawGlyph('A', 0, 0), 10);
}

TEST_F(MeshFontTest, ADescriptionWithoutGlyphsDrawsNothing) {
    pugi::xml_document empty;
    ASSERT_TRUE(empty.load_string(R"(<font><common lineHeight="9"/><chars/></font>)"));
    ZC_MESH_FONT blank(empty.document_element(), picture);
    // A description without glyphs is reported as -1, yet the font stays usable. It has no
    // question mark to stand in either, so even "A?" gives no quad.
    EXPECT_EQ(blank.loadXml(empty.document_element(), picture), -1);
    EXPECT_EQ(blank.drawGlyph('A', 0, 0), 0);
    EXPECT_EQ(blank.lineWidth(u"AAA"), 0);
    blank.drawText(0, 0, u"A?");
    EXPECT_TRUE(drawnCorners().empty());
}

}  // namespace
