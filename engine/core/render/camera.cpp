/*
 * Places an eye in front of the centre of a picture and builds the view matrix for it. setSize
 * does all the work, so a new picture size needs one call, which rebuilds position, axes and
 * matrix together.
 */
#include "engine/core/render/camera.h"

#include <cmath>
#include <numbers>

namespace ZOR {

namespace {

void normalise(float v[3]) {
    const float length = std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
    if (length == 0) return;
    for (int i = 0; i < 3; ++i) v[i] /= length;
}

void cross(const float a[3], const float b[3], float out[3]) {
    const float r[3] = {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
    for (int i = 0; i < 3; ++i) out[i] = r[i];
}

float dot(const float a[3], const float b[3]) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }

}  // namespace

// Half the height over the tangent of half the field of view: a height of 600 gives 300 / 0.4142,
// about 724.
float cameraDistance(float height) { return (height / 2) / std::tan(std::numbers::pi_v<float> / 8); }

ZC_CAMERA::ZC_CAMERA(int width, int height) { setSize(width, height); }

void ZC_CAMERA::setSize(int width, int height) {
    position[0] = width / 2.0f;
    position[1] = height / 2.0f;
    position[2] = cameraDistance(static_cast<float>(height));
    direction[0] = 0, direction[1] = 0, direction[2] = 1;
    up[0] = 0, up[1] = 1, up[2] = 0;

    normalise(direction);
    cross(up, direction, right);
    normalise(right);
    cross(direction, right, up);
    normalise(up);

    matrix.identity();
    for (int i = 0; i < 3; ++i) {
        matrix.m[i][0] = right[i];
        matrix.m[i][1] = up[i];
        matrix.m[i][2] = direction[i];
    }
    // The last row moves the eye to the origin, for row vectors multiplied from the left.
    matrix.m[3][0] = -dot(position, right);
    matrix.m[3][1] = -dot(position, up);
    matrix.m[3][2] = -dot(position, direction);
}

}  // namespace ZOR
