/*
 * Reads a level's geometry and sprites from XML and works out where its board stands, then holds
 * the named effects, font and settings that the gameplay looks up. Loading checks each value
 * before computing with it and refuses the level on the first failure. Textures are taken and
 * given back separately, so reading a level does not by itself acquire them.
 */
#include "game/gameplay/level_settings.h"

#include <cstdint>
#include <pugixml.hpp>
#include <vector>

#include "engine/core/text/conversions.h"

namespace {

// Two blank-separated numbers, both required.
bool readIntPair(const pugi::xml_node& node, const char* name, ZOR::ZS_POINT& out) {
    // `out` is written only when both numbers parse, so a failed read leaves it as it was. Parts
    // after the second are ignored.
    const pugi::xml_attribute attribute = node.attribute(name);
    if (!attribute) return false;
    const std::vector<std::string> parts = splitByChar(attribute.value(), ' ');
    if (parts.size() < 2) return false;
    ZOR::ZS_POINT read;
    if (!parseInt(parts[0], read.x) || !parseInt(parts[1], read.y)) return false;
    out = read;
    return true;
}

bool readFloatPair(const pugi::xml_node& node, const char* name, ZOR::ZS_VECTOR2& out) {
    const pugi::xml_attribute attribute = node.attribute(name);
    if (!attribute) return false;
    const std::vector<std::string> parts = splitByChar(attribute.value(), ' ');
    if (parts.size() < 2) return false;
    ZOR::ZS_VECTOR2 read;
    if (!parseFloat(parts[0], read.x) || !parseFloat(parts[1], read.y)) return false;
    out = read;
    return true;
}

bool atLeastOne(const ZOR::ZS_POINT& p) { return p.x >= 1 && p.y >= 1; }

// Rounds up, so a partly filled block counts as a whole one: 10 cells in blocks of 5 make 2
// blocks, 11 make 3.
int64_t blocksAlong(int64_t cells, int64_t perBlock) { return perBlock != 0 ? (cells + perBlock - 1) / perBlock : 0; }

// A side of the board; false when it does not fit the int the layout keeps.
bool boardSide(int64_t perBlock, int64_t cell, int64_t count, int64_t shift, int& out) {
    // Tried in double first, since the product of three int-sized factors can overflow even 64
    // bits. Two blocks of 5 cells of 20 with a shift of -4 give 200 + 3 * 4 = 212.
    const double rough = double(perBlock) * double(cell) * double(count) - double(count + 1) * double(shift);
    if (rough < double(INT32_MIN) || rough > double(INT32_MAX)) return false;
    const int64_t side = perBlock * cell * count - (count + 1) * shift;
    if (side < INT32_MIN || side > INT32_MAX) return false;
    out = int(side);
    return true;
}

}  // namespace

bool gcLevelSettings::load(const pugi::xml_node& node) {
    if (!node) return false;
    uint32_t bonusCount = 0;
    const pugi::xml_attribute bonusAttribute = node.attribute("bonuses");
    // The fields are filled one after another, so after a false return some already hold the new
    // level's values.
    if (!readIntPair(node, "elSize", cellSize) || !readIntPair(node, "grid", grid) ||
        !readIntPair(node, "block", block) || !readIntPair(node, "shiftBlock", blockShift) ||
        !readFloatPair(node, "position", position) || !bonusAttribute ||
        !parseUInt(bonusAttribute.value(), bonusCount))
        return false;
    // Has to stand before the block count below, which divides by the block's sides.
    if (!atLeastOne(cellSize) || !atLeastOne(grid) || !atLeastOne(block)) return false;
    bonuses = bonusCount;

    // Fresh sprites: a level loaded after another must not keep its looks.
    blockSprite = ZOR::G_SPRITE();
    selectionYesSprite = ZOR::G_SPRITE();
    selectionNoSprite = ZOR::G_SPRITE();
    if (!blockSprite.loadXml(node.child("block")) || !selectionYesSprite.loadXml(node.child("selection_yes")) ||
        !selectionNoSprite.loadXml(node.child("selection_no")))
        return false;

    blocks = {int(blocksAlong(grid.x, block.x)), int(blocksAlong(grid.y, block.y))};
    // A negative shift adds a gap between blocks and at both edges. Sizes
    // from a damaged file may not fit: such a level is refused.
    if (!boardSide(block.x, cellSize.x, blocks.x, blockShift.x, boardSize.x) ||
        !boardSide(block.y, cellSize.y, blocks.y, blockShift.y, boardSize.y))
        return false;
    // The position is the centre, so half the size goes off. With x 400 and a width of 212 the
    // left edge is 294, and a shift of -4 puts the first cell at 298, past the edge gap.
    boardLeft = position.x - float(boardSize.x) * 0.5f;
    boardTop = position.y - float(boardSize.y) * 0.5f;
    cellOriginX = boardLeft - float(blockShift.x);
    cellOriginY = boardTop - float(blockShift.y);
    return true;
}

void gcLevelSettings::loadEffects(const pugi::xml_node& root, const ZOR::ZC_FONT_REGISTRY* fonts) {
    for (const pugi::xml_node animation : root.child("animations").children()) {
        // Comments and stray text between the animations are nodes too and must not become
        // entries.
        if (animation.type() != pugi::node_element) continue;
        effects[animation.attribute("name").value()].loadXml(animation);
    }
    if (const pugi::xml_node font = root.child("font_selected")) selectionFont.loadXml(font, fonts);
    settings.loadXml(root.child("settings"));
}

void gcLevelSettings::acquireTextures() {
    blockSprite.acquireTexture();
    selectionYesSprite.acquireTexture();
    selectionNoSprite.acquireTexture();
}

void gcLevelSettings::releaseTextures() {
    blockSprite.releaseTexture();
    selectionYesSprite.releaseTexture();
    selectionNoSprite.releaseTexture();
}

const ZOR::G_ANIMATION* gcLevelSettings::effect(const std::string& name) const {
    const auto found = effects.find(name);
    // Points into the map, so it stays valid while other effects are added.
    return found != effects.end() ? &found->second : nullptr;
}
