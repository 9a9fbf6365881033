/*
 * Builds a game object on the real resource files for each test and takes it down again. SetUp
 * mounts the packages, replaces the settings, loads strings, packs, trophies and store into a new
 * context, and then makes the game on top of it; each stage uses what the earlier ones left. The
 * helpers put hand-made windows straight into the context's window manager and advance the game
 * frame by frame.
 */
#include "tests/game/app/game_fixture.h"

#include <pugixml.hpp>

#include <unistd.h>

#include <filesystem>

#include "engine/core/engine_globals.h"
#include "engine/core/resources/file_system.h"
#include "engine/core/resources/repository.h"
#include "engine/core/resources/resource_item.h"
#include "engine/core/text/conversions.h"
#include "engine/scene/windows/window_confirm.h"
#include "engine/scene/windows/window_simple.h"
#include "game/progress/settings.h"

namespace gametest {

void GameTest::SetUp() {
    ASSERT_EQ(resourcePaths().resourcesFolder, std::string(NONOGRAM_SOURCE_DIR) + "/Resources/");
    gRepository = new ZOR::ZC_RESOURCE_REPOSITORY;
    for (const char* package : {"data/share/main/other", "data/share/trophies", "data/share/shop", "data/en"})
        ASSERT_EQ(gRepository->mountPackage(package), 1) << package;

    ZCSettings& settings = ZCSettings::instance();
    // The settings are one shared instance, so the edition is started afresh here or values set by
    // an earlier test would carry over.
    settings.editionConfig = ZCPropertyMap();
    for (const auto& [key, value] : std::vector<std::pair<const char*, const char*>>{
             {"platform", "pc"}, {"heart", "1"}, {"free", "0"}, {"inapp", ""}, {"gameplay_ad", "0"},
             {"default_player", "0"}, {"unlock_pack_immediately", "0"}})
        settings.editionConfig.setText(key, value);
    // The process id keeps test processes that run side by side out of each other's save folder.
    // Company and product are set before saveFolder() is asked for the path.
    const std::string product = "game-test-" + std::to_string(::getpid());
    settings.gameConfig.setText("company", "nonogram-tests");
    settings.gameConfig.setText("product", product);
    saveFolder = settings.saveFolder();
    std::filesystem::remove_all(saveFolder);

    context = new ZCGameContext;
    pugi::xml_document* strings = getResourceXml("data/en strings.xml");
    ASSERT_NE(strings, nullptr);
    // The columns are chosen before the rows are read, and the strings are loaded before the
    // packs, which take the table as an argument.
    context->stringTable.keyColumn = 1;
    context->stringTable.valueColumn = 2;
    context->stringTable.loadRows(strings->child("Workbook").child("Worksheet").child("Table").child("Row"));
    // Each document from getResourceXml is released once its content has been read into the
    // context.
    ZOR::ZC_RESOURCE_ITEM::releaseXml(strings);
    ASSERT_TRUE(context->packManager.loadPacks(&context->stringTable, "pack.xml"));
    ASSERT_TRUE(context->trophies.load("data/share/main/other trophies.xml"));
    pugi::xml_document* store = getResourceXml("data/share/main/other store.xml");
    ASSERT_NE(store, nullptr);
    context->storeItems.load(store->document_element());
    ZOR::ZC_RESOURCE_ITEM::releaseXml(store);

    game = std::make_unique<gcGame>(context);
    game->gameplay = &gameplay;
    pugi::xml_document* player = getResourceXml("data/share/main/other player.xml");
    ASSERT_NE(player, nullptr);
    game->playerTemplate.readXml(player->document_element());
    ZOR::ZC_RESOURCE_ITEM::releaseXml(player);
    context->playerManager.delegate = game.get();
}

void GameTest::TearDown() {
    // The game goes first because it was built on the context, and the repository goes after the
    // context that was loaded through it.
    game.reset();
    context->packManager.clear();
    delete context;
    context = nullptr;
    delete gRepository;
    gRepository = nullptr;
    std::filesystem::remove_all(saveFolder);
}

// Opening and closing are set to take effect without an animation; a test that needs a fade
// changes the type afterwards. The window must come from new, since it stays in the loaded list
// after this call.
void GameTest::addWindowObject(ZCWindow* window, const std::string& name) {
    window->name = name;
    window->openType = SH_MOMENTAL;
    window->closeType = SH_MOMENTAL;
    window->manager = &context->windowManager;
    context->windowManager.loaded.push_back(window);
}

ZCWindow* GameTest::addWindow(const std::string& name, bool confirmation) {
    ZCWindow* window = confirmation ? static_cast<ZCWindow*>(new ZCWindow_Confirm) : new ZCWindow_Simple;
    addWindowObject(window, name);
    return window;
}

bool GameTest::isOpen(const std::string& name) const { return context->windowManager.findOpenWindow(name) != nullptr; }

std::vector<std::string> GameTest::openNames() const {
    std::vector<std::string> names;
    // Walks the open stack from its back, so the window opened last is named first.
    for (auto it = context->windowManager.openStack.rbegin(); it != context->windowManager.openStack.rend(); ++it)
        names.push_back((*it)->name);
    return names;
}

// Game time per frame comes from gFrameDelta, so a test that waits for a delay sets it first.
void GameTest::frames(int count) {
    for (int i = 0; i < count; ++i) game->update();
}

// Gives null when the name is already taken.
gcPlayer* GameTest::addProfile(const std::string& name) { return game->addPlayer(utf8ToWide(name)); }

void GameTest::setEdition(const std::string& key, const std::string& value) {
    ZCSettings::instance().editionConfig.setText(key, value);
}

}  // namespace gametest
