/*
 * Builds and combines the 4 by 4 matrices of the renderer. The static builders start from the
 * identity that a new matrix holds and overwrite only the cells that differ, and operator* joins
 * them with the left factor acting first. rotation and fromTransform chain such products onto the
 * object itself. Swapping two factors in those chains changes where things land.
 */
#include "engine/core/render/matrix.h"

#include <cmath>

#include "engine/core/render/transform.h"

namespace ZOR {

// The sum goes into a local matrix, so statements such as *this = *this * x never read cells that
// are already overwritten.
ZS_MATRIX operator*(const ZS_MATRIX& a, const ZS_MATRIX& b) {
    ZS_MATRIX r;
    for (int row = 0; row < 4; ++row) {
        for (int col = 0; col < 4; ++col) {
            r.m[row][col] = a.m[row][0] * b.m[0][col] + a.m[row][1] * b.m[1][col] + a.m[row][2] * b.m[2][col] +
                            a.m[row][3] * b.m[3][col];
        }
    }
    return r;
}

void ZS_MATRIX::identity() { *this = ZS_MATRIX(); }

ZS_MATRIX& ZS_MATRIX::multiply(ZS_MATRIX& out, const ZS_MATRIX& other) const {
    out = other * *this;
    return out;
}

void ZS_MATRIX::rotation(float angleX, float angleY, float angleZ) {
    // Starts as the identity, so three zero angles leave this matrix as it was.
    ZS_MATRIX turn;
    if (angleZ != 0) turn = turn * rotationZ(angleZ);
    if (angleY != 0) turn = turn * rotationY(angleY);
    if (angleX != 0) turn = turn * rotationX(angleX);
    *this = turn * *this;
}

// The pivot is taken off before scaling, so it is measured in unscaled units and ends exactly on
// the position. With pivot x 50, scale 2 and position x 100, a point at 50 goes to 0, 0, then 100,
// and a point at 60 goes to 10, 20, then 120.
void ZS_MATRIX::fromTransform(const ZS_TRANSFORM3& t) {
    *this = translation(-t.pivotX, -t.pivotY, 0) * scaling(t.scaleX, t.scaleY, t.scaleZ);
    if (t.rotationZ != 0) *this = *this * rotationZ(t.rotationZ);
    if (t.rotationY != 0) *this = *this * rotationY(t.rotationY);
    if (t.rotationX != 0) *this = *this * rotationX(t.rotationX);
    *this = *this * translation(t.positionX, t.positionY, t.positionZ);
}

// The inputs are taken by value, so the outputs may be the very variables passed in.
void ZS_MATRIX::transformPoint(float x, float y, float z, float& outX, float& outY, float& outZ) const {
    outX = x * m[0][0] + y * m[1][0] + z * m[2][0] + m[3][0];
    outY = x * m[0][1] + y * m[1][1] + z * m[2][1] + m[3][1];
    outZ = x * m[0][2] + y * m[1][2] + z * m[2][2] + m[3][2];
}

ZS_MATRIX ZS_MATRIX::translation(float x, float y, float z) {
    ZS_MATRIX r;
    r.m[3][0] = x;
    r.m[3][1] = y;
    r.m[3][2] = z;
    return r;
}

ZS_MATRIX ZS_MATRIX::scaling(float x, float y, float z) {
    ZS_MATRIX r;
    r.m[0][0] = x;
    r.m[1][1] = y;
    r.m[2][2] = z;
    return r;
}

ZS_MATRIX ZS_MATRIX::rotationX(float angle) {
    const float c = std::cos(angle), s = std::sin(angle);
    ZS_MATRIX r;
    r.m[1][1] = c;
    r.m[1][2] = s;
    r.m[2][1] = -s;
    r.m[2][2] = c;
    return r;
}

ZS_MATRIX ZS_MATRIX::rotationY(float angle) {
    const float c = std::cos(angle), s = std::sin(angle);
    ZS_MATRIX r;
    r.m[0][0] = c;
    r.m[0][2] = -s;
    r.m[2][0] = s;
    r.m[2][2] = c;
    return r;
}

// A quarter turn has c 0 and s 1, which takes the point (1, 0) to (0, 1).
ZS_MATRIX ZS_MATRIX::rotationZ(float angle) {
    const float c = std::cos(angle), s = std::sin(angle);
    ZS_MATRIX r;
    r.m[0][0] = c;
    r.m[0][1] = s;
    r.m[1][0] = -s;
    r.m[1][1] = c;
    return r;
}

ZS_MATRIX ZS_MATRIX::rotationYawPitchRoll(float yaw, float pitch, float roll) {
    // Here x comes before y, while rotation and fromTransform turn about y before x, so the same
    // angles can give different results.
    return rotationZ(roll) * rotationX(pitch) * rotationY(yaw);
}

// The angle is in radians, the aspect must not be 0 and the two planes must differ. With near 1
// and far 101, depth is 1.01: z 1 gives 1.01 - 1.01 = 0, and z 101 gives 102.01 - 1.01 = 101,
// which equals w.
ZS_MATRIX ZS_MATRIX::perspectiveFovLH(float fovY, float aspect, float nearPlane, float farPlane) {
    const float yScale = 1.0f / std::tan(fovY / 2);
    const float xScale = yScale / aspect;
    const float depth = farPlane / (farPlane - nearPlane);
    ZS_MATRIX r;
    r.m[0][0] = xScale;
    r.m[1][1] = yScale;
    r.m[2][2] = depth;
    // Copies z into w for the later divide; clearing m[3][3] below removes the identity's 1, which
    // would otherwise be added to it.
    r.m[2][3] = 1;
    r.m[3][2] = -nearPlane * depth;
    r.m[3][3] = 0;
    return r;
}

}  // namespace ZOR
