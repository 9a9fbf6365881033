// The progress content as the game ships it, read from the repository's own
// Resources folder the way the game reaches it.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include <pugixml.hpp>

#include "engine/core/engine_globals.h"
#include "engine/core/resources/file_system.h"
#include "engine/core/resources/repository.h"
#include "engine/core/text/localisation.h"
#include "engine/scene/gui/gui_container.h"
#include "game/progress/in_app_store.h"
#include "game/progress/leaderboard_table.h"
#include "game/progress/pack_manager.h"
#include "game/progress/player.h"
#include "game/progress/store_items.h"
#include "game/progress/trophies.h"

namespace {

// Loads the game's real XML content through the resource, trophy, store, pack and player classes
// and checks that the pieces fit together. The fixture creates the global repository, mounts the
// base packages and fills a string table. The tests then look up texts in that table and pictures
// in that repository, mounting further packages as picture names call for them. Each parsed
// document is released once its values have been loaded, so later checks run on the loaded objects
// and not on the XML.
const std::string kOther = "data/share/main/other";

class ShippedContent : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure in SetUp keeps the test body from running, though TearDown still runs.
        // Checking the folder first stops the tests from reading some other copy of the content.
        ASSERT_EQ(resourcePaths().resourcesFolder, std::string(NONOGRAM_SOURCE_DIR) + "/Resources/");
        gRepository = new ZOR::ZC_RESOURCE_REPOSITORY;
        for (const char* package : {"data/share/main/other", "data/share/trophies", "data/share/shop", "data/en"})
            ASSERT_EQ(gRepository->mountPackage(package), 1) << package;
        pugi::xml_document* strings = getResourceXml("data/en strings.xml");
        ASSERT_NE(strings, nullptr);
        // pugixml answers a missing child with a null node, so this chain cannot crash on a
        // workbook of another shape; it would just hand over a null row.
        table.loadRows(strings->child("Workbook").child("Worksheet").child("Table").child("Row"));
        ZOR::ZC_RESOURCE_ITEM::releaseXml(strings);
    }
    void TearDown() override {
        // Reset to null after the delete, so that no later code finds a dangling global.
        delete gRepository;
        gRepository = nullptr;
    }

    // A text counts as missing when lookup gives the key itself back.
    void expectKey(const std::string& key) { EXPECT_NE(table.lookup(key), key) << "no text for " << key; }
    // Mounts the picture's package first: pack images live in their packs.
    void expectPicture(const std::string& name) {
        // Resource names are a package, a space, then a file: "pack01/image icon.png" gives the
        // package "pack01/image". Only the first space splits, so a file name may hold more.
        const std::string package = name.substr(0, name.find(' '));
        // The result is not looked at, since the find below decides whether the picture can be
        // reached.
        gRepository->mountPackage(package);
        EXPECT_NE(gRepository->find(name), nullptr) << "no picture " << name;
    }

    ZOR::ZC_STRING_TABLE table;
};

