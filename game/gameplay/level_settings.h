#pragma once
// The geometry and looks of the running level, shared by the board, its
// decoration and the gameplay: cell size, grid, blocks and where the board
// stands, the three level sprites, and the named cell effects, settings and
// selection font of the gameplay effects file.
#include <map>
#include <string>

#include "engine/core/property_map.h"
#include "engine/core/render/animation.h"
#include "engine/core/render/sprite.h"
#include "engine/core/text/font_registry.h"
#include "engine/core/types.h"

namespace pugi {
class xml_node;
}

class gcLevelSettings {
public:
    // From a level file's "settings": false when an attribute or a sprite is
    // missing, or the grid, the block or the cell size is below 1, which the
    // hit test and the clue runs could not work with.
    bool load(const pugi::xml_node& settingsNode);
    // From the root of the gameplay effects file: the named animations, the
    // selection font and the settings map. The rest of that file belongs to
    // the gameplay's hint and bonus flights.
    void loadEffects(const pugi::xml_node& root, const ZOR::ZC_FONT_REGISTRY* fonts);

    // The level sprites take or give back their textures with the board.
    void acquireTextures();
    void releaseTextures();

    // The effect of that name, or null.
    const ZOR::G_ANIMATION* effect(const std::string& name) const;

    ZOR::ZS_POINT cellSize;   // "elSize"
    ZOR::ZS_POINT blockShift; // "shiftBlock": negative opens gaps between blocks
    ZOR::ZS_POINT grid;       // columns, rows
    ZOR::ZS_POINT block;      // cells per block across and down
    ZOR::ZS_POINT boardSize;
    ZOR::ZS_VECTOR2 position; // the board's centre
    float boardLeft = 0.0f;
    float boardTop = 0.0f;
    float cellOriginX = 0.0f;
    float cellOriginY = 0.0f;
    unsigned bonuses = 0;
    ZOR::ZS_POINT blocks;     // blocks across and down
    ZOR::G_SPRITE blockSprite;
    ZOR::G_SPRITE selectionYesSprite;
    ZOR::G_SPRITE selectionNoSprite;
    std::map<std::string, ZOR::G_ANIMATION> effects;
    ZCPropertyMap settings;
    ZOR::ZS_FONT_REF selectionFont;
};
