// The shop, options, help, bar and trophy windows as the game ships them:
// each is listed in "scenes" and made with its class, the shop offers every
// good of the store, the trophy screen every trophy, the help sections lead
// where their buttons are, and every text they show has a translation.
#include <gtest/gtest.h>

#include <pugixml.hpp>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "engine/core/engine_globals.h"
#include "engine/core/resources/file_system.h"
#include "engine/core/resources/repository.h"
#include "engine/core/resources/resource_item.h"
#include "engine/core/text/localisation.h"
#include "engine/scene/gui/gui_container.h"
#include "engine/scene/windows/window_manager.h"
#include "game/app/screens/bar_windows.h"
#include "game/app/screens/help_window.h"
#include "game/app/screens/offerwall_window.h"
#include "game/app/screens/options_window.h"
#include "game/app/screens/shop_item.h"
#include "game/app/screens/shop_window.h"
#include "game/app/screens/side_window_types.h"
#include "game/app/screens/trophy_get_window.h"
#include "game/app/screens/trophy_window.h"
#include "game/app/window_factory.h"
#include "game/progress/game_player.h"
#include "game/progress/settings.h"
#include "tests/engine/core/render/recording_renderer.h"

namespace {

// The folder part of a resource name with its separating space, so a file name can simply be
// appended: "data/share/windows shop.xml".
const std::string kWindows = "data/share/windows ";

// Fixture that loads the game's real files through a window manager of its own, with a recording
// renderer in place of a real one. Strings, store, trophies and the player live in the shared
// context, so whatever SetUp puts there TearDown has to take out again.
class ShippedSide : public RecordingRenderer {
protected:
    void SetUp() override
    {
        RecordingRenderer::SetUp();
        const std::string resources = resourcePaths().resourcesFolder;
        // Makes sure the files tested are those of this source tree and not of some other folder
        // the path search might find.
        ASSERT_EQ(resources, std::string(NONOGRAM_SOURCE_DIR) + "/Resources/");
        gRepository = new ZOR::ZC_RESOURCE_REPOSITORY;
        // The packages as the game mounts them; the folders without files of
        // their own ("main") hold nothing to mount.
        gRepository->mount("data");
        std::vector<std::string> shared;
        for (const auto& entry : std::filesystem::directory_iterator(resources + "data/share"))
            if (entry.is_directory())
                shared.push_back(entry.path().filename().string());
        // A directory is listed in no fixed order. Sorting gives the same mount order on each
        // machine.
        std::sort(shared.begin(), shared.end());
        for (const std::string& name : shared)
            gRepository->mount(("data/share/" + name).c_str());
        gRepository->mount("data/share/main/other");
        gRepository->mount("data/en");

        ZCGameContext& c = context();
        pugi::xml_document* strings = getResourceXml("data/en strings.xml");
        ASSERT_NE(strings, nullptr);
        // In pugixml a missing child is an empty node, so a file with another layout does not
        // crash here.
        c.stringTable.loadRows(strings->child("Workbook").child("Worksheet").child("Table").child("Row"));
        ZOR::ZC_RESOURCE_ITEM::releaseXml(strings);
        pugi::xml_document* store = getResourceXml("data/share/main/other store.xml");
        ASSERT_NE(store, nullptr);
        // The store and the trophies come before the windows, because the tests check what each
        // page item found right after its window has loaded.
        ASSERT_TRUE(c.storeItems.load(store->document_element()));
        ZOR::ZC_RESOURCE_ITEM::releaseXml(store);
        ASSERT_TRUE(c.trophies.load("data/share/main/other trophies.xml"));
        player = new gcPlayer;
        // The bars and the shop are given a profile with known contents in place of a saved one.
        player->items["life"] = 5;
        c.playerManager.players.push_back(player);
        c.playerManager.current = player;
        registerSideWindowTypes();
        // Both are set before the first load: the fallback makes the game's window classes, and
        // the string table is there for the texts.
        manager.fallback = createGameWindow;
        manager.strings = &c.stringTable;
    }
    void TearDown() override
    {
        // The windows go first, while the context and the repository they were made from still
        // exist.
        manager.clear();
        ZCGameContext& c = context();
        // The player is taken out of the list and is no longer current before it is deleted, so
        // the context never holds a pointer to freed memory.
        c.playerManager.players.clear();
        c.playerManager.current = nullptr;
        delete player;
        c.storeItems.clear();
        c.trophies.clear();
        c.stringTable.clear();
        c.eventHub.clear();
        delete gRepository;
        gRepository = nullptr;
        RecordingRenderer::TearDown();
    }
    ZCGameContext& context() { return *ZCSettings::instance().context; }
    // Gives null both when the file does not load and when it makes another class, so one null
    // check covers the two. With plain ZCWindow it proves just that the window was made. The
    // manager keeps the window.
    template <typename Window>
    Window* load(const std::string& file)
    {
        return dynamic_cast<Window*>(manager.loadWindow(kWindows + file));
    }

