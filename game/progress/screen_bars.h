#pragma once
// In fullscreen the 1024 by 768 picture keeps its proportions, and the bars
// left on the desktop (at the sides, or above and below) are covered with a
// repeating tile and a seam line along the picture's edge.
#include <cstdint>

namespace ZOR {
class G_SPRITE;
}

// From the "ear_tile" and "ear_line" descriptions of data.xml; owned here,
// deleted by the settings' shut-down.
extern ZOR::G_SPRITE* gBarTileSprite;
extern ZOR::G_SPRITE* gBarLineSprite;
// The desktop is wider than 4:3 (bars left and right) or taller (above and below).
extern bool gSideBars;
extern bool gTopBottomBars;
// The logical width and height, for loaders that place items relative to the screen.
extern int32_t gScreenWidth;
extern int32_t gScreenHeight;

// Which bars a desktop of W by H pixels needs around a logical picture of LW
// by LH, and the tile's size in logical units. The line runs along the
// picture's edge: lineLength is its length (its thickness is its texture's).
struct ZS_SCREEN_BARS {
    bool sideBars = false;
    bool topBottomBars = false;
    float tileWidth = 0.0f;
    float tileHeight = 0.0f;
    float lineLength = 0.0f;
};

ZS_SCREEN_BARS screenBarsFor(int desktopWidth, int desktopHeight, int logicalWidth, int logicalHeight);
// A desktop too small for the picture is always used fullscreen.
bool desktopForcesFullscreen(int desktopWidth, int desktopHeight);

// Both sprites from data.xml, with textures that wrap; false when data.xml
// cannot be loaded. Sprites loaded before are deleted first.
bool loadScreenBarSprites();
void deleteScreenBarSprites();
