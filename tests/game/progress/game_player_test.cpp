/*
 * Pins down how a player profile is changed, read and written: statistics with their records, the
 * forms XML attributes may take, level and pack records, the byte stream and the shipped starting
 * template. The tests share no player; each builds its own, fills it directly or from XML or a
 * stream, and compares the fields.
 */
#include "game/progress/game_player.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "tests/game/progress/test_wall_clock.h"

namespace {

// Listener for a property map. The user data is the vector that was given to setListener(), and
// the keys land in it in the order they are reported.
void recordKey(void* userData, const std::string& key, ZCProperty*) {
    static_cast<std::vector<std::string>*>(userData)->push_back(key);
}

TEST(Statistics, ChangesKeepTheRecordsAndReachTheListener) {
    gcPlayer player;
    EXPECT_EQ(player.statistic.size(), 10u);
    EXPECT_FLOAT_EQ(player.statistic.getFloat("level_time_min"), 9999.0f);

    std::vector<std::string> heard;
    // The map gets a bare pointer, so heard must stay alive while the statistics change.
    player.statistic.setListener(recordKey, &heard);
    player.statistic.setInt("money", 100);
    player.statistic.setInt("money_max", 120);
    player.statistic.setInt("fail_level_in_row", 4);
    player.statistic.setInt("fail_level_in_row_max", 6);
    // Drops whatever the set-up reported, so the first case starts with an empty list.
    heard.clear();

    // The cases share one player, so their order matters. 100 + 30 = 130 passes the record of 120,
    // which rises to 130 and is reported too. 130 - 50 = 80 leaves the record alone, and only
    // "money" is heard. The reset puts the value at 0 and keeps the record at 6, yet reports both
    // keys.
    const struct {
        const char* change;
        void (*apply)(gcPlayer&);
        const char* key;
        int32_t value;
        int32_t record;
        std::vector<std::string> heard;
    } cases[] = {
        {"add 30", [](gcPlayer& p) { p.addStatistic("money", 30); }, "money", 130, 130, {"money", "money_max"}},
        {"subtract 50", [](gcPlayer& p) { p.subtractStatistic("money", 50); }, "money", 80, 130, {"money"}},
        {"reset", [](gcPlayer& p) { p.resetStatistic("fail_level_in_row"); }, "fail_level_in_row", 0, 6,
         {"fail_level_in_row", "fail_level_in_row_max"}},
    };
    for (const auto& c : cases) {
        c.apply(player);
        EXPECT_EQ(player.statistic.getInt(c.key), c.value) << c.change;
        // A record lives in the same map, under the key with "_max" added.
        EXPECT_EQ(player.statistic.getInt(std::string(c.key) + "_max"), c.record) << c.change;
        EXPECT_EQ(heard, c.heard) << c.change;
        heard.clear();
    }
}

TEST(Statistics, ReadOverTheDefaults) {
    pugi::xml_document document;
    document.load_string(
        "<player><statistic><param key='money' value='40'/><param key='extra' value='1'/></statistic></player>");
    gcPlayer player;
    player.readXml(document.document_element());
    EXPECT_EQ(player.statistic.getInt("money"), 40);
    EXPECT_FLOAT_EQ(player.statistic.getFloat("level_time_min"), 9999.0f);
    // Ten defaults plus "extra"; "money" replaced the default instead of adding an entry.
    EXPECT_EQ(player.statistic.size(), 11u);
}

// What one "player" element's attributes read as.
TEST(PlayerAttributes, ReadAsTheFileForms) {
    const int32_t kMax = std::numeric_limits<int32_t>::max();
    const int32_t kMin = std::numeric_limits<int32_t>::min();
    // Volumes that are not finite numbers read as 0. Counts take the leading decimal digits, so
    // "12abc" is 12 and "0x10" is 0, and values beyond 32 bits stop at the limits. Broken UTF-8
    // becomes U+FFFD, once for the stray byte and once for the cut-off sequence. The literal is
    // split after \xFF because the b would otherwise count as another hex digit.
    const struct {
        const char* attributes;  // on the player element
        const char* count;       // of the item "error"
        std::u16string name;
        float volume;
        bool flag;
        int32_t items;
    } cases[] = {
        {"name='Ann' sound_volume='0.25' passed_tutorial='yes'", "3", u"Ann", 0.25f, true, 3},
        {"", "", u"", 0.0f, false, 0},  // missing values, not the constructor's
        {"name='a\xFF" "b' sound_volume='nan' passed_tutorial='T'", "12abc", u"a\uFFFDb", 0.0f, true, 12},
        {"name='\xE2\x82' sound_volume='inf' passed_tutorial='0'", "0x10", u"\uFFFD", 0.0f, false, 0},
        {"sound_volume='1e999' passed_tutorial='false'", "99999999999", u"", 0.0f, false, kMax},
        {"sound_volume='-2' passed_tutorial='1'", "-99999999999", u"", -2.0f, true, kMin},
        {"sound_volume='abc' passed_tutorial='no'", " +7", u"", 0.0f, false, 7},
    };
    for (const auto& c : cases) {
        std::string xml = std::string("<player ") + c.attributes + "><playeritems><item name='error' count='" +
                          c.count + "'/></playeritems></player>";
        pugi::xml_document document;
        ASSERT_TRUE(document.load_string(xml.c_str())) << xml;
        gcPlayer player;
        player.readXml(document.document_element());
        EXPECT_EQ(player.name, c.name) << xml;
        EXPECT_EQ(player.sound_volume, c.volume) << xml;
        // No case sets music_volume or game_cursor, so these two show that an absent attribute
        // overwrites the constructor's value.
        EXPECT_EQ(player.music_volume, 0.0f) << xml;
        EXPECT_EQ(player.passed_tutorial, c.flag) << xml;
        EXPECT_FALSE(player.game_cursor) << xml;
        EXPECT_EQ(player.itemCount("error"), c.items) << xml;
    }
}

TEST(PlayerAttributes, ItemsRunOnOverEverySiblingAndRecordsKeepTheFirst) {
    pugi::xml_document document;
    document.load_string(
        "<player><playeritems><skipped name='x' count='1'/><item name='a' count='1'/><other name='b' count='2'/>"
        "</playeritems><levels><level name='p.1'><param key='stars' value='3'/></level>"
        "<anything name='p.1'><param key='stars' value='1'/></anything><x name='p.2'/></levels>"
        "<packs><pack name='p'><param key='is_lock' value='0'/></pack></packs></player>");
    gcPlayer player;
    player.readXml(document.document_element());
    // Reading starts at the first "item", which leaves out the "skipped" element before it, and
    // then takes siblings of any name, so "other" counts.
    EXPECT_EQ(player.items, (ZCPlayer::Items{{"a", 1}, {"b", 2}}));
    // The second p.1 is dropped and its stars stay at 3, while the x element still adds p.2.
    ASSERT_EQ(player.levels.size(), 2u);
    EXPECT_EQ(player.levels["p.1"].getInt("stars"), 3);
    // The name becomes the key of the record and is not kept as a property inside it.
    EXPECT_FALSE(player.levels["p.1"].has("name"));
    EXPECT_EQ(player.packs["p"].getText("is_lock"), "0");
}

TEST(PlayerRecords, SetReplacesAWholeCopy) {
    gcPlayer player;
    ZCPropertyMap record;
    record.setInt("stars", 2);
    record.setInt("score", 10);
    player.setLevelRecord("p.1", record);
    record.setInt("stars", 3);
    EXPECT_EQ(player.levels["p.1"].getInt("stars"), 2);  // a copy, not the caller's map

    ZCPropertyMap replacement;
    replacement.setInt("stars", 1);
    player.setLevelRecord("p.1", replacement);
    EXPECT_EQ(player.levels["p.1"].getInt("stars"), 1);
    // The new record replaces the old one whole; a merge would have left the score of 10 behind.
    EXPECT_FALSE(player.levels["p.1"].has("score"));

    player.setPackRecord("p", replacement);
    // Copied before the change to 9, so the copy must still hold 1.
    gcPlayer copy(player);
    player.packs["p"].setInt("stars", 9);
    EXPECT_EQ(copy.packs["p"].getInt("stars"), 1);
}

TEST(PlayerByteStream, RoundTripsAndRefusesImpossibleLengths) {
    gcPlayer player;
    player.name = u"Zo\u00EB \xD83D\xDE00";
    player.sound_volume = 0.5f;
    player.music_volume = 0.25f;
    player.passed_tutorial = true;
    player.game_cursor = false;
    // The negative count must survive, so it has to be written with its sign.
    player.items = {{"error", 3}, {"life", -1}};
    player.inapp_bought = true;
    player.health.increment = true;
    player.health.count = 2;
    player.health.countdown = 12.5;
    // This value and the first stamp do not fit in 32 bits, so a narrower field would lose them.
    player.health.time_refill_heart = int64_t{1} << 40;
    player.health.stamps = {int64_t{1} << 33, 7};

    std::stringstream stream;
    ASSERT_TRUE(player.writeBinary(stream));
    std::string bytes = stream.str();
    // Little-endian: the name's byte count comes first.
    ASSERT_GE(bytes.size(), 4u);
    // The length counts UTF-8 bytes, not characters: Z and o take one each, the e with diaeresis
    // two, the blank one and the emoji four, which makes 9.
    EXPECT_EQ(bytes.substr(0, 4), std::string("\x09\x00\x00\x00", 4));

    gcPlayer read;
    // A leftover value that reading must replace with -1.
    read.items["life"] = 5;
    std::stringstream in(bytes);
    ASSERT_TRUE(read.readBinary(in));
    EXPECT_EQ(read.name, player.name);
    EXPECT_EQ(read.sound_volume, 0.5f);
    EXPECT_EQ(read.music_volume, 0.25f);
    EXPECT_TRUE(read.passed_tutorial);
    EXPECT_FALSE(read.game_cursor);
    EXPECT_EQ(read.items, player.items);
    EXPECT_TRUE(read.inapp_bought);
    EXPECT_TRUE(read.health.increment);
    EXPECT_EQ(read.health.count, 2);
    EXPECT_EQ(read.health.countdown, 12.5);
    EXPECT_EQ(read.health.time_refill_heart, int64_t{1} << 40);
    EXPECT_EQ(read.health.stamps, player.health.stamps);

    // A name and a stamp list longer than the stream.
    for (std::string broken : {std::string("\xF0\xFF\xFF\xFF" "abc", 7),
                               bytes.substr(0, bytes.size() - 20) + std::string("\xFF\xFF\xFF\x7F", 4)}) {
        // The first input announces 4294967280 bytes of name and holds three. The second drops the
        // last 20 bytes, the stamp count of 4 and two stamps of 8 each, and ends with a count of
        // 2147483647. Reading has to refuse both and leave no stamps behind.
        gcPlayer victim;
        std::stringstream brokenIn(broken);
        EXPECT_FALSE(victim.readBinary(brokenIn));
        EXPECT_TRUE(victim.health.stamps.empty());
    }
}

}  // namespace

