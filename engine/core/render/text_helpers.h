#pragma once
// Small helpers the drawables and widgets use beside their transforms.
#include <cstdint>
#include <string>

#include "engine/core/types.h"

namespace ZOR {

// A point on the cubic Bezier curve p0..p3; t = 0 and t = 1 give the end points exactly.
ZS_VECTOR3& cubicBezierPoint(ZS_VECTOR3& out, const ZS_VECTOR3& p0, const ZS_VECTOR3& p1, const ZS_VECTOR3& p2,
                             const ZS_VECTOR3& p3, float t);

// Decimal text of a number as wide text.
WString intToWString(int32_t value);
WString uintToWString(uint32_t value);

// Turns every backslash of a path into "/", in place.
void toForwardSlashes(std::string& path);

}  // namespace ZOR
