#pragma once
// Reading and writing a transform's position as one point, for the bots
// that move things.
#include <cmath>

#include "engine/core/render/transform.h"
#include "engine/core/types.h"

namespace ZOR {

inline ZS_VECTOR3 positionOf(const ZS_TRANSFORM3& transform)
{
    return {transform.positionX, transform.positionY, transform.positionZ};
}

inline void placeAt(ZS_TRANSFORM3& transform, const ZS_VECTOR3& point)
{
    transform.positionX = point.x;
    transform.positionY = point.y;
    transform.positionZ = point.z;
}

inline float distanceBetween(const ZS_VECTOR3& a, const ZS_VECTOR3& b)
{
    const float dx = b.x - a.x, dy = b.y - a.y, dz = b.z - a.z;
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

}  // namespace ZOR
