/*
 * Checks the pack manager against small pack folders written for each test. A test writes its
 * folders first, then loads them once, and then looks at the packs and levels in memory, at what
 * restoring and saving a player's records changes, or at which level is selected. The packs live
 * inside the manager's group lists, group 0 for ordinary packs and group 1 for tutorials, so the
 * references and pointers a test takes from them hold only until the manager is cleared.
 */
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "engine/core/engine_globals.h"
#include "engine/core/resources/repository.h"
#include "game/progress/pack_manager.h"
#include "game/progress/player.h"
#include "tests/engine/core/resources/resource_fixture.h"

namespace {

// A pack folder: its descriptor's params, a grid of `slots` level slots and
// the level files.
void writePack(const std::string& folder, const std::string& params, int slots,
               const std::vector<std::string>& files = {}) {
    restest::writeFile(folder + "/main/pack.xml",
                       "<pack size=\"200 180\"><property>" + params + "</property></pack>");
    std::string pages = "<pages cols=\"4\" rows=\"2\" pos=\"512 400\">";
    // Each slot brings a number of 77 and a gui_star of 4, so a test can tell which keys loading
    // replaces and which it leaves alone.
    for (int i = 0; i < slots; ++i) pages += "<level size=\"160 160\"><property><param key=\"gui_star\" value=\"4\"/>"
                                             "<param key=\"number\" value=\"77\"/></property></level>";
    restest::writeFile(folder + "/main/pages.xml", pages + "</pages>");
    for (const std::string& file : files) restest::writeFile(folder + "/" + file, "<level/>");
}

std::string param(const char* key, const char* value) {
    return std::string("<param key=\"") + key + "\" value=\"" + value + "\"/>";
}

// Values are given as text, the way a stored record holds them, and the tests read them back as
// numbers or flags: "42.5" comes out as the time 42.5.
ZCPropertyMap record(std::initializer_list<std::pair<const char*, const char*>> values) {
    ZCPropertyMap map;
    for (const auto& [key, value] : values) map.setText(key, value);
    return map;
}

class Packs : public restest::ResourceTest {
protected:
    // Call it after the folders are written, since loading reads them at once and a second load is
    // refused. ASSERT_TRUE needs a function that returns void.
    void load() { ASSERT_TRUE(manager.loadPacks(nullptr, "pack.xml")); }

    // Joins name and number, as in "pack01 1", so one comparison covers which packs are in the
    // group, their order and their numbering.
    std::vector<std::string> names(int group) {
        std::vector<std::string> result;
        for (ZCPack& pack : manager.packList(group))
            result.push_back(pack.name() + " " + std::to_string(pack.property.getUInt("number")));
        return result;
    }

