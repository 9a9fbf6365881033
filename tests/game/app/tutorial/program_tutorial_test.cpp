// The real program loads the tutorial's steps with the level screens and
// comes up to the game with nothing wrong reported.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "tests/game/app/program_runner.h"

namespace fs = std::filesystem;

TEST(ProgramTutorial, TheGameComesUpWithTheTutorialLoadedAndEndsWith148)
{
    // The process id keeps runs that share a build directory out of each other's files.
    const std::string root = std::string(NONOGRAM_BINARY_DIR) + "/program-tutorial-" + std::to_string(::getpid());
    fs::create_directories(root);
    // The temporary stream closes at the end of this statement, so the script is complete before
    // the program starts.
    std::ofstream(root + "/script.txt") << "wait-mode 1 60\nwait 1\n";
    const programtest::ProgramResult result =
        programtest::runProgram(NONOGRAM_SOURCE_DIR,
                                {"XDG_DATA_HOME=" + root + "/data-home", "NONOGRAM_INPUT_SCRIPT=" + root + "/script.txt"},
                                12.0);
    EXPECT_EQ(result.status, 148) << result.err;
    EXPECT_NE(result.out.find("script: 1 ok wait-mode 1"), std::string::npos) << "the loader handed over: " << result.out;
    // Neither the Russian word for "error" nor "failed" may appear in the error output.
    EXPECT_EQ(result.err.find("Ошибка"), std::string::npos) << result.err;
    EXPECT_EQ(result.err.find("failed"), std::string::npos) << result.err;
    std::error_code ignored;
    // With an error code the removal does not throw, so a leftover folder cannot fail the test.
    fs::remove_all(root, ignored);
}
