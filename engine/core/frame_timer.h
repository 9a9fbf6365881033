#pragma once
// Measures the time between ticks on the millisecond clock.
#include <cstdint>

namespace ZOR {

class ZC_FRAME_TIMER {
public:
    // Reads the clock into start, now and last; every tick writes its delta
    // to output when one is given.
    explicit ZC_FRAME_TIMER(float* output = nullptr);

    // The seconds since the last tick, at most maxDelta when that is set.
    float tick();

    float* output = nullptr;
    uint32_t start = 0;
    uint32_t now = 0;
    uint32_t last = 0;
    float total = 0.0f;     // every delta since creation
    float delta = 0.0f;     // the last delta
    float maxDelta = 0.0f;  // 0: no bound
};

}  // namespace ZOR
