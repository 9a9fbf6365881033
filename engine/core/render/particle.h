#pragma once
// One particle of a particle system. The renderer walks a list of them and
// sends their leading point bytes to the device, so the first fields must stay
// the point layout.
#include <cstdint>

#include "engine/core/render/vertex.h"

namespace ZOR {

struct ZS_PARTICLE {
    ZS_POINT_VERTEX point{};  // position, point size, colour
    float life = 0;         // 1 at birth, falls to 0 and below
    float lifetime = 0;     // seconds
    float velocityX = 0, velocityY = 0, velocityZ = 0;
    uint32_t spare[3] = {0, 0, 0};
    ZS_PARTICLE* next = nullptr;
    ZS_PARTICLE* previous = nullptr;
};

}  // namespace ZOR
