// Sprites: their description, sizing from the texture, hot spots, texture
// uses shared through the repository, copies and the mouse test.
#include <gtest/gtest.h>

#include <ostream>

#include <pugixml.hpp>

#include "drawables_fixture.h"
#include "engine/core/engine_globals.h"
#include "engine/core/render/sprite.h"

using namespace ZOR;

namespace {

// Adds three image files to what the base fixture sets up. Tests name them as folder, space, file,
// for example "sprites square.png".
class SpriteTest : public DrawablesTest {
protected:
    // The base setup runs first, and the files are written before the folder is mounted, so they
    // are already in place when it is.
    void SetUp() override {
        DrawablesTest::SetUp();
        // The two good images share a width and differ in height, so a height of 64 or 32 tells
        // which texture a sprite took its size from.
        drawtest::writePng("sprites/square.png", 64, 64, 0xFFFF0000);
        drawtest::writePng("sprites/wide.png", 64, 32, 0xFF00FF00);
        // The file exists but holds plain text, which makes loading fail at decoding and not at
        // finding the file.
        restest::writeFile("sprites/broken.png", "not an image");
        mount("sprites");
    }

    // Parses one element; the document lives as long as the test.
    pugi::xml_node element(const char* xml) {
        // EXPECT and not ASSERT, because ASSERT cannot be used in a function that returns a value.
        // Each call reloads the one document and so invalidates nodes from an earlier call; a
        // sprite must have finished reading its element by then.
        EXPECT_TRUE(document.load_string(xml)) << xml;
        return document.document_element();
    }

