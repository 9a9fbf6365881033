#pragma once
// A rectangle of any size made of nine sprites: the corners keep their
// texture size, the edges stretch along one axis and the middle along both.
// The result is centred on the nine-part transform's position.
#include <string>

#include "engine/core/render/sprite.h"
#include "engine/core/render/transform.h"

namespace pugi {
class xml_node;
}

namespace ZOR {

class G_SPRITE9 {
public:
    // Clockwise from the upper left, then the middle.
    enum Part { UL, UP, UR, RT, DR, DN, DL, LT, MID, PART_COUNT };

    ZS_TRANSFORM3 transform;  // the parent of every part
    G_SPRITE parts[PART_COUNT];
    float width = 0, height = 0;  // set by the owner, at least the minimum, before layout
    float minWidth = 0, minHeight = 0;

    G_SPRITE9();
    G_SPRITE9(const G_SPRITE9&) = delete;
    G_SPRITE9& operator=(const G_SPRITE9&) = delete;

    // Attributes "ul", "up", "ur", "lt", "mid", "rt", "dl", "dn", "dr": the
    // texture names of the parts; absent or empty ones keep their part's name.
    bool loadXml(const pugi::xml_node& element);
    // In part order; empty names are skipped.
    void setTextureNames(const std::string names[PART_COUNT]);
    // Every part takes its texture; then the minimum size and the layout follow.
    void acquireTextures();
    void releaseTextures();
    void layout();
    void linkParts();
    void draw();

private:
    // The corner that gives the left or right edge its size: the upper one,
    // or the lower one when the upper shows no texture of its own.
    const G_SPRITE* sideCorner(Part upper, Part lower) const;
};

}  // namespace ZOR
