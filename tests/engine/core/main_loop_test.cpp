#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/result_codes.h"
#include "tests/engine/core/engine_fixture.h"
#include "tests/engine/core/fake_clock.h"

namespace {

// Update pacing, one step at a time: no window is needed for it.
struct UpdateCase {
    const char* name;
    int maxUps;
    int updateCount;
    float updateAccumulator;
    bool runs;
    std::vector<uint32_t> sleeps;
    int countAfter;
    float accumulatorAfter;
};

class UpdatePacing : public ::testing::TestWithParam<UpdateCase> {};

int gUpdateCalls = 0;

TEST_P(UpdatePacing, RunsWhenDueAndOtherwiseSleepsTheRest) {
    const UpdateCase& c = GetParam();
    FakeClock clock(5000);
    gAppState = ZOR::engineAppStateInit();
    gFrameTimer = new ZOR::ZC_FRAME_TIMER(&gFrameDelta);
    gUpdateCalls = 0;
    ZOR::setHook(ZOR::HOOK_UPDATE, [](intptr_t) { return ++gUpdateCalls; });
    gAppState->maxUps = c.maxUps;
    gAppState->updateCount = c.updateCount;
    gAppState->updateAccumulator = c.updateAccumulator;
    // No time passes on the loop timer: the accumulator alone decides.
    FakeClock::nowUs() = 6000 * 1000;
    gAppState->loopTimer.last = 6000;

    EXPECT_EQ(ZOR::engineUpdateStep(), 0);
    EXPECT_EQ(gUpdateCalls, c.runs ? 1 : 0);
    EXPECT_EQ(FakeClock::sleeps(), c.sleeps);
    EXPECT_EQ(gAppState->updateCount, c.countAfter);
    EXPECT_NEAR(gAppState->updateAccumulator, c.accumulatorAfter, 1e-6f);

    ZOR::freeHook(ZOR::HOOK_UPDATE);
    delete gFrameTimer;
    gFrameTimer = nullptr;
    gAppState = nullptr;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UpdatePacing,
    ::testing::Values(
        UpdateCase{"NotDueSleepsUntilDue", 60, 0, 0.0f, false, {16}, 0, 0.0f},
        // Less than a millisecond to go: a zero sleep, and the step waits for the next pass.
        UpdateCase{"UnderAMillisecondSleepsZero", 60, 0, 0.016f, false, {0}, 0, 0.016f},
        UpdateCase{"DueRuns", 60, 0, 0.017f, true, {}, 1, 0.017f},
        UpdateCase{"LaterInTheSecond", 60, 30, 0.5f, false, {16}, 30, 0.5f},
        UpdateCase{"ThirtyPerSecond", 30, 0, 0.01f, false, {23}, 0, 0.01f},
        UpdateCase{"NoLimitAlwaysRuns", 0, 500, 0.0f, true, {}, 501, 0.0f},
        // A full second: a new window starts, keeping the time past the second.
        UpdateCase{"NewSecondKeepsTheTimePastIt", 60, 59, 1.004f, true, {}, 0, 0.004f},
        // Far past the second (a stall): the window starts afresh instead of catching up.
        UpdateCase{"NewSecondAfterAStallRestartsTheWindow", 60, 59, 1.25f, true, {}, 0, 0.0f}),
    [](const ::testing::TestParamInfo<UpdateCase>& info) { return std::string(info.param.name); });

// Draw pacing, against the real window and renderer.
struct DrawCase {
    const char* name;
    bool updatePending;
    int maxUps;
    int maxFps;
    int frameCount;
    float drawAccumulator;
    float frameDelta;
    bool draws;
    int countAfter;
    float accumulatorAfter;
};

class DrawPacing : public EngineTest, public ::testing::WithParamInterface<DrawCase> {};

TEST_P(DrawPacing, DrawsAtMostOncePerUpdateAndKeepsTheFrameRate) {
    const DrawCase& c = GetParam();
    ASSERT_EQ(ZOR::engineInit("pacing"), 1);
    gAppState->updatePending = c.updatePending;
    gAppState->maxUps = c.maxUps;
    gAppState->maxFps = c.maxFps;
    gAppState->frameCount = c.frameCount;
    gAppState->drawAccumulator = c.drawAccumulator;
    gFrameDelta = c.frameDelta;

    ZOR::engineDrawStep();
    EXPECT_EQ(frames, c.draws ? 1 : 0);
    EXPECT_EQ(gAppState->frameCount, c.countAfter);
    EXPECT_NEAR(gAppState->drawAccumulator, c.accumulatorAfter, 1e-6f);
    EXPECT_FALSE(gAppState->updatePending);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DrawPacing,
    ::testing::Values(
        // The last update's delta is not counted a second time.
        DrawCase{"NoUpdateSinceTheLastDraw", false, 0, 60, 0, 0.5f, 0.1f, false, 0, 0.5f},
        DrawCase{"NotDueYet", true, 0, 60, 0, 0.0f, 0.016f, false, 0, 0.016f},
        DrawCase{"Due", true, 0, 60, 0, 0.001f, 0.016f, true, 1, 0.017f},
        DrawCase{"NoLimit", true, 0, 0, 7, 0.0f, 0.001f, true, 8, 0.001f},
        // Paced updates: a delta a little short of the period still draws, and
        // the frame then counts exactly its share.
        DrawCase{"PacedShortDeltaDraws", true, 60, 60, 30, 0.5f, 0.009f, true, 31, 31.0f / 60.0f},
        // Updates run back to back (catching up after a stall) draw nothing new.
        DrawCase{"PacedBackToBackUpdateWaits", true, 60, 60, 30, 0.5f, 0.008f, false, 30, 0.508f},
        // Frames slower than updates: due half an update early, and unused time is not banked.
        DrawCase{"HalfAsManyFramesWaits", true, 60, 30, 15, 0.5f, 0.0167f, false, 15, 0.5167f},
        DrawCase{"HalfAsManyFramesHalfAnUpdateEarly", true, 60, 30, 15, 0.51f, 0.016f, true, 16, 0.526f},
        DrawCase{"HalfAsManyFramesBanksNothing", true, 60, 30, 15, 0.52f, 0.03f, true, 16, 16.0f / 30.0f},
        // The time past the second, and a frame drawn early for the next second, stay counted.
        DrawCase{"NewSecondKeepsTheTimePastIt", true, 0, 60, 59, 0.99f, 0.017f, true, 0, 0.007f},
        DrawCase{"EarlyFrameCountsInTheNewSecond", true, 60, 30, 30, 0.999f, 0.03f, true, 1, 0.029f},
        DrawCase{"NewSecondAfterAClampedDeltaRestartsTheWindow", true, 0, 60, 59, 0.99f, 1.0f / 30.0f, true, 0,
                 0.0f}),
    [](const ::testing::TestParamInfo<DrawCase>& info) { return std::string(info.param.name); });

// Whole runs of the loop on the fake clock. Presenting never waits here, as
// without a display: the pacing alone holds the rates.
struct RunCase {
    const char* name;
    uint32_t startMs;
    int maxUps;
    int maxFps;
    double seconds;
};

class LoopRun : public EngineTest, public ::testing::WithParamInterface<RunCase> {
protected:
    static inline std::vector<uint32_t> updateTimes;
    static inline double stopAfterSeconds = 0.0;
    static inline uint64_t startUs = 0;

