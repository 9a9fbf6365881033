#include "engine/core/platform/clock.h"

#include <chrono>
#include <thread>

namespace plat {

static ClockSource gSource;

static uint32_t realTicks() {
    using namespace std::chrono;
    const auto since = steady_clock::now().time_since_epoch();
    return static_cast<uint32_t>(duration_cast<milliseconds>(since).count());
}

static void realSleep(uint32_t ms) {
    // A zero sleep comes from a wait whose rest is under one tick of the
    // clock; a bare yield would spin a whole core until the tick, so it rests
    // for a fraction of a millisecond instead.
    if (ms == 0)
        std::this_thread::sleep_for(std::chrono::microseconds(250));
    else
        std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

uint32_t ticksMs() { return gSource.ticks ? gSource.ticks() : realTicks(); }

void sleepMs(uint32_t ms) {
    if (gSource.sleep)
        gSource.sleep(ms);
    else
        realSleep(ms);
}

ClockSource setClockSource(ClockSource source) {
    const ClockSource previous = gSource;
    gSource = source;
    return previous;
}

}  // namespace plat
