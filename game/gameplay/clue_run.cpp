/*
 * Keeps a run's struck flag in step with its animation, and finds whether a cell lies on the run
 * by walking it from start to end. A new run ends where it starts; its builder moves the end.
 */
#include "game/gameplay/clue_run.h"

#include "game/gameplay/element.h"
#include "game/gameplay/line_step.h"

gcClueRun::gcClueRun(int startColumn, int startRow, int length)
    : startColumn(startColumn), startRow(startRow), endColumn(startColumn), endRow(startRow), length(length) {}

void gcClueRun::strike() {
    if (struck) return;
    struck = true;
    strikeAnimation.start();
}

void gcClueRun::unstrike() {
    struck = false;
    strikeAnimation.playing = false;
}

bool gcClueRun::containsCell(const gcElement& cell) const {
    const gcLineStep line = straightLineStep({startColumn, startRow}, {endColumn, endRow});
    ZOR::ZS_POINT at{startColumn, startRow};
    for (;;) {
        // Compared before the end test, so the last cell counts too.
        if (at.x == cell.column && at.y == cell.row) return true;
        if (at.x == line.end.x && at.y == line.end.y) return false;
        at.x += line.step.x;
        at.y += line.step.y;
    }
}
