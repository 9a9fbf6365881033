#pragma once
// A settable wall clock in place of the real one while the object lives.
#include <cstdint>

#include "game/progress/health_clock.h"

// 2025-01-01 12:00:00 UTC; the tests count minutes from it.
constexpr int64_t kNoon = 1735732800;
constexpr int64_t minutes(int64_t count) { return count * 60; }

class TestWallClock {
public:
    TestWallClock() : previous_(setWallClockSource(now)) { set(kNoon); }
    ~TestWallClock() { setWallClockSource(previous_); }
    TestWallClock(const TestWallClock&) = delete;
    TestWallClock& operator=(const TestWallClock&) = delete;

    void set(int64_t when) { time() = when; }

private:
    static int64_t& time() {
        static int64_t value = kNoon;
        return value;
    }
    static int64_t now() { return time(); }

    WallClockSource previous_;
};
