#include "engine/core/frame_timer.h"

#include "engine/core/platform/clock.h"

namespace ZOR {

ZC_FRAME_TIMER::ZC_FRAME_TIMER(float* deltaOutput) : output(deltaOutput) {
    start = now = last = plat::ticksMs();
}

float ZC_FRAME_TIMER::tick() {
    const uint32_t clock = plat::ticksMs();
    // Unsigned difference: still right when the clock wrapped in between.
    const uint32_t elapsed = clock - last;
    now = last = clock;
    delta = static_cast<float>(elapsed) / 1000.0f;
    if (maxDelta != 0.0f && delta > maxDelta) delta = maxDelta;
    if (output) *output = delta;
    total += delta;
    return delta;
}

}  // namespace ZOR
