// The real program, started as a player starts it, without a display.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "tests/game/app/program_runner.h"

namespace {

using programtest::ProgramResult;
using programtest::runProgram;

TEST(ProgramRun, EndsWith148OnSigtermAndItsClockFollowsRealTime) {
    const ProgramResult run = runProgram(NONOGRAM_SOURCE_DIR, {"NONOGRAM_CLOCK_REPORT=1"}, 3.0);
    ASSERT_EQ(run.status, 148) << run.err;  // 100500, as Linux keeps it

    long frames = 0;
    double game = 0.0;
    double real = 0.0;
    const char* line = std::strstr(run.out.c_str(), "clock: ");
    ASSERT_NE(line, nullptr) << run.out;
    ASSERT_EQ(std::sscanf(line, "clock: frames=%ld game=%lf real=%lf", &frames, &game, &real), 3) << line;
    // Most of the three seconds ran the loop, at about 60 frames a second.
    EXPECT_GT(real, 1.5);
    EXPECT_LE(real, run.wallSeconds);
    EXPECT_GT(static_cast<double>(frames), 30.0 * real);
    EXPECT_LT(static_cast<double>(frames), 62.0 * real);
    // Presenting does not wait here, so only the pacing keeps the game's clock honest.
    EXPECT_NEAR(game, real, 0.10 * real);
}

TEST(ProgramRun, AWindowThatCannotBeMadeEndsWith108AndSaysWhy) {
    const ProgramResult run = runProgram(NONOGRAM_SOURCE_DIR, {"SDL_VIDEODRIVER=no-such-driver"}, 20.0);
    EXPECT_EQ(run.status, 108);  // -100500
    EXPECT_NE(run.err.find("[Error] The game window could not be created"), std::string::npos) << run.err;
}

TEST(ProgramRun, WithoutResourcesEndsWith108) {
    const ProgramResult run = runProgram(std::string(NONOGRAM_BINARY_DIR) + "/test-home", {}, 20.0);
    EXPECT_EQ(run.status, 108);
    EXPECT_NE(run.err.find("Resources"), std::string::npos) << run.err;
}

}  // namespace
