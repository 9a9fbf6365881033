/*
 * Combines placements along a chain of parents, maps points back into local space and reads
 * placements from text. world() climbs to the root by recursion and composes on the way back, so
 * each step receives a parent already in world space. toLocal builds on that result.
 */
#include "engine/core/render/transform.h"

#include <cmath>
#include <pugixml.hpp>

#include "engine/core/text/conversions.h"

namespace ZOR {

namespace {

// Both inputs are saved first because y still needs the old x. A quarter turn takes (1, 0) to (0,
// 1).
void rotate(float& x, float& y, float angle) {
    const float c = std::cos(angle), s = std::sin(angle);
    const float dx = x, dy = y;
    x = dx * c - dy * s;
    y = dy * c + dx * s;
}

}  // namespace

ZS_TRANSFORM3& ZS_TRANSFORM3::copyFrom(const ZS_TRANSFORM3& source) {
    *this = source;
    return *this;
}

ZS_TRANSFORM3& ZS_TRANSFORM3::world(ZS_TRANSFORM3& out) const {
    out = *this;
    if (parent) {
        ZS_TRANSFORM3 parentWorld;
        parent->world(parentWorld);
        out.composeWithParent(parentWorld);
    }
    return out;
}

// Scales and moves first, then turns about the parent's position. With a parent at (100, 50),
// scale 2 and a quarter turn, a child at (10, 0) goes to (120, 50) and then to (100, 70). The
// pivot and positionZ remain the child's own.
void ZS_TRANSFORM3::composeWithParent(const ZS_TRANSFORM3& p) {
    scaleX *= p.scaleX;
    scaleY *= p.scaleY;
    scaleZ *= p.scaleZ;
    positionX = positionX * p.scaleX + p.positionX;
    positionY = positionY * p.scaleY + p.positionY;
    if (p.rotationZ != 0) {
        float dx = positionX - p.positionX, dy = positionY - p.positionY;
        rotate(dx, dy, p.rotationZ);
        positionX = p.positionX + dx;
        positionY = p.positionY + dy;
    }
    rotationX += p.rotationX;
    rotationY += p.rotationY;
    rotationZ += p.rotationZ;
}

void ZS_TRANSFORM3::parse(const std::string& text) { parseTokens(splitByChar(text, ' ')); }

void ZS_TRANSFORM3::parseTokens(const std::vector<std::string>& parts) {
    if (parts.size() < 12) return;
    float* const targets[12] = {&positionX, &positionY, &positionZ, &pivotX,    &pivotY, &pivotZ,
                                &rotationX, &rotationY, &rotationZ, &scaleX,    &scaleY, &scaleZ};
    for (int i = 0; i < 12; ++i) *targets[i] = stringToFloat(parts[i]);
}

void ZS_TRANSFORM3::toLocal(float& x, float& y, const ZS_TRANSFORM3& transform) {
    ZS_TRANSFORM3 w;
    transform.world(w);
    float dx = x - w.positionX, dy = y - w.positionY;
    if (w.rotationZ != 0) rotate(dx, dy, -w.rotationZ);
    // The position is where the pivot lies, so adding the pivot measures from the object's own
    // origin: x 380 against position 400 and pivot 50 gives 30.
    x = dx + w.pivotX;
    y = dy + w.pivotY;
}

void ZS_TRANSFORM3_AUTO::loadXml(const pugi::xml_node& element) {
    parse(element.text().get());
    // Applied after the text, so the fraction wins: 0.5 puts x at 512. An absent attribute keeps
    // the parsed position.
    if (pugi::xml_attribute ax = element.attribute("auto_x")) {
        autoX = stringToFloat(ax.value());
        positionX = kLogicalWidth * autoX;
    }
    if (pugi::xml_attribute ay = element.attribute("auto_y")) {
        autoY = stringToFloat(ay.value());
        positionY = kLogicalHeight * autoY;
    }
}

}  // namespace ZOR
