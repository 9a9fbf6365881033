// Nine-part sprites: every part's place and size for a panel of any size,
// the minimum size, and which parts draw.
#include <gtest/gtest.h>

#include <pugixml.hpp>

#include "drawables_fixture.h"
#include "engine/core/engine_globals.h"
#include "engine/core/render/nine_part_sprite.h"

using namespace ZOR;

namespace {

// Fixture that writes small solid-colour images to disk and mounts them under the name the XML
// below uses. The lower edge (12 thick) and the right edge (20 thick) differ from the 16 of the
// corners, so a layout that confuses an edge's own thickness with a corner's gives wrong numbers.
class NinePartTest : public DrawablesTest {
protected:
    void SetUp() override {
        DrawablesTest::SetUp();
        // 16 by 16 corners, edges 16 thick, a middle of any size.
        for (const char* corner : {"ul", "ur", "dl", "dr"}) drawtest::writePng(std::string("panel/") + corner + ".png", 16, 16, 0xFFFF0000);
        drawtest::writePng("panel/up.png", 8, 16, 0xFF00FF00);
        drawtest::writePng("panel/dn.png", 8, 12, 0xFF00FF00);
        drawtest::writePng("panel/lt.png", 16, 8, 0xFF0000FF);
        drawtest::writePng("panel/rt.png", 20, 8, 0xFF0000FF);
        drawtest::writePng("panel/mid.png", 8, 8, 0xFFFFFFFF);
        mount("panel");
    }

    // ASSERT only leaves this helper, not the test that called it, so after a failed load the test
    // goes on with a panel that was never filled.
    void load(G_SPRITE9& panel, const char* xml) {
        ASSERT_TRUE(document.load_string(xml));
        ASSERT_TRUE(panel.loadXml(document.document_element()));
    }

    // A part's rectangle on the screen.
    struct Rect {
        float left, top, width, height;
    };
    // Turns a part's pivot-based placement into its upper left corner by subtracting the pivot
    // from the world position. Scale and rotation are ignored, so the result holds only for panels
    // that have neither.
    static Rect rectOf(const G_SPRITE& part) {
        ZS_TRANSFORM3 placed;
        part.transform()->world(placed);
        return {placed.positionX - placed.pivotX, placed.positionY - placed.pivotY, part.width, part.height};
    }

    pugi::xml_document document;
};

const char* const kFullPanel =
    R"(<panel ul="panel ul.png" up="panel up.png" ur="panel ur.png" lt="panel lt.png" mid="panel mid.png"
              rt="panel rt.png" dl="panel dl.png" dn="panel dn.png" dr="panel dr.png"/>)";

TEST_F(NinePartTest, CornersKeepTheirSizeAndTheRestStretches) {
    G_SPRITE9 panel;
    load(panel, kFullPanel);
    panel.transform.positionX = 300;
    panel.transform.positionY = 200;
    // The minimum size comes from the corner images, so it can be checked once the textures are
    // acquired: 16 + 16 = 32 each way.
    panel.acquireTextures();
    EXPECT_FLOAT_EQ(panel.minWidth, 32);
    EXPECT_FLOAT_EQ(panel.minHeight, 32);

    panel.width = 200;
    panel.height = 100;
    panel.layout();

    // Centred on (300, 200): the panel spans 200..400 by 150..250.
    const struct {
        G_SPRITE9::Part part;
        const char* label;
        Rect rect;
    } expected[] = {
        {G_SPRITE9::MID, "middle", {216, 166, 168, 68}},
        {G_SPRITE9::UL, "upper left", {200, 150, 16, 16}},
        {G_SPRITE9::UP, "up", {216, 150, 168, 16}},
        {G_SPRITE9::UR, "upper right", {384, 150, 16, 16}},
        {G_SPRITE9::LT, "left", {200, 166, 16, 68}},
        {G_SPRITE9::RT, "right", {384, 166, 20, 68}},
        {G_SPRITE9::DL, "lower left", {200, 234, 16, 16}},
        {G_SPRITE9::DN, "down", {216, 234, 168, 12}},
        {G_SPRITE9::DR, "lower right", {384, 234, 16, 16}},
    };
    // The corners alone decide where the parts begin. The middle gets 200 - 16 - 16 = 168 by 100 -
    // 32 = 68. The right edge starts at 400 - 16 = 384 but keeps its own 20, so it reaches 404,
    // past the panel's 400; the lower edge starts at 234 and ends at 246, short of 250.
    for (const auto& e : expected) {
        Rect got = rectOf(panel.parts[e.part]);
        EXPECT_FLOAT_EQ(got.left, e.rect.left) << e.label;
        EXPECT_FLOAT_EQ(got.top, e.rect.top) << e.label;
        EXPECT_FLOAT_EQ(got.width, e.rect.width) << e.label;
        EXPECT_FLOAT_EQ(got.height, e.rect.height) << e.label;
    }
}

