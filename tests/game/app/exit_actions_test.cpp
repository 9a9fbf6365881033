// The edition's exit actions: which names may be checked and opened, what a
// missing file does at start-up, and what is opened at exit.
#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/platform/message_box.h"
#include "engine/core/platform/shell_open.h"
#include "engine/core/result_codes.h"
#include "game/app/exit_actions.h"

namespace fs = std::filesystem;

namespace {

// Global because the handler set in SetUp is a plain function pointer and its lambda can capture
// nothing.
std::vector<std::string> gBoxes;

class ExitActions : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp writes the folder's real name over the X's, so this must be a writable array and
        // not a pointer to a literal.
        char pattern[] = "/tmp/nonogram-exit-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        // The closing slash matters: file names are appended to start_ directly.
        start_ = std::string(pattern) + "/";
        std::ofstream(start_ + "readme.html") << "hello";
        gBoxes.clear();
        previous_ = plat::setMessageBoxHandler([](const char* caption, const char* text) {
            gBoxes.push_back(std::string(caption) + ": " + text);
        });
    }
    void TearDown() override {
        // The handler and the opener are process-wide, so both are put back before the next test.
        plat::setMessageBoxHandler(previous_);
        plat::setDesktopOpener("xdg-open");
        std::error_code ignored;
        fs::remove_all(start_, ignored);
    }
    // The program file defaults to no name and tolerated, so a test of the address alone gets no
    // answer from the second check.
    ZCPropertyMap edition(const std::string& url, int urlLost, const std::string& exe = "", int exeLost = 1) {
        ZCPropertyMap map;
        map.setText("url_file", url);
        map.setInt("run_if_url_lost", urlLost);
        map.setText("exe_file", exe);
        map.setInt("run_if_exe_lost", exeLost);
        return map;
    }
    std::string start_;
    plat::MessageBoxHandler previous_ = nullptr;
};

TEST_F(ExitActions, NamesThatLeaveTheStartFolderAreRefused) {
    // Two dots are refused only as a whole path component: "a..b/x" passes, while "docs/../../x"
    // climbs out of the folder.
    const struct {
        const char* name;
        bool allowed;
    } cases[] = {{"readme.html", true}, {"docs/readme.html", true}, {"a..b/x", true},  {"", false},
                 {"../x", false},       {"/x", false},              {"docs/../../x", false}, {"..", false}};
    for (const auto& c : cases) EXPECT_EQ(exitActionNameAllowed(c.name), c.allowed) << c.name;
}

TEST_F(ExitActions, AMissingOrRefusedFileStopsTheStartUnlessItIsTolerated) {
    const struct {
        const char* name;
        int tolerated;
        int answer;
    } cases[] = {
        {"", 0, 1}, {"readme.html", 0, 1}, {"gone.html", 0, ZOR::RC_LOAD_FAIL}, {"../x", 0, ZOR::RC_LOAD_FAIL},
        {"/etc/hostname", 0, ZOR::RC_LOAD_FAIL}, {"gone.html", 1, 1}, {"../x", 1, 1}, {"/x", 1, 1},
    };
    for (const auto& c : cases) {
        gBoxes.clear();
        EXPECT_EQ(checkExitActionFiles(edition(c.name, c.tolerated), start_), c.answer) << c.name << " " << c.tolerated;
        // A negative answer is a failure and must come with exactly one message box; a tolerated
        // or present file must show none.
        if (c.answer < 0) {
            ASSERT_EQ(gBoxes.size(), 1u) << c.name;
            EXPECT_EQ(gBoxes[0], "Error: Some files are corrupt. The game may not run. Please reinstall the game");
        } else {
            EXPECT_TRUE(gBoxes.empty()) << c.name;
        }
    }
    // The program file is checked the same way, after the address.
    EXPECT_EQ(checkExitActionFiles(edition("", 0, "gone.sh", 0), start_), ZOR::RC_LOAD_FAIL);
}

TEST_F(ExitActions, AtExitEachNamedAllowedFileIsOpenedWithOneArgument) {
    const std::string log = start_ + "opened.log";
    const std::string recorder = start_ + "recorder.sh";
    // Stands in for the desktop opener and logs its argument count and first argument. A name with
    // a blank that was split in two would be logged as "2:" instead of "1:".
    std::ofstream(recorder) << "#!/bin/sh\necho \"$#:$1\" >> '" << log << "'\n";
    fs::permissions(recorder, fs::perms::owner_all);
    plat::setDesktopOpener(recorder);

    // Of the six names passed in these three calls, two are empty and two are refused
    // ("../escape.sh" and "/bin/sh"), which leaves two files to open.
    runExitActions(edition("readme.html", 1, "../escape.sh", 1), start_);
    runExitActions(edition("", 1, "", 1), start_);
    runExitActions(edition("with blank.html", 1, "/bin/sh", 1), start_);

    std::vector<std::string> lines;
    // The recorder runs as a process of its own, so its log is polled: up to 100 waits of 20 ms,
    // about two seconds, ending early once two lines are there.
    for (int attempt = 0; attempt < 100 && lines.size() < 2; ++attempt) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        lines.clear();
        std::ifstream in(log);
        for (std::string line; std::getline(in, line);) lines.push_back(line);
    }
    // The two recorder processes may write in either order.
    std::sort(lines.begin(), lines.end());
    EXPECT_EQ(lines, (std::vector<std::string>{"1:" + start_ + "readme.html", "1:" + start_ + "with blank.html"}));
}

}  // namespace