namespace {

TEST(PlayerTemplate, ShippedTemplateGivesTheStartingProfile) {
    pugi::xml_document document;
    ASSERT_TRUE(document.load_file(NONOGRAM_SOURCE_DIR "/Resources/data/share/main/other/player.xml"));
    // In place before the profile is read, because reading also brings the hearts up to date with
    // the clock.
    TestWallClock clock;
    gcPlayer player;
    player.readXml(document.document_element());
    EXPECT_EQ(player.sound_volume, 0.8f);
    EXPECT_EQ(player.music_volume, 0.8f);
    EXPECT_TRUE(player.game_cursor);
    EXPECT_FALSE(player.passed_tutorial);
    EXPECT_FALSE(player.inapp_bought);
    EXPECT_EQ(player.itemCount("error"), 3);
    EXPECT_EQ(player.itemCount("hint_start"), 2);
    EXPECT_EQ(player.itemCount("life"), 5);
    EXPECT_EQ(player.health.count, 5);
    // In seconds, so half an hour for a heart. With five hearts of five nothing is queued, hence
    // no stamps and no increment below.
    EXPECT_EQ(player.health.time_refill_heart, 1800);
    EXPECT_TRUE(player.health.stamps.empty());
    EXPECT_FALSE(player.health.increment);
    EXPECT_EQ(player.statistic.getInt("money"), 0);
}

}  // namespace
