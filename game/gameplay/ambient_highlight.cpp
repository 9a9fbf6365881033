/*
 * Marks the selected cell's row and column with two bars that cross at it. load fixes each bar on
 * one axis and a selection event moves it along the other, so no layout is needed as the selection
 * moves. Events arrive through the hub, with which the object stays registered for its whole life,
 * so the hub has to outlive it.
 */
#include "game/gameplay/ambient_highlight.h"

#include <pugixml.hpp>

#include "engine/core/render/render_state.h"
#include "engine/core/text/conversions.h"
#include "engine/scene/events/event_dispatcher.h"
#include "game/gameplay/element.h"
#include "game/gameplay/level_settings.h"

gcAmbientHighlight::gcAmbientHighlight(ZOR::ZC_EVENT_DISPATCHER* hub) : hub_(hub) {
    using Selection = void(gcElement*, GEElement::Type);
    listen<Selection>(ZOR::EV_SELECTION_CHANGED, Closure<Selection>::bind<&gcAmbientHighlight::onSelectionChanged>(this));
    listen<void()>(ZOR::EV_SELECTION_CLEARING, Closure<void()>::bind<&gcAmbientHighlight::hide>(this));
    listen<void()>(ZOR::EV_BOARD_HOVER_LEAVE, Closure<void()>::bind<&gcAmbientHighlight::hide>(this));
    // A null hub is accepted; the bars then get no events from it.
    if (hub_ != nullptr) hub_->addListener(this);
}

gcAmbientHighlight::~gcAmbientHighlight() {
    if (hub_ != nullptr) hub_->removeListener(this);
}

bool gcAmbientHighlight::load(const pugi::xml_node& element, const gcLevelSettings& level) {
    // All three attributes are checked before anything is changed, so a refused element leaves the
    // earlier bars as they were.
    if (!element || !element.attribute("vertical") || !element.attribute("horisontal") || !element.attribute("shift"))
        return false;
    parseIntPair(element.attribute("shift").value(), shift.x, shift.y);
    boardSize = level.boardSize;
    cellSize = level.cellSize;
    horizontal = ZOR::G_SPRITE(element.attribute("horisontal").value());
    vertical = ZOR::G_SPRITE(element.attribute("vertical").value());
    horizontal.setHotSpot(3);
    vertical.setHotSpot(1);
    horizontal.transform()->positionX = level.boardLeft;
    vertical.transform()->positionY = level.boardTop;
    sizeBars();
    // The bars wait for the first selection, so a reload does not show them at a cell of the
    // previous level.
    visible = false;
    return true;
}

// On a board of 300 by 200 with cells of 20 by 20, the bars measure 300 by 20 and 20 by 200.
// Tiling comes after the sizes are set.
void gcAmbientHighlight::sizeBars() {
    horizontal.mesh.renderState |= ZOR::RS_ADDRESS_MASK;
    vertical.mesh.renderState |= ZOR::RS_ADDRESS_MASK;
    horizontal.setSize(float(boardSize.x), float(cellSize.y));
    vertical.setSize(float(cellSize.x), float(boardSize.y));
    horizontal.tileTexels();
    vertical.tileTexels();
}

void gcAmbientHighlight::acquireTextures() {
    horizontal.acquireTexture();
    vertical.acquireTexture();
    // Sized again so that a texture's own size does not replace the bar's.
    sizeBars();
}

void gcAmbientHighlight::releaseTextures() {
    horizontal.releaseTexture();
    vertical.releaseTexture();
}

void gcAmbientHighlight::onSelectionChanged(gcElement* cell, GEElement::Type) {
    // An event without a cell changes nothing: the bars keep their place and visibility.
    if (cell == nullptr) return;
    visible = true;
    // Only the crossing axis is set: a cell at 140, 60 moves the vertical bar to x 140 and the
    // horizontal one to y 60.
    vertical.transform()->positionX = cell->transform.positionX;
    horizontal.transform()->positionY = cell->transform.positionY;
}

void gcAmbientHighlight::draw() {
    if (!visible) return;
    horizontal.draw();
    vertical.draw();
}
