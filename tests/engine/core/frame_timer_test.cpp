/*
 * Checks the timer's delta, its upper bound, the running total and the wrap of the millisecond
 * clock. FakeClock replaces the clock source, so results do not depend on the machine. It is
 * declared before the timer in each test so that the timer never reads the real clock.
 */
#include <gtest/gtest.h>

#include "engine/core/frame_timer.h"
#include "tests/engine/core/fake_clock.h"

namespace {

struct TickCase {
    const char* name;
    uint32_t startMs;
    uint32_t elapsedMs;
    // 0 means no bound, as the 5000 ms case that stays 5.0 s shows.
    float maxDelta;
    float expectedDelta;
};

class FrameTimerTick : public ::testing::TestWithParam<TickCase> {};

TEST_P(FrameTimerTick, MeasuresClampsAndWritesTheDelta) {
    const TickCase& c = GetParam();
    FakeClock clock(c.startMs);
    // No case expects a negative delta, so a tick that fails to write its output is noticed.
    float output = -1.0f;
    ZOR::ZC_FRAME_TIMER timer(&output);
    timer.maxDelta = c.maxDelta;
    // Readings cost time of their own; measure from the timer's reading.
    FakeClock::nowUs() = static_cast<uint64_t>(timer.last) * 1000 + c.elapsedMs * 1000ull - FakeClock::kReadCostUs;

    // The reading costs the 20 microseconds subtracted above, so it lands exactly elapsedMs after
    // last.
    const float delta = timer.tick();
    EXPECT_FLOAT_EQ(delta, c.expectedDelta);
    EXPECT_FLOAT_EQ(output, c.expectedDelta);
    EXPECT_FLOAT_EQ(timer.total, c.expectedDelta);
    EXPECT_EQ(timer.now, timer.last);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FrameTimerTick,
    ::testing::Values(TickCase{"Plain", 1000, 16, 0.0f, 0.016f},
                      TickCase{"NoBoundKeepsALongPause", 1000, 5000, 0.0f, 5.0f},
                      // A dragged window or a breakpoint: one clamped delta.
                      TickCase{"PauseClampedToAThirtieth", 1000, 5000, 1.0f / 30.0f, 1.0f / 30.0f},
                      TickCase{"UnderTheBoundUntouched", 1000, 20, 1.0f / 30.0f, 0.020f},
                      // 0xFFFFFFF0 to 0x10 is 32 ms, not minus four billion.
                      TickCase{"ClockWrap", 0xFFFFFFF0u, 32, 0.0f, 0.032f}),
    [](const ::testing::TestParamInfo<TickCase>& info) { return std::string(info.param.name); });

TEST(FrameTimer, TotalGrowsByTheClampedDeltasOnly) {
    FakeClock clock(0);
    ZOR::ZC_FRAME_TIMER timer;
    timer.maxDelta = 1.0f / 30.0f;
    FakeClock::advanceMs(5000);
    timer.tick();
    FakeClock::advanceMs(10);
    timer.tick();
    // The 5000 ms gap counts as 1/30 s and the second as 0.010 s, about 0.0433 s in total, while
    // delta holds the latest tick alone.
    EXPECT_NEAR(timer.total, 1.0f / 30.0f + 0.010f, 1e-6f);
    EXPECT_NEAR(timer.delta, 0.010f, 1e-6f);
    EXPECT_EQ(timer.output, nullptr);
}

}  // namespace