TEST_F(ShippedContent, EveryTrophyHasOneConditionItsPicturesAndTexts) {
    ZOR::G_TROPHY_LIST list;
    ASSERT_TRUE(list.load(kOther + " trophies.xml"));
    std::set<std::string> names;
    // The ids are the middle part of the name key: "pack01" becomes
    // "achievements_txt_pack01_name".
    for (const char* id : {"training01", "hints01_no", "noerrors01", "hints01", "intime01", "lives01_buy", "stars01",
                           "stars02", "stars03", "currency01", "currency02", "currency03", "alltrophies", "pack01",
                           "pack02", "pack03"})
        names.insert(std::string("achievements_txt_") + id + "_name");
    // Together with the membership check in the loop, this catches a trophy that is added, removed
    // or renamed without the list above being changed.
    ASSERT_EQ(list.trophies.size(), names.size());
    for (const ZOR::G_TROPHY* trophy : list.trophies) {
        SCOPED_TRACE(trophy->name);
        EXPECT_EQ(names.count(trophy->name), 1u);
        // Fatal, because front() on an empty vector is undefined. Exactly one is required since a
        // trophy with two conditions never unlocks.
        ASSERT_EQ(trophy->conditions.size(), 1u);
        const ZOR::G_TROPHY_CONDITION& condition = trophy->conditions.front();
        // The game's samples carry no name, and a named condition scores 0 against them, so such a
        // trophy could not be earned.
        EXPECT_TRUE(condition.name.empty());
        // With a target of zero, ">=" would already be met by a sample of zero. One non-zero field
        // is enough, whatever type the condition has.
        const bool nonZero = condition.boolValue || condition.floatValue != 0 || condition.intValue != 0 ||
                             condition.uintValue != 0;
        EXPECT_TRUE(nonZero);
        EXPECT_GT(trophy->bonus, 0);
        expectKey(trophy->name);
        expectKey(trophy->desc);
        expectPicture(trophy->openPicture.textureName);
        expectPicture(trophy->closedPicture.textureName);
    }
    // The samples the game builds: their types and when they are met.
    struct Sample {
        const char* trophy;
        ZOR::G_TROPHY_VALUE met, notMet;
    };
    // Each sample fills one field and leaves the rest at their defaults; "no" is a wholly default
    // value, whose bool must therefore be false.
    ZOR::G_TROPHY_VALUE fastTime, slowTime, full, partial, yes, no, six, five;
    fastTime.floatValue = 59.0f;
    slowTime.floatValue = 9999.0f;
    full.floatValue = 1.0f;
    partial.floatValue = 0.875f;
    yes.boolValue = true;
    six.intValue = 6;
    five.intValue = 5;
    const Sample samples[] = {
        {"achievements_txt_intime01_name", fastTime, slowTime},
        {"achievements_txt_pack02_name", full, partial},
        {"achievements_txt_training01_name", yes, no},
        {"achievements_txt_lives01_buy_name", six, five},
    };
    for (const Sample& s : samples) {
        const ZOR::G_TROPHY_CONDITION& condition = list.find(s.trophy)->conditions.front();
        // evaluate gives a score, not a yes or no: 1.0 or more means met, and anything lower is at
        // best partial progress.
        EXPECT_GE(condition.evaluate(s.met), 1.0) << s.trophy;
        EXPECT_LT(condition.evaluate(s.notMet), 1.0) << s.trophy;
    }
}

TEST_F(ShippedContent, StoreItemsHaveTheirTiersTextsAndPictures) {
    pugi::xml_document* document = getResourceXml(kOther + " store.xml");
    ASSERT_NE(document, nullptr);
    ZCStoreItemList store;
    ASSERT_TRUE(store.load(document->document_element()));
    ZOR::ZC_RESOURCE_ITEM::releaseXml(document);

    struct Offer {
        const char* name;
        int held;
        int value;  // of the item offered; -1 for none
    };
    // An offer is the first tier above what is held: with 5 lives the tier of 6 is offered, and
    // with 8 there is none left. The two refills are still offered at 99, so their values do not
    // limit them.
    const Offer offers[] = {
        {"life", 5, 6}, {"life", 6, 7}, {"life", 7, 8}, {"life", 8, -1}, {"error", 3, 4},
        {"error", 5, 6}, {"error", 6, -1}, {"refill_hint", 99, 3}, {"life_refill", 99, 0},
    };
    for (const Offer& o : offers) {
        const ZCStoreItem* item = store.findItem(o.name, o.held);
        // A null item is turned into -1 first, so that "nothing offered" can be compared in the
        // same way as a value.
        EXPECT_EQ(item ? item->value() : -1, o.value) << o.name << " " << o.held;
    }
    for (const ZCStoreItem* item : store.items) {
        SCOPED_TRACE(item->getText("name"));
        EXPECT_GT(item->getInt("price"), 0);
        expectKey(item->getText("annotation"));
        expectPicture(item->getText("image"));
    }

    // Every product a store item names is in the in-app catalogue.
    document = getResourceXml(kOther + " inapp.xml");
    ASSERT_NE(document, nullptr);
    ZCInAppStore catalogue;
    EXPECT_TRUE(catalogue.load(document->document_element(), "", nullptr));
    ZOR::ZC_RESOURCE_ITEM::releaseXml(document);
    // The size is checked here and the five names below, so an extra product fails as surely as a
    // missing one.
    ASSERT_EQ(catalogue.products.size(), 5u);
    for (const ZCStoreItem* item : store.items) {
        // An item without this text is not tied to a product, so it is skipped.
        if (!item->getText("inapp").empty()) {
            EXPECT_NE(catalogue.findByName(item->getText("inapp")), nullptr);
        }
    }
    for (const char* name : {"second_chance", "life_refill", "life6", "error5", "pack03"})
        EXPECT_NE(catalogue.findByName(name), nullptr) << name;
}

