#pragma once
// The game's own mouse cursor: a sprite drawn with its upper left corner at
// the mouse point.
#include <string>

#include "engine/core/render/sprite.h"

namespace ZOR {

class ZC_CURSOR {
public:
    bool visible = true;  // the game draws its own cursor
    G_SPRITE* sprite = nullptr;

    ZC_CURSOR() = default;
    ~ZC_CURSOR();
    ZC_CURSOR(const ZC_CURSOR&) = delete;
    ZC_CURSOR& operator=(const ZC_CURSOR&) = delete;

    // Reads a cursor description (its first element's child "file" names the
    // picture); false when the resource is missing or not XML. The picture
    // itself is taken later, with the sprite's acquireTexture.
    bool load(const std::string& resourceName);
    // Draws at the mouse point when visible, unrotated and unscaled.
    void draw(float mouseX, float mouseY);
};

}  // namespace ZOR
