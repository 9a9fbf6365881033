/*
 * Lays a clue strip out flat, its length along local x from 0, and lets a parent transform put it
 * in place, so both sides share the same drawing code. load takes the x or the y figures of the
 * level settings according to the side and computes the line offsets once. draw then moves two
 * sprites along those offsets.
 */
#include "game/gameplay/ambient_ear.h"

#include <pugixml.hpp>

#include "engine/core/render/render_state.h"
#include "engine/core/text/conversions.h"
#include "game/gameplay/level_settings.h"

namespace {

// Starts from a fresh sprite so that nothing of an earlier level remains. The sprite keeps a
// pointer to the strip's transform, which must therefore stay at its address.
void loadPart(ZOR::G_SPRITE& sprite, const pugi::xml_node& element, int hotSpot, ZOR::ZS_TRANSFORM3* parent) {
    sprite = ZOR::G_SPRITE();
    sprite.loadXml(element);
    sprite.setHotSpot(hotSpot);
    sprite.transform()->parent = parent;
}

}  // namespace

bool gcAmbientEar::load(const pugi::xml_node& element, const gcLevelSettings& level) {
    if (!element || !element.attribute("size")) return false;
    depth = stringToInt(element.attribute("size").value());
    const bool up = side_ == UP;
    blockShift = up ? level.blockShift.x : level.blockShift.y;
    halfShift = blockShift / 2;
    cellSize = up ? level.cellSize.x : level.cellSize.y;
    lineCount = up ? level.grid.x : level.grid.y;
    cellsPerBlock = up ? level.block.x : level.block.y;
    length_ = float(up ? level.boardSize.x : level.boardSize.y);
    transform = ZOR::ZS_TRANSFORM3();
    transform.positionX = level.boardLeft;
    // The left strip starts at the board's bottom corner: with a top of 100 and a height of 300
    // its origin is at y 400, and its far end reaches y 100.
    transform.positionY = up ? level.boardTop : level.boardTop + float(level.boardSize.y);
    // Turned a quarter, the strip's length runs up the board's left side.
    if (!up) transform.rotationZ = -1.5707964f;
    loadPart(background, element.child("background"), 6, &transform);
    loadPart(stick, element.child("stick"), 7, &transform);
    loadPart(stickBlock, element.child("stickBlock"), 7, &transform);
    sizeBackground();
    sticks_ = stickOffsets(lineCount, cellSize, cellsPerBlock, blockShift);
    return true;
}

void gcAmbientEar::sizeBackground() {
    // One texel per pixel, repeated along the strip.
    background.mesh.renderState |= ZOR::RS_ADDRESS_MASK;
    background.setSize(length_, float(depth));
    background.tileTexels();
}

void gcAmbientEar::acquireTextures() {
    for (ZOR::G_SPRITE* sprite : {&background, &stick, &stickBlock}) sprite->acquireTexture();
    // A texture's own size must not replace the strip's.
    sizeBackground();
}

void gcAmbientEar::releaseTextures() {
    for (ZOR::G_SPRITE* sprite : {&background, &stick, &stickBlock}) sprite->releaseTexture();
}

void gcAmbientEar::draw() {
    background.draw();
    for (const gcStick& line : sticks_) {
        // One sprite of each kind serves all its lines: it is moved and drawn again for each
        // offset, over the background.
        ZOR::G_SPRITE& sprite = line.block ? stickBlock : stick;
        sprite.transform()->positionX = float(line.offset);
        sprite.draw();
    }
}
