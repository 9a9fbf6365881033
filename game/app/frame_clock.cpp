#include "game/app/frame_clock.h"

#include <sys/resource.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "engine/core/engine_globals.h"
#include "engine/core/frame_timer.h"
#include "engine/core/platform/clock.h"

namespace {

// Gaps longer than this show as a hitch: a frame of 60 a second was lost.
constexpr uint32_t kHitchMs = 25;
// Start-up may stall the first frames; hitches are counted after it.
constexpr uint32_t kSettleMs = 1000;

long gFrames = 0;
double gGameSeconds = 0.0;
uint32_t gFirstFrameMs = 0;
uint32_t gSettleFromMs = 0;  // gaps count from a second after this
bool gInGame = false;        // past the hand-over from loading
long gGameHitches = 0;
uint32_t gLastFrameMs = 0;
uint32_t gLongestGapMs = 0;
long gHitches = 0;
double gStalledSeconds = 0.0;
double gFirstFrameCpu = 0.0;

// Every thread of the process: the rasteriser's and the sound's count too.
double processorSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

}  // namespace

void countFrameForClock(float frameDelta) {
    const uint32_t now = plat::ticksMs();
    // The first frame's delta covers start-up, not play: the clocks start there.
    if (gFrames == 0) {
        gFirstFrameMs = now;
        gSettleFromMs = now;
        gFirstFrameCpu = processorSeconds();
    } else {
        gGameSeconds += frameDelta;
        const uint32_t gap = now - gLastFrameMs;
        // A stall longer than the delta's bound is dropped from the game's
        // time on purpose; counted apart, it tells a stalled machine from
        // pacing that loses time.
        const float bound = gFrameTimer ? gFrameTimer->maxDelta : 0.0f;
        const double gapSeconds = static_cast<double>(gap) / 1000.0;
        if (bound > 0.0f && frameDelta >= bound * 0.999f && gapSeconds > frameDelta)
            gStalledSeconds += gapSeconds - frameDelta;
        if (now - gSettleFromMs > kSettleMs) {
            if (gap > gLongestGapMs) gLongestGapMs = gap;
            if (gap > kHitchMs) ++(gInGame ? gGameHitches : gHitches);
        }
    }
    gLastFrameMs = now;
    ++gFrames;
}

void settleFrameClock() {
    gSettleFromMs = plat::ticksMs();
    gInGame = true;
}

void reportFrameClock() {
    const char* asked = std::getenv("NONOGRAM_CLOCK_REPORT");
    if (!asked || std::strcmp(asked, "1") != 0) return;
    const double realSeconds = static_cast<double>(gLastFrameMs - gFirstFrameMs) / 1000.0;
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf(
        "clock: frames=%ld game=%.3f real=%.3f longest_gap_ms=%u hitches=%ld cpu=%.3f peak_rss_kb=%ld stalled=%.3f "
        "game_hitches=%ld\n",
        gFrames, gGameSeconds, realSeconds, gLongestGapMs, gHitches, processorSeconds() - gFirstFrameCpu,
        usage.ru_maxrss, gStalledSeconds, gGameHitches);
    std::fflush(stdout);
}
