/*
 * Checks how a textured quad gets its corners, texture coordinates and pivot, and what it finally
 * hands to the renderer. Tests of construction, strip frames and cropping read the quad's own
 * vertices. Tests of drawing go through the renderer to a recording device, whose log gives the
 * transformed vertices after a flush. Vertices run upper left, upper right, lower right, lower
 * left throughout, so index 0 and index 2 are opposite corners and suffice to check an unrotated
 * rectangle. The last test covers the mesh's texture bit and its copying.
 */
#include "engine/core/render/quad.h"

#include <gtest/gtest.h>

#include <cstring>
#include <numbers>

#include "engine/core/render/transform.h"
#include "recording_renderer.h"

namespace {

using namespace ZOR;

struct UV {
    float u, v;
};

// Compares with a small tolerance because strip frames and crops come from divisions such as 2 / 5
// that floats can't hold exactly.
void expectUVs(const ZC_QUAD& quad, const UV (&want)[4], const std::string& label) {
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(quad.vertices[i].u, want[i].u, 1e-6) << label << " vertex " << i;
        EXPECT_NEAR(quad.vertices[i].v, want[i].v, 1e-6) << label << " vertex " << i;
    }
}

class Quads : public RecordingRenderer {
protected:
    ZS_TEXTURE* texture64x32 = nullptr;
    void SetUp() override {
        RecordingRenderer::SetUp();
        texture64x32 = renderer.createTexture(64, 32);
    }
    // The vertices of the last quad the device was given.
    std::vector<ZS_VERTEX> drawn() {
        // Quads wait in the renderer's batch until a flush. The result is the whole last batch, so
        // it is a single quad only if nothing else was batched with it; with no draw it is empty
        // and the size checks fail cleanly.
        renderer.flush();
        return device->draws.empty() ? std::vector<ZS_VERTEX>{} : device->draws.back().vertices;
    }
};

