#pragma once
// Walking a straight line of cells. A line runs along a row or a column; a
// target off both is moved onto the nearer of them (a tie goes along the row),
// so that a walk from the start by the unit step always reaches the end.
#include "engine/core/types.h"

struct gcLineStep {
    ZOR::ZS_POINT step;  // (0, 0) when the target is the start
    ZOR::ZS_POINT end;   // the target, moved onto the start's row or column
};

gcLineStep straightLineStep(ZOR::ZS_POINT start, ZOR::ZS_POINT target);
