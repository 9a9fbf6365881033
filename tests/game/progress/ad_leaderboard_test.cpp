/*
 * Checks two name lookups: ad provider names to numeric ids, and leaderboard names to the ids
 * listed in an XML file. The registry tests parse text in memory, while the leaderboard tests go
 * through the resource fixture, where a file must be written and mounted before the table can load
 * it.
 */
#include <gtest/gtest.h>

#include <pugixml.hpp>

#include "engine/core/engine_globals.h"
#include "engine/core/resources/repository.h"
#include "game/progress/ad_registry.h"
#include "game/progress/leaderboard_table.h"
#include "tests/engine/core/resources/resource_fixture.h"

namespace {

TEST(AdRegistry, ProviderIdsAreExactNames) {
    // Anything but an exact name gives 11: a capital letter or a trailing blank is enough.
    const std::pair<const char*, int> cases[] = {
        {"iad", 0},        {"iad_fs", 1},     {"admob", 2},  {"chartboost", 3}, {"adbuddiz", 4}, {"adcolony", 5},
        {"lumorbeck", 6},  {"flurry", 7},     {"sponsorpay", 8}, {"tapjoy", 9}, {"AdMob", 11},   {"", 11},
        {"admob ", 11},
    };
    for (const auto& [name, id] : cases) EXPECT_EQ(adProviderId(name), id) << '"' << name << '"';
}

TEST(AdRegistry, EveryProviderRefusesSoNothingRegisters) {
    pugi::xml_document document;
    ASSERT_TRUE(document.load_string(R"(<ad>
        <provider><param key="name" value="admob"/><param key="app" value="x"/></provider>
        <chartboost><param key="name" value="chartboost"/></chartboost>
        <provider><param key="name" value="AdMob"/></provider>
    </ad>)"));
    ZCAdRegistry registry;
    // Loading reports success although no provider was added; 2, 3 and 11 below are the ids of the
    // three names in the document.
    EXPECT_TRUE(registry.load(document.child("ad")));
    EXPECT_TRUE(registry.providers.empty());
    for (int id : {2, 3, 11}) EXPECT_EQ(registry.find(id), nullptr) << id;
    EXPECT_EQ(&ZCAdRegistry::instance(), &ZCAdRegistry::instance());
}

class Leaderboards : public restest::ResourceTest {};

TEST_F(Leaderboards, FirstEntryOfANameWinsAndUnknownNamesAreEmpty) {
    restest::writeFile("leaderboards.xml", R"(<leaderboards>
        <lb name="Score" leaderboard_id="score.first"/>
        <lb name="Score" leaderboard_id="score.second"/>
        <lb name="Stars"/>
        <lb leaderboard_id="orphan"/>
        <other name="Stars" leaderboard_id="stars.id"/>
    </leaderboards>)");
    ASSERT_EQ(gRepository->mountMain(), 1);
    ZCLeaderboardTable table;
    EXPECT_TRUE(table.load("leaderboards.xml"));
    EXPECT_EQ(table.leaderboardId("Score"), "score.first");
    // The first "Stars" entry has no id and so does not claim the name; the later one counts
    // although its element is not an lb.
    EXPECT_EQ(table.leaderboardId("Stars"), "stars.id");
    EXPECT_EQ(table.leaderboardId("score"), "");
    // Score and Stars; the entry without a name is not stored.
    EXPECT_EQ(table.ids.size(), 2u);
}

TEST_F(Leaderboards, AMissingFileIsFatal) {
    ZCLeaderboardTable table;
    // The load ends the process, so gtest runs it in a child and matches the file name against its
    // error output.
    EXPECT_EXIT(table.load("leaderboards.xml"), ::testing::ExitedWithCode(255), "leaderboards.xml");
}

}  // namespace
