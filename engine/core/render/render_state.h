#pragma once
// The 32-bit render-state word every mesh, sprite, font and particle system
// carries. The renderer compares words and applies only the groups that change.
#include <cstdint>

namespace ZOR {

using RenderState = uint32_t;

enum : uint32_t {
    RS_NO_BLEND = 1u << 0,
    RS_ALPHA_BLEND = 1u << 1,
    RS_ADDITIVE = 1u << 2,     // destination factor one instead of inverse source alpha
    RS_RESERVED_3 = 1u << 3,   // compared, no effect
    RS_FILTER_SHIFT = 4,
    RS_FILTER_MASK = 0xFu << 4,  // 0, 1 point; 2 linear; 3 anisotropic; above 3 no change
    RS_RESERVED_8 = 1u << 8,   // compared, no effect
    RS_DEPTH = 1u << 9,
    RS_TEXTURED = 1u << 10,
    RS_LIGHTING = 1u << 11,
    RS_PRIMITIVE_SHIFT = 12,
    RS_PRIMITIVE_MASK = 0x7u << 12,  // 1 lines, 2 triangles, 0 points, 3 point sprites, 4-7 nothing
    RS_ADDRESS_SHIFT = 15,
    RS_ADDRESS_MASK = 0x3u << 15,  // bit 15 wraps u, bit 16 wraps v
    RS_CAMERA_A = 1u << 17,
    RS_ANTIALIAS = 1u << 18,
};

enum : uint32_t {
    PRIMITIVE_POINTS = 0,
    PRIMITIVE_LINES = 1,
    PRIMITIVE_TRIANGLES = 2,
    PRIMITIVE_POINT_SPRITES = 3,
};

// Alpha blending, filter 3, textured triangles: where meshes and sprites start.
constexpr RenderState RS_DEFAULT_MESH = 0x2432;
// Alpha blending with camera A: the word the device is in after a reset.
constexpr RenderState RS_AFTER_RESET = 0x20002;

constexpr uint32_t filterOf(RenderState word) { return (word & RS_FILTER_MASK) >> RS_FILTER_SHIFT; }
constexpr uint32_t primitiveOf(RenderState word) { return (word & RS_PRIMITIVE_MASK) >> RS_PRIMITIVE_SHIFT; }
constexpr bool wrapsU(RenderState word) { return (word & (1u << 15)) != 0; }
constexpr bool wrapsV(RenderState word) { return (word & (1u << 16)) != 0; }
// Blending is on when asked for and not switched off by RS_NO_BLEND.
constexpr bool blends(RenderState word) { return (word & RS_ALPHA_BLEND) && !(word & RS_NO_BLEND); }

// Antialiasing (bit 18) is left out of the comparison, so it never splits a batch.
constexpr uint32_t kComparedStateBits = 0x3FFFFu;

constexpr bool sameRenderState(RenderState a, RenderState b) { return ((a ^ b) & kComparedStateBits) == 0; }
constexpr bool renderStateDiffers(RenderState a, RenderState b) { return !sameRenderState(a, b); }

}  // namespace ZOR
