// The real program with the whole window list, played through the side
// screens as a player reaches them: the trophies and the shop from the side
// bar, the options with their help sections, the hearts bar's explanation.
// The explanation starts closing as soon as it has opened, so it is never
// settled: it is seen open, then closed. The run ends with the close box:
// 148, and no file is reported missing.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "tests/game/app/program_runner.h"

namespace fs = std::filesystem;

TEST(ProgramSide, APlayerReachesEverySideScreenAndTheRunEndsWith148)
{
    const std::string root = std::string(NONOGRAM_BINARY_DIR) + "/program-side-" + std::to_string(::getpid());
    fs::create_directories(root);
    std::ofstream(root + "/script.txt") << R"(wait-mode 1 60
wait-open Title
click Title 1
wait-open Players_EditBox
type Ann
click Players_EditBox 3
wait-open Sidebar
wait-open Sumie
wait-open Heart
wait-closed Fade_Transition
expect-label Heart 1 5
click Sidebar 3
wait-open Trophy
expect-open Trophy_Title
click Sidebar 6
wait-open Shop
click Shop 1
wait-closed Shop
click Sidebar 4
wait-open Options
click Options 5
wait-open Help
click Help 3
wait-open Help_Solving
click Help_Solving 2
wait-open Help
click Help 2
wait-open Options
click Options 4
wait-closed Options
click Heart 3
wait 1
expect-open FeedBack_Heart
wait-closed FeedBack_Heart 10
close
)";
    const programtest::ProgramResult result =
        programtest::runProgram(NONOGRAM_SOURCE_DIR,
                                {"XDG_DATA_HOME=" + root + "/data-home", "NONOGRAM_INPUT_SCRIPT=" + root + "/script.txt",
                                 "NONOGRAM_SHOT_DIR=" + root},
                                90.0);
    EXPECT_EQ(result.status, 148) << result.err;
    EXPECT_NE(result.out.find("script: done"), std::string::npos) << result.out;
    EXPECT_EQ(result.out.find("FAILED"), std::string::npos) << result.out;
    EXPECT_EQ(result.err.find("Ошибка"), std::string::npos) << "a file was missing: " << result.err;
    std::error_code ignored;
    fs::remove_all(root, ignored);
}
