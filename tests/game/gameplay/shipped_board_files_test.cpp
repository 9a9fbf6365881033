// The board's files as the game ships them: each loads through the classes
// that read it, and every picture and font it names is there.
#include <gtest/gtest.h>

#include <pugixml.hpp>

#include "engine/core/text/localisation.h"
#include "game/gameplay/ambient.h"
#include "game/gameplay/ambient_geometry.h"
#include "game/gameplay/bonus_effect.h"
#include "tests/game/gameplay/board_test.h"

namespace {

// Puts the shipped folders under the board fixture. SetUp leaves the fonts registered and the
// effects file parsed, but each test loads the effects into the settings itself.
class ShippedBoardFiles : public BoardTest {
protected:
    void SetUp() override {
        BoardTest::SetUp();
        // Four folders are copied but three are mounted: data/en is not, and the strings test
        // reads its table straight from the source tree.
        for (const char* folder : {"data/share/gameplay", "data/share/font", "data/share/fx", "data/en"})
            drawtest::copyGameResources(folder);
        for (const char* package : {"data/share/gameplay", "data/share/font", "data/share/fx"}) mount(package);
        // The settings instance is shared, so the list loaded here reaches code that looks it up
        // there without being handed it.
        ZCPropertyMap& files = ZCSettings::instance().gameplayConfig;
        pugi::xml_document list;
        // A failing ASSERT leaves SetUp at once; gtest then skips the test body but still runs
        // TearDown.
        ASSERT_TRUE(list.load_file((std::string(NONOGRAM_SOURCE_DIR) + "/Resources/data/share/gameplay/gameplay.xml").c_str()));
        files.loadXml(list.document_element());
        ASSERT_TRUE(fonts.loadXml("data/share/font fonts.xml"));
        ASSERT_TRUE(effects.load_file((std::string(NONOGRAM_SOURCE_DIR) + "/Resources/data/share/gameplay/effects.xml").c_str()));
    }
    void TearDown() override {
        // Textures are released while the registry still holds its fonts, and before the base
        // fixture is torn down.
        fonts.releaseTextures();
        fonts.clear();
        BoardTest::TearDown();
    }
    // A name alone is not enough: a sprite that names a picture but shows the default texture
    // fails too. Both checks are non-fatal, so one run reports all bad pictures.
    static void expectPicture(const ZOR::G_SPRITE& sprite, const char* what) {
        EXPECT_FALSE(sprite.textureName.empty()) << what;
        EXPECT_FALSE(sprite.showsDefaultTexture()) << what << ": " << sprite.textureName;
    }

    ZOR::ZC_FONT_REGISTRY fonts;
    pugi::xml_document effects;
};

TEST_F(ShippedBoardFiles, EffectsNumbersAndAmbientLoadWithEveryPictureAndFont) {
    settings.loadEffects(effects.document_element(), &fonts);
    for (const char* name : {"square", "cross", "open", "error", "money", "end_level"}) {
        ZOR::G_ANIMATION* effect = &settings.effects[name];
        // The texture has to be acquired first, because the check looks at what the sprite shows.
        effect->acquireTexture();
        expectPicture(*effect, name);
    }
    EXPECT_NE(settings.selectionFont.font, nullptr) << settings.selectionFont.name;
    EXPECT_GT(settings.settings.getFloat("open_delay"), 0.0f);
    EXPECT_GT(settings.settings.getFloat("end_level_time"), 0.0f);

    // A level as the game ships them, on the shipped numbers and decoration.
    drawtest::copyGameResources("pack01");
    ASSERT_TRUE(level.load_file((std::string(NONOGRAM_SOURCE_DIR) + "/Resources/pack01/001.xml").c_str()));
    ASSERT_TRUE(settings.load(level.document_element().child("settings")));
    ASSERT_TRUE(process->load(level.document_element().child("gElements")));
    settings.acquireTextures();
    expectPicture(settings.blockSprite, "block");
    EXPECT_FLOAT_EQ(settings.blockSprite.width, 154.0f);
    process->prepareCellSkins(&fonts);
    // Both number panels are checked, since each has its own font and strike animation.
    for (const gcNumbersPanel* panel : {&process->leftPanel, &process->upPanel}) {
        EXPECT_NE(panel->font(), nullptr) << panel->fontName();
        expectPicture(panel->strikeAnimation(), "strike");
    }

    // Built on the settings that were filled above from the shipped level.
    gcAmbient ambient(&settings, &hub);
    ASSERT_TRUE(ambient.load(&fonts));
    ambient.show();
    EXPECT_TRUE(ambient.hasBorder);
    for (const ZOR::G_SPRITE& part : ambient.border.parts) expectPicture(part, "border");
    for (const gcAmbientEar* ear : {&ambient.upEar, &ambient.leftEar})
        for (const ZOR::G_SPRITE* sprite : {&ear->background, &ear->stick, &ear->stickBlock}) expectPicture(*sprite, "ear");
    expectPicture(ambient.highlight.horizontal, "highlight");
    expectPicture(ambient.highlight.vertical, "highlight");
    gcAmbientErrorPanel& panel = ambient.errorPanel;
    for (const ZOR::G_SPRITE* sprite : {&panel.sprite, &panel.lock, &panel.background}) expectPicture(*sprite, "error panel");
    // A slot for each "error" item a profile can reach, on the panel's picture.
    EXPECT_EQ(panel.slotCount(), 6);
    // Slots count from 0, so 5 is the last of the six. Its left edge plus the slot width may at
    // most reach the right edge of the background: with a slot at 200 and a width of 30, the
    // background must extend to 230 or further.
    const ZOR::ZS_VECTOR2 last = slotPosition(panel.position, 5, panel.grid, panel.slotSize, panel.interval);
    EXPECT_LE(last.x + float(panel.slotSize.x), panel.background.transform()->positionX + panel.background.width);
    EXPECT_NE(ambient.moneyFont.font, nullptr);
    ambient.hide();
}

TEST_F(ShippedBoardFiles, TheBonusEffectFliesWithItsCoinTrailAndText) {
    // Needed first, because the bonus takes its coin animation from the "money" effect.
    settings.loadEffects(effects.document_element(), &fonts);
    ZOR::ZC_STRING_TABLE strings;
    pugi::xml_document table;
    ASSERT_TRUE(table.load_file((std::string(NONOGRAM_SOURCE_DIR) + "/Resources/data/en/strings.xml").c_str()));
    // The strings are stored as a spreadsheet, hence the path through Worksheet and Table; the
    // first Row is handed over.
    strings.loadRows(table.document_element().child("Worksheet").child("Table").child("Row"));
    GG_EFFECT_BONUS bonus;
    bonus.load(effects.document_element().child("bonus_effect"), settings.effects["money"], &fonts, &strings);
    // After loading, the text is still the pattern from the string table; setText(10) below turns
    // it into "+10".
    EXPECT_EQ(bonus.text, u"+%d");
    EXPECT_NE(bonus.font.font, nullptr);
    EXPECT_GT(bonus.flightTime, 0.0f);
    EXPECT_GT(bonus.fadeTime, 0.0f);
    bonus.acquireTextures();
    expectPicture(bonus.animation, "coin");
    // A resource name is the package folder, a blank and the file name. The name would be right
    // even if the picture had not loaded, so the next line compares the texture with the default
    // one.
    EXPECT_EQ(bonus.particles.textureName, "data/share/fx spark.png");
    EXPECT_NE(bonus.particles.system.texture, renderer.defaultTexture);
    bonus.setText(10);
    EXPECT_EQ(bonus.text, u"+10");
}

}  // namespace
