/*
 * Computes the scale and bars that fit the logical picture on the desktop, and maps desktop pixels
 * back through them.
 */
#include "engine/core/platform/letterbox.h"

#include <algorithm>

namespace plat {

Letterbox computeLetterbox(int logicalWidth, int logicalHeight, int desktopWidth, int desktopHeight) {
    Letterbox box;
    // Unusable sizes keep the default scale of 1, so desktopToLogical does not divide by zero.
    if (logicalWidth <= 0 || logicalHeight <= 0 || desktopWidth <= 0 || desktopHeight <= 0) return box;
    if (logicalWidth == desktopWidth && logicalHeight == desktopHeight) return box;
    const float scaleX = static_cast<float>(desktopWidth) / static_cast<float>(logicalWidth);
    const float scaleY = static_cast<float>(desktopHeight) / static_cast<float>(logicalHeight);
    // For 1024x768 on 1920x1080 the ratios are 1.875 and 1.40625. The smaller gives a picture 1440
    // wide, so offsetX is 240 and offsetY 0.
    box.scale = std::min(scaleX, scaleY);
    box.offsetX = (static_cast<float>(desktopWidth) - static_cast<float>(logicalWidth) * box.scale) * 0.5f;
    box.offsetY = (static_cast<float>(desktopHeight) - static_cast<float>(logicalHeight) * box.scale) * 0.5f;
    return box;
}

ZOR::ZS_POINT desktopToLogical(int x, int y, const Letterbox& box) {
    ZOR::ZS_POINT point;
    point.x = static_cast<int>((static_cast<float>(x) - box.offsetX) / box.scale);
    point.y = static_cast<int>((static_cast<float>(y) - box.offsetY) / box.scale);
    return point;
}

}  // namespace plat
