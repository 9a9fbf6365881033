// A level's geometry, where its cells stand, and the level files the board refuses.
#include <gtest/gtest.h>

#include "tests/game/gameplay/board_test.h"

namespace {

using boardtest::LevelLook;

// Sizes are worked out in whole blocks, with a gap before, between and after them. Ten columns of
// 30 in blocks of 5 make 300, and three gaps of 2 make 306. Centred on 512 the left edge is 512 -
// 153 = 359, and the first cell starts one gap further in, at 361.
TEST_F(BoardTest, GeometryCentresTheBoardWithItsBlockGaps) {
    struct Case {
        const char* what;
        int columns, rows;
        LevelLook look;
        int width, height;
        float left, top, originX, originY;
    };
    // In the last row seven columns need two blocks of 5, so the width is 10 * 20 + 3 * 1 = 203
    // and not that of seven cells.
    const Case cases[] = {
        {"blocks of 5, shift -2", 10, 10, {}, 306, 306, 359, 247, 361, 249},
        {"one block, no shift", 4, 3, {"30 30", "4 3", "0 0", "100 100", 0}, 120, 90, 40, 55, 40, 55},
        {"a part block still counts whole", 7, 5, {"20 10", "5 5", "-1 0", "0 0", 0}, 203, 50, -101.5f, -25, -100.5f, -25},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(loadFull(c.columns, c.rows, c.look));
        EXPECT_EQ(settings.boardSize.x, c.width);
        EXPECT_EQ(settings.boardSize.y, c.height);
        EXPECT_FLOAT_EQ(settings.boardLeft, c.left);
        EXPECT_FLOAT_EQ(settings.boardTop, c.top);
        EXPECT_FLOAT_EQ(settings.cellOriginX, c.originX);
        EXPECT_FLOAT_EQ(settings.cellOriginY, c.originY);
        // The list holds only real cells: the part block widens the board but adds none.
        EXPECT_EQ(process->list(LIST_ALL).size(), size_t(c.columns * c.rows));
    }
}

TEST_F(BoardTest, CellsStepByTheirSizeAndJumpTheGapAfterEachBlock) {
    ASSERT_TRUE(loadFull(10, 10));
    const gcElement& first = *cell(0, 0);
    // The position is the middle of the cell: 361 plus half of its width of 30.
    EXPECT_FLOAT_EQ(first.transform.positionX, 376);
    EXPECT_FLOAT_EQ(first.left, 361);
    EXPECT_FLOAT_EQ(first.top, 249);
    EXPECT_EQ(first.width, 30);
    EXPECT_FLOAT_EQ(cell(5, 0)->transform.positionX, cell(4, 0)->transform.positionX + 30 + 2);
    EXPECT_FLOAT_EQ(cell(0, 5)->transform.positionY, cell(0, 4)->transform.positionY + 30 + 2);
    // Nine steps of 30 and one gap of 2. The gap before the first block is already part of the
    // origin.
    EXPECT_FLOAT_EQ(cell(9, 9)->transform.positionX, 376 + 9 * 30 + 2);
    EXPECT_EQ(cell(3, 7)->column, 3);
    EXPECT_EQ(cell(3, 7)->row, 7);
}

TEST_F(BoardTest, LevelSettingsRefuseMissingPartsAndSizesBelowOne) {
    const std::string good = boardtest::levelXml({"#."});
    struct Case {
        const char* find;
        const char* replace;
    };
    // Each row spoils one thing in a good file: an attribute that is missing, a pair with only one
    // number, a size of zero, or a needed element under another name.
    const Case cases[] = {
        {"elSize=\"30 30\"", ""}, {"grid=\"2 1\"", ""}, {"block=\"5 5\"", ""}, {"shiftBlock=\"-2 -2\"", ""},
        {"position=\"512 400\"", ""}, {"bonuses=\"0\"", ""}, {"elSize=\"30 30\"", "elSize=\"30\""},
        {"grid=\"2 1\"", "grid=\"0 1\""}, {"block=\"5 5\"", "block=\"5 0\""}, {"elSize=\"30 30\"", "elSize=\"0 30\""},
        {"<block>", "<blocks>"}, {"<selection_yes>", "<selection_yess>"}, {"<selection_no>", "<selection_noo>"},
    };
    for (const Case& c : cases) {
        std::string xml = good;
        const size_t at = xml.find(c.find);
        // Makes sure the text to be spoiled is really there, so that no case passes on an
        // unchanged file.
        ASSERT_NE(at, std::string::npos) << c.find;
        xml.replace(at, std::string(c.find).size(), c.replace);
        // The closing tag is renamed along with the opening one. Otherwise the XML itself would be
        // malformed and the parser would refuse it before the settings were asked.
        if (std::string(c.find) == "<block>") xml.replace(xml.find("</block>"), 8, "</blocks>");
        if (std::string(c.find) == "<selection_yes>") xml.replace(xml.find("</selection_yes>"), 16, "</selection_yess>");
        if (std::string(c.find) == "<selection_no>") xml.replace(xml.find("</selection_no>"), 15, "</selection_noo>");
        SCOPED_TRACE(xml);
        pugi::xml_document document;
        ASSERT_TRUE(document.load_string(xml.c_str()));
        EXPECT_FALSE(settings.load(document.document_element().child("settings")));
    }
}

TEST_F(BoardTest, CellsMustFillTheGridAndHoldAPicture) {
    // A good level is loaded first, so that the empty list after the refused one shows the old
    // cells were removed too.
    ASSERT_TRUE(loadLevel({"#.", ".#"}));
    const std::vector<std::string> cases[] = {{"..", ".."}};
    for (const auto& rows : cases) EXPECT_FALSE(loadLevel(rows));
    EXPECT_TRUE(process->list(LIST_ALL).empty());

    // A cell too many or too few for the grid the settings give.
    ASSERT_TRUE(loadLevel({"#.", ".#"}));
    // The settings still give a grid of 2 by 2 from the load above. The first case offers it five
    // cells and the second, with one picture cell cut out, three.
    for (const char* extra : {"<e type=\"100\"/>", ""}) {
        std::string xml = boardtest::levelXml({"#.", ".#"});
        if (*extra) xml.insert(xml.find("</gElements>"), extra);
        else xml.erase(xml.find("<e type=\"101\"/>"), 15);
        ASSERT_TRUE(level.load_string(xml.c_str()));
        EXPECT_FALSE(process->createCells(level.document_element().child("gElements")));
    }
    // The four cells are those of the good level loaded before.
    EXPECT_EQ(process->list(LIST_ALL).size(), 4u) << "a refused set of cells keeps nothing of itself";
}

TEST_F(BoardTest, ALoadStartsFromAnEmptyBoard) {
    // The first level's cells are there when its load fails later on; the
    // next load must not add to them.
    ASSERT_TRUE(loadFull(3, 3));
    ASSERT_TRUE(loadLevel({"#.#.", "...."}));
    // Two rows of four. Nine cells left over from the first level would make it 17.
    EXPECT_EQ(process->list(LIST_ALL).size(), 8u);
    EXPECT_EQ(process->list(LIST_FILLED).size(), 2u);
    EXPECT_EQ(cell(2, 0)->type, GEElement::SQUARE);
    EXPECT_EQ(cell(3, 1)->type, GEElement::CROSS);
    EXPECT_EQ(process->clueRuns.rowRuns().size(), 2u);
}

TEST_F(BoardTest, BonusCellsAreChosenAmongThePictureCells) {
    struct Case {
        unsigned bonuses;
        int expected;
    };
    // The picture has three cells, so a request for nine gives three, and no empty cell is used to
    // make up the number.
    for (const Case& c : {Case{2, 2}, Case{0, 0}, Case{9, 3}}) {
        LevelLook look;
        look.bonuses = c.bonuses;
        ASSERT_TRUE(loadLevel({"#.#", ".#."}, look));
        int bonus = 0;
        for (const gcElement* e : process->list(LIST_ALL)) {
            if (e->bonus) ++bonus;
            // Reads as a rule: a cell is either no bonus or part of the picture.
            EXPECT_TRUE(!e->bonus || e->type == GEElement::SQUARE);
        }
        EXPECT_EQ(bonus, c.expected) << c.bonuses;
    }
}

TEST_F(BoardTest, EffectsFileFillsTheNamedLooksTheFontAndTheSettings) {
    const pugi::xml_node root = element(
        "<effects><animations><a name=\"square\"><FILE>gameplay yes.png</FILE></a><a name=\"sweep\"/></animations>"
        "<font_selected fntName=\"numbers\" fntColor=\"0xFF112233\"/>"
        "<settings><p key=\"open_delay\" value=\"0.1\"/><p key=\"end_level_time\" value=\"2\"/></settings></effects>");
    settings.loadEffects(root, nullptr);
    ASSERT_NE(settings.effect("square"), nullptr);
    EXPECT_EQ(settings.effect("square")->textureName, "gameplay yes.png");
    // The sweep has no texture file in the XML, but its name is still known, unlike hint, which is
    // not in the file at all.
    EXPECT_NE(settings.effect("sweep"), nullptr);
    EXPECT_EQ(settings.effect("hint"), nullptr);
    EXPECT_EQ(settings.effects.size(), 2u) << "asking for an effect adds none";
    EXPECT_FLOAT_EQ(settings.settings.getFloat("open_delay"), 0.1f);
    EXPECT_FLOAT_EQ(settings.settings.getFloat("end_level_time"), 2.0f);
    // The file names a font and a colour, 0xFF112233, but no font list was passed, so neither is
    // applied.
    EXPECT_EQ(settings.selectionFont.color, 0xFFFFFFFFu) << "without a font list the reference stays as it was";
}

}  // namespace