    ZCPackManager manager;
};

// A folder belongs to a group by how its name begins, so packages_old counts as an ordinary pack
// and gets number 3. Numbers run within a group: tutorial01 is 1 again.
TEST_F(Packs, DiscoveryGroupsAndNumbersThePackFoldersInListingOrder) {
    for (const char* folder : {"pack01", "pack02", "tutorial01", "packages_old"}) writePack(folder, "", 1, {"001.xml"});
    restest::writeFile("Pack03/main/pack.xml", "not read");  // the prefixes are case-sensitive
    restest::writeFile("pack.x/main/pack.xml", "not read");  // its level keys could never be found
    restest::writeFile("pack9", "a file, not a folder");
    restest::writeFile("data/readme.txt", "not a pack");

    // The capture must start before the load, because the complaint about pack.x is written while
    // the folders are read.
    testing::internal::CaptureStderr();
    load();
    const std::string errors = testing::internal::GetCapturedStderr();
    EXPECT_NE(errors.find("pack.x"), std::string::npos);

    EXPECT_EQ(names(0), (std::vector<std::string>{"pack01 1", "pack02 2", "packages_old 3"}));
    EXPECT_EQ(names(1), (std::vector<std::string>{"tutorial01 1"}));
    EXPECT_FALSE(manager.loadPacks(nullptr, "pack.xml"));  // once only
    // The refused second load must not add the same packs again, which would make six.
    EXPECT_EQ(manager.packList(0).size(), 3u);
    EXPECT_TRUE(manager.packList(7).empty());
    EXPECT_EQ(manager.findPack("tutorial01", 0), nullptr);
    EXPECT_EQ(manager.findPack("tutorial01", 1), &manager.packList(1)[0]);
    EXPECT_EQ(manager.getPack("pack01", 5), nullptr);
    // The lookup in group 5 found nothing, yet the map now holds an entry for that group.
    EXPECT_EQ(manager.groups.count(5), 1u);
}

TEST_F(Packs, LevelFilesFillTheGridsSlotsInListingOrder) {
    writePack("pack01",
              param("name", "renamed") + param("is_lock", "1") + param("price", "300") + param("inapp", "pack03") +
                  param("condition_to_pass", "5") + param("background", "pack01/image bg.png"),
              4, {"002.xml", "001.xml", "readme.txt", "a.b.xml"});
    writePack("pack02", "", 2, {"001.xml", "002.xml", "003.xml"});
    restest::writeFile("pack01/tutorial/001/step1.xml", "<step/>");
    restest::writeFile("pack01/tutorial/001/step2.xml", "<step/>");
    restest::writeFile("pack01/tutorial/a/sub/deeper.xml", "<step/>");
    load();

    ZCPack& pack = *manager.findPack("pack01", 0);
    EXPECT_EQ(pack.name(), "pack01");  // the descriptor cannot rename it
    EXPECT_TRUE(pack.property.getBool("is_lock"));
    EXPECT_EQ(pack.property.getUInt("price"), 300u);
    EXPECT_EQ(pack.property.getText("inapp"), "pack03");
    EXPECT_EQ(pack.getProperty("background").text(), "pack01/image bg.png");
    EXPECT_EQ(pack.width, 200);

    struct Slot {
        const char* name;
        const char* path;
        unsigned number;
    };
    // The files were written with 002 before 001; the slots follow the sorted names, and the
    // numbers count from 1.
    const Slot slots[] = {{"pack01.001", "pack01 001.xml", 1}, {"pack01.002", "pack01 002.xml", 2},
                          {"pack01.a", "pack01 a.b.xml", 3}, {"pack01.readme", "pack01 readme.txt", 4}};
    ASSERT_EQ(pack.levelCount(), 4u);
    for (size_t i = 0; i < 4; ++i) {
        const ZCPropertyMap& level = pack.levelAt(i)->property;
        EXPECT_EQ(level.getText("name"), slots[i].name);
        EXPECT_EQ(level.getText("path"), slots[i].path);
        EXPECT_EQ(level.getUInt("number"), slots[i].number);  // the slot's own "number" is replaced
        EXPECT_FALSE(level.getBool("is_open"));
        EXPECT_FLOAT_EQ(level.getFloat("time"), 9999.0f);
        EXPECT_EQ(level.getText("gui_star"), "4");  // the slot's screen keys stay
    }
    // The step files come from the tutorial sub-folder that carries the level's own short name,
    // here 001, and are listed by their repository keys: folder, blank, file name.
    EXPECT_EQ(pack.levelAt(0)->tutorialResources,
              (std::vector<std::string>{"pack01/tutorial/001 step1.xml", "pack01/tutorial/001 step2.xml"}));
    EXPECT_EQ(pack.levelAt(0)->tutorialFolder, "pack01/tutorial/001");
    EXPECT_NE(gRepository->find("pack01/tutorial/001 step2.xml"), nullptr);
    EXPECT_TRUE(pack.levelAt(2)->tutorialFolder.empty());  // only a sub-folder: nothing to mount
    EXPECT_NE(gRepository->find("pack01 001.xml"), nullptr);

    // More files than slots: the last file is not used.
    ZCPack& second = *manager.findPack("pack02", 0);
    ASSERT_EQ(second.levelCount(), 2u);
    EXPECT_EQ(second.levelAt(1)->property.getText("name"), "pack02.002");

    // Dotted keys name a level by its "name", whose own point never matches a first part.
    EXPECT_EQ(pack.getProperty("pack01.001.number").asUInt(), 0u);
    EXPECT_EQ(pack.getProperty("price").asUInt(), 300u);

    // Clearing also takes the level and tutorial files out of the repository. The references pack
    // and second point into the emptied lists, so nothing may use them after this.
    manager.clear();
    EXPECT_FALSE(manager.loaded);
    EXPECT_TRUE(manager.packList(0).empty());
    EXPECT_EQ(gRepository->find("pack01/tutorial/001 step2.xml"), nullptr);
    EXPECT_EQ(gRepository->find("pack01 001.xml"), nullptr);
}

// packList must hand out the list stored in the manager, not a copy or a common empty one;
// otherwise a pack added through it would be lost or turn up elsewhere.
TEST_F(Packs, APackAddedToAClearedGroupIsTheManagersOwn) {
    writePack("pack01", "", 1, {"001.xml"});
    load();
    manager.clear();

    // After the clear, and for a group never made, the list is the manager's.
    manager.packList(0).emplace_back().property.setText("name", "pack07");
    manager.packList(9).emplace_back().property.setText("name", "pack08");
    EXPECT_EQ(manager.findPack("pack07", 0), &manager.packList(0)[0]);
    EXPECT_EQ(manager.findPack("pack08", 9), &manager.packList(9)[0]);

    // A second manager without any groups must not see pack07 or pack08, which shows that the
    // empty lists are not shared between managers.
    ZCPackManager other;
    other.groups.clear();
    EXPECT_TRUE(other.packList(0).empty());
    EXPECT_TRUE(other.packList(9).empty());
}

// One file for three slots: the other two are named "empty", get the number 0 in place of their
// 77, and stay closed even in a tutorial pack.
TEST_F(Packs, FewerFilesThanSlotsLeaveEmptySlots) {
    writePack("tutorial01", "", 3, {"001.xml"});
    load();
    ZCPack& pack = manager.packList(1)[0];
    EXPECT_TRUE(pack.levelAt(0)->property.getBool("is_open"));  // tutorial levels start open
    for (size_t i : {1u, 2u}) {
        EXPECT_EQ(pack.levelAt(i)->property.getText("name"), "empty");
        EXPECT_EQ(pack.levelAt(i)->property.getUInt("number"), 0u);
        EXPECT_FALSE(pack.levelAt(i)->property.getBool("is_open"));
    }
}

// Restoring sets every level and pack afresh from the given profile. Where a record or one of its
// keys is absent, the starting value comes back, so nothing leaks from the profile restored
// before.
TEST_F(Packs, RestoringTakesTheRecordsOrWhatANewProfileFinds) {
    writePack("pack01", "", 2, {"001.xml", "002.xml"});
    writePack("pack03", param("is_lock", "1"), 1, {"001.xml"});
    writePack("tutorial01", "", 2, {"001.xml", "002.xml"});
    load();
    ZCPack& pack01 = *manager.findPack("pack01", 0);
    ZCPack& pack03 = *manager.findPack("pack03", 0);
    ZCPack& tutorial = *manager.findPack("tutorial01", 1);

    // No records: ordinary levels closed, tutorial open, packs follow their levels.
    ZCPlayer empty;
    manager.restoreProgress(&empty);
    EXPECT_FALSE(pack01.property.getBool("is_open"));
    EXPECT_FALSE(pack01.levelAt(0)->property.getBool("is_open"));
    EXPECT_TRUE(tutorial.property.getBool("is_open"));
    EXPECT_TRUE(tutorial.levelAt(1)->property.getBool("is_open"));
    EXPECT_TRUE(pack03.property.getBool("is_lock"));

    // A bought pack03 and played levels; then a profile that bought nothing.
    ZCPlayer a;
    a.setPackRecord("pack03", record({{"is_lock", "0"}}));
    a.setLevelRecord("pack01.001", record({{"is_open", "1"}, {"stars", "3"}, {"score", "7"}, {"time", "42.5"}}));
    a.setLevelRecord("pack01.002", record({{"is_open", "1"}}));
    a.setLevelRecord("tutorial01.001", record({{"is_open", "0"}}));
    manager.restoreProgress(&a);
    EXPECT_FALSE(pack03.property.getBool("is_lock"));
    // The pack has no record of its own here; it is open because its levels are.
    EXPECT_TRUE(pack01.property.getBool("is_open"));
    EXPECT_EQ(pack01.levelAt(0)->property.getUInt("stars"), 3u);
    EXPECT_EQ(pack01.levelAt(0)->property.getUInt("score"), 7u);
    EXPECT_FLOAT_EQ(pack01.levelAt(0)->property.getFloat("time"), 42.5f);
    EXPECT_FLOAT_EQ(pack01.levelAt(1)->property.getFloat("time"), 9999.0f);  // a record without a time
    EXPECT_FALSE(tutorial.levelAt(0)->property.getBool("is_open"));            // a record closes a tutorial level
    // Level 002 has no record and so stays open, which is enough to keep the pack open though
    // level 001 is closed.
    EXPECT_TRUE(tutorial.property.getBool("is_open"));

    ZCPlayer b;
    manager.restoreProgress(&b);
    EXPECT_TRUE(pack03.property.getBool("is_lock"));  // what A bought stays A's
    EXPECT_EQ(pack01.levelAt(0)->property.getUInt("stars"), 0u);
    EXPECT_FLOAT_EQ(pack01.levelAt(0)->property.getFloat("time"), 9999.0f);
    // Saving must write the lock that was restored for this profile, not the unlocked state left
    // by the one before.
    manager.saveProgress(&b);
    EXPECT_EQ(b.packs["pack03"].getText("is_lock"), "1");
}

TEST_F(Packs, SavingWritesEveryPackAndLevelAndRestoresThemWhole) {
    writePack("pack01", "", 2, {"001.xml", "002.xml"});
    writePack("tutorial01", "", 1, {"001.xml"});
    load();
    ZCPack& pack01 = *manager.findPack("pack01", 0);
    // A reference into the pack, so the restores further down show through it without another
    // lookup.
    ZCPropertyMap& first = pack01.levelAt(0)->property;
    first.setBool("is_open", true);
    first.setUInt("stars", 2);
    first.setUInt("score", 11);
    first.setFloat("time", 63.25f);
    // A key that belongs to the running level but not to its record; the check below expects it to
    // be left out.
    first.setUInt("play_count", 4);
    pack01.property.setBool("is_lock", true);

    ZCPlayer player;
    player.setLevelRecord("pack01.002", record({{"stars", "3"}, {"extra", "x"}}));  // replaced whole
    manager.saveProgress(&player);
    // Two packs and 2 + 1 levels: levels nobody has played get a record too.
    EXPECT_EQ(player.packs.size(), 2u);
    EXPECT_EQ(player.levels.size(), 3u);
    // A level record has four keys; the old one with "extra" is replaced, not merged.
    EXPECT_EQ(player.levels["pack01.002"].size(), 4u);
    EXPECT_FALSE(player.levels["pack01.002"].has("extra"));
    EXPECT_FALSE(player.levels["pack01.001"].has("play_count"));
    EXPECT_FLOAT_EQ(player.levels["tutorial01.001"].getFloat("time"), 9999.0f);

    ZCPlayer other;
    // Restoring an empty profile first wipes the values set above, so the checks below can pass
    // only if they come from the saved records.
    manager.restoreProgress(&other);
    manager.restoreProgress(&player);
    EXPECT_TRUE(first.getBool("is_open"));
    EXPECT_EQ(first.getUInt("stars"), 2u);
    EXPECT_EQ(first.getUInt("score"), 11u);
    EXPECT_FLOAT_EQ(first.getFloat("time"), 63.25f);
    EXPECT_TRUE(pack01.property.getBool("is_lock"));
    manager.saveProgress(nullptr);  // no profile: nothing
}

TEST_F(Packs, LevelSelectionStarsAndTheNextPack) {
    writePack("pack01", param("condition_to_pass", "5"), 2, {"001.xml", "002.xml"});
    writePack("pack02", param("condition_to_pass", "5"), 1, {"001.xml"});
    writePack("tutorial01", "", 1, {"001.xml"});
    load();
    ZCPack& pack01 = *manager.findPack("pack01", 0);
    ZCPack& pack02 = *manager.findPack("pack02", 0);

    // Keys that lead to no level: an unknown level, an unknown pack, the name of an unfilled slot,
    // and keys without a point. None may leave a pack selected.
    for (const char* key : {"pack01.999", "nopack.001", "empty", "pack01", ""}) {
        EXPECT_FALSE(manager.selectLevel(key)) << key;
        EXPECT_EQ(manager.currentPack, nullptr) << key;
    }
    EXPECT_FALSE(manager.hasNextPack());
    // Without a next pack the result is the shared noPack object, so the addresses are compared.
    EXPECT_EQ(&manager.nextPack(), &noPack());

    ASSERT_TRUE(manager.selectLevel("pack01.002"));
    EXPECT_EQ(manager.currentPack, &pack01);
    EXPECT_EQ(pack01.currentLevel, pack01.levelAt(1));
    ASSERT_TRUE(manager.selectLevel("pack01.001"));
    EXPECT_EQ(&pack01.nextLevel(), pack01.levelAt(1));
    EXPECT_EQ(&pack01.firstLevel(), pack01.levelAt(0));
    EXPECT_TRUE(manager.hasNextPack());
    EXPECT_EQ(&manager.nextPack(), &pack02);
    EXPECT_FALSE(manager.selectLevel("pack02.404"));
    EXPECT_EQ(manager.currentPack, &pack01);  // unchanged
    ASSERT_TRUE(manager.selectLevel("pack02.001"));
    // The search stays within the group: pack02 is the last ordinary pack, and the tutorial pack
    // does not count as its successor.
    EXPECT_FALSE(manager.hasNextPack());
    ASSERT_TRUE(manager.selectLevel("tutorial01.001"));
    EXPECT_FALSE(manager.hasNextPack());

    pack01.levelAt(0)->property.setUInt("stars", 3);
    pack01.levelAt(1)->property.setUInt("stars", 1);
    manager.findPack("tutorial01", 1)->levelAt(0)->property.setUInt("stars", 3);  // not counted
    // 3 + 1 from pack01; with the tutorial's 3 it would be 7. Only the level with three stars
    // counts as perfect.
    EXPECT_EQ(manager.totalStars(), 4u);
    EXPECT_EQ(manager.totalPerfectLevels(), 1u);
    // The share of levels with at least one star, not of stars won: both levels have some, so it
    // is 2 of 2, where counting stars would give 4 of 6.
    EXPECT_FLOAT_EQ(pack01.starredFraction(), 1.0f);
    EXPECT_FLOAT_EQ(pack02.starredFraction(), 0.0f);

    // The pack asks for 5 stars: 4 change nothing, and exactly 5 open both the pack and its first
    // level. The refusal has to be tested first, since the pack stays open afterwards.
    EXPECT_FALSE(pack02.openIfEnoughStars(4));
    EXPECT_FALSE(pack02.property.getBool("is_open"));
    EXPECT_FALSE(pack02.levelAt(0)->property.getBool("is_open"));
    EXPECT_TRUE(pack02.openIfEnoughStars(5));
    EXPECT_TRUE(pack02.property.getBool("is_open"));
    EXPECT_TRUE(pack02.levelAt(0)->property.getBool("is_open"));
}

TEST_F(Packs, AMissingDescriptorOrLayoutIsFatalOnAnyThread) {
    struct Case {
        const char* missing;
        // Matched as a pattern against the error output, which names the file by its repository
        // key, with a blank before the file name.
        const char* named;
    };
    const Case cases[] = {{"pack01/main/pack.xml", "pack01/main pack.xml"},
                          {"pack01/main/pages.xml", "pack01/main pages.xml"}};
    for (const Case& c : cases) {
        restest::clearResources();
        writePack("pack01", "", 1, {"001.xml"});
        restest::removePath(c.missing);
        // The load runs in a child process, so the manager in this process stays unloaded and can
        // be used again for the next case.
        EXPECT_EXIT(manager.loadPacks(nullptr, "pack.xml"), testing::ExitedWithCode(255), c.named);
        // The same from a loader thread: the whole process must end with code 255 while the thread
        // runs. If loadPacks returned, the join would finish and the check would fail.
        EXPECT_EXIT(
            {
                std::thread loader([this] { manager.loadPacks(nullptr, "pack.xml"); });
                loader.join();
            },
            testing::ExitedWithCode(255), c.named);
    }
}

}  // namespace
