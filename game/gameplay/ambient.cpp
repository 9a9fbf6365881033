/*
 * Ties the pieces around the board to the life of a level. load reads their look and places them
 * by the level settings, show acquires textures and then does the layout that needs sprite sizes,
 * and hide gives the textures back. Drawing is split into two passes so that the cells can go
 * between them. The highlight and the error panel are given the hub and react to board events by
 * themselves.
 */
#include "game/gameplay/ambient.h"

#include <pugixml.hpp>

#include "engine/core/resources/resource_item.h"
#include "engine/core/text/conversions.h"
#include "game/gameplay/ambient_geometry.h"
#include "game/gameplay/gameplay_files.h"
#include "game/gameplay/level_settings.h"

gcAmbient::gcAmbient(gcLevelSettings* level, ZOR::ZC_EVENT_DISPATCHER* hub)
    : settings(level), highlight(hub), errorPanel(hub) {}

bool gcAmbient::load(const ZOR::ZC_FONT_REGISTRY* fonts) {
    pugi::xml_document* document = loadGameplayFile("ambient");
    const pugi::xml_node root = document->document_element();
    const gcLevelSettings& level = *settings;

    block = level.blockSprite;
    block.setHotSpot(0);
    hasBorder = false;
    if (const pugi::xml_node frame = root.child("border")) {
        hasBorder = border.loadXml(frame);
        border.transform.positionX = level.boardLeft + float(level.boardSize.x) / 2;
        border.transform.positionY = level.boardTop + float(level.boardSize.y) / 2;
    }
    // The chain stops at the first part that fails, and the parts after it keep what they held.
    // The result flows into moneyLoaded, so a failed part also turns the counter off. The border
    // stands outside the chain and may be absent.
    bool loaded = upEar.load(root.child("up_ear"), level) && leftEar.load(root.child("left_ear"), level) &&
                  highlight.load(root.child("highlight"), level) && errorPanel.load(root.child("error_panel"));
    const pugi::xml_node counter = root.child("sunime");
    moneyLoaded = loaded && counter && counter.attribute("pos");
    if (moneyLoaded) {
        moneyFont = ZOR::ZS_FONT_REF();
        moneyFont.loadXml(counter, fonts);
        moneyPosition = {};
        parseIntPair(counter.attribute("pos").value(), moneyPosition.x, moneyPosition.y);
    }
    // Nothing above returns early, so the document is released on success and failure alike, after
    // the last read of its nodes.
    ZOR::ZC_RESOURCE_ITEM::releaseXml(document);
    return moneyLoaded;
}

void gcAmbient::command(const Tokens& tokens) {
    if (tokens.size() >= 3 && tokens[0] == "errors" && tokens[1] == "is_visible")
        errorPanel.visible = stringToBool(tokens[2]);
}

void gcAmbient::update() { errorPanel.update(); }

void gcAmbient::show() {
    block.acquireTexture();
    // The places are spaced by the block sprite's width and height, so they are computed after its
    // texture is acquired.
    blockPlaces_ = blockPlaces(settings->boardLeft, settings->boardTop, settings->blocks, settings->blockShift,
                               block.width, block.height);
    upEar.acquireTextures();
    leftEar.acquireTextures();
    highlight.acquireTextures();
    errorPanel.acquireTextures();
    if (hasBorder) {
        border.acquireTextures();
        // A board 300 wide with a border minimum of 40 gives a border 320 wide. Both sizes are set
        // before the layout call.
        const ZOR::ZS_VECTOR2 size = borderSize(settings->boardSize, border.minWidth, border.minHeight);
        border.width = size.x;
        border.height = size.y;
        border.layout();
    }
}

void gcAmbient::hide() {
    block.releaseTexture();
    upEar.releaseTextures();
    leftEar.releaseTextures();
    highlight.releaseTextures();
    errorPanel.releaseTextures();
    border.releaseTextures();
}

void gcAmbient::drawBlocks() {
    for (const ZOR::ZS_VECTOR2& at : blockPlaces_) {
        block.transform()->positionX = at.x;
        block.transform()->positionY = at.y;
        block.draw();
    }
}

void gcAmbient::drawUnder() {
    drawBlocks();
    upEar.draw();
    leftEar.draw();
    highlight.draw();
}

void gcAmbient::draw() {
    if (hasBorder) border.draw();
    errorPanel.draw();
    if (moneyLoaded) moneyFont.drawFormat(float(moneyPosition.x), float(moneyPosition.y), u"%i", {money});
}

void gcAmbient::reset() {
    errorPanel.clear();
    // clear leaves this count alone. Left over, it would use up part of the next run's allowance.
    errorPanel.scheduledMarks = 0;
    money = 0;
}