TEST_F(NinePartTest, TheCornersStayPutAtAnySize) {
    G_SPRITE9 panel;
    load(panel, kFullPanel);
    panel.acquireTextures();
    // 32 is exactly the minimum, where the middle has no width left; 33 puts the left edge on a
    // half unit, -16.5. The panel is never moved, so its centre is the origin.
    for (float size : {32.0f, 33.0f, 100.0f, 777.0f}) {
        panel.width = size;
        panel.height = size;
        panel.layout();
        EXPECT_FLOAT_EQ(rectOf(panel.parts[G_SPRITE9::UL]).left, -size / 2) << size;
        EXPECT_FLOAT_EQ(rectOf(panel.parts[G_SPRITE9::DR]).left, size / 2 - 16) << size;
        EXPECT_FLOAT_EQ(rectOf(panel.parts[G_SPRITE9::DR]).top, size / 2 - 16) << size;
        EXPECT_FLOAT_EQ(panel.parts[G_SPRITE9::UL].width, 16) << size;
        EXPECT_FLOAT_EQ(panel.parts[G_SPRITE9::MID].width, size - 32) << size;
    }
}

TEST_F(NinePartTest, WithoutUpperCornersTheLowerOnesGiveTheEdges) {
    G_SPRITE9 panel;
    // The lower right corner borrows the 20 by 8 image, so the two corners differ in both
    // directions. The widths add up to 36 and the heights to 24, which leaves 100 - 36 = 64 and 50
    // - 24 = 26 for the middle.
    load(panel, R"(<panel dl="panel dl.png" dr="panel rt.png" mid="panel mid.png"/>)");
    panel.acquireTextures();
    EXPECT_FLOAT_EQ(panel.minWidth, 16 + 20);
    EXPECT_FLOAT_EQ(panel.minHeight, 16 + 8);
    panel.width = 100;
    panel.height = 50;
    panel.layout();
    EXPECT_FLOAT_EQ(panel.parts[G_SPRITE9::MID].width, 64);
    EXPECT_FLOAT_EQ(panel.parts[G_SPRITE9::MID].height, 26);
}

TEST_F(NinePartTest, ASizeBelowTheMinimumLeavesNoNegativeMiddle) {
    G_SPRITE9 panel;
    load(panel, kFullPanel);
    panel.acquireTextures();
    // Plain subtraction would give 10 - 32 = -22 for the middle; the layout has to stop at zero.
    panel.width = 10;
    panel.height = 10;
    panel.layout();
    EXPECT_FLOAT_EQ(panel.parts[G_SPRITE9::MID].width, 0);
    EXPECT_FLOAT_EQ(panel.parts[G_SPRITE9::MID].height, 0);
}

TEST_F(NinePartTest, OnlyPartsWithTheirOwnTextureDraw) {
    G_SPRITE9 panel;
    // One name points to an image that does not exist and six parts have no name at all. Neither
    // kind may draw, which leaves the upper left corner and the middle.
    load(panel, R"(<panel ul="panel ul.png" mid="panel mid.png" dr="panel missing.png"/>)");
    panel.acquireTextures();
    panel.width = panel.height = 64;
    panel.layout();
    panel.draw();
    EXPECT_EQ(renderer.drawCalls, 2);
}

TEST_F(NinePartTest, EdgesWrapAlongTheirLengthAndTheMiddleBothWays) {
    G_SPRITE9 panel;
    // Reads the two addressing bits: 1 wraps along u, 2 along v, 3 along both and 0 clamps. No XML
    // is loaded here, so the values come from the panel's construction.
    auto address = [&](G_SPRITE9::Part part) {
        return (panel.parts[part].mesh.renderState & RS_ADDRESS_MASK) >> RS_ADDRESS_SHIFT;
    };
    EXPECT_EQ(address(G_SPRITE9::UL), 0u);
    EXPECT_EQ(address(G_SPRITE9::UP), 1u);
    EXPECT_EQ(address(G_SPRITE9::DN), 1u);
    EXPECT_EQ(address(G_SPRITE9::LT), 2u);
    EXPECT_EQ(address(G_SPRITE9::RT), 2u);
    EXPECT_EQ(address(G_SPRITE9::MID), 3u);
    // The parts hang on the panel's own transform, which is why moving the panel moves all of
    // them.
    for (const G_SPRITE& part : panel.parts) EXPECT_EQ(part.transform()->parent, &panel.transform);
}

TEST_F(NinePartTest, EmptyOrAbsentNamesKeepThePartsName) {
    G_SPRITE9 panel;
    // Set before loading, so the test can tell an empty attribute that is skipped from one that
    // overwrites the name with nothing.
    panel.parts[G_SPRITE9::UP].textureName = "kept";
    load(panel, R"(<panel up="" mid="panel mid.png"/>)");
    EXPECT_EQ(panel.parts[G_SPRITE9::UP].textureName, "kept");
    EXPECT_EQ(panel.parts[G_SPRITE9::DN].textureName, "");
    EXPECT_EQ(panel.parts[G_SPRITE9::MID].textureName, "panel mid.png");
}

}  // namespace
