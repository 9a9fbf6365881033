// The real program on copies of Resources with one thing broken each: how
// it ends tells the player what went wrong, and nothing leaves the folders
// it was given.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "tests/game/app/program_runner.h"

namespace fs = std::filesystem;

namespace {

using programtest::ProgramResult;
using programtest::runProgram;

// Gives each test its own copy of Resources under a fresh temporary folder, so a test can break a
// file without touching the source tree. The program runs in root_/game and is told to keep its
// data in root_/data-home, beside it.
class ProgramStart : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/nonogram-start-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        root_ = pattern;
        fs::create_directory(root_ + "/game");
        fs::create_directory(root_ + "/data-home");
        fs::copy(std::string(NONOGRAM_SOURCE_DIR) + "/Resources", root_ + "/game/Resources", fs::copy_options::recursive);
    }
    void TearDown() override {
        // The overload with an error code does not throw, so a failed removal cannot fail a test
        // that has passed.
        std::error_code ignored;
        fs::remove_all(root_, ignored);
    }

    std::string resources(const std::string& path) const { return root_ + "/game/Resources/" + path; }
    // Replaces the first occurrence only. When the text is not there the test is marked as failed,
    // so a change in the shipped file cannot leave a test running on unbroken resources.
    void replaceInFile(const std::string& path, const std::string& from, const std::string& to) {
        std::ifstream in(resources(path));
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        const size_t at = text.find(from);
        ASSERT_NE(at, std::string::npos) << from;
        text.replace(at, from.size(), to);
        std::ofstream(resources(path), std::ios::trunc) << text;
    }
    ProgramResult run(double seconds) {
        return runProgram(root_ + "/game", {"XDG_DATA_HOME=" + root_ + "/data-home"}, seconds);
    }

    std::string root_;
};

TEST_F(ProgramStart, TheShippedResourcesRunUntilTheyAreAskedToEnd) {
    // Nothing ends the program by itself here: after 3 seconds runProgram sends SIGTERM, and 148
    // is the program's own exit code for that.
    const ProgramResult result = run(3.0);
    EXPECT_EQ(result.status, 148) << result.err;
    // A box is always written to standard error as "[caption] text".
    EXPECT_EQ(result.err.find('['), std::string::npos) << result.err;
}

// The path is relative to Resources; the caption is what must stand between the brackets on
// standard error.
struct MissingFileCase {
    const char* name;
    const char* path;
    const char* caption;
};

// Joins the folder copy of ProgramStart with a parameter, so each case starts from whole resources
// and lacks just one file.
class RequiredFile : public ProgramStart, public ::testing::WithParamInterface<MissingFileCase> {};

TEST_P(RequiredFile, MissingEndsWithTheLoadingErrorBox) {
    const MissingFileCase& c = GetParam();
    fs::remove(resources(c.path));
    // The 20 seconds are a ceiling, since runProgram returns soon after the program ends. One that
    // wrongly kept running would get SIGTERM and not end with 255.
    const ProgramResult result = run(20.0);
    EXPECT_EQ(result.status, 255);  // -1
    EXPECT_NE(result.err.find(std::string("[") + c.caption + "]"), std::string::npos) << result.err;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RequiredFile,
    ::testing::Values(MissingFileCase{"GameXml", "data/game.xml", "game.xml"},
                      MissingFileCase{"Editions", "data/share/main/other/editions.xml",
                                      "data/share/main/other editions.xml"},
                      MissingFileCase{"Gameplay", "data/share/gameplay/gameplay.xml", "edition.gameplay"},
                      MissingFileCase{"Strings", "data/en/strings.xml", "strings.xml"}),
    [](const ::testing::TestParamInfo<MissingFileCase>& info) { return std::string(info.param.name); });

TEST_F(ProgramStart, WithoutTheScreenBarsStartUpFails) {
    fs::remove(resources("data/data.xml"));
    const ProgramResult result = run(20.0);
    // An exit status keeps the low eight bits: -100500 is -393 * 256 + 108.
    EXPECT_EQ(result.status, 108);  // -100500
    EXPECT_NE(result.err.find("data.xml"), std::string::npos) << result.err;
}

TEST_F(ProgramStart, AnEditionNoEntryHasFailsStartUp) {
    // The value is well formed but names no edition, so the check below wants the message to quote
    // it.
    replaceInFile("data/game.xml", "key=\"edition\" value=\"pc\"", "key=\"edition\" value=\"zz\"");
    const ProgramResult result = run(20.0);
    EXPECT_EQ(result.status, 108);
    EXPECT_NE(result.err.find("\"zz\""), std::string::npos) << result.err;
}

TEST_F(ProgramStart, ACompanyThatLeadsOutOfTheDataFolderFailsAndWritesNothing) {
    // Joined to the data folder, "../x" would lead to root_/x. So the test looks both inside
    // data-home and at the list of folders beside it.
    replaceInFile("data/game.xml", "key=\"company\" value=\"nonogram\"", "key=\"company\" value=\"../x\"");
    const ProgramResult result = run(20.0);
    EXPECT_EQ(result.status, 108);
    EXPECT_NE(result.err.find("\"company\""), std::string::npos) << result.err;
    EXPECT_TRUE(fs::is_empty(root_ + "/data-home"));
    std::vector<std::string> left;
    for (const auto& entry : fs::directory_iterator(root_)) left.push_back(entry.path().filename().string());
    // A directory iterator gives its entries in no set order.
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, (std::vector<std::string>{"data-home", "game"}));
}

}  // namespace
