#pragma once
// 4 by 4 matrices for row vectors: a point p becomes p x M, with the
// translation in the last row. Every matrix the renderer and the drawables
// build follows this one convention, so products read left to right in the
// order the operations apply.

namespace ZOR {

struct ZS_TRANSFORM3;

struct ZS_MATRIX {
    float m[4][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};

    void identity();
    // out = other x this. Answers out; out may be this or other.
    ZS_MATRIX& multiply(ZS_MATRIX& out, const ZS_MATRIX& other) const;
    // this = Rz x Ry x Rx x this; each rotation is skipped when its angle is 0.
    void rotation(float angleX, float angleY, float angleZ);
    // this = T(-pivot x, -pivot y, 0) x S(scale) x Rz x Ry x Rx x T(position).
    void fromTransform(const ZS_TRANSFORM3& transform);

    // Point x, y, z (w = 1) through the matrix, without the perspective divide.
    void transformPoint(float x, float y, float z, float& outX, float& outY, float& outZ) const;

    static ZS_MATRIX translation(float x, float y, float z);
    static ZS_MATRIX scaling(float x, float y, float z);
    // Left-handed rotations (the angle turns x towards y about z).
    static ZS_MATRIX rotationX(float angle);
    static ZS_MATRIX rotationY(float angle);
    static ZS_MATRIX rotationZ(float angle);
    // Roll about z, then pitch about x, then yaw about y.
    static ZS_MATRIX rotationYawPitchRoll(float yaw, float pitch, float roll);
    // Left-handed perspective: clip z runs from 0 at the near plane to w at the far plane.
    static ZS_MATRIX perspectiveFovLH(float fovY, float aspect, float nearPlane, float farPlane);
};

ZS_MATRIX operator*(const ZS_MATRIX& a, const ZS_MATRIX& b);

}  // namespace ZOR
