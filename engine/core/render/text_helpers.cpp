#include "engine/core/render/text_helpers.h"

#include <algorithm>

namespace ZOR {

ZS_VECTOR3& cubicBezierPoint(ZS_VECTOR3& out, const ZS_VECTOR3& p0, const ZS_VECTOR3& p1, const ZS_VECTOR3& p2,
                             const ZS_VECTOR3& p3, float t) {
    // The ends are exact so that a path reaches its target without drift.
    if (t == 0) return out = p0;
    if (t == 1) return out = p3;
    const float u = 1 - t;
    const float a = u * u * u, b = 3 * t * u * u, c = 3 * t * t * u, d = t * t * t;
    out.x = a * p0.x + b * p1.x + c * p2.x + d * p3.x;
    out.y = a * p0.y + b * p1.y + c * p2.y + d * p3.y;
    out.z = a * p0.z + b * p1.z + c * p2.z + d * p3.z;
    return out;
}

WString uintToWString(uint32_t value) {
    WString digits;
    do {
        digits.push_back(static_cast<WChar>(u'0' + value % 10));
        value /= 10;
    } while (value != 0);
    std::reverse(digits.begin(), digits.end());
    return digits;
}

WString intToWString(int32_t value) {
    if (value >= 0) return uintToWString(static_cast<uint32_t>(value));
    // Negate in unsigned arithmetic so that the smallest int has a text too.
    return u"-" + uintToWString(0u - static_cast<uint32_t>(value));
}

void toForwardSlashes(std::string& path) { std::replace(path.begin(), path.end(), '\\', '/'); }

}  // namespace ZOR
