#pragma once
// A camera placed so that the rectangle 0..w by 0..h at depth 0 exactly fills
// the picture under the renderer's view rotation and projection.
#include "engine/core/render/matrix.h"

namespace ZOR {

class ZC_CAMERA {
public:
    ZS_MATRIX matrix;
    float position[3] = {0, 0, 0};
    float direction[3] = {0, 0, 0};
    float up[3] = {0, 0, 0};
    float right[3] = {0, 0, 0};

    ZC_CAMERA(int width, int height);
    void setSize(int width, int height);
};

// The distance from the eye to depth 0 at which a picture of the given height
// fills the renderer's vertical field of view of pi/4.
float cameraDistance(float height);

}  // namespace ZOR
