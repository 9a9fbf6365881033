#pragma once
// Where the board decoration puts its pieces; drawing and tests share these.
#include <vector>

#include "engine/core/types.h"

// One grid line of a clue strip: its offset along the strip, and whether it
// is a block line (drawn with the block stick, in the middle of the gap).
struct gcStick {
    int offset;
    bool block;
};

// The lines of `lineCount` cells: one on every cell border, both ends included.
std::vector<gcStick> stickOffsets(int lineCount, int cellSize, int cellsPerBlock, int blockShift);

// The top-left corner of error slot n: slots fill a row of `grid.x`, then the next row down.
ZOR::ZS_VECTOR2 slotPosition(const ZOR::ZS_VECTOR2& panel, int slot, const ZOR::ZS_POINT& grid,
                             const ZOR::ZS_POINT& slotSize, const ZOR::ZS_POINT& interval);

// The top-left corner of every block sprite, block column by block column.
std::vector<ZOR::ZS_VECTOR2> blockPlaces(float boardLeft, float boardTop, const ZOR::ZS_POINT& blocks,
                                         const ZOR::ZS_POINT& blockShift, float spriteWidth, float spriteHeight);

// The board enlarged by half the border's minimum (truncated), never below the minimum.
ZOR::ZS_VECTOR2 borderSize(const ZOR::ZS_POINT& board, float minimumWidth, float minimumHeight);
