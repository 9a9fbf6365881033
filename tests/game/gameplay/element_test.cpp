/*
 * Checks how a board cell takes over the looks of its level. The fixture loads the shipped looks
 * anew for each test, so a test may change its own set. The tests hand those looks to a cell by
 * setSkins or playEffect, then read the cell's sprites back: which texture they show, which
 * transform they hang on and whether they play.
 */
#include "game/gameplay/element.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/core/engine_globals.h"
#include "tests/game/gameplay/shipped_looks.h"

namespace {

class CellLooks : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(looks.load()); }

    ShippedLooks looks;
};

TEST_F(CellLooks, TheCellTakesTheLevelsLooksOnItsOwnTransform) {
    gcElement cell(GEElement::SQUARE, 2, 3);
    cell.transform.positionX = 120.0f;
    cell.transform.positionY = 80.0f;
    cell.setSkins(looks.effects, looks.selectionYes, looks.selectionNo);

    EXPECT_EQ(cell.squareAnimation.textureName, "data/share/gameplay square.png");
    EXPECT_EQ(cell.squareAnimation.frameCount, 4);
    EXPECT_FALSE(cell.squareAnimation.loop);
    EXPECT_EQ(cell.crossAnimation.textureName, "data/share/gameplay cross.png");
    EXPECT_EQ(cell.selectionYes.textureName, "data/share/gameplay sel_yes.png");
    EXPECT_EQ(cell.selectionNo.textureName, "data/share/gameplay sel_no.png");
    const ZOR::G_SPRITE* skins[] = {&cell.squareAnimation, &cell.crossAnimation, &cell.selectionYes, &cell.selectionNo};
    for (const ZOR::G_SPRITE* sprite : skins) {
        EXPECT_EQ(sprite->transform()->parent, &cell.transform);
        // The sprites add no offset of their own, so their world position must come out as the
        // cell's 120, 80.
        ZOR::ZS_TRANSFORM3 world;
        sprite->transform()->world(world);
        EXPECT_FLOAT_EQ(world.positionX, 120.0f);
        EXPECT_FLOAT_EQ(world.positionY, 80.0f);
    }
    // The level's own sprites stay where they were: every cell has its copy.
    EXPECT_EQ(looks.effects["square"].transform()->parent, nullptr);
    EXPECT_EQ(looks.selectionYes.transform()->parent, nullptr);
}

TEST_F(CellLooks, AnEffectTheLevelLacksLeavesTheCellsOwnAnimation) {
    // With no "cross" in the map, setSkins has nothing to copy, and the cross animation must keep
    // its untouched state: no texture and one frame.
    looks.effects.erase("cross");
    gcElement cell(GEElement::CROSS, 0, 0);
    cell.setSkins(looks.effects, looks.selectionYes, looks.selectionNo);
    EXPECT_EQ(cell.squareAnimation.textureName, "data/share/gameplay square.png");
    EXPECT_TRUE(cell.crossAnimation.textureName.empty());
    EXPECT_EQ(cell.crossAnimation.frameCount, 1);
}

TEST_F(CellLooks, AnEffectPlaysOverTheCellFromItsStartEachTime) {
    gcElement cell(GEElement::SQUARE, 0, 0);
    const ZOR::G_ANIMATION& flash = looks.effects["open"];
    cell.playEffect(flash);
    EXPECT_TRUE(cell.effectAnimation.playing);
    EXPECT_EQ(cell.effectAnimation.frame, 0);
    EXPECT_EQ(cell.effectAnimation.transform()->parent, &cell.transform);

    // Steps of an eighth of a second, at most 60 of them, give the effect 7.5 seconds to end
    // before the loop gives up.
    gFrameDelta = 1.0f / 8.0f;
    for (int i = 0; i < 60 && cell.effectAnimation.playing; ++i) cell.update();
    EXPECT_FALSE(cell.effectAnimation.playing);  // played once
    cell.playEffect(flash);
    EXPECT_TRUE(cell.effectAnimation.playing);
    EXPECT_EQ(cell.effectAnimation.frame, 0);
    // The reference still points at the map's entry, so this shows that the cell plays a copy and
    // leaves the level's animation idle.
    EXPECT_FALSE(flash.playing);
}

}  // namespace
