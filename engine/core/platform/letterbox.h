#pragma once
// The letterbox that keeps the logical picture in proportion on a desktop of
// another size: the picture is scaled by the smaller of the two ratios and
// centred, leaving bars at two opposite sides.
#include "engine/core/types.h"

namespace plat {

struct Letterbox {
    float scale = 1.0f;
    float offsetX = 0.0f;
    float offsetY = 0.0f;
};

Letterbox computeLetterbox(int logicalWidth, int logicalHeight, int desktopWidth, int desktopHeight);

// A desktop pixel to logical units, each coordinate truncated toward zero (a
// pixel in the bars lands outside 0..width-1 or 0..height-1).
ZOR::ZS_POINT desktopToLogical(int x, int y, const Letterbox& box);

}  // namespace plat
