#pragma once
// Two translucent bars through the cell the selection last reached: one
// along its row, one down its column. Hidden until a selection changes, and
// again when it is reset or the cursor leaves the board.
#include "engine/core/render/sprite.h"
#include "engine/scene/events/listener.h"
#include "game/gameplay/element_type.h"

namespace pugi {
class xml_node;
}

namespace ZOR {
class ZC_EVENT_DISPATCHER;
}

class gcElement;
class gcLevelSettings;

class gcAmbientHighlight : public ZOR::gListener {
public:
    explicit gcAmbientHighlight(ZOR::ZC_EVENT_DISPATCHER* hub);
    ~gcAmbientHighlight();
    gcAmbientHighlight(const gcAmbientHighlight&) = delete;
    gcAmbientHighlight& operator=(const gcAmbientHighlight&) = delete;

    // "vertical" and "horisontal" (texture names) and "shift" are required.
    bool load(const pugi::xml_node& element, const gcLevelSettings& level);
    void acquireTextures();
    void releaseTextures();
    void draw();

    bool visible = false;
    ZOR::ZS_POINT boardSize;
    ZOR::ZS_POINT cellSize;
    ZOR::ZS_POINT shift;  // kept; the bars do not use it
    ZOR::G_SPRITE horizontal;
    ZOR::G_SPRITE vertical;

private:
    void sizeBars();
    void onSelectionChanged(gcElement* cell, GEElement::Type tool);
    void hide() { visible = false; }

    ZOR::ZC_EVENT_DISPATCHER* hub_;
};
