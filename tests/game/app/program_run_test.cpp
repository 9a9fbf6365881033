// The real program, started as a player starts it, without a display.
#include <gtest/gtest.h>

#include <cmath>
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
    long hitches = 0;  // gaps over 25 ms on the loading screen, after the first second
    double stalled = 0.0;  // seconds of stalls beyond the 1/30 s bound of a delta
    double wall = 0.0;     // the whole run, start-up included
    long gameHitches = 0;  // the same after the hand-over to the game's screens
};

// One run of about ten seconds; answers its report.
ClockReport runOnce() {
    ClockReport report;
    // This run measures time, not memory: in a sanitizer build the leak check
    // at exit stops every thread of the graphics and sound drivers, and its
    // tracer has been seen to crash there, which says nothing of the clock.
    // The other program runs keep the leak check.
    const ProgramResult run =
        runProgram(NONOGRAM_SOURCE_DIR, {"NONOGRAM_CLOCK_REPORT=1", "ASAN_OPTIONS=detect_leaks=0"}, 10.0);
    EXPECT_EQ(run.status, 148) << run.err;  // 100500, as Linux keeps it
    const char* line = std::strstr(run.out.c_str(), "clock: ");
    if (!line) {
        ADD_FAILURE() << "no clock report: " << run.out;
        return report;
    }
    double cpu = 0.0;
    long rss = 0;
    EXPECT_EQ(std::sscanf(line,
                          "clock: frames=%ld game=%lf real=%lf longest_gap_ms=%u hitches=%ld cpu=%lf peak_rss_kb=%ld "
                          "stalled=%lf game_hitches=%ld",
                          &report.frames, &report.game, &report.real, &report.longestGapMs, &report.hitches, &cpu, &rss,
                          &report.stalled, &report.gameHitches),
              9)
        << line;
    report.wall = run.wallSeconds;
    std::printf(
        "game clock %.3f s over %.3f s of real time (%+.2f%%, with %.3f s of stalls beyond the delta bound), %ld "
        "frames, longest gap %u ms, %ld gaps over 25 ms on the loading screen, %ld on the game's screens\n",
        report.game, report.real, 100.0 * (report.game + report.stalled - report.real) / report.real, report.stalled,
        report.frames, report.longestGapMs, report.hitches, report.gameHitches);
    return report;
}

// Presenting does not wait here, so only the pacing keeps the game's clock
// honest. A stall of the machine beyond the delta's bound is dropped from the
// game's time by design and counted apart.
bool clockKeptTime(const ClockReport& report) {
    return std::fabs(report.game + report.stalled - report.real) <= 0.005 * report.real;
}

TEST(ProgramRun, EndsWith148OnSigtermAndItsClockFollowsRealTime) {
    // A shared machine may stall the program a few times in a run; a hitch of
    // the pacing itself shows every second, in every run. So a run with more
    // than two is tried once more before it counts.
    ClockReport report = runOnce();
    if (report.hitches > 2 || !clockKeptTime(report)) report = runOnce();
    // Most of the run ran the loop, at about 60 frames a second.
    EXPECT_GT(report.real, 7.0);
    EXPECT_LE(report.real, report.wall);
    EXPECT_GT(static_cast<double>(report.frames), 30.0 * report.real);
    EXPECT_LT(static_cast<double>(report.frames), 62.0 * report.real);
    EXPECT_TRUE(clockKeptTime(report)) << report.game << " + " << report.stalled << " against " << report.real;
#ifndef __SANITIZE_THREAD__
    // Under the thread checker every memory access costs several times over,
    // so frames are late for that reason alone; there only the clock counts.
    EXPECT_LE(report.hitches, 2);
#endif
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
