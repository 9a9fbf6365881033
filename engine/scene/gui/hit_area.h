#pragma once
// The pointer test most widgets use: a circle or a turned rectangle placed by
// a transform's world position.

namespace ZOR {

struct ZS_TRANSFORM3;

enum HitAreaKind : int {
    HIT_NONE = 0,  // never hit
    HIT_CIRCLE = 1,
    HIT_RECTANGLE = 2,
};

struct ZS_HIT_AREA {
    int kind = HIT_NONE;
    float sizeX = 0.0f;  // a circle's radius, a rectangle's width
    float sizeY = 0.0f;  // a rectangle's height
    const ZS_TRANSFORM3* transform = nullptr;  // not owned here

    // Whether a point in screen units lies inside; all bounds are strict.
    // The rectangle is measured from its position minus the point, which is
    // the w by h box centred on the position for the centred pivots every
    // widget gives its area.
    bool contains(float x, float y) const;
};

}  // namespace ZOR
