/*
 * Plays a drag on the board by timer: the constructor turns start, end and time into a cell step
 * and a step period, onStart presses, and onTick walks. The fill differs in its finish alone,
 * releasing the mouse before the callback. With a null board the timing and callback still run.
 */
#include "game/gameplay/elements_drag_bots.h"

#include <algorithm>
#include <cstdlib>

#include "engine/core/result_codes.h"
#include "engine/scene/bots/timer.h"
#include "game/gameplay/line_step.h"
#include "game/gameplay/process.h"

gcBot_ElementsSelection::gcBot_ElementsSelection(float time, ZOR::ZS_POINT start, ZOR::ZS_POINT end,
                                                 float startDelay, gcProcess* process, GEElement::Type dragTool)
    : ZCBot(startDelay), tool(dragTool), current(start), board(process) {
    const gcLineStep line = straightLineStep(start, end);
    target = line.end;
    step = line.step;
    const int cellsAway = std::max(std::abs(target.x - start.x), std::abs(target.y - start.y));
    // 4 cells in 2 s give a step every 0.5 s; with no distance the whole time is one wait.
    stepPeriod = cellsAway > 0 ? time / float(cellsAway) : time;
}

void gcBot_ElementsSelection::onStart() {
    if (board != nullptr) board->pressCell(tool, current, true);
}

int gcBot_ElementsSelection::onTick(float delta) {
    sinceStep += delta;
    if (sinceStep < stepPeriod) return 0;
    sinceStep = 0.0f;
    const ZOR::ZS_POINT before = current;
    current = {current.x + step.x, current.y + step.y};
    // Tests the cell reached one step earlier, so the end cell is held for one more period;
    // current is then past the end, hence the finish drags to target.
    if (before.x == target.x && before.y == target.y) {
        onFinish();
        return ZOR::RC_FINISHED;
    }
    if (board != nullptr) board->dragToCell(tool, current, true);
    return 0;
}

void gcBot_ElementsSelection::dragToTarget() {
    if (board != nullptr) board->dragToCell(tool, target, true);
}

void gcBot_ElementsSelection::onFinish() {
    dragToTarget();
    fireCallback(callback);
}

void gcBot_ElementsFill::onFinish() {
    dragToTarget();
    if (board != nullptr) board->mouseUp(tool, true);
    fireCallback(callback);
}
