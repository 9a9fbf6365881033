// Shipped levels played through the gameplay on a real OpenGL renderer with
// the game's own Resources, drawn into pictures to look at: the first level
// of pack01 mid-game and won, and a 15 by 15 level of pack03 lost.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/platform/input.h"
#include "engine/core/resources/repository.h"
#include "engine/core/resources/resource_item.h"
#include "engine/scene/gui/widget_factory.h"
#include "game/gameplay/element.h"
#include "game/gameplay/gameplay.h"
#include "game/progress/game_player.h"
#include "game/progress/pack.h"
#include "game/progress/settings.h"
#include "tests/engine/core/render/frame_png.h"
#include "tests/engine/core/render/gl_window.h"
#include "tests/game/gameplay/recording_services.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// The fake, but with the game's own English labels.
class LocalisingServices : public gameplaytest::RecordingServices {
public:
    // Looks the string table up at each call, so it uses the context that SetUp made and not one
    // that existed when the services were built.
    void localizeLabels(ZOR::ZC_GUI_OBJECT* tree) override {
        ZOR::relocalizeGuiLabels(tree, &ZCSettings::instance().context->stringTable);
    }
};

class GameplayPictures : public GlWindow {
protected:
    void SetUp() override {
        GlWindow::SetUp();
        // The repository must exist before packages can be mounted or resources read. The fixture
        // owns it and deletes it in TearDown.
        gRepository = new ZOR::ZC_RESOURCE_REPOSITORY();
        for (const char* package : {"data/share/font", "data/share/gameplay", "data/share/fx"}) gRepository->mount(package);
        ZCSettings& settings = ZCSettings::instance();
        delete settings.context;  // the one the settings made when first asked for
        settings.context = new ZCGameContext;
        context = settings.context;
        settings.editionConfig.setInt("heart", 1);
        // The settings are copied out of the XML document before it is released.
        if (pugi::xml_document* list = getResourceXml("data/share/gameplay gameplay.xml")) {
            settings.gameplayConfig.loadXml(list->document_element());
            ZOR::ZC_RESOURCE_ITEM::releaseXml(list);
        }
        ASSERT_TRUE(context->fontRegistry.loadXml("data/share/font fonts.xml"));
        pugi::xml_document strings;
        ASSERT_TRUE(strings.load_file((std::string(NONOGRAM_SOURCE_DIR) + "/Resources/data/en/strings.xml").c_str()));
        // The string table is filled before the packs are loaded, because loadPacks is given the
        // table.
        context->stringTable.loadRows(strings.first_element_by_path("Workbook/Worksheet/Table/Row"));
        ASSERT_TRUE(context->packManager.loadPacks(&context->stringTable, "pack.xml"));
        auto* profile = new gcPlayer;
        // The allowance of three errors decides how many wrong crosses lose the large level below.
        profile->items["error"] = 3;
        profile->items["hint_start"] = 2;
        profile->health.count = 3;
        context->playerManager.players.push_back(profile);
        context->playerManager.current = profile;
        player = profile;

        input = std::make_unique<ZOR::ZC_INPUT>();
        gInput = input.get();
        gameplay = std::make_unique<gcGameplay>(&context->eventHub, &services);
        gameplay->loadSettings();
        gameplay->loadEffects();
        ASSERT_TRUE(gameplay->loadControls());
    }
    // The order matters: the gameplay goes while input, services and context still exist, font
    // textures are released while the OpenGL window is still there, and the repository and the
    // window go last.
    void TearDown() override {
        gameplay->hide();
        gameplay.reset();
        gInput = nullptr;
        input.reset();
        ZCSettings& settings = ZCSettings::instance();
        context->fontRegistry.releaseTextures();
        context->packManager.clear();
        delete settings.context;
        settings.context = nullptr;
        settings.gameplayConfig = ZCPropertyMap();
        settings.editionConfig = ZCPropertyMap();
        delete gRepository;
        gRepository = nullptr;
        GlWindow::TearDown();
    }

