#include "game/gameplay/open_command.h"

#include <algorithm>

#include "engine/scene/events/event_dispatcher.h"
#include "game/gameplay/element.h"

gcCommand_Open::gcCommand_Open(float delay, const std::vector<gcElement*>& cells, GEElement::Type tool,
                               ZOR::ZC_EVENT_DISPATCHER* hub)
    : ZICommandBase("open"), mCells(cells), mTool(tool), mDelay(delay), mHub(hub) {}

bool gcCommand_Open::execute() {
    float wait = 0.0f;
    std::vector<gcElement*> refused;
    for (gcElement* cell : mCells) {
        if (cell != nullptr && cell->openDelayed(wait, mTool, this, &gcCommand_Open::cellOpened)) {
            wait += mDelay;
        } else {
            refused.push_back(cell);
        }
    }
    for (gcElement* cell : refused) mCells.erase(std::find(mCells.begin(), mCells.end(), cell));
    return !mCells.empty();
}

void gcCommand_Open::undo() {
    for (gcElement* cell : mCells) cell->opened = false;
    if (mHub != nullptr) mHub->send<void(gcCellList)>(ZOR::EV_CELLS_TAKEN_BACK, gcCellList(&mCells));
}

bool gcCommand_Open::isComplete() {
    return mReported == int(mCells.size());
}

void gcCommand_Open::cellOpened(gcCommand_Open* command, gcElement* cell, bool correct) {
    command->onCellOpened(cell, correct);
}

void gcCommand_Open::onCellOpened(gcElement* cell, bool correct) {
    if (!correct) mAllCorrect = false;
    // Listeners of the cell's event run before the cell is counted, and those
    // of the command's result after the last cell's event.
    if (mHub != nullptr) {
        mHub->send<void(gcElement*)>(correct ? ZOR::EV_CELL_OPENED_CORRECT : ZOR::EV_CELL_OPENED_WRONG, cell);
    }
    ++mReported;
    if (mReported == int(mCells.size()) && mHub != nullptr) {
        // A listener may take the command back here, so nothing of it is
        // touched after this call.
        mHub->send<void(gcCellList)>(mAllCorrect ? ZOR::EV_OPEN_COMMAND_CORRECT : ZOR::EV_OPEN_COMMAND_WRONG,
                                   gcCellList(&mCells));
    }
}
