#pragma once
// The millisecond clock and sleeping. Both can be replaced, so that timing
// code runs against a fake clock in tests.
#include <cstdint>

namespace plat {

// Milliseconds since an arbitrary start; wraps every 2^32 ms, so callers take
// differences in unsigned 32-bit arithmetic.
uint32_t ticksMs();

// Sleeps at least the given milliseconds, until the next tick of ticksMs()
// after them; 0 rests until the next tick.
void sleepMs(uint32_t ms);

struct ClockSource {
    uint32_t (*ticks)() = nullptr;
    void (*sleep)(uint32_t ms) = nullptr;
};

// Replaces the clock and the sleep (either may be null for the real one).
// Answers the previous source; pass {} to go back to the real clock.
ClockSource setClockSource(ClockSource source);

}  // namespace plat
