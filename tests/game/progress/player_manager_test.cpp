/*
 * Checks how the player manager reads and writes players.xml, using real files in a temporary
 * folder. A recording delegate shows which calls a load makes and in what order. A load has to
 * come before a save: until then save refuses to write, and a file that cannot be read must first
 * be moved to another name. Saving goes through players.xml.tmp, so later tests block that name or
 * kill the process in the middle of a save, and then check that players.xml is still whole.
 */
#include "game/progress/player_manager.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/platform/files.h"
#include "game/progress/game_player.h"
#include "tests/engine/core/temp_folder.h"
#include "tests/game/progress/test_wall_clock.h"

namespace {

const std::u16string kZoe = u"Zo\u00EB \xD83D\xDE00";  // "Zoë 😀", the smiley as a surrogate pair

// Writes down what the manager tells it, in order.
class RecordingDelegate : public ZIPlayerManagerDelegate {
public:
    void currentPlayerChanged(ZCPlayerManager*, ZCPlayer* player) override {
        calls.push_back("changed(" + player->nameUtf8() + ")");
    }
    void playersLoaded(ZCPlayerManager*) override { calls.push_back("loaded"); }

    std::vector<std::string> calls;
};

// A file that cannot be opened gives an empty string, the same as an empty file, so callers that
// need the difference have to check for it. Binary mode keeps the line ends as they are on disk.
std::string readBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// The stream is a temporary that closes at the end of the statement, so the bytes are in the file
// before the caller goes on to load it.
void writeBytes(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// The names are sorted because a directory iterator promises no order.
std::vector<std::string> folderNames(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    return names;
}

// "players.xml.damaged-YYYYMMDD-HHMMSS"
bool isDamagedName(const std::string& name) {
    const std::string prefix = "players.xml.damaged-";
    // The 15 characters after the prefix are 8 digits, a dash and 6 digits.
    if (name.size() != prefix.size() + 15 || name.compare(0, prefix.size(), prefix) != 0) return false;
    for (size_t at = prefix.size(); at < name.size(); ++at) {
        bool dash = at == prefix.size() + 8;
        // The cast is needed because isdigit is undefined for negative char values.
        if (dash ? name[at] != '-' : !std::isdigit(static_cast<unsigned char>(name[at]))) return false;
    }
    return true;
}

// Puts the profile straight into the list, so the delegate hears nothing and no profile becomes
// current.
gcPlayer* newPlayer(ZCPlayerManager& manager, const std::u16string& name) {
    gcPlayer* player = new gcPlayer();
    player->name = name;
    manager.players.push_back(player);
    return player;
}

class PlayersFile : public TempFolderTest {
protected:
    void SetUp() override {
        TempFolderTest::SetUp();
        // The closing slash is needed, because file names are appended to the folder without a
        // separator.
        folder_ = root_ + "/save/";
        ASSERT_TRUE(plat::createDirectory(folder_));
        manager_.delegate = &delegate_;
    }

    std::string path() const { return folder_ + "players.xml"; }

    bool loadXml(const std::string& body) {
        writeBytes(path(), "<?xml version=\"1.0\"?>\n" + body);
        return manager_.load(folder_);
    }

    TestWallClock clock_;
    std::string folder_;
    // Declared before manager_ and therefore destroyed after it, so the manager's pointer stays
    // valid for its whole life.
    RecordingDelegate delegate_;
    ZCPlayerManager manager_;
};

TEST_F(PlayersFile, LoadingSelectsTheFirstThenTheNamedProfile) {
    // The first profile in the file is made current before "loaded" is reported, and the one named
    // by the file's current attribute after it. An empty or unknown name leaves the first one
    // current and causes no second change.
    const struct {
        const char* current;
        std::vector<std::string> calls;
        const char* currentAfter;
    } cases[] = {
        {"B", {"changed(A)", "loaded", "changed(B)"}, "B"},
        {"", {"changed(A)", "loaded"}, "A"},
        {"nobody", {"changed(A)", "loaded"}, "A"},
    };
    for (const auto& c : cases) {
        ZCPlayerManager manager;
        RecordingDelegate delegate;
        manager.delegate = &delegate;
        // Profiles are recognised by position, not by element name, so the <anything> element is
        // read as profile B.
        writeBytes(path(), std::string("<Players current='") + c.current +
                               "'><player name='A'/><anything name='B'/></Players>");
        EXPECT_TRUE(manager.load(folder_)) << c.current;
        EXPECT_EQ(delegate.calls, c.calls) << c.current;
        ASSERT_NE(manager.current, nullptr);
        EXPECT_EQ(manager.current->nameUtf8(), c.currentAfter);
        EXPECT_EQ(manager.playerNames(), (std::vector<std::u16string>{u"A", u"B"}));
    }
}

TEST_F(PlayersFile, MissingFileAsksTheDelegateOnce) {
    EXPECT_FALSE(manager_.load(folder_));
    // The load returns false, yet the delegate still hears that loading is over, with an empty
    // list of players.
    EXPECT_EQ(delegate_.calls, (std::vector<std::string>{"loaded"}));
    EXPECT_EQ(manager_.current, nullptr);
    EXPECT_TRUE(manager_.players.empty());
    // A missing file counts as read: saving may begin.
    EXPECT_TRUE(manager_.save(folder_));
}

TEST_F(PlayersFile, DuplicatesMissingValuesAndWhatIsWritten) {
    // The escaped bytes are the UTF-8 form of the name that kZoe holds in UTF-16. Three elements
    // give two profiles, because the second A is dropped.
    ASSERT_TRUE(loadXml(
        "<Players current='A'><player name='A' music_volume='0.5'/><player name='A' sound_volume='1'/>"
        "<player name='Zo\xC3\xAB \xF0\x9F\x98\x80' sound_volume='0.5'/></Players>"));
    ASSERT_EQ(manager_.players.size(), 2u);
    ZCPlayer* first = manager_.findPlayer(u"A");
    EXPECT_EQ(first->music_volume, 0.5f);
    EXPECT_EQ(first->sound_volume, 0.0f);  // missing: silence, and the first A stayed
    EXPECT_EQ(manager_.findPlayer(kZoe), manager_.players[1]);
    EXPECT_EQ(manager_.findPlayer(u"a"), nullptr);  // names compare exactly

    // Removing the current profile tells nobody and leaves none current.
    delegate_.calls.clear();
    EXPECT_TRUE(manager_.removePlayer(u"A"));
    EXPECT_FALSE(manager_.removePlayer(u"A"));
    EXPECT_TRUE(delegate_.calls.empty());
    EXPECT_EQ(manager_.current, nullptr);
    ASSERT_TRUE(manager_.save(folder_));

    pugi::xml_document saved;
    ASSERT_TRUE(saved.load_file(path().c_str()));
    pugi::xml_node root = saved.child("Players");
    // Having no current profile is written as an empty name.
    EXPECT_STREQ(root.attribute("current").value(), "");
    pugi::xml_node player = root.child("player");
    // playeritems is written although the loaded file had none, while levels and packs are left
    // out when there are no records.
    EXPECT_TRUE(player.child("playeritems"));
    EXPECT_FALSE(player.child("levels"));
    EXPECT_FALSE(player.child("packs"));
    EXPECT_FALSE(player.next_sibling("player"));

    ZCPlayerManager reread;
    ASSERT_TRUE(reread.load(folder_));
    EXPECT_EQ(reread.playerNames(), (std::vector<std::u16string>{kZoe}));
    // An empty current name selects nobody, so the first profile becomes current again, although
    // none was when the file was saved.
    EXPECT_EQ(reread.current, reread.players[0]);
}

// The fixture's keys run in byte order: "Zeit" before "error", "étoile" after "shop_magnifier".
TEST_F(PlayersFile, TwoProfilesSaveToTheExactBytes) {
    const std::string fixture = readBytes(NONOGRAM_SOURCE_DIR "/tests/game/progress/data/two_players.xml");
    // Without this check a wrong path would go on as an empty file and fail further down for a
    // reason that is harder to see.
    ASSERT_FALSE(fixture.empty());
    writeBytes(path(), fixture);
    ASSERT_TRUE(manager_.load(folder_));
    ASSERT_EQ(manager_.current, manager_.findPlayer(kZoe));
    // The cast relies on the manager creating the profiles it loads as gcPlayer objects.
    auto* anna = static_cast<gcPlayer*>(manager_.findPlayer(u"Anna"));
    EXPECT_EQ(anna->health.count, 3);
    EXPECT_DOUBLE_EQ(anna->health.countdown, 500.0);
    EXPECT_EQ(anna->statistic.getInt("money"), 130);
    EXPECT_EQ(anna->levels["pack01.001"].getInt("stars"), 3);

    ASSERT_TRUE(manager_.save(folder_));
    // Loading and saving must change nothing, so the order of keys and the format of numbers are
    // part of the file format. A change to either breaks this comparison.
    EXPECT_EQ(readBytes(path()), fixture);
    ZCPlayerManager again;
    ASSERT_TRUE(again.load(folder_));
    ASSERT_TRUE(again.save(folder_));
    EXPECT_EQ(readBytes(path()), fixture);
}

TEST_F(PlayersFile, ADamagedFileIsMovedAsideBeforeAnythingIsSaved) {
    const std::string bom = "\xEF\xBB\xBF";
    const std::string whole = readBytes(NONOGRAM_SOURCE_DIR "/tests/game/progress/data/two_players.xml");
    std::string noise;
    // The fixed seed gives the same noise on each run, so a failure can be repeated.
    std::mt19937 random(7);
    for (int i = 0; i < 300; ++i) noise.push_back(static_cast<char>(random()));
    const struct {
        const char* label;
        std::string bytes;
    } cases[] = {
        {"empty", ""},
        {"byte-order mark only", bom},
        {"cut in half", whole.substr(0, whole.size() / 2)},
        {"binary noise", noise},
    };
    for (const auto& c : cases) {
        std::filesystem::remove_all(folder_);
        plat::createDirectory(folder_);
        std::string firstName;
        // The second start finds a damaged file again while the one moved aside by the first start
        // is still in the folder.
        for (int start = 1; start <= 2; ++start) {
            writeBytes(path(), c.bytes);
            ZCPlayerManager manager;
            RecordingDelegate delegate;
            manager.delegate = &delegate;
            EXPECT_FALSE(manager.load(folder_)) << c.label;
            EXPECT_EQ(delegate.calls, (std::vector<std::string>{"loaded"})) << c.label;
            EXPECT_EQ(plat::pathKind(path()), plat::PathKind::Missing) << c.label;

            std::vector<std::string> names = folderNames(folder_);
            ASSERT_EQ(names.size(), static_cast<size_t>(start)) << c.label;
            // The last name in sorted order is the newest one, because a name sorts before the
            // same name with "-2" added.
            std::string aside = names.back();
            if (start == 1) {
                EXPECT_TRUE(isDamagedName(aside)) << aside;
                firstName = aside;
            } else {
                EXPECT_EQ(aside, firstName + "-2") << c.label;  // the first one is not replaced
            }
            // The damaged file is kept byte for byte under its new name.
            EXPECT_EQ(readBytes(folder_ + aside), c.bytes) << c.label;

            // The load returned false, but once the damaged file is out of the way the manager may
            // save again.
            newPlayer(manager, u"fresh");
            EXPECT_TRUE(manager.save(folder_)) << c.label;
            EXPECT_NE(readBytes(path()).find("fresh"), std::string::npos);
        }
    }
}

TEST_F(PlayersFile, UnreadableFileIsMovedAsideAndAnUnmovableOneStopsSaving) {
    // A folder where the file should be cannot be read.
    ASSERT_TRUE(plat::createDirectory(path()));
    EXPECT_FALSE(manager_.load(folder_));
    EXPECT_EQ(plat::pathKind(path()), plat::PathKind::Missing);
    // The name holds the time from the clock. It is kept so that the loop below can occupy the
    // same name for the second attempt.
    std::string firstName = folderNames(folder_).front();

    // Every name the damaged file could move to is taken.
    std::filesystem::remove_all(folder_);
    plat::createDirectory(folder_);
    // Takes the plain name for n = 1 and then the endings -2 to -999.
    for (int n = 1; n < 1000; ++n)
        writeBytes(folder_ + firstName + (n == 1 ? "" : "-" + std::to_string(n)), "taken");
    writeBytes(path(), "<Players");
    ZCPlayerManager stuck;
    EXPECT_FALSE(stuck.load(folder_));
    newPlayer(stuck, u"fresh");
    // The refusal must last: a second try may not write over the unreadable file either.
    EXPECT_FALSE(stuck.save(folder_));
    EXPECT_FALSE(stuck.save(folder_));
    EXPECT_EQ(readBytes(path()), "<Players");
}

TEST_F(PlayersFile, FailedWritesKeepTheOldFile) {
    EXPECT_FALSE(manager_.save(folder_));  // before any load: nothing written
    EXPECT_EQ(plat::pathKind(path()), plat::PathKind::Missing);

    manager_.load(folder_);
    newPlayer(manager_, u"old");
    ASSERT_TRUE(manager_.save(folder_));
    const std::string old = readBytes(path());
    // The changed name makes any new content differ from the old bytes, so a write that went
    // through would show below.
    manager_.players[0]->name = u"new";

    // A folder stands where the temporary goes.
    ASSERT_TRUE(plat::createDirectory(path() + ".tmp"));
    EXPECT_FALSE(manager_.save(folder_));
    EXPECT_EQ(readBytes(path()), old);
    // The failed save must neither remove the folder that is in its way nor leave other files
    // behind.
    EXPECT_EQ(folderNames(folder_), (std::vector<std::string>{"players.xml", "players.xml.tmp"}));
    EXPECT_EQ(plat::pathKind(path() + ".tmp"), plat::PathKind::Directory);

    // The save folder is a file.
    std::string fileFolder = root_ + "/plain";
    writeBytes(fileFolder, "x");
    EXPECT_FALSE(manager_.save(fileFolder + "/"));
    EXPECT_EQ(readBytes(fileFolder), "x");
}

TEST_F(PlayersFile, SavingCreatesTheFolder) {
    // Any load allows saving, and the save may then go to a different folder. Here both company
    // and product are missing and have to be created.
    manager_.load(folder_);
    newPlayer(manager_, u"A");
    std::string deeper = root_ + "/company/product/";
    EXPECT_TRUE(manager_.save(deeper));
    EXPECT_EQ(plat::pathKind(deeper + "players.xml"), plat::PathKind::File);
}

// A process killed in the middle of saving leaves one whole version or the other.
TEST_F(PlayersFile, KilledWhileSavingLeavesAWholeFile) {
    ZCPlayerManager first;
    ZCPlayerManager second;
    // Both managers have to load before they may save.
    first.load(folder_);
    second.load(folder_);
    newPlayer(first, u"A")->statistic.setInt("money", 1);
    gcPlayer* big = newPlayer(second, u"A");
    big->statistic.setInt("money", 2);
    ZCPropertyMap record;
    record.setInt("stars", 3);
    // The 300 level records make the second version much longer than the first, so a cut or mixed
    // file matches neither.
    for (int level = 0; level < 300; ++level) big->setLevelRecord("pack01." + std::to_string(level), record);
    const std::string versions[] = {first.playersDocument(), second.playersDocument()};
    ASSERT_TRUE(first.save(folder_));

    std::mt19937 random(20);
    std::uniform_int_distribution<int> delayUs(0, 20000);
    for (int moment = 0; moment < 20; ++moment) {
        // The pipe lets the parent wait until the child has finished its first save.
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        pid_t child = fork();
        ASSERT_GE(child, 0);
        // The child must not leave this block, or it would run the rest of the test a second time.
        // It loops until it is killed, or ends through _exit, which skips the cleanup that belongs
        // to the parent.
        if (child == 0) {
            close(ready[0]);
            second.save(folder_);
            char byte = 1;
            if (write(ready[1], &byte, 1) != 1) _exit(1);
            while (true) {
                first.save(folder_);
                second.save(folder_);
            }
        }
        // With its own write end closed, the parent reads an end of file instead of waiting
        // forever if the child dies early.
        close(ready[1]);
        char byte = 0;
        ASSERT_EQ(read(ready[0], &byte, 1), 1);
        close(ready[0]);
        // A random wait of 0 to 20 ms lets the kill land at different points of a save.
        usleep(delayUs(random));
        kill(child, SIGKILL);
        int status = 0;
        // Waits until the child is really gone, so that nothing writes the file while it is read.
        // The status tells a kill from an exit through _exit(1).
        waitpid(child, &status, 0);
        EXPECT_TRUE(WIFSIGNALED(status));

        std::string bytes = readBytes(path());
        pugi::xml_document document;
        EXPECT_TRUE(document.load_buffer(bytes.data(), bytes.size())) << "moment " << moment;
        EXPECT_TRUE(bytes == versions[0] || bytes == versions[1]) << "moment " << moment;
    }
    // A temporary left by the kill is simply written over by the next save.
    ASSERT_TRUE(first.save(folder_));
    EXPECT_EQ(folderNames(folder_), (std::vector<std::string>{"players.xml"}));
}

}  // namespace
