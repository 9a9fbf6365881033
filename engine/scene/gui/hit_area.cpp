/*
 * Tests a point against a circle or a turned rectangle, resolving the transform to world space on
 * each call.
 */
#include "engine/scene/gui/hit_area.h"

#include <algorithm>
#include <cmath>

#include "engine/core/render/transform.h"

namespace ZOR {

bool ZS_HIT_AREA::contains(float px, float py) const
{
    if (kind == HIT_NONE || !transform)
        return false;
    ZS_TRANSFORM3 w;
    transform->world(w);
    const float wx = w.positionX, wy = w.positionY;

    if (kind == HIT_CIRCLE) {
        const float r = sizeX;
        if (px > wx + r || px < wx - r || py > wy + r || py < wy - r)
            return false;
        return r > std::hypot(px - wx, py - wy);
    }
    if (kind != HIT_RECTANGLE)
        return false;

    const float width = sizeX * w.scaleX;
    const float height = sizeY * w.scaleY;
    const float reach = 0.5f * std::max(width, height);
    if (!(wx - reach < px && px < wx + reach && wy - reach < py && py < wy + reach))
        return false;
    if (w.rotationZ != 0.0f) {
        const float dx = px - wx, dy = py - wy;
        // Turning the point back by the angle, about the position, lets the rectangle be compared
        // along its own axes.
        const float c = std::cos(-w.rotationZ), s = std::sin(-w.rotationZ);
        px = wx + dx * c - dy * s;
        py = wy + dx * s + dy * c;
    }
    // At scale 1 with width 100 and pivotX 50, a point 30 to the right gives 20, inside; one 50 to
    // the right gives 0, outside.
    const float lx = (wx - px + w.pivotX) * w.scaleX;
    const float ly = (wy - py + w.pivotY) * w.scaleY;
    return 0.0f < lx && lx < width && 0.0f < ly && ly < height;
}

}  // namespace ZOR
