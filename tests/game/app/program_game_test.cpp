// The real program from start-up through the loading screen to the game and
// its end, on copies of Resources: what it plays, saves, opens and answers.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <functional>
#include <fstream>
#include <string>
#include <vector>

#include "tests/game/app/program_runner.h"

namespace fs = std::filesystem;

namespace {

using programtest::ProgramResult;
using programtest::runProgram;

// The tests compare the saved file with this text byte for byte, including the UTF-8 mark at its
// start, so it is written and read in binary mode.
const char* kProfiles =
    "\xEF\xBB\xBF<?xml version=\"1.0\"?>\n<Players current=\"Ann\">\n\t<player name=\"Ann\" sound_volume=\"0.8\" "
    "music_volume=\"0.8\" game_cursor=\"true\" />\n</Players>\n";

// Each test gets its own folder under /tmp with a copy of Resources and a data home, prepares
// both, and then starts the program with run() and judges it by exit status, error output and the
// files left behind. The members are public because lambdas inside a test reach them through a
// ProgramGame pointer, which protected access would not allow.
class ProgramGame : public ::testing::Test {
public:
    void SetUp() override {
        // mkdtemp writes the chosen name over the six X characters, so this has to be a writable
        // array and not a pointer to a literal.
        char pattern[] = "/tmp/nonogram-game-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        root_ = pattern;
        fs::create_directories(root_ + "/game");
        // The save folder is made in advance so that a test can put a players.xml there before the
        // first run.
        fs::create_directories(saveFolder());
        fs::copy(std::string(NONOGRAM_SOURCE_DIR) + "/Resources", root_ + "/game/Resources", fs::copy_options::recursive);
    }
    void TearDown() override {
        // Passing an error code keeps remove_all from throwing, so a failed clean-up does not fail
        // a test.
        std::error_code ignored;
        fs::remove_all(root_, ignored);
    }
    std::string saveFolder() const { return root_ + "/data-home/nonogram/nonogram/"; }
    std::string resources(const std::string& path) const { return root_ + "/game/Resources/" + path; }
    void setEdition(const std::string& key, const std::string& value) {
        // The old value need not be known: it is pushed into an extra attribute. For example,
        // key="url_file" value="abc" becomes key="url_file" value="readme.html" old="abc".
        replace("data/share/main/other/editions.xml", "key=\"" + key + "\" value=\"",
                "key=\"" + key + "\" value=\"" + value + "\" old=\"");
    }
    void replace(const std::string& path, const std::string& from, const std::string& to) {
        std::ifstream in(resources(path));
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        const size_t at = text.find(from);
        // Only the first match is replaced, and a text that is not there fails the test. The
        // assertion leaves just this helper, so the caller's next lines still run.
        ASSERT_NE(at, std::string::npos) << from;
        text.replace(at, from.size(), to);
        std::ofstream(resources(path), std::ios::trunc) << text;
    }
    ProgramResult run(double seconds, std::vector<std::string> environment = {}) {
        // This makes the program use the test's data home, the parent of saveFolder(), instead of
        // the one of whoever runs the tests.
        environment.push_back("XDG_DATA_HOME=" + root_ + "/data-home");
        return runProgram(root_ + "/game", environment, seconds);
    }
    static std::string read(const std::string& path) {
        // A file that cannot be opened reads as an empty string, so a missing file shows up as a
        // failed comparison.
        std::ifstream in(path, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }
    // A stand-in for the desktop's opener, first on PATH, that notes its arguments.
    std::string fakeOpener() {
        const std::string bin = root_ + "/bin";
        fs::create_directories(bin);
        // Each call adds one line with the number of arguments and the first of them, so a path
        // split at a space would show as a count above 1.
        std::ofstream(bin + "/xdg-open") << "#!/bin/sh\necho \"$#:$1\" >> '" << root_ << "/opened.log'\n";
        fs::permissions(bin + "/xdg-open", fs::perms::owner_all);
        return "PATH=" + bin + ":" + std::getenv("PATH");
    }
    std::string openedLog() {
        // The opener may still be running when the program has ended, so this polls for up to 50
        // times 20 ms, one second, before it reads.
        for (int attempt = 0; attempt < 50 && !fs::exists(root_ + "/opened.log"); ++attempt) usleep(20000);
        return read(root_ + "/opened.log");
    }

    std::string root_;
};

// Runs long enough for the splashes and the hand-over on a slow machine (the
// sanitizer builds run several times slower).
TEST_F(ProgramGame, ASigtermEndsWith148AndSavesTheProfilesItRead) {
    std::ofstream(saveFolder() + "players.xml", std::ios::binary) << kProfiles;
    const ProgramResult result = run(10.0);
    EXPECT_EQ(result.status, 148) << result.err;
    const std::string saved = read(saveFolder() + "players.xml");
    EXPECT_NE(saved.find("name=\"Ann\""), std::string::npos) << saved;
    EXPECT_TRUE(fs::exists(saveFolder() + "game.xml"));
}

TEST_F(ProgramGame, ARunEndedWhileLoadingKeepsTheEarlierProfiles) {
    std::ofstream(saveFolder() + "players.xml", std::ios::binary) << kProfiles;
    // Both times fall within the first splash of two seconds. The second run starts from the file
    // the first one left, so it also depends on that file being unchanged.
    for (double seconds : {0.3, 1.5}) {
        const ProgramResult result = run(seconds);
        EXPECT_EQ(result.status, 148) << seconds << result.err;
        EXPECT_EQ(read(saveFolder() + "players.xml"), kProfiles) << seconds << ": nothing of a half-loaded game is saved";
    }
}

TEST_F(ProgramGame, AFailedLoaderEndsWith108NamesTheStepAndLeavesThePlayersAlone) {
    std::ofstream(saveFolder() + "players.xml", std::ios::binary) << kProfiles;
    struct Case {
        // This is the name the program has to print after "failed at: ", and breakIt damages the
        // one thing that step needs.
        const char* step;
        std::function<void(ProgramGame*)> breakIt;
    };
    const Case cases[] = {
        {"trophies", [](ProgramGame* t) { fs::remove(t->resources("data/share/main/other/trophies.xml")); }},
        {"fonts", [](ProgramGame* t) { fs::remove(t->resources("data/share/font/fonts.xml")); }},
        {"cursor", [](ProgramGame* t) { fs::remove(t->resources("data/share/main/other/gCursor.xml")); }},
        {"gameplay controls",
         [](ProgramGame* t) { t->replace("data/share/gameplay/pause_button.xml", "<BUTTON5 ", "<NOBUTTON "); }},
        {"purchase overlay",
         [](ProgramGame* t) {
             // The first edit switches to the edition that needs the overlay. The other two rename
             // the opening and the closing tag together, so the XML still parses and only the
             // lookup of the element fails.
             t->replace("data/game.xml", "value=\"pc\"", "value=\"pc_store\"");
             t->replace("data/data.xml", "<purchase>", "<bought>");
             t->replace("data/data.xml", "</purchase>", "</bought>");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        // Every case needs an undamaged copy, or the damage of an earlier case would stop the
        // loader first. TearDown() comes before SetUp() because SetUp() overwrites root_, and the
        // old folder could then no longer be removed.
        TearDown();
        SetUp();
        std::ofstream(saveFolder() + "players.xml", std::ios::binary) << kProfiles;
        c.breakIt(this);
        // The limit of 20 s lies above the 15 s checked below, so a program that had to be stopped
        // from outside cannot pass for one that ended by itself.
        const ProgramResult result = run(20.0);
        EXPECT_EQ(result.status, 108) << result.err;
        EXPECT_NE(result.err.find(std::string("failed at: ") + c.step), std::string::npos) << result.err;
        EXPECT_EQ(read(saveFolder() + "players.xml"), kProfiles);
        EXPECT_LT(result.wallSeconds, 15.0) << "it ends by itself";
    }
}

TEST_F(ProgramGame, TheMusicStartsOnlyAfterTheSplashes) {
    const std::string wave = root_ + "/out.wav";
    // OpenAL Soft's wave driver writes the sound to a file instead of a device, so the test can
    // measure when the music begins.
    std::ofstream(root_ + "/alsoft.conf") << "[general]\ndrivers=wave\n[wave]\nfile=" << wave << "\n";
    const ProgramResult result = run(10.0, {"ALSOFT_DRIVERS=wave", "ALSOFT_CONF=" + root_ + "/alsoft.conf"});
    ASSERT_EQ(result.status, 148) << result.err;
    const std::string bytes = read(wave);
    ASSERT_GT(bytes.size(), 44u);
    uint16_t channels = 0, bits = 0;
    uint32_t rate = 0;
    // These are the fixed places of the channel count, sample rate and sample size in a WAV
    // header. The bytes are copied as they are, which expects a little-endian machine.
    std::memcpy(&channels, bytes.data() + 22, 2);
    std::memcpy(&rate, bytes.data() + 24, 4);
    std::memcpy(&bits, bytes.data() + 34, 2);
    // The samples follow the four letters and a four-byte size. If the letters are missing, npos
    // plus 8 wraps round to 7, which the next check refuses.
    const size_t data = bytes.find("data") + 8;
    ASSERT_GT(data, 8u);
    // Stereo with 16 bits gives 2 * 16 / 8 = 4 bytes for one moment of sound.
    const size_t frameBytes = size_t(channels) * bits / 8;
    size_t firstSound = std::string::npos;
    for (size_t at = data; at + frameBytes <= bytes.size(); at += frameBytes) {
        bool silent = true;
        // Silence is zero, except in 8-bit WAV data, which is unsigned and rests at 0x80.
        for (size_t b = 0; b < frameBytes && silent; ++b) silent = bytes[at + b] == 0 || (bits == 8 && uint8_t(bytes[at + b]) == 0x80);
        if (!silent) {
            firstSound = (at - data) / frameBytes;
            break;
        }
    }
    ASSERT_NE(firstSound, std::string::npos) << "nothing was played";
    // The frame index divided by the rate is the time in seconds: at 44100 Hz, frame 176400 is 4
    // s. The bound leaves half a second of slack below the four seconds of splashes.
    EXPECT_GT(double(firstSound) / rate, 3.5) << "two splashes of two seconds come first";
}

TEST_F(ProgramGame, TheExitActionsOpenWithOneArgumentUnlessEmptyOrOutsideTheFolder) {
    std::ofstream(root_ + "/game/readme.html") << "hello";
    setEdition("url_file", "readme.html");
    setEdition("exe_file", "");
    const std::string path = fakeOpener();
    ProgramResult result = run(6.0, {path});
    EXPECT_EQ(result.status, 148) << result.err;
    // The comparison covers the whole log, so it also shows that the empty exe_file opened
    // nothing.
    EXPECT_EQ(openedLog(), "1:" + root_ + "/game/readme.html\n");

    fs::remove(root_ + "/opened.log");
    // A second setEdition() would give the element two attributes named old, which XML forbids, so
    // the value is replaced directly.
    replace("data/share/main/other/editions.xml", "value=\"readme.html\"", "value=\"../x\"");
    result = run(6.0, {path});
    EXPECT_EQ(result.status, 148) << "tolerated, so it starts" << result.err;
    // There is no file to wait for when nothing should be opened, so a late opener gets 0.3 s to
    // show itself.
    usleep(300000);
    EXPECT_FALSE(fs::exists(root_ + "/opened.log")) << "never opened";
}

TEST_F(ProgramGame, AMissingExitActionFileStopsTheStartWithTheErrorBox) {
    for (const char* name : {"gone.html", "../x", "/x"}) {
        SCOPED_TRACE(name);
        TearDown();
        SetUp();
        setEdition("url_file", name);
        // With this flag at 1 the previous test starts in spite of "../x"; at 0 the same value has
        // to stop the start.
        replace("data/share/main/other/editions.xml", "key=\"run_if_url_lost\" value=\"1\"", "key=\"run_if_url_lost\" value=\"0\"");
        const ProgramResult result = run(10.0);
        EXPECT_EQ(result.status, 108) << result.err;
        EXPECT_NE(result.err.find("[Error] Some files are corrupt"), std::string::npos) << result.err;
    }
}

}  // namespace