    pugi::xml_document document;
};

TEST_F(SpriteTest, ANewSpriteShowsTheDefaultTextureAtTheCentreHotSpot) {
    G_SPRITE sprite;
    EXPECT_TRUE(sprite.showsDefaultTexture());
    EXPECT_EQ(sprite.mesh.texture, renderer.defaultTexture);
    EXPECT_EQ(sprite.hotSpot, 4);
    // A width of -1 means that no size is set yet. It stays so until a texture or the description
    // gives one.
    EXPECT_FLOAT_EQ(sprite.width, -1);
    EXPECT_EQ(sprite.mesh.renderState, RS_DEFAULT_MESH);
    EXPECT_TRUE(sprite.ownsTransform);
    EXPECT_FLOAT_EQ(sprite.transform()->scaleX, 1);
    EXPECT_EQ(sprite.mesh.vertexCount, 4);
    EXPECT_EQ(sprite.mesh.vertices[2].color, 0xFFFFFFFFu);
}

struct SizeCase {
    const char* xml;
    float width, height;
};
// GoogleTest prints the parameter of a failed case through this operator; without it the report
// would show raw bytes.
std::ostream& operator<<(std::ostream& out, const SizeCase& c) { return out << c.xml; }

class SpriteSizeTest : public SpriteTest, public ::testing::WithParamInterface<SizeCase> {};

TEST_P(SpriteSizeTest, TakesTheTextureSizeUnlessItHasItsOwn) {
    G_SPRITE sprite(element(GetParam().xml));
    sprite.acquireTexture();
    EXPECT_FLOAT_EQ(sprite.width, GetParam().width);
    EXPECT_FLOAT_EQ(sprite.height, GetParam().height);
    // Vertex 2 is the corner opposite vertex 0, and the mesh is kept untransformed from its own
    // origin, so its coordinates equal the size.
    EXPECT_FLOAT_EQ(sprite.mesh.vertices[2].x, GetParam().width);
    EXPECT_FLOAT_EQ(sprite.mesh.vertices[2].y, GetParam().height);
}

// The first case keeps 100 by 50 although its texture is 64 by 64. In the last one a height of 64
// proves which name was used, since the attribute's texture would give 32.
INSTANTIATE_TEST_SUITE_P(
    Sizes, SpriteSizeTest,
    ::testing::Values(SizeCase{"<s><FILE>sprites square.png</FILE><SIZE>100 50</SIZE></s>", 100, 50},
                      SizeCase{"<s><FILE>sprites square.png</FILE></s>", 64, 64},
                      SizeCase{"<s TEXTURE=\"sprites wide.png\"/>", 64, 32},
                      // FILE wins over the attribute.
                      SizeCase{"<s TEXTURE=\"sprites wide.png\"><FILE>sprites square.png</FILE></s>", 64, 64}));

struct MissingCase {
    const char* label;
    const char* name;
};
std::ostream& operator<<(std::ostream& out, const MissingCase& c) { return out << c.label; }

class SpriteMissingTextureTest : public SpriteTest, public ::testing::WithParamInterface<MissingCase> {};

TEST_P(SpriteMissingTextureTest, KeepsTheDefaultTextureAndReleasesNothing) {
    G_SPRITE sprite(GetParam().name);
    sprite.acquireTexture();
    EXPECT_TRUE(sprite.showsDefaultTexture());
    EXPECT_FLOAT_EQ(sprite.width, -1);
    // Releasing after a failed acquire must be harmless: the sprite holds no use, so there is none
    // to give back.
    sprite.releaseTexture();
    EXPECT_TRUE(sprite.showsDefaultTexture());
    // Any count not above zero passes; what matters is that the failed load left no use behind.
    EXPECT_LE(uses(GetParam().name), 0);
}

// The label becomes the test's suffix, because GoogleTest accepts only letters, digits and
// underscores there and the file names contain spaces and dots.
INSTANTIATE_TEST_SUITE_P(Names, SpriteMissingTextureTest,
                         ::testing::Values(MissingCase{"missing", "sprites nothing.png"},
                                           MissingCase{"undecodable", "sprites broken.png"},
                                           MissingCase{"empty", ""}),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(SpriteTest, SpritesShareOneUseCountedTexture) {
    G_SPRITE first("sprites square.png");
    G_SPRITE second("sprites square.png");
    first.acquireTexture();
    second.acquireTexture();
    first.acquireTexture();  // already holding it: nothing more
    EXPECT_EQ(first.mesh.texture, second.mesh.texture);
    EXPECT_EQ(uses("sprites square.png"), 2);

    first.releaseTexture();
    EXPECT_TRUE(first.showsDefaultTexture());
    EXPECT_EQ(uses("sprites square.png"), 1);
    // Releasing a texture lowers its count, here from 2 to 1, and this sweep must spare an entry
    // that still has a use. Once the second sprite lets go, the count is 0 and the same call
    // unloads it.
    gRepository->releaseUnused();
    EXPECT_TRUE(gRepository->find("sprites square.png")->loaded) << "still in use by the second sprite";

    second.releaseTexture();
    gRepository->releaseUnused();
    // The entry itself has to survive the sweep, as find() is dereferenced here: only its loaded
    // state changes.
    EXPECT_FALSE(gRepository->find("sprites square.png")->loaded);
}

TEST_F(SpriteTest, DestroyingASpriteGivesItsTextureBack) {
    {
        // The inner block ends the sprite's life before the count is read again, so the destructor
        // alone must return the use.
        G_SPRITE sprite("sprites square.png");
        sprite.acquireTexture();
        EXPECT_EQ(uses("sprites square.png"), 1);
    }
    EXPECT_EQ(uses("sprites square.png"), 0);
}

TEST_F(SpriteTest, RenamingAnAcquiredSpriteSwapsItsTexture) {
    G_SPRITE sprite("sprites square.png");
    sprite.setTextureName("sprites wide.png");  // nothing held yet: only the name changes
    EXPECT_TRUE(sprite.showsDefaultTexture());
    sprite.acquireTexture();
    // The sprite now holds a texture, so the new name takes effect at once: the old one drops from
    // 1 use to 0 and the new one gains 1, with no further acquireTexture().
    sprite.setTextureName("sprites square.png");
    EXPECT_FALSE(sprite.showsDefaultTexture());
    EXPECT_EQ(uses("sprites wide.png"), 0);
    EXPECT_EQ(uses("sprites square.png"), 1);
    EXPECT_FLOAT_EQ(sprite.width, 64);  // the size came from the first texture and stays
    EXPECT_FLOAT_EQ(sprite.height, 32);
}

TEST_F(SpriteTest, ACopyHasItsOwnTransformAndItsOwnUse) {
    G_SPRITE original(element("<s><FILE>sprites wide.png</FILE><POS>10 20</POS><HOT_SPOT>HS_UL</HOT_SPOT></s>"));
    // Acquired before copying, so that each copy has to take a use of its own: the count goes from
    // 1 to 2 with the copy, to 3 with the assignment, and back to 1 when both leave the block.
    original.acquireTexture();
    {
        G_SPRITE copy(original);
        EXPECT_NE(copy.transform(), original.transform());
        EXPECT_FLOAT_EQ(copy.transform()->positionX, 10);
        EXPECT_EQ(copy.hotSpot, 0);
        EXPECT_EQ(copy.mesh.texture, original.mesh.texture);
        EXPECT_EQ(uses("sprites wide.png"), 2);
        copy.transform()->positionX = 99;
        EXPECT_FLOAT_EQ(original.transform()->positionX, 10);

        G_SPRITE assigned;
        assigned = original;
        EXPECT_EQ(uses("sprites wide.png"), 3);
    }
    EXPECT_EQ(uses("sprites wide.png"), 1);
}

TEST_F(SpriteTest, ACopyOfASpriteOnASharedTransformSharesIt) {
    ZS_TRANSFORM3 shared;
    G_SPRITE original;
    // A new sprite owns a heap transform, which would leak if the pointer were simply replaced.
    // Clearing ownsTransform then keeps the destructor from deleting a local variable, and the
    // copy must carry the cleared flag for the same reason.
    delete original.mesh.transform;
    original.mesh.transform = &shared;
    original.ownsTransform = false;
    G_SPRITE copy(original);
    EXPECT_EQ(copy.transform(), &shared);
    EXPECT_FALSE(copy.ownsTransform);
}

TEST_F(SpriteTest, TheDescriptionPlacesColoursAndFramesTheSprite) {
    G_SPRITE sprite(element("<s><FILE>sprites wide.png</FILE><POS>10 20</POS><COLOR>128 255 0 16</COLOR>"
                            "<TEXEL>0.25 0.5 0.75 1</TEXEL></s>"));
    EXPECT_FLOAT_EQ(sprite.transform()->positionX, 10);
    EXPECT_FLOAT_EQ(sprite.transform()->positionY, 20);
    // TEXEL gives left, top, right, bottom, and the vertices run from the upper left through upper
    // right and lower right to lower left. COLOR fills the bytes from the highest down: 128 255 0
    // 16 becomes 80 FF 00 10.
    const float u[4] = {0.25f, 0.75f, 0.75f, 0.25f}, v[4] = {0.5f, 0.5f, 1, 1};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(sprite.mesh.vertices[i].color, 0x80FF0010u) << i;
        EXPECT_FLOAT_EQ(sprite.mesh.vertices[i].u, u[i]) << i;
        EXPECT_FLOAT_EQ(sprite.mesh.vertices[i].v, v[i]) << i;
    }
    EXPECT_TRUE(sprite.showsDefaultTexture()) << "reading loads no texture";
}

TEST_F(SpriteTest, AColourThatCannotBeReadIsOpaqueWhite) {
    // Three numbers where four are needed: the whole colour falls back, and the readable part is
    // not used.
    G_SPRITE sprite(element("<s><COLOR>1 2 3</COLOR></s>"));
    EXPECT_EQ(sprite.mesh.vertices[0].color, 0xFFFFFFFFu);
}

TEST_F(SpriteTest, TheTransformOverridesPositionAndHotSpotUntilTheSizeIsSet) {
    // The first number of TRANSFORM is the x position, the fourth the x pivot and the tenth the x
    // scale, so 30 replaces the 1 from POS and 5 replaces the pivot of the hot spot.
    G_SPRITE placed(element("<s><HOT_SPOT>HS_DR</HOT_SPOT><POS>1 2</POS>"
                            "<TRANSFORM>30 40 0 5 6 0 0 0 0 2 2 1</TRANSFORM></s>"));
    EXPECT_FLOAT_EQ(placed.transform()->positionX, 30);
    EXPECT_FLOAT_EQ(placed.transform()->pivotX, 5);
    EXPECT_FLOAT_EQ(placed.transform()->scaleX, 2);

    // With a SIZE the pivot is worked out from the hot spot again: the lower right corner of 20 by
    // 10 is (20, 10), not the 5 and 6 given.
    G_SPRITE sized(element("<s><HOT_SPOT>HS_DR</HOT_SPOT><TRANSFORM>30 40 0 5 6 0 0 0 0 1 1 1</TRANSFORM>"
                           "<SIZE>20 10</SIZE></s>"));
    EXPECT_FLOAT_EQ(sized.transform()->pivotX, 20);
    EXPECT_FLOAT_EQ(sized.transform()->pivotY, 10);
}

TEST_F(SpriteTest, AMissingElementReadsNothing) {
    G_SPRITE sprite;
    EXPECT_FALSE(sprite.loadXml(pugi::xml_node()));
}

// A 64 by 32 sprite at (100, 200): the hot spot is the point of it that sits there.
struct HotSpotCase {
    const char* name;
    // Where the sprite's upper left corner lands. For HS_MID the pivot is half the size, (32, 16),
    // so the corner is at 100 - 32 = 68 and 200 - 16 = 184.
    float left, top;
};
std::ostream& operator<<(std::ostream& out, const HotSpotCase& c) { return out << c.name; }

class SpriteHotSpotTest : public SpriteTest, public ::testing::WithParamInterface<HotSpotCase> {};

TEST_P(SpriteHotSpotTest, PutsThatPointOfTheSpriteAtItsPosition) {
    const HotSpotCase& c = GetParam();
    G_SPRITE sprite(element(
        (std::string("<s><FILE>sprites wide.png</FILE><HOT_SPOT>") + c.name + "</HOT_SPOT><POS>100 200</POS></s>")
            .c_str()));
    sprite.acquireTexture();
    EXPECT_TRUE(sprite.containsMouse(c.left, c.top));
    EXPECT_TRUE(sprite.containsMouse(c.left + 64, c.top + 32)) << "edges included";
    EXPECT_FALSE(sprite.containsMouse(c.left - 0.5f, c.top));
    EXPECT_FALSE(sprite.containsMouse(c.left, c.top + 32.5f));

    // What the renderer receives: the sprite's corners in logical units.
    sprite.draw();
    renderer.flush();
    // ASSERT, because the next line indexes the first draw.
    ASSERT_EQ(device->draws.size(), 1u);
    const std::vector<ZS_VERTEX>& v = device->draws[0].vertices;
    EXPECT_FLOAT_EQ(v[0].x, c.left);
    EXPECT_FLOAT_EQ(v[0].y, c.top);
    EXPECT_FLOAT_EQ(v[2].x, c.left + 64);
    EXPECT_FLOAT_EQ(v[2].y, c.top + 32);
}

// The last case repeats HS_MID in lower case and expects the same corner, so names are matched
// without regard to case.
INSTANTIATE_TEST_SUITE_P(AllNine, SpriteHotSpotTest,
                         ::testing::Values(HotSpotCase{"HS_UL", 100, 200}, HotSpotCase{"HS_MU", 68, 200},
                                           HotSpotCase{"HS_UR", 36, 200}, HotSpotCase{"HS_ML", 100, 184},
                                           HotSpotCase{"HS_MID", 68, 184}, HotSpotCase{"HS_MR", 36, 184},
                                           HotSpotCase{"HS_DL", 100, 168}, HotSpotCase{"HS_MD", 68, 168},
                                           HotSpotCase{"HS_DR", 36, 168}, HotSpotCase{"hs_mid", 68, 184}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SpriteTest, TheMouseTestIgnoresScaleButFollowsTheParent) {
    ZS_TRANSFORM3 parent;
    parent.positionX = 50;
    G_SPRITE sprite("sprites wide.png");
    sprite.acquireTexture();
    // Hot spot 0 is the upper left corner, which puts the sprite's left edge exactly at the
    // parent's 50.
    sprite.setHotSpot(0);
    sprite.transform()->parent = &parent;
    sprite.transform()->scaleX = 3;
    // The right edge is at 50 + 64 = 114. Were the scale of 3 counted, it would be at 242 and the
    // point at 115 would still hit.
    EXPECT_TRUE(sprite.containsMouse(50 + 64, 0));
    EXPECT_FALSE(sprite.containsMouse(50 + 65, 0));
}

TEST_F(SpriteTest, TiledTexelsRepeatTheTextureOncePerTexelSize) {
    G_SPRITE sprite("sprites wide.png");
    sprite.acquireTexture();
    // The fraction is dropped before dividing by the texture size: 160 / 64 gives 2.5 repeats
    // across and 16 / 32 gives half a texture down. The texture is acquired first, since its size
    // is the divisor.
    sprite.setSize(160.7f, 16);
    sprite.tileTexels();
    EXPECT_FLOAT_EQ(sprite.mesh.vertices[2].u, 160.0f / 64);
    EXPECT_FLOAT_EQ(sprite.mesh.vertices[2].v, 16.0f / 32);
    EXPECT_FLOAT_EQ(sprite.mesh.vertices[0].u, 0);
}

}  // namespace
