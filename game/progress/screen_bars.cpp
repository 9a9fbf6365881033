#include "game/progress/screen_bars.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cstdio>

#include "engine/core/render/sprite.h"
#include "engine/core/resources/repository.h"

ZOR::G_SPRITE* gBarTileSprite = nullptr;
ZOR::G_SPRITE* gBarLineSprite = nullptr;
bool gSideBars = false;
bool gTopBottomBars = false;
int32_t gScreenWidth = 1024;
int32_t gScreenHeight = 768;

namespace {

constexpr const char* kDataFile = "data data.xml";

ZOR::G_SPRITE* wrappingSprite(const pugi::xml_node& element) {
    // A missing description leaves the sprite on the default texture.
    ZOR::G_SPRITE* sprite = new ZOR::G_SPRITE(element);
    sprite->mesh.renderState |= ZOR::RS_ADDRESS_MASK;
    sprite->acquireTexture();
    return sprite;
}

}  // namespace

ZS_SCREEN_BARS screenBarsFor(int desktopWidth, int desktopHeight, int logicalWidth, int logicalHeight) {
    ZS_SCREEN_BARS bars;
    const float w = static_cast<float>(desktopWidth);
    const float h = static_cast<float>(desktopHeight);
    const float lw = static_cast<float>(logicalWidth);
    const float lh = static_cast<float>(logicalHeight);
    // Taller than the picture's proportions; an exact 4:3 desktop gets side
    // bars of no width.
    bars.topBottomBars = h / lh > w * (1.0f / lw);
    bars.sideBars = !bars.topBottomBars;
    if (bars.sideBars) {
        // The picture's width on this desktop in logical units; the tile
        // reaches three times the bar's width, well past the desktop's edge.
        const int pictureWidth = static_cast<int>(w / h * lh);
        bars.tileWidth = static_cast<float>((pictureWidth - logicalWidth) / 2 * 3);
        bars.tileHeight = lh;
        bars.lineLength = lh;
    } else {
        bars.tileWidth = lw;
        // Desktop pixels against logical units: it covers the bar and more.
        // A desktop lower than the picture would give a negative height that
        // reaches into the picture, so such a bar has none.
        bars.tileHeight = static_cast<float>(std::max(0, (desktopHeight - logicalHeight) / 2));
        bars.lineLength = w;
    }
    return bars;
}

bool desktopForcesFullscreen(int desktopWidth, int desktopHeight) { return desktopWidth < 1024 || desktopHeight < 768; }

bool loadScreenBarSprites() {
    deleteScreenBarSprites();
    pugi::xml_document* document = getResourceXml(kDataFile);
    if (!document) {
        std::fprintf(stderr, "The screen bars need \"%s\", which is missing or not XML\n", kDataFile);
        return false;
    }
    const pugi::xml_node ear = document->document_element().child("ear");
    gBarTileSprite = wrappingSprite(ear.child("ear_tile"));
    gBarLineSprite = wrappingSprite(ear.child("ear_line"));
    ZOR::ZC_RESOURCE_ITEM::releaseXml(document);
    return true;
}

void deleteScreenBarSprites() {
    delete gBarTileSprite;
    gBarTileSprite = nullptr;
    delete gBarLineSprite;
    gBarLineSprite = nullptr;
}