TEST_F(ShippedContent, LeaderboardsNameScoreAndStars) {
    // This local table hides the fixture's string table of the same name.
    ZCLeaderboardTable table;
    ASSERT_TRUE(table.load(kOther + " leaderboards.xml"));
    EXPECT_FALSE(table.leaderboardId("Score").empty());
    EXPECT_FALSE(table.leaderboardId("Stars").empty());
    // Equal ids would send both results to one board.
    EXPECT_NE(table.leaderboardId("Score"), table.leaderboardId("Stars"));
}

TEST_F(ShippedContent, ANewProfileFindsTheFirstLevelOpen) {
    pugi::xml_document* document = getResourceXml(kOther + " player.xml");
    ASSERT_NE(document, nullptr);
    ZCPlayer player;
    player.readXml(document->document_element());
    ZOR::ZC_RESOURCE_ITEM::releaseXml(document);
    // Counted first, because indexing a standard map with a missing key adds an entry instead of
    // failing.
    ASSERT_EQ(player.levels.count("pack01.001"), 1u);
    EXPECT_TRUE(player.levels["pack01.001"].getBool("is_open"));
    // Below the first heart tier, so that buying one earns the trophy.
    EXPECT_LT(player.itemCount("life"), 6);
}

// The edition entries, each as its own map.
std::vector<ZCPropertyMap> editionEntries() {
    std::vector<ZCPropertyMap> entries;
    pugi::xml_document* document = getResourceXml(kOther + " editions.xml");
    // ASSERT_NE cannot be used here: it returns without a value, which only a void function
    // allows. Hence the soft check and the early return of an empty list.
    EXPECT_NE(document, nullptr);
    if (!document) return entries;
    for (pugi::xml_node entry : document->document_element().children("edition")) {
        entries.emplace_back();
        entries.back().loadXml(entry);
    }
    ZOR::ZC_RESOURCE_ITEM::releaseXml(document);
    return entries;
}

TEST_F(ShippedContent, TheStoreEditionIsCompleteAndTheShippedOneSellsNothing) {
    const std::vector<ZCPropertyMap> entries = editionEntries();
    // Both pointers refer into entries, which stays unchanged until the test ends.
    const ZCPropertyMap* pc = nullptr;
    const ZCPropertyMap* store = nullptr;
    for (const ZCPropertyMap& entry : entries) {
        if (entry.getText("type") == "pc") pc = &entry;
        if (entry.getText("type") == "pc_store") store = &entry;
    }
    ASSERT_TRUE(pc && store);
    EXPECT_EQ(pc->getText("inapp"), "");
    EXPECT_EQ(store->getText("inapp"), kOther + " inapp.xml");
    // Equal sizes, plus every pc key being found in the store entry, prove that both have the same
    // set of keys.
    ASSERT_EQ(store->size(), pc->size());
    for (const auto& [key, value] : pc->entries()) {
        ASSERT_TRUE(store->has(key)) << key;
        // These two keys are what tells the editions apart; any other key must have the same text
        // in both.
        if (key != "type" && key != "inapp") {
            EXPECT_EQ(store->getText(key), value.text()) << key;
        }
    }
}

