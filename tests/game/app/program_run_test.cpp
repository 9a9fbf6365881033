// The real program, started as a player starts it, without a display.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "tests/game/app/program_runner.h"

namespace {

using programtest::ProgramResult;
using programtest::runProgram;

struct ClockReport {
    long frames = 0;
    double game = 0.0;
    double real = 0.0;
    unsigned longestGapMs = 0;
    long hitches = 0;  // gaps over 25 ms after the first second
};

// One run of about ten seconds, checked; answers its report.
ClockReport runAndCheckTheClock() {
    ClockReport report;
    const ProgramResult run = runProgram(NONOGRAM_SOURCE_DIR, {"NONOGRAM_CLOCK_REPORT=1"}, 10.0);
    EXPECT_EQ(run.status, 148) << run.err;  // 100500, as Linux keeps it
    const char* line = std::strstr(run.out.c_str(), "clock: ");
    if (!line) {
        ADD_FAILURE() << "no clock report: " << run.out;
        return report;
    }
    EXPECT_EQ(std::sscanf(line, "clock: frames=%ld game=%lf real=%lf longest_gap_ms=%u hitches=%ld", &report.frames,
                          &report.game, &report.real, &report.longestGapMs, &report.hitches),
              5)
        << line;
    std::printf("game clock %.3f s over %.3f s of real time (%+.2f%%), %ld frames, longest gap %u ms, %ld gaps over 25 ms\n",
                report.game, report.real, 100.0 * (report.game - report.real) / report.real, report.frames,
                report.longestGapMs, report.hitches);
    // Most of the run ran the loop, at about 60 frames a second.
    EXPECT_GT(report.real, 7.0);
    EXPECT_LE(report.real, run.wallSeconds);
    EXPECT_GT(static_cast<double>(report.frames), 30.0 * report.real);
    EXPECT_LT(static_cast<double>(report.frames), 62.0 * report.real);
    // Presenting does not wait here, so only the pacing keeps the game's clock honest.
    EXPECT_NEAR(report.game, report.real, 0.005 * report.real);
    return report;
}

TEST(ProgramRun, EndsWith148OnSigtermAndItsClockFollowsRealTime) {
    // A shared machine may stall the program a few times in a run; a hitch of
    // the pacing itself shows every second, in every run. So a run with more
    // than two is tried once more before it counts.
    ClockReport report = runAndCheckTheClock();
    if (report.hitches > 2 && !HasFailure()) report = runAndCheckTheClock();
    EXPECT_LE(report.hitches, 2);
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