TEST_F(Quads, FromATextureTakesItsSizeAndWholeRectangle) {
    ZC_QUAD quad;
    // Without a transform from the caller the quad makes one of its own and owns it, as the checks
    // at the end confirm.
    quad.constructFromTexture(texture64x32, nullptr);
    const float xs[4] = {0, 64, 64, 0}, ys[4] = {0, 0, 32, 32};
    for (int i = 0; i < 4; ++i) {
        EXPECT_FLOAT_EQ(quad.vertices[i].x, xs[i]) << i;
        EXPECT_FLOAT_EQ(quad.vertices[i].y, ys[i]) << i;
        EXPECT_EQ(quad.vertices[i].color, 0xFFFFFFFFu) << i;
    }
    expectUVs(quad, {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, "whole");
    EXPECT_EQ(quad.texture, texture64x32);
    EXPECT_EQ(quad.renderState, RS_DEFAULT_MESH);
    EXPECT_EQ(quad.indexCount, 6);
    ASSERT_NE(quad.transform, nullptr);
    EXPECT_TRUE(quad.ownsTransform);
    EXPECT_FLOAT_EQ(quad.transform->scaleX, 1);
}

// The code picks a point on a three by three grid: code % 3 gives the column, code / 3 the row,
// and each step is half the quad's size. Code 8 is column 2, row 2, so (64, 32), and the offset
// (2, 3) makes it (66, 35).
TEST_F(Quads, HotSpotsPlaceThePivotOnTheGrid) {
    const struct {
        int code;
        float offsetX, offsetY, pivotX, pivotY;
    } cases[] = {
        {0, 0, 0, 0, 0},  {1, 0, 0, 32, 0},  {2, 0, 0, 64, 0},  {3, 0, 0, 0, 16},
        {4, 0, 0, 32, 16}, {5, 0, 0, 64, 16}, {6, 0, 0, 0, 32}, {8, 2, 3, 66, 35},
    };
    ZC_QUAD quad;
    quad.constructFromTexture(texture64x32, nullptr);
    quad.transform->positionX = 500;
    for (const auto& c : cases) {
        quad.setHotSpot(c.code, c.offsetX, c.offsetY);
        EXPECT_FLOAT_EQ(quad.transform->pivotX, c.pivotX) << c.code;
        EXPECT_FLOAT_EQ(quad.transform->pivotY, c.pivotY) << c.code;
        EXPECT_FLOAT_EQ(quad.transform->positionX, 500) << "the position stays";
    }
}

// A frame takes 1 / frames of the region's width: frame 2 of 5 spans 0.4 to 0.6, and inside a
// region half the texture wide, frame 0 of 4 spans 0.5 / 4 = 0.125. A frame number past the end
// starts again at the left, one region height lower. In a rotated region the frames run along v
// from 1 towards 0, so frame 1 of 4 lies between 0.75 and 0.5.
TEST_F(Quads, StripFramesAndRotatedRegions) {
    const struct {
        const char* label;
        ZS_TEXTURE_REGION region;
        int frames, frame;
        UV expected[4];
    } cases[] = {
        {"frame 2 of 5", {nullptr, 10, 10, 0, 1, 0, 1, false}, 5, 2, {{0.4f, 0}, {0.6f, 0}, {0.6f, 1}, {0.4f, 1}}},
        {"frame 0 of 4 inside a region", {nullptr, 10, 10, 0.5f, 1, 0.5f, 1, false}, 4, 0,
         {{0.5f, 0.5f}, {0.625f, 0.5f}, {0.625f, 1}, {0.5f, 1}}},
        {"frame 5 of 5 lies below", {nullptr, 10, 10, 0, 1, 0, 1, false}, 5, 5, {{0, 1}, {0.2f, 1}, {0.2f, 2}, {0, 2}}},
        {"whole rotated region", {nullptr, 10, 10, 0, 1, 0, 1, true}, 1, 0, {{0, 1}, {0, 0}, {1, 0}, {1, 1}}},
        {"frame 1 of 4, rotated", {nullptr, 10, 10, 0, 1, 0, 1, true}, 4, 1,
         {{0, 0.75f}, {0, 0.5f}, {1, 0.5f}, {1, 0.75f}}},
    };
    for (const auto& c : cases) {
        ZC_QUAD quad;
        ZS_TEXTURE_REGION region = c.region;
        region.texture = texture64x32;
        ASSERT_EQ(quad.setTextureRegion(region, nullptr), 1);
        quad.setStripFrame(c.frames, c.frame);
        expectUVs(quad, c.expected, c.label);
    }
}

TEST_F(Quads, OneTexelPerUnitRepeatsInsteadOfStretching) {
    ZC_QUAD quad;
    quad.constructFromTexture(texture64x32, nullptr);
    // The fraction of the width is dropped, so 100.7 counts as 100 texels and u ends at 100 / 64 =
    // 1.5625. The height gives 48 / 32 = 1.5. Cropping uses the current size, so it has to follow
    // the resize.
    quad.resize(100.7f, 48);
    quad.cropTexels();
    expectUVs(quad, {{0, 0}, {100.0f / 64, 0}, {100.0f / 64, 1.5f}, {0, 1.5f}}, "whole texture");
    EXPECT_FLOAT_EQ(quad.texRight, 1) << "the texel rectangle keeps its values";

    // The region covers the right half of the texture at full height. Its u span is 0.5 * 16 / 64
    // = 0.125, counted from 0.5, and its v span is 16 / 32 = 0.5.
    ZS_TEXTURE_REGION half{texture64x32, 16, 16, 0, 1, 0.5f, 1, false};
    quad.setTextureRegion(half, nullptr);
    quad.resize(16, 16);
    quad.cropTexels();
    expectUVs(quad, {{0.5f, 0}, {0.5f + 0.5f * 0.25f, 0}, {0.625f, 0.5f}, {0.5f, 0.5f}}, "region");
}

TEST_F(Quads, WithoutATextureTheQuadIsTransparentBlack) {
    ZC_QUAD quad;
    ZS_TEXTURE_REGION none;
    // The failure code doesn't stop the quad from being used: it still draws four vertices, and
    // colour 0 has no alpha.
    EXPECT_EQ(quad.setTextureRegion(none, nullptr), -1);
    quad.setTransform(nullptr);
    quad.resize(10, 10);
    quad.draw();
    const auto vertices = drawn();
    ASSERT_EQ(vertices.size(), 4u);
    for (const ZS_VERTEX& v : vertices) EXPECT_EQ(v.color, 0u);
}

TEST_F(Quads, DrawUsesTheWorldTransformOfTheParentChain) {
    ZS_TRANSFORM3 parent;
    // The parent's scale applies to the child's position too: 100 + 10 * 2 = 120. It also doubles
    // the distance from the pivot to the corners, so (32, 16) becomes (64, 32).
    parent.positionX = 100, parent.positionY = 200, parent.scaleX = 2, parent.scaleY = 2;
    ZS_TRANSFORM3 own;
    own.positionX = 10, own.parent = &parent;
    ZC_QUAD quad;
    quad.constructFromTexture(texture64x32, &own);
    // The transform belongs to the caller, here the stack, so the quad must not take ownership of
    // it.
    EXPECT_FALSE(quad.ownsTransform);
    quad.setHotSpot(4, 0, 0);
    quad.draw();
    const auto v = drawn();
    ASSERT_EQ(v.size(), 4u);
    // World: position (120, 200), scale 2, pivot (32, 16).
    EXPECT_FLOAT_EQ(v[0].x, 120 - 64);
    EXPECT_FLOAT_EQ(v[0].y, 200 - 32);
    EXPECT_FLOAT_EQ(v[2].x, 120 + 64);
    EXPECT_FLOAT_EQ(v[2].y, 200 + 32);
}

TEST_F(Quads, DrawAtPlacesOnceAndLeavesTheTransformAsItWas) {
    ZC_QUAD quad;
    quad.constructFromTexture(texture64x32, nullptr);
    ZS_TRANSFORM3& t = *quad.transform;
    t.positionX = 7, t.positionY = 8, t.positionZ = 9;
    // Unusual values on purpose: a stored zero scale could be mistaken for "uniform" when the old
    // values are put back, and the depth fields are not among the arguments of the call below.
    t.rotationZ = 0.5f, t.scaleX = 3, t.scaleY = 0, t.scaleZ = 4;
    const ZS_TRANSFORM3 before = t;

    // The size doubles to 128 by 64, so the lower right corner lies at (100 + 128, 50 + 64). The
    // stored rotation and scale must not mix in.
    quad.drawAt(100, 50, 0, 2, 0);  // scale y 0: uniform by 2
    const auto v = drawn();
    ASSERT_EQ(v.size(), 4u);
    EXPECT_FLOAT_EQ(v[0].x, 100);
    EXPECT_FLOAT_EQ(v[0].y, 50);
    EXPECT_FLOAT_EQ(v[2].x, 228);
    EXPECT_FLOAT_EQ(v[2].y, 114);

    quad.drawAt(0, 0, std::numbers::pi_v<float> / 2, 1, 1);
    const auto turned = drawn();
    EXPECT_NEAR(turned[1].x, 0, 1e-4);
    EXPECT_NEAR(turned[1].y, 64, 1e-4) << "a quarter turn carries x onto y";

    EXPECT_EQ(std::memcmp(&t, &before, sizeof t), 0) << "every field, depth and a zero scale included";
}

TEST_F(Quads, DrawRegionPutsThePartAtThePointWithItsSize) {
    ZC_QUAD quad;
    quad.constructFromTexture(texture64x32, nullptr);
    // A centred pivot would shift the picture by half its size if the region draw used it; the
    // point given must still be the upper left corner.
    quad.setHotSpot(4, 0, 0);
    quad.drawRegion(300, 400, 0.25f, 0.5f, 0.75f, 1, 12, 20);
    const auto v = drawn();
    ASSERT_EQ(v.size(), 4u);
    EXPECT_FLOAT_EQ(v[0].x, 300);
    EXPECT_FLOAT_EQ(v[0].y, 400);
    EXPECT_FLOAT_EQ(v[2].x, 312);
    EXPECT_FLOAT_EQ(v[2].y, 420);
    EXPECT_FLOAT_EQ(v[0].u, 0.25f);
    EXPECT_FLOAT_EQ(v[0].v, 0.5f);
    EXPECT_FLOAT_EQ(v[2].u, 0.75f);
    EXPECT_FLOAT_EQ(v[2].v, 1);
}

TEST_F(Quads, QuadsOfOneTextureShareABatch) {
    ZC_QUAD a, b;
    a.constructFromTexture(texture64x32, nullptr);
    b.constructFromTexture(texture64x32, nullptr);
    // Different positions don't split the batch, because the vertices are already transformed when
    // they are submitted. Two quads of six indices make the 12.
    b.transform->positionX = 100;
    a.draw();
    b.draw();
    renderer.flush();
    ASSERT_EQ(device->draws.size(), 1u);
    EXPECT_EQ(device->draws[0].indices.size(), 12u);
}

TEST(Mesh, TextureBitFollowsTheTextureAndCopiesOwnTheirVertices) {
    ZC_MESH mesh;
    EXPECT_EQ(mesh.setTexture(nullptr), -1) << "no vertices yet";
    // The texture coordinates and state live with the vertices, so setting a texture is refused
    // until some are allocated; from here on even a null texture is accepted and merely clears the
    // bit.
    mesh.allocVertices(3);
    mesh.renderState = RS_DEFAULT_MESH;
    EXPECT_EQ(mesh.setTexture(nullptr), 1);
    EXPECT_EQ(mesh.renderState & RS_TEXTURED, 0u);
    ZS_TEXTURE texture;
    mesh.setTexture(&texture);
    EXPECT_NE(mesh.renderState & RS_TEXTURED, 0u);

    mesh.setColor(0x80FF0000);
    // Both meshes must have their own vertex array. With a shared one, colouring the copy would
    // recolour the original as well.
    ZC_MESH copy = mesh;
    EXPECT_NE(copy.vertices, mesh.vertices);
    copy.setColor(0xFF00FF00);
    EXPECT_EQ(mesh.vertices[2].color, 0x80FF0000u);
    EXPECT_EQ(copy.vertices[2].color, 0xFF00FF00u);
}

}  // namespace