TEST_F(ShippedContent, EveryPackLoadsWithItsLevelsTextsAndPictures) {
    ZCPackManager manager;
    // The first edition's pack_item is used, and the packs are loaded with the fixture's string
    // table.
    ASSERT_TRUE(manager.loadPacks(&table, editionEntries().front().getText("pack_item")));
    std::vector<std::string> found;
    for (int group : {0, 1}) {
        for (ZCPack& pack : manager.packList(group)) {
            SCOPED_TRACE(pack.name());
            found.push_back(pack.name());
            // Without this, an empty pack would pass the level loops with nothing checked.
            ASSERT_GT(pack.levelCount(), 0u);
            for (size_t i = 0; i < pack.levelCount(); ++i) {
                // Slots count from 0 and level numbers from 1, so slot 0 must hold number 1. A gap
                // in the files would shift or blank a number.
                EXPECT_EQ(pack.levelAt(i)->property.getUInt("number"), i + 1);  // a file for every slot
                EXPECT_NE(gRepository->find(pack.levelAt(i)->property.getText("path")), nullptr);
            }
            expectKey("pack_txt_" + pack.name());
            expectPicture(pack.property.getText("background"));
            expectPicture(pack.name() + "/image icon.png");
            // Every part the pack and level screens show is there.
            const auto part = [](ZCPagesItem& item, const char* key) -> ZOR::ZC_GUI_OBJECT* {
                if (!item.gui || !item.property.has(key)) return nullptr;
                return item.gui->root->findChild(item.property.getInt(key));
            };
            // The tutorial list shows its packs as they are: they have no such parts.
            for (const char* key : {"gui_open", "gui_close", "gui_active", "gui_score", "gui_required"})
                EXPECT_EQ(part(pack, key) != nullptr, group == 0) << key;
            // Unlike the pack parts, the level parts are required in both groups.
            for (size_t i = 0; i < pack.levelCount(); ++i) {
                for (const char* key : {"gui_open", "gui_close", "gui_active", "gui_number", "gui_star"})
                    EXPECT_NE(part(*pack.levelAt(i), key), nullptr) << key << " of level " << i + 1;
            }
        }
    }
    // Also fixes the order: group 0 is walked first, then group 1 with the tutorial.
    EXPECT_EQ(found, (std::vector<std::string>{"pack01", "pack02", "pack03", "tutorial01"}));
    ZCPack& bought = *manager.findPack("pack03", 0);
    EXPECT_TRUE(bought.property.getBool("is_lock"));
    EXPECT_EQ(bought.property.getUInt("price"), 300u);
    EXPECT_EQ(bought.property.getText("inapp"), "pack03");
    EXPECT_FALSE(manager.findPack("pack01", 0)->property.getBool("is_lock"));

    // A new profile finds the first level of pack01 and the tutorial open, nothing else.
    pugi::xml_document* document = getResourceXml(kOther + " player.xml");
    ASSERT_NE(document, nullptr);
    ZCPlayer player;
    player.readXml(document->document_element());
    ZOR::ZC_RESOURCE_ITEM::releaseXml(document);
    // Needs both sides ready: the packs loaded by the manager and the player read from XML. The
    // is_open checks below depend on it.
    manager.restoreProgress(&player);
    EXPECT_TRUE(manager.findPack("pack01", 0)->property.getBool("is_open"));
    EXPECT_TRUE(manager.findPack("pack01", 0)->firstLevel().property.getBool("is_open"));
    EXPECT_FALSE(manager.findPack("pack02", 0)->property.getBool("is_open"));
    EXPECT_TRUE(manager.findPack("tutorial01", 1)->property.getBool("is_open"));
    // Emptied while the repository and the string table used for loading still exist.
    manager.clear();
}

}  // namespace
