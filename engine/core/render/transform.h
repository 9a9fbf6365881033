#pragma once
// The placement of every drawable: a pivot (the object's own point that goes
// to the position and about which it turns and scales), a rotation, a scale
// and a position in the parent's space.
#include <string>
#include <vector>

namespace pugi {
class xml_node;
}

namespace ZOR {

struct ZS_TRANSFORM3 {
    float pivotX = 0, pivotY = 0, pivotZ = 0;
    float rotationX = 0, rotationY = 0, rotationZ = 0;  // radians
    float scaleX = 1, scaleY = 1, scaleZ = 1;
    float positionX = 0, positionY = 0, positionZ = 0;
    ZS_TRANSFORM3* parent = nullptr;  // not owned; a chain must not loop

    ZS_TRANSFORM3& copyFrom(const ZS_TRANSFORM3& source);
    // out = this transform composed with the world transforms of its parents.
    ZS_TRANSFORM3& world(ZS_TRANSFORM3& out) const;
    // Places this transform inside a parent's world transform.
    void composeWithParent(const ZS_TRANSFORM3& parentWorld);

    // The text form: "px py pz  vx vy vz  rx ry rz  sx sy sz" (position, pivot,
    // rotation, scale) split at every single blank. Fewer than twelve parts
    // leave the transform as it is; parts after the twelfth are ignored.
    void parse(const std::string& text);
    void parseTokens(const std::vector<std::string>& parts);

    // Maps a point (x, y) into the local space of a transform, undoing its
    // world position and rotation but not its scale: widgets test clicks
    // against their unscaled rectangle.
    static void toLocal(float& x, float& y, const ZS_TRANSFORM3& transform);
};

// A transform whose position may follow the logical screen size: autoX and
// autoY are fractions of the width and height.
struct ZS_TRANSFORM3_AUTO : ZS_TRANSFORM3 {
    float autoX = 0;
    float autoY = 0;

    // The element's text is the text form; "auto_x" and "auto_y" override the
    // position with a fraction of 1024 by 768.
    void loadXml(const pugi::xml_node& element);
};

// The logical screen every layout is made for.
constexpr float kLogicalWidth = 1024.0f;
constexpr float kLogicalHeight = 768.0f;

}  // namespace ZOR
