/*
 * Advances one shared 32-bit state per draw, so each result depends on how many draws came before
 * it since the reset.
 */
#include "engine/scene/bots/effects/particle_random.h"

namespace ZOR {

namespace {

uint32_t gParticleRandomState = 0;

uint32_t nextState()
{
    gParticleRandomState = gParticleRandomState * 1664525u + 1013904223u;
    return gParticleRandomState;
}

}  // namespace

void resetParticleRandom()
{
    gParticleRandomState = 0;
}

float particleRandomUnit()
{
    // Both ends can occur: upper bits of 65535 give exactly 1.
    return float(nextState() >> 16) / 65535.0f;
}

int particleRandomBelow(int width)
{
    return int((nextState() & 0x7FFFFFFFu) % uint32_t(width));
}

}  // namespace ZOR
