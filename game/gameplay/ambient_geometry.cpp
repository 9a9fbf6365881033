/*
 * Pure arithmetic for placing the board's decoration: it keeps no state and touches no sprites, so
 * results depend on the arguments alone.
 */
#include "game/gameplay/ambient_geometry.h"

#include <algorithm>

std::vector<gcStick> stickOffsets(int lineCount, int cellSize, int cellsPerBlock, int blockShift) {
    std::vector<gcStick> sticks;
    const int halfShift = blockShift / 2;
    int p = 0;
    for (int i = 0; i <= lineCount; ++i) {
        // With cells of 20, five to a block and a shift of -4, the offsets run 2, 24, 44, 64, 84,
        // 106, 128: a block line sits half the shift off, and the next line steps by 24 instead of
        // 20. The zero test avoids a division by zero and leaves only the first line as a block
        // line.
        if (i == 0 || (cellsPerBlock != 0 && i % cellsPerBlock == 0)) {
            sticks.push_back({p - halfShift, true});
            p = p - blockShift + cellSize;
        } else {
            sticks.push_back({p, false});
            p += cellSize;
        }
    }
    return sticks;
}

ZOR::ZS_VECTOR2 slotPosition(const ZOR::ZS_VECTOR2& panel, int slot, const ZOR::ZS_POINT& grid,
                             const ZOR::ZS_POINT& slotSize, const ZOR::ZS_POINT& interval) {
    // At least one column, so a zero grid cannot divide by zero. With 3 across, slot 4 falls in
    // column 1 of row 1.
    const int across = std::max(grid.x, 1);
    const int column = slot % across, row = slot / across;
    return {panel.x + float(column * (slotSize.x + interval.x)), panel.y + float(row * (slotSize.y + interval.y))};
}

std::vector<ZOR::ZS_VECTOR2> blockPlaces(float boardLeft, float boardTop, const ZOR::ZS_POINT& blocks,
                                         const ZOR::ZS_POINT& blockShift, float spriteWidth, float spriteHeight) {
    std::vector<ZOR::ZS_VECTOR2> places;
    float x = boardLeft;
    for (int column = 0; column < blocks.x; ++column) {
        float y = boardTop;
        for (int row = 0; row < blocks.y; ++row) {
            places.push_back({x, y});
            y += float(blockShift.y) + spriteHeight;
        }
        x += float(blockShift.x) + spriteWidth;
    }
    return places;
}

// With a minimum of 40, a board of 300 gives 320, while a board of 10 gives 30 and is raised to
// 40.
ZOR::ZS_VECTOR2 borderSize(const ZOR::ZS_POINT& board, float minimumWidth, float minimumHeight) {
    return {std::max(minimumWidth, float(board.x + int(minimumWidth / 2))),
            std::max(minimumHeight, float(board.y + int(minimumHeight / 2)))};
}
