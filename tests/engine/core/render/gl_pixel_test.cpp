/*
 * Checks the renderer against real OpenGL output by drawing simple quads and points and reading
 * single pixels back. Each test opens a frame, submits its shapes, probes pixels inside and just
 * outside them, and ends the frame. Expected colours are worked out by hand from the blending,
 * modulation and addressing rules. The last test uses a wider window to check how the picture is
 * fitted into it.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <thread>

#include "engine/core/render/particle.h"
#include "engine/core/render/renderer.h"
#include "gl_window.h"
#include "scoped_desktop.h"
#include "test_images.h"

namespace {

using namespace ZOR;

// Two triangles sharing the diagonal from corner 0 to corner 2, with the corners taken clockwise
// from the upper left.
constexpr uint16_t kQuadIndices[6] = {0, 1, 2, 0, 2, 3};
constexpr ZS_COLOR kClear = 0xFF444444;

void drawQuad(ZC_RENDERER& renderer, ZS_TEXTURE* texture, RenderState state, float x, float y, float w, float h,
              ZS_COLOR color, float uMax = 1, float vMax = 1) {
    // Texture coordinates run from 0 to uMax and vMax, so a maximum above 1 reaches past the
    // texture's edge and brings the addressing mode into play.
    const ZS_VERTEX v[4] = {
        {x, y, 0, 0, 0, 0, color, 0, 0},
        {x + w, y, 0, 0, 0, 0, color, uMax, 0},
        {x + w, y + h, 0, 0, 0, 0, color, uMax, vMax},
        {x, y + h, 0, 0, 0, 0, color, 0, vMax},
    };
    renderer.drawTriangles(v, texture, state, 4, kQuadIndices, 6);
}

ZS_TEXTURE* solidTexture(ZC_RENDERER& renderer, ZS_COLOR color) {
    ZS_TEXTURE* texture = renderer.createTexture(1, 1);
    renderer.writeTexels(texture, &color);
    return texture;
}

// Colour channels may differ by rounding between drivers.
::testing::AssertionResult near(ZS_COLOR got, ZS_COLOR want, int tolerance = 2) {
    // Compares blue, green and red at shifts 0, 8 and 16; alpha is left out.
    for (int shift = 0; shift <= 16; shift += 8) {
        const int a = (got >> shift) & 0xFF, b = (want >> shift) & 0xFF;
        if (std::abs(a - b) > tolerance)
            return ::testing::AssertionFailure() << std::hex << "0x" << got << " is not near 0x" << want;
    }
    return ::testing::AssertionSuccess();
}

using Pixels = GlWindow;

TEST_F(Pixels, TheFrameClearsToTheClearColour) {
    ASSERT_EQ(renderer.beginFrame(), 1);
    EXPECT_TRUE(near(pixel(0, 0), kClear, 0));
    EXPECT_TRUE(near(pixel(1023, 767), kClear, 0));
    renderer.endFrame();
}

TEST_F(Pixels, AQuadAtACornerCoversExactlyItsPixels) {
    ASSERT_EQ(renderer.beginFrame(), 1);
    ZS_TEXTURE* white = solidTexture(renderer, 0xFFFFFFFF);
    // The far quads start at 1024 - 32 = 992 and 768 - 32 = 736, so they end exactly at the
    // frame's edge. All four are drawn before any is checked, so a quad that spills over would
    // show up in the other checks.
    const struct {
        float x, y;
        ZS_COLOR color;
    } corners[] = {{0, 0, 0xFFFF0000}, {992, 0, 0xFF00FF00}, {0, 736, 0xFF0000FF}, {992, 736, 0xFFFFFF00}};
    for (const auto& c : corners) drawQuad(renderer, white, RS_DEFAULT_MESH, c.x, c.y, 32, 32, c.color);
    for (const auto& c : corners) {
        const int x = int(c.x), y = int(c.y);
        EXPECT_TRUE(near(pixel(x, y), c.color, 0)) << x << "," << y;
        EXPECT_TRUE(near(pixel(x + 31, y + 31), c.color, 0)) << x << "," << y;
        EXPECT_TRUE(near(pixel(x + 31, y), c.color, 0)) << x << "," << y;
        // The pixels just outside the quad keep the clear colour.
        const int outsideX = x == 0 ? 32 : x - 1, outsideY = y == 0 ? 32 : y - 1;
        EXPECT_TRUE(near(pixel(outsideX, y + 5), kClear, 0)) << x << "," << y;
        EXPECT_TRUE(near(pixel(x + 5, outsideY), kClear, 0)) << x << "," << y;
    }
    renderer.endFrame();
}

TEST_F(Pixels, AlphaAndAdditiveBlending) {
    const struct {
        const char* label;
        RenderState state;
        ZS_COLOR expected;
    } cases[] = {
        // 0x80 red over 0x44 grey: 255 * 128/255 + 68 * 127/255, and 68 * 127/255.
        {"alpha", RS_DEFAULT_MESH, 0xFFA22222},
        {"additive", RS_DEFAULT_MESH | RS_ADDITIVE, 0xFFC44444},
        {"no blending", RS_DEFAULT_MESH | RS_NO_BLEND, 0xFFFF0000},
    };
    for (const auto& c : cases) {
        // A frame per case, so that each blends over the bare clear colour and not over the
        // previous quad.
        ASSERT_EQ(renderer.beginFrame(), 1);
        drawQuad(renderer, renderer.defaultTexture, c.state & ~RS_TEXTURED, 100, 100, 50, 50, 0x80FF0000);
        EXPECT_TRUE(near(pixel(120, 120), c.expected)) << c.label;
        renderer.endFrame();
    }
}

TEST_F(Pixels, TextureColourIsModulatedByTheVertexColour) {
    ASSERT_EQ(renderer.beginFrame(), 1);
    ZS_TEXTURE* texture = solidTexture(renderer, 0xFF8080FF);
    drawQuad(renderer, texture, RS_DEFAULT_MESH, 10, 10, 20, 20, 0xFFFF00FF);
    // Channels multiply as fractions of 255: red 0x80 * 0xFF gives 0x80, green 0x80 * 0 gives 0,
    // and blue stays 0xFF.
    EXPECT_TRUE(near(pixel(15, 15), 0xFF8000FF));
    renderer.endFrame();
}

TEST_F(Pixels, AddressingTilesOrClampsTheTexture) {
    // Two by two texels: red, green above blue, white; the quad shows the texture twice across and down.
    const std::vector<ZS_COLOR> checker = {0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0xFFFFFFFF};
    const RenderState pointFilter = RS_DEFAULT_MESH & ~RS_FILTER_MASK;
    const struct {
        const char* label;
        uint32_t address;
        ZS_COLOR secondTileUpperLeft, secondTileRowBelow;
    } cases[] = {
        {"wrap both", 3, 0xFFFF0000, 0xFF0000FF},
        {"clamp both", 0, 0xFF00FF00, 0xFFFFFFFF},
        {"wrap u only", 1, 0xFFFF0000, 0xFF0000FF},
    };
    for (const auto& c : cases) {
        ASSERT_EQ(renderer.beginFrame(), 1);
        ZS_TEXTURE* texture = renderer.createTexture(2, 2);
        renderer.writeTexels(texture, checker.data());
        // Coordinates up to 2 over 64 pixels make a tile 32 pixels wide and a texel 16. Pixel 40
        // lies at u of about 1.25: wrapping returns to the red first column, clamping holds the
        // green last one. The probes all keep v below 1, so wrapping only u looks the same as
        // wrapping both.
        drawQuad(renderer, texture, pointFilter | (c.address << RS_ADDRESS_SHIFT), 0, 0, 64, 64, 0xFFFFFFFF, 2, 2);
        EXPECT_TRUE(near(pixel(8, 8), 0xFFFF0000, 0)) << c.label;
        EXPECT_TRUE(near(pixel(24, 8), 0xFF00FF00, 0)) << c.label;
        EXPECT_TRUE(near(pixel(8, 24), 0xFF0000FF, 0)) << c.label;
        EXPECT_TRUE(near(pixel(40, 8), c.secondTileUpperLeft, 0)) << c.label;
        EXPECT_TRUE(near(pixel(40, 24), c.secondTileRowBelow, 0)) << c.label;
        renderer.endFrame();
        renderer.releaseTexture(texture);
    }
}

TEST_F(Pixels, ATextureDecodedOnAnotherThreadDrawsOnTheMainThread) {
    const std::vector<unsigned char> png = testimages::png(4, 4, 0xFF20C040);
    ZS_TEXTURE* texture = nullptr;
    // Joined at once, so the load is finished and the pointer can be read before drawing starts.
    // Only the decoding thread differs; nothing runs in parallel.
    std::thread([&] { texture = renderer.loadTextureFromMemory(png.data(), png.size()); }).join();
    ASSERT_NE(texture, renderer.defaultTexture);
    ASSERT_EQ(renderer.beginFrame(), 1);
    drawQuad(renderer, texture, RS_DEFAULT_MESH, 500, 300, 40, 40, 0xFFFFFFFF);
    EXPECT_TRUE(near(pixel(520, 320), 0xFF20C040, 0));
    renderer.endFrame();
}

TEST_F(Pixels, PointSpritesAreSizedInPixels) {
    ASSERT_EQ(renderer.beginFrame(), 1);
    ZS_TEXTURE* white = solidTexture(renderer, 0xFFFFFFFF);
    ZS_PARTICLE spark;
    // A size of 10 centred on 200 reaches 5 pixels each way, from 195 to 205. So 196 is inside,
    // while 194 and 206 are out.
    spark.point = ZS_POINT_VERTEX{200, 200, 0, 10, 0xFFFF8000};
    renderer.drawPoints(&spark, white, 0x3412);
    EXPECT_TRUE(near(pixel(200, 200), 0xFFFF8000));
    EXPECT_TRUE(near(pixel(196, 196), 0xFFFF8000));
    EXPECT_TRUE(near(pixel(194, 200), kClear, 0));
    EXPECT_TRUE(near(pixel(200, 206), kClear, 0));
    renderer.endFrame();
}

class Letterboxed : public GlWindow {
protected:
    // Opens its own window size in place of the base class's SetUp.
    void SetUp() override { open(1280, 720); }
};

TEST_F(Letterboxed, ScaledFullscreenKeepsTheProportionsWithBarsAtTheSides) {
    // A desktop of 1280 by 720: the 1024 by 768 picture becomes 960 by 720 between bars of 160.
    ScopedDesktop desktop(1280, 720);
    // The simulated desktop has to be in place before the mode is set, since the scale comes from
    // it: 720 / 768 = 0.9375, 1024 * 0.9375 = 960, and (1280 - 960) / 2 = 160 for each bar.
    renderer.setMode(1024, 768, true, true);
    ASSERT_EQ(renderer.beginFrame(), 1);
    drawQuad(renderer, renderer.defaultTexture, RS_DEFAULT_MESH & ~RS_TEXTURED, 0, 0, 1024, 768, 0xFFFFFFFF);
    // The picture fills columns 160 to 1119. The probes stand a pixel back from each border, at
    // the top, middle and bottom rows.
    for (int y : {0, 360, 719}) {
        EXPECT_TRUE(near(pixel(158, y), kClear, 0)) << y;
        EXPECT_TRUE(near(pixel(161, y), 0xFFFFFFFF, 0)) << y;
        EXPECT_TRUE(near(pixel(1118, y), 0xFFFFFFFF, 0)) << y;
        EXPECT_TRUE(near(pixel(1121, y), kClear, 0)) << y;
    }
    // Content may reach into the bars (the screen bars are drawn there).
    drawQuad(renderer, renderer.defaultTexture, RS_DEFAULT_MESH & ~RS_TEXTURED, -100, 0, 50, 768, 0xFF00FF00);
    // The quad from -100 to -50 lands at 160 - 93.75 = 66.25 to 160 - 46.875 = 113.125 on the
    // screen, so pixel 100 is inside it.
    EXPECT_TRUE(near(pixel(100, 360), 0xFF00FF00, 0));
    renderer.endFrame();
}

}  // namespace
