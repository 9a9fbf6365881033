#include "game/app/frame_clock.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "engine/core/platform/clock.h"

namespace {

long gFrames = 0;
double gGameSeconds = 0.0;
uint32_t gFirstFrameMs = 0;
uint32_t gLastFrameMs = 0;

}  // namespace

void countFrameForClock(float frameDelta) {
    const uint32_t now = plat::ticksMs();
    // The first frame's delta covers start-up, not play: the clocks start there.
    if (gFrames == 0)
        gFirstFrameMs = now;
    else
        gGameSeconds += frameDelta;
    gLastFrameMs = now;
    ++gFrames;
}

void reportFrameClock() {
    const char* asked = std::getenv("NONOGRAM_CLOCK_REPORT");
    if (!asked || std::strcmp(asked, "1") != 0) return;
    const double realSeconds = static_cast<double>(gLastFrameMs - gFirstFrameMs) / 1000.0;
    std::printf("clock: frames=%ld game=%.3f real=%.3f\n", gFrames, gGameSeconds, realSeconds);
    std::fflush(stdout);
}
