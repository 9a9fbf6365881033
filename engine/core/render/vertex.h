#pragma once
// The two vertex layouts the renderer streams to the device.
#include <cstdint>

#include "engine/core/types.h"

namespace ZOR {

// Every triangle mesh: position, normal (kept for the layout, never lit), diffuse, texture coordinates.
struct ZS_VERTEX {
    float x, y, z;
    float nx, ny, nz;
    ZS_COLOR color;
    float u, v;
};
static_assert(sizeof(ZS_VERTEX) == 36, "meshes share this 36-byte layout");

// A point sprite: position, size in pixels, diffuse. Particles begin with these bytes.
struct ZS_POINT_VERTEX {
    float x, y, z;
    float size;
    ZS_COLOR color;
};
static_assert(sizeof(ZS_POINT_VERTEX) == 20, "particles begin with this 20-byte layout");

}  // namespace ZOR
