// The shipped configuration: it starts up, and every edition entry gives
// every key a value, since the entries are read into one map that is never
// cleared and a key an entry lacks would keep an earlier entry's value.
#include <gtest/gtest.h>

#include <pugixml.hpp>

#include <set>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/render/texture.h"
#include "engine/core/resources/repository.h"
#include "game/progress/settings.h"

namespace {

// Points into the source tree, so the files checked are the shipped ones and not a test's copies.
const std::string kResources = std::string(NONOGRAM_SOURCE_DIR) + "/Resources/";

// Compared for equality, so a key added to one entry must be added to every other entry and to
// this set.
const std::set<std::string> kEditionKeys = {
    "type",    "platform",         "gameplay", "pack_item",     "player",          "trophies",
    "store",   "inapp",            "ad",       "leaderboard",   "scenes",          "tutorial_postfix",
    "heart",   "free",             "pack_logic_stars",          "unlock_pack_immediately",
    "gameplay_ad",                 "default_player",            "url_file",        "exe_file",
    "run_if_url_lost",             "run_if_exe_lost"};

std::set<std::string> keysOf(const pugi::xml_node& element) {
    std::set<std::string> keys;
    // Comments between the elements are child nodes too, so only element nodes are read. A param
    // without a key adds an empty string, which makes the comparison fail.
    for (pugi::xml_node param : element.children())
        if (param.type() == pugi::node_element) keys.insert(param.attribute("key").value());
    return keys;
}

TEST(ShippedSettings, EveryEditionEntryGivesEveryKey) {
    pugi::xml_document editions;
    ASSERT_TRUE(editions.load_file((kResources + "data/share/main/other/editions.xml").c_str()));
    std::set<std::string> types;
    for (pugi::xml_node entry : editions.document_element().children("edition")) {
        EXPECT_EQ(keysOf(entry), kEditionKeys) << entry.find_child_by_attribute("key", "type").attribute("value").value();
        types.insert(entry.find_child_by_attribute("key", "type").attribute("value").value());
    }
    // The shipped game.xml selects this edition, so without it start-up would find no match.
    EXPECT_EQ(types.count("pc"), 1u);
}

// Runs without the settings fixture, so it makes and removes the engine state itself. The
// repository is made after engineAppStateInit, which clears the engine's pointers, and is deleted
// only after shutDown, which still unmounts packages from it.
TEST(ShippedSettings, StartUpReadsTheShippedEdition) {
    gAppState = ZOR::engineAppStateInit();
    gRepository = new ZOR::ZC_RESOURCE_REPOSITORY;
    ZCSettings& settings = ZCSettings::instance();
    ASSERT_TRUE(settings.startUp());

    EXPECT_EQ(settings.gameConfig.getText("edition"), "pc");
    EXPECT_EQ(settings.gameConfig.getText("fullscreen"), "0");
    EXPECT_EQ(settings.editionConfig.getInt("heart"), 1);
    EXPECT_EQ(settings.editionConfig.getText("inapp"), "");
    EXPECT_EQ(settings.editionConfig.getInt("default_player"), 0);
    EXPECT_FALSE(settings.isMobilePlatform());
    const std::set<std::string> gameplayKeys = {"ambient",     "settings",     "effects",         "numbers",      "check_mode",
                                                "hint_button", "pause_button", "reset_selection", "store_button"};
    // Comparing the collected keys as a set catches a missing key as well as an extra one. Each
    // value has to follow from its key: "ambient" must name "data/share/gameplay ambient.xml".
    std::set<std::string> found;
    for (const auto& [key, value] : settings.gameplayConfig.entries()) {
        found.insert(key);
        EXPECT_EQ(value.text(), "data/share/gameplay " + key + ".xml");
    }
    EXPECT_EQ(found, gameplayKeys);

    settings.shutDown();
    delete gRepository;
    gRepository = nullptr;
    gAppState = nullptr;
}

// The bar images wrap, so each side is a power of two.
TEST(ShippedSettings, TheBarImagesArePowersOfTwo) {
    for (const char* file : {"data/ear_tile.png", "data/ear_line.png"}) {
        ZOR::ZS_IMAGE image;
        std::string reason;
        ASSERT_TRUE(ZOR::decodeImageFile(kResources + file, image, reason)) << file << ": " << reason;
        // A power of two shares no bit with the number below it: 16 & 15 is 0, but 24 & 23 is 16.
        for (int side : {image.width, image.height}) EXPECT_EQ(side & (side - 1), 0) << file << " " << side;
    }
}

}  // namespace
