#include "game/progress/health_clock.h"

#include <atomic>
#include <ctime>

namespace {

// Profiles are read on the loader thread while a test may hold its own clock.
std::atomic<WallClockSource> gWallClockSource{nullptr};

}  // namespace

int64_t wallClockSeconds() {
    WallClockSource source = gWallClockSource.load();
    if (source) return source();
    return static_cast<int64_t>(std::time(nullptr));
}

WallClockSource setWallClockSource(WallClockSource source) { return gWallClockSource.exchange(source); }
