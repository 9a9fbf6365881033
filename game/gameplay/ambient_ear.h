#pragma once
// A clue strip beside the board (above it for the column clues, left of it
// for the row clues, turned a quarter) with a grid line on every cell border.
#include <vector>

#include "engine/core/render/sprite.h"
#include "engine/core/render/transform.h"
#include "game/gameplay/ambient_geometry.h"

namespace pugi {
class xml_node;
}

class gcLevelSettings;

class gcAmbientEar {
public:
    enum Side { UP, LEFT };

    explicit gcAmbientEar(Side side) : side_(side) {}
    gcAmbientEar(const gcAmbientEar&) = delete;
    gcAmbientEar& operator=(const gcAmbientEar&) = delete;

    // The strip's depth ("size", required) and its three optional sprites,
    // laid along the board's columns (up) or rows (left).
    bool load(const pugi::xml_node& element, const gcLevelSettings& level);
    void acquireTextures();
    void releaseTextures();
    void draw();

    ZOR::ZS_TRANSFORM3 transform;
    int halfShift = 0;
    int blockShift = 0;
    int cellSize = 0;
    int lineCount = 0;
    int cellsPerBlock = 0;
    int depth = 0;
    ZOR::G_SPRITE background;  // bottom-left on the board edge, tiled
    ZOR::G_SPRITE stick;       // bottom-middle on a cell border
    ZOR::G_SPRITE stickBlock;  // bottom-middle in a block gap

private:
    void sizeBackground();

    Side side_;
    std::vector<gcStick> sticks_;
    float length_ = 0.0f;  // the board's side the strip runs along
};
