#pragma once
// A clock that moves only when the code under test sleeps or reads it, so
// timing runs the same on every machine. Time is kept in microseconds; the
// millisecond clock is its truncation, wrapping like the real one.
#include <cstdint>
#include <vector>

#include "engine/core/platform/clock.h"

class FakeClock {
public:
    // Each reading costs a little time, as real work between readings does,
    // and a sleep, which ends on the first tick of the millisecond clock
    // after the time asked for, overshoots that tick a little, as real sleeps do.
    static constexpr uint64_t kReadCostUs = 20;
    static constexpr uint64_t kSleepOvershootUs = 60;

    explicit FakeClock(uint32_t startMs = 0) {
        nowUs() = static_cast<uint64_t>(startMs) * 1000;
        sleeps().clear();
        sleepJitterUs() = 0;
        jitterState() = 12345;
        previous_ = plat::setClockSource({&ticks, &sleep});
    }
    ~FakeClock() { plat::setClockSource(previous_); }

    static uint32_t ms() { return static_cast<uint32_t>(nowUs() / 1000); }
    static void advanceMs(uint64_t ms) { nowUs() += ms * 1000; }
    // Every sleep asked for, in order.
    static std::vector<uint32_t>& sleeps() {
        static std::vector<uint32_t> list;
        return list;
    }
    static uint64_t& nowUs() {
        static uint64_t us = 0;
        return us;
    }
    // A busy machine wakes a sleeper late: each sleep then overshoots by a
    // further 0 to this many microseconds, the same sequence on every run.
    static uint64_t& sleepJitterUs() {
        static uint64_t us = 0;
        return us;
    }

private:
    static uint32_t ticks() {
        nowUs() += kReadCostUs;
        return ms();
    }
    static void sleep(uint32_t ms) {
        sleeps().push_back(ms);
        nowUs() = ((nowUs() + ms * 1000ull) / 1000 + 1) * 1000 + kSleepOvershootUs;
        if (sleepJitterUs() != 0) {
            jitterState() = jitterState() * 6364136223846793005ull + 1442695040888963407ull;
            nowUs() += (jitterState() >> 33) % (sleepJitterUs() + 1);
        }
    }
    static uint64_t& jitterState() {
        static uint64_t state = 0;
        return state;
    }

    plat::ClockSource previous_;
};