    // A failed ASSERT leaves only this helper, not the calling test, which would go on without a
    // level. The flush delivers the events queued by loading and showing.
    void play(const std::string& key) {
        ASSERT_TRUE(context->packManager.selectLevel(key));
        ASSERT_TRUE(gameplay->loadLevel(context->packManager.currentPack->currentLevel->property.getText("path")));
        gameplay->show();
        context->eventHub.flush();
    }
    // Plays the game forward in steps of a sixtieth: 0.6 seconds are about 36 updates, each
    // followed by the events it queued.
    void run(float seconds) {
        for (float t = 0; t < seconds; t += kFrame) {
            gFrameDelta = kFrame;
            gameplay->update();
            context->eventHub.flush();
        }
    }
    // The drawing has to lie between beginFrame and endFrame, and the picture is written before
    // the frame is ended.
    void picture(const std::string& name) {
        ASSERT_EQ(renderer.beginFrame(), 1);
        gameplay->draw();
        EXPECT_TRUE(writeFramePng(std::string(NONOGRAM_BINARY_DIR) + "/" + name));
        renderer.endFrame();
    }
    // Puts the cursor on the cell's centre and tells the gameplay at once, so that the hovered
    // cell is right when a button follows.
    void at(const gcElement* cell) {
        input->moveMouse(int(cell->transform.positionX), int(cell->transform.positionY));
        gameplay->mouseMove();
    }
    // A straight line from one cell to another with a button, as a player drags it.
    void drag(const gcElement* from, const gcElement* to, int button) {
        at(from);
        input->keyDown(button);
        gameplay->mouseDown(button);
        input->advanceFrame();
        at(to);
        input->keyUp(button);
        gameplay->mouseUp(button);
        input->advanceFrame();
        // Gives the cells time to finish opening before the next drag begins.
        run(0.6f);
    }
    // The tool switch where the shipped file puts it; its knob slides a while.
    void clickSwitch() {
        // A fixed screen position taken from the shipped layout. If the switch is moved there,
        // this click misses and the checks of the selected tool fail.
        input->moveMouse(930, 410);
        gameplay->mouseMove();
        input->keyDown(1);
        gameplay->mouseDown(1);
        input->advanceFrame();
        input->keyUp(1);
        gameplay->mouseUp(1);
        input->advanceFrame();
        run(0.5f);
    }
    // Every run of picture cells of a row, by left drags.
    void markRuns(int row) {
        // For a row "##.#" the first drag covers columns 0 to 1 and column is set to 1, so the
        // loop goes on at 2, skips the empty cell and drags column 3 onto itself. A run whose
        // first cell is already open is skipped whole.
        const int columns = gameplay->levelSettings.grid.x;
        for (int column = 0; column < columns; ++column) {
            gcElement* first = gameplay->process.cellAt({column, row});
            if (first->type != GEElement::SQUARE || first->opened) continue;
            int last = column;
            while (last + 1 < columns && gameplay->process.cellAt({last + 1, row})->type == GEElement::SQUARE) ++last;
            drag(first, gameplay->process.cellAt({last, row}), 1);
            column = last;
        }
    }

    ZCGameContext* context = nullptr;
    gcPlayer* player = nullptr;
    std::unique_ptr<ZOR::ZC_INPUT> input;
    // Declared before the gameplay, which keeps a pointer to it, so that members are destroyed in
    // a fitting order.
    LocalisingServices services;
    std::unique_ptr<gcGameplay> gameplay;
};

TEST_F(GameplayPictures, TheFirstLevelWonByDragsCrossesAndTheModeSwitch) {
    play("pack01.001");
    const int rows = gameplay->levelSettings.grid.y;
    markRuns(0);
    // Crosses with the right button on the empty cells of row 0.
    for (int column = 0; column < gameplay->levelSettings.grid.x; ++column) {
        const gcElement* cell = gameplay->process.cellAt({column, 0});
        // A drag from a cell to itself is a click, so these cells are crossed one at a time.
        if (cell->type == GEElement::CROSS) drag(cell, cell, 2);
    }
    picture("gameplay_pack01_mid.png");
    EXPECT_EQ(gameplay->errors, 0);

    // A click on the switch makes the left button cross: the empty cells of
    // the last row, then back to squares for the rest.
    clickSwitch();
    ASSERT_EQ(gameplay->selectedTool(), GEElement::CROSS);
    for (int column = 0; column < gameplay->levelSettings.grid.x; ++column) {
        const gcElement* cell = gameplay->process.cellAt({column, rows - 1});
        // With the switch on crosses the left button does what the right one did in row 0. Opened
        // cells are passed over, as they need no second mark.
        if (cell->type == GEElement::CROSS && !cell->opened) drag(cell, cell, 1);
    }
    EXPECT_EQ(gameplay->errors, 0);
    clickSwitch();
    ASSERT_EQ(gameplay->selectedTool(), GEElement::SQUARE);
    // Row 0 was marked at the start, so the remaining picture cells are all in the rows from 1 on,
    // and the last of them wins the level.
    for (int row = 1; row < rows; ++row) markRuns(row);
    ASSERT_TRUE(gameplay->finished);
    EXPECT_EQ(gameplay->errors, 0);
    // Three stars go with a win without errors, and winning also opens the pack's second level,
    // which levelAt counts as 1.
    EXPECT_EQ(context->packManager.currentPack->currentLevel->property.getInt("stars"), 3);
    EXPECT_TRUE(context->packManager.currentPack->levelAt(1)->property.getBool("is_open"));
    EXPECT_GT(player->statistic.getInt("money"), 0);
    EXPECT_TRUE(services.called("save"));
    // Lets a second pass so that the picture shows what follows the win and not its first frame.
    run(1.0f);
    picture("gameplay_pack01_won.png");
}

TEST_F(GameplayPictures, ALargeLevelLostByCrossesOnPictureCells) {
    play("pack03.001");
    ASSERT_EQ(gameplay->levelSettings.grid.x, 15);
    int crossed = 0;
    for (gcElement* cell : gameplay->process.list(LIST_ALL)) {
        if (cell->type != GEElement::SQUARE) continue;
        // The right button crosses, and a cross on a picture cell is an error. The third uses up
        // the player's allowance and ends the level, so the loop stops there.
        drag(cell, cell, 2);
        if (++crossed == 3) break;
    }
    ASSERT_TRUE(gameplay->finished);
    // The loss is written to the player's statistics as one failed level in a row, and the
    // services are asked for a heart.
    EXPECT_EQ(player->statistic.getInt("fail_level_in_row"), 1);
    EXPECT_TRUE(services.called("heart"));
    run(1.0f);
    // Checked after a second of play, when the panel has had time to show all three marks.
    EXPECT_EQ(gameplay->ambient.errorPanel.shownMarks(), 3);
    picture("gameplay_pack03_lost.png");
}

}  // namespace
