#pragma once
// The one random generator every particle system draws from: a 32-bit linear
// congruential generator that starts from state 0. Main thread only.
#include <cstdint>

namespace ZOR {

// Back to state 0, so that a test sees the same particles every run.
void resetParticleRandom();
// A number in 0..1 from the upper 16 bits of the next state.
float particleRandomUnit();
// A number in 0..width-1 from the low 31 bits of the next state; width > 0.
int particleRandomBelow(int width);

}  // namespace ZOR