    ZCWindowManager manager{nullptr, nullptr};
    gcPlayer* player = nullptr;
};

// Compares three things for each window: its entry in the scenes list, the class made from its
// file, and the name it can be found by.
TEST_F(ShippedSide, EveryWindowIsListedAndMadeWithItsClass)
{
    pugi::xml_document* scenes = getResourceXml("data/share/main/other scenes.xml");
    ASSERT_NE(scenes, nullptr);
    std::set<std::string> listed;
    // The names are copied into the set, so the document can be released before they are compared.
    for (pugi::xml_node child : scenes->document_element().children("window"))
        listed.insert(child.attribute("file").value());
    ZOR::ZC_RESOURCE_ITEM::releaseXml(scenes);
    struct Row {
        const char* file;
        const char* name;
        // Filled while the table is being built, so all the windows are loaded before the first
        // row is checked.
        bool made;
    } rows[] = {
        {"shop.xml", "Shop", load<gcWindow_Shop>("shop.xml") != nullptr},
        {"offerwall.xml", "Offerwall", load<gcWindow_Offerwall>("offerwall.xml") != nullptr},
        {"options.xml", "Options", load<gcWindow_Options>("options.xml") != nullptr},
        {"credits.xml", "Credits", load<ZCWindow>("credits.xml") != nullptr},
        {"help.xml", "Help", load<gcWindow_HelpEx>("help.xml") != nullptr},
        {"help_solving.xml", "Help_Solving", load<gcWindow_HelpEx>("help_solving.xml") != nullptr},
        {"help_gameplay.xml", "Help_Gameplay", load<gcWindow_HelpEx>("help_gameplay.xml") != nullptr},
        {"help_tips.xml", "Help_TipsTricks", load<gcWindow_HelpEx>("help_tips.xml") != nullptr},
        {"heart.xml", "Heart", load<gcWindow_BarHealth>("heart.xml") != nullptr},
        {"feedback_heart.xml", "FeedBack_Heart", load<ZCWindow>("feedback_heart.xml") != nullptr},
        {"sumie.xml", "Sumie", load<gcWindow_BarMoney>("sumie.xml") != nullptr},
        {"trophy.xml", "Trophy", load<gcWindow_Trophy>("trophy.xml") != nullptr},
        {"trophy_title.xml", "Trophy_Title", load<ZCWindow>("trophy_title.xml") != nullptr},
        {"trophy_get.xml", "Trophy_Get", load<gcWindow_TrophyGet>("trophy_get.xml") != nullptr},
    };
    for (const Row& row : rows) {
        // The list holds full resource names, hence the prefix in front of the bare file name.
        EXPECT_TRUE(listed.count(kWindows + row.file)) << row.file;
        EXPECT_TRUE(row.made) << row.file;
        EXPECT_NE(manager.findWindow(row.name), nullptr) << row.name;
    }
    // Above the pause menu (30), the pop-up above them, the explanation above that.
    EXPECT_EQ(manager.findWindow("Options")->layer, 40u);
    EXPECT_EQ(manager.findWindow("Shop")->layer, 40u);
    EXPECT_GT(manager.findWindow("Trophy_Get")->layer, 40u);
    EXPECT_GT(manager.findWindow("FeedBack_Heart")->layer, manager.findWindow("Trophy_Get")->layer);
}

// Checks the shipped pages against the shipped data, so that a good or a trophy added to one file
// and forgotten in the other is noticed.
TEST_F(ShippedSide, TheShopOffersEveryGoodAndTheTrophiesEveryTrophy)
{
    auto* shop = load<gcWindow_Shop>("shop.xml");
    ASSERT_NE(shop, nullptr);
    std::set<std::string> goods, offered;
    for (const ZCStoreItem* item : context().storeItems.items)
        goods.insert(item->getText("name"));
    for (ZCPagesItem* entry : shop->pages.items) {
        auto* item = dynamic_cast<gcPagesItem_Shop*>(entry);
        ASSERT_NE(item, nullptr);
        EXPECT_TRUE(item->found) << item->type;
        offered.insert(item->type);
        // Each item on the shop's pages needs its own controls 1 to 6. They are looked up in the
        // item's gui, not in the window's.
        for (int id = 1; id <= 6; ++id)
            EXPECT_NE(item->gui->root->findChild(id), nullptr) << item->type << " " << id;
    }
    // Comparing the sets works both ways: a good without a page item fails, and so does an item
    // for a good that the store lacks. The same good offered twice would count once.
    EXPECT_EQ(offered, goods);

    auto* trophies = load<gcWindow_Trophy>("trophy.xml");
    ASSERT_NE(trophies, nullptr);
    std::set<std::string> shown;
    for (ZCPagesItem* entry : trophies->pages.items) {
        auto* item = dynamic_cast<gcPagesItem_Trophy*>(entry);
        ASSERT_NE(item, nullptr);
        // The item must know its trophy. Together with the size check below this covers the whole
        // list: with 10 trophies, 10 different known names leave none out.
        EXPECT_NE(item->trophy(), nullptr) << item->getProperty("trophy").text();
        shown.insert(item->getProperty("trophy").text());
    }
    EXPECT_EQ(shown.size(), context().trophies.trophies.size());
    EXPECT_NE(trophies->pages.pageNumber, nullptr);
}

// The route ids are in the settings and the buttons are in the gui, so a changed id in one of them
// would leave a button that leads nowhere.
TEST_F(ShippedSide, HelpSectionsLeadWhereTheirButtonsAre)
{
    for (const char* file : {"help.xml", "help_solving.xml", "help_gameplay.xml", "help_tips.xml"}) {
        auto* help = load<gcWindow_HelpEx>(file);
        ASSERT_NE(help, nullptr) << file;
        EXPECT_GT(help->pages.items.size(), 0u) << file;
        int routes = 0;
        for (const char* key : {"gui_solving", "gui_gameplay", "gui_tips", "gui_close", "gui_back"}) {
            // Each section names just the routes it has, so a missing key is no failure.
            if (!help->settings.has(key))
                continue;
            ++routes;
            EXPECT_NE(help->gui->root->findChild(help->settings.getInt(key)), nullptr) << file << " " << key;
        }
        // A file with none of the keys would pass the loop unchecked and leave the player without
        // a way out, so at least one is required.
        EXPECT_GT(routes, 0) << file;
    }
}

// Reads the files themselves and not the loaded windows, so the texts are still the keys that were
// written there.
TEST_F(ShippedSide, EveryTextTheWindowsShowHasATranslation)
{
    const ZOR::ZC_STRING_TABLE& strings = context().stringTable;
    // The pages have files of their own, with labels that the window files do not contain, so both
    // kinds are listed.
    const char* files[] = {"shop.xml", "shop_pages.xml", "offerwall.xml", "options.xml", "credits.xml",
                           "help.xml", "help_pages.xml", "help_solving.xml", "help_solving_pages.xml",
                           "help_gameplay.xml", "help_gameplay_pages.xml", "help_tips.xml", "help_tips_pages.xml",
                           "heart.xml", "feedback_heart.xml", "sumie.xml", "trophy.xml", "trophy_title.xml",
                           "trophy_get.xml", "trophy_pages.xml"};
    int texts = 0;
    for (const char* file : files) {
        pugi::xml_document* document = getResourceXml(kWindows + file);
        ASSERT_NE(document, nullptr) << file;
        for (pugi::xpath_node found : document->select_nodes("//WLABEL")) {
            const std::string text = found.node().attribute("TEXT").value();
            // Empty labels and plain numbers such as "5" need no translation and are not counted.
            if (text.empty() || std::all_of(text.begin(), text.end(), [](char c) { return std::isdigit(c); }))
                continue;
            ++texts;
            // A key without an entry comes back unchanged, so equal means untranslated. A
            // translation spelled exactly like its key would fail too.
            EXPECT_NE(strings.lookup(text), text) << file << ": " << text;
        }
        ZOR::ZC_RESOURCE_ITEM::releaseXml(document);
    }
    // Guards against a pass with nothing checked, for example if the label tag were renamed and
    // the search found no nodes. Repeated texts count each time.
    EXPECT_GT(texts, 40);
}

}  // namespace
