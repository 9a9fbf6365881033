#pragma once
// Straight-line steps between two values: what every bot that moves, fades
// or reshapes something over a time shares.
#include "engine/core/types.h"

namespace ZOR {

inline float lerpValue(float start, float end, float f)
{
    return start + (end - start) * f;
}

inline ZS_COLORf lerpValue(const ZS_COLORf& start, const ZS_COLORf& end, float f)
{
    return {lerpValue(start.r, end.r, f), lerpValue(start.g, end.g, f), lerpValue(start.b, end.b, f),
            lerpValue(start.a, end.a, f)};
}

inline ZS_VECTOR3 lerpValue(const ZS_VECTOR3& start, const ZS_VECTOR3& end, float f)
{
    return {lerpValue(start.x, end.x, f), lerpValue(start.y, end.y, f), lerpValue(start.z, end.z, f)};
}

// Exactly the start at or before 0 and exactly the end at or after 1, so
// that a run lands on its end without rounding drift.
template <typename T>
T lerpClamped(const T& start, const T& end, float f)
{
    return f <= 0.0f ? start : f >= 1.0f ? end : lerpValue(start, end, f);
}

}  // namespace ZOR
