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
    using namespace std::chrono;
    // Wakes on the first tick of the millisecond clock at least ms from now.
    // A sleeper only reads that clock, and nothing it reads changes between
    // ticks: waking sooner would only make it sleep again. So a wait of 16.7
    // ms, asked for as 16 and the rest, wakes once instead of twice, and a
    // zero sleep (a rest under one tick) waits for the next tick instead of
    // spinning a whole core.
    const auto wake = duration_cast<milliseconds>(steady_clock::now().time_since_epoch()) + milliseconds(ms + 1);
    std::this_thread::sleep_until(steady_clock::time_point(wake));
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
