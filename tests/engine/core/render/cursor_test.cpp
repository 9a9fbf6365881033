// The game's cursor: its description, and drawing at the mouse point.
#include <gtest/gtest.h>

#include "drawables_fixture.h"
#include "engine/core/engine_globals.h"
#include "engine/core/render/cursor.h"

using namespace ZOR;

namespace {

// The base fixture must come up first, since it supplies the Resources folder that the files are
// written into. The package is mounted last, once the files are there. The two pictures differ in
// size, and broken.xml stops inside an open element so that it cannot parse.
class CursorTest : public DrawablesTest {
protected:
    void SetUp() override {
        DrawablesTest::SetUp();
        drawtest::writePng("pointer/arrow.png", 24, 32, 0xFFFFFFFF);
        drawtest::writePng("pointer/hand.png", 20, 20, 0xFFFFFFFF);
        restest::writeFile("pointer/arrow.xml", "<cursor><file>pointer arrow.png</file></cursor>");
        restest::writeFile("pointer/hand.xml", "<cursor><file>pointer hand.png</file></cursor>");
        restest::writeFile("pointer/broken.xml", "<cursor><file>");
        mount("pointer");
    }
};

TEST_F(CursorTest, ADescriptionThatIsMissingOrNotXmlLoadsNothing) {
    ZC_CURSOR cursor;
    EXPECT_FALSE(cursor.load("pointer none.xml"));
    EXPECT_FALSE(cursor.load("pointer broken.xml"));
    EXPECT_EQ(cursor.sprite, nullptr);
}

TEST_F(CursorTest, LoadsTheNamedPictureWithItsCornerAtTheHotSpot) {
    ZC_CURSOR cursor;
    ASSERT_TRUE(cursor.load("pointer arrow.xml"));
    ASSERT_NE(cursor.sprite, nullptr);
    EXPECT_EQ(cursor.sprite->textureName, "pointer arrow.png");
    EXPECT_EQ(cursor.sprite->hotSpot, 0);
    EXPECT_TRUE(cursor.sprite->showsDefaultTexture()) << "the picture is taken when the game acquires it";
    EXPECT_EQ(uses("pointer arrow.xml"), 0) << "the description's use is given back";

    cursor.sprite->acquireTexture();
    // The pointer is kept to show that a reload reuses the sprite object. The first picture is
    // already acquired here, so the second load has to give back arrow.png and take hand.png
    // itself, which the use counts of 0 and 1 prove.
    G_SPRITE* first = cursor.sprite;
    ASSERT_TRUE(cursor.load("pointer hand.xml"));
    EXPECT_EQ(cursor.sprite, first) << "a second description renames the sprite";
    EXPECT_EQ(uses("pointer arrow.png"), 0);
    EXPECT_EQ(uses("pointer hand.png"), 1);
}

TEST_F(CursorTest, DrawsAtTheMousePointOnlyWhenVisible) {
    ZC_CURSOR cursor;
    cursor.draw(10, 10);  // no sprite yet
    ASSERT_TRUE(cursor.load("pointer arrow.xml"));
    cursor.sprite->acquireTexture();
    // A scale and a rotation are left on the sprite on purpose, and drawing has to ignore them.
    // With the 24 by 32 picture the corner opposite (300, 400) is then 300 + 24 = 324 and 400 + 32
    // = 432.
    cursor.sprite->transform()->scaleX = 3;
    cursor.sprite->transform()->rotationZ = 1;

    cursor.visible = false;
    cursor.draw(10, 10);
    renderer.flush();
    EXPECT_TRUE(device->draws.empty());

    cursor.visible = true;
    cursor.draw(300, 400);
    renderer.flush();
    ASSERT_EQ(device->draws.size(), 1u);
    const std::vector<ZS_VERTEX>& v = device->draws[0].vertices;
    EXPECT_FLOAT_EQ(v[0].x, 300);
    EXPECT_FLOAT_EQ(v[0].y, 400);
    EXPECT_FLOAT_EQ(v[2].x, 324) << "unscaled and unrotated";
    EXPECT_FLOAT_EQ(v[2].y, 432);
}

}  // namespace