    void runFor(const RunCase& c) {
        updateTimes.clear();
        stopAfterSeconds = c.seconds;
        ASSERT_EQ(ZOR::engineInit("loop"), 1);
        gAppState->maxUps = c.maxUps;
        gAppState->maxFps = c.maxFps;
        gFrameTimer->maxDelta = 1.0f / 30.0f;
        startUs = FakeClock::nowUs();
        onUpdate = [] {
            updateTimes.push_back(FakeClock::ms());
            if (static_cast<double>(FakeClock::nowUs() - startUs) / 1e6 >= stopAfterSeconds)
                gAppState->running = false;
        };
        ZOR::engineRun();
    }
    static double elapsedSeconds() { return static_cast<double>(FakeClock::nowUs() - startUs) / 1e6; }
};

TEST_P(LoopRun, GameClockFollowsTheClock) {
    const RunCase& c = GetParam();
    FakeClock clock(c.startMs);
    gAppState->loopTimer = ZOR::ZC_FRAME_TIMER();
    runFor(c);
    const double elapsed = elapsedSeconds();

    EXPECT_LE(frames, updates) << "more than one frame for an update";
    if (c.maxUps != 0) {
        EXPECT_NEAR(updates, c.maxUps * elapsed, 0.02 * c.maxUps * elapsed);
        // The game advances by the update's delta in every frame it draws.
        EXPECT_NEAR(frameSeconds, elapsed, 0.02 * elapsed);
        // Updates are spaced by the pacing's sleeps, never bunched.
        for (size_t i = 1; i < updateTimes.size(); ++i) {
            const uint32_t gap = updateTimes[i] - updateTimes[i - 1];
            EXPECT_GE(gap, 1000u / c.maxUps - 1) << "update " << i;
            EXPECT_LE(gap, 1000u / c.maxUps + 2) << "update " << i;
        }
    } else {
        // Unpaced updates run on every pass; the frames keep their own rate.
        EXPECT_GT(updates, 10 * frames);
    }
    if (c.maxFps != 0) {
        EXPECT_NEAR(frames, c.maxFps * elapsed, 0.03 * c.maxFps * elapsed);
    } else {
        // Every update but the one that ends the run draws its frame.
        EXPECT_EQ(frames, updates - 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, LoopRun,
                         ::testing::Values(RunCase{"SixtySixty", 0, 60, 60, 10.0},
                                           // Every other update draws; the frame hands the game both deltas.
                                           RunCase{"SixtyUpdatesThirtyFrames", 0, 60, 30, 4.0},
                                           // The millisecond clock wraps three seconds in.
                                           RunCase{"SixtySixtyAcrossAClockWrap", 0xFFFFFFFFu - 3000u, 60, 60, 6.0},
                                           RunCase{"UpdatesUnpaced", 0, 0, 60, 2.0},
                                           RunCase{"FramesUnpaced", 0, 60, 0, 3.0}),
                         [](const ::testing::TestParamInfo<RunCase>& info) { return std::string(info.param.name); });

// The game's setting on a clock that also moves by the frame's own work:
// every update draws its frame, frames come one period apart, and the
// game's clock keeps to the injected time. Different start-ups put the
// update and frame schedules in different phases.
struct SteadyCase {
    const char* name;
    uint32_t startUpMs;    // between the loop timer's first reading and the engine's start
    uint64_t workUs;       // each frame's work
    uint64_t sleepJitterUs;
};

class SteadyRun : public EngineTest, public ::testing::WithParamInterface<SteadyCase> {
protected:
    static inline std::vector<uint64_t> frameTimesUs;
    static inline uint64_t workUs = 0;
};

TEST_P(SteadyRun, DrawsEveryFrameOnePeriodApartAndKeepsTheClock) {
    const SteadyCase& c = GetParam();
    constexpr int kFrames = 600;
    FakeClock clock(1000);
    FakeClock::sleepJitterUs() = c.sleepJitterUs;
    gAppState->loopTimer = ZOR::ZC_FRAME_TIMER();
    FakeClock::advanceMs(c.startUpMs);
    frameTimesUs.clear();
    workUs = c.workUs;
    onFrame = [] {
        frameTimesUs.push_back(FakeClock::nowUs());
        if (getenv("DBG")) printf("f %d t=%llu acc=%f cnt=%d uacc=%f ucnt=%d d=%f\n", frames, (unsigned long long)FakeClock::nowUs(), gAppState->drawAccumulator, gAppState->frameCount, gAppState->updateAccumulator, gAppState->updateCount, gFrameDelta);
        FakeClock::nowUs() += workUs;
        if (frames == kFrames) gAppState->running = false;
    };
    ASSERT_EQ(ZOR::engineInit("steady"), 1);
    const uint64_t startUs = static_cast<uint64_t>(gFrameTimer->start) * 1000;
    gAppState->maxUps = 60;
    gAppState->maxFps = 60;
    gFrameTimer->maxDelta = 1.0f / 30.0f;
    ZOR::engineRun();

    ASSERT_EQ(frames, kFrames);
    // A start-up longer than a period runs its owed updates at once, with nothing new to draw.
    const int startUpUpdates = updates - frames;
    EXPECT_LE(startUpUpdates, static_cast<int>(c.startUpMs * 60 / 1000) + 1);
    double longestGap = 0.0;
    for (size_t i = 1; i < frameTimesUs.size(); ++i)
        longestGap = std::max(longestGap, static_cast<double>(frameTimesUs[i] - frameTimesUs[i - 1]) / 1e6);
    EXPECT_LE(longestGap, 1.5 / 60.0);
    // The game's clock starts with the frame timer.
    const double injected = static_cast<double>(frameTimesUs.back() - startUs) / 1e6;
    EXPECT_NEAR(frameSeconds, injected, 0.001 * injected) << "game " << frameSeconds << " s, clock " << injected << " s";
}

INSTANTIATE_TEST_SUITE_P(Cases, SteadyRun,
                         ::testing::Values(SteadyCase{"Work", 0, 300, 0}, SteadyCase{"WorkAndJitter", 0, 300, 2000},
                                           SteadyCase{"LaterPhase", 9, 400, 0},
                                           SteadyCase{"LaterPhaseAndJitter", 9, 400, 2000},
                                           SteadyCase{"LongStartUpAndJitter", 700, 300, 2000}),
                         [](const ::testing::TestParamInfo<SteadyCase>& info) { return std::string(info.param.name); });

TEST_F(LoopRun, APauseOfSecondsCountsAsOneClampedDelta) {
    FakeClock clock(0);
    gAppState->loopTimer = ZOR::ZC_FRAME_TIMER();
    static float largestDelta = 0.0f;
    largestDelta = 0.0f;
    onFrame = [] {
        largestDelta = std::max(largestDelta, gFrameDelta);
        // A breakpoint halfway: five seconds without a pass of the loop.
        if (frames == 60) FakeClock::advanceMs(5000);
    };
    runFor(RunCase{"Pause", 0, 60, 60, 8.0});

    EXPECT_FLOAT_EQ(largestDelta, 1.0f / 30.0f);
    EXPECT_NEAR(frameSeconds, elapsedSeconds() - 5.0, 0.03 * (elapsedSeconds() - 5.0));
    EXPECT_LE(frames, updates);
}

TEST_F(EngineTest, StepOnceRunsAnUpdateThenAFrame) {
    ASSERT_EQ(ZOR::engineInit("step"), 1);
    gAppState->maxUps = 0;
    gAppState->maxFps = 0;

    EXPECT_EQ(ZOR::engineStepOnce(0), ZOR::RC_STOP) << "not running";
    EXPECT_EQ(updates, 0);

    gAppState->running = true;
    EXPECT_EQ(ZOR::engineStepOnce(0), ZOR::RC_OK);
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(frames, 1);

    // An update that ends the run draws nothing more.
    onUpdate = [] { gAppState->running = false; };
    EXPECT_EQ(ZOR::callHook(ZOR::HOOK_STEP), ZOR::RC_STOP);
    EXPECT_EQ(updates, 2);
    EXPECT_EQ(frames, 1);
}

}  // namespace
