/*
 * Snaps the target to one axis and gives the unit step: from (2, 2), target (5, 3) ends at (5, 2).
 */
#include "game/gameplay/line_step.h"

#include <cstdlib>

gcLineStep straightLineStep(ZOR::ZS_POINT start, ZOR::ZS_POINT target) {
    const int dx = target.x - start.x;
    const int dy = target.y - start.y;
    if (dx == 0 && dy == 0) return {{0, 0}, start};
    if (std::abs(dx) >= std::abs(dy)) return {{dx > 0 ? 1 : -1, 0}, {target.x, start.y}};
    return {{0, dy > 0 ? 1 : -1}, {start.x, target.y}};
}
