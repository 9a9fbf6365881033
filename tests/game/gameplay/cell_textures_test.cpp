// The cell skins through the engine: the names the descriptions give are found
// in the game's content, and every cell holds its own use of each texture.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/gameplay/element.h"
#include "tests/engine/core/render/drawables_fixture.h"
#include "tests/game/gameplay/shipped_looks.h"

namespace {

class CellTextures : public DrawablesTest {
protected:
    void SetUp() override {
        DrawablesTest::SetUp();
        drawtest::copyGameResources("data/share/gameplay");
        mount("data/share/gameplay");
        ASSERT_TRUE(looks.load());
    }

    ShippedLooks looks;
};

TEST_F(CellTextures, EachCellShowsItsSkinsAtTheCellSize) {
    std::vector<std::unique_ptr<gcElement>> cells;
    for (int column = 0; column < 2; ++column) {
        cells.push_back(std::make_unique<gcElement>(GEElement::SQUARE, 0, column));
        cells.back()->setSkins(looks.effects, looks.selectionYes, looks.selectionNo);
    }
    for (const auto& cell : cells) {
        const ZOR::G_SPRITE* skins[] = {&cell->squareAnimation, &cell->crossAnimation, &cell->selectionYes, &cell->selectionNo};
        for (const ZOR::G_SPRITE* sprite : skins) {
            SCOPED_TRACE(sprite->textureName);
            EXPECT_FALSE(sprite->showsDefaultTexture());
            EXPECT_FLOAT_EQ(sprite->width, 30.0f);
            EXPECT_FLOAT_EQ(sprite->height, 30.0f);
        }
    }
    EXPECT_EQ(uses("data/share/gameplay square.png"), 2);
    EXPECT_EQ(uses("data/share/gameplay sel_no.png"), 2);

    // A board effect takes a use of its own while it is on the cell.
    cells[0]->playEffect(looks.effects["error"]);
    EXPECT_EQ(uses("data/share/gameplay error.png"), 1);
    EXPECT_FLOAT_EQ(cells[0]->effectAnimation.width, 30.0f);

    cells.clear();
    EXPECT_EQ(uses("data/share/gameplay square.png"), 0);
    EXPECT_EQ(uses("data/share/gameplay error.png"), 0);
}

}  // namespace
