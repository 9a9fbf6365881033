#pragma once
// Marking a line of cells: an undoable command that opens its cells one after
// another, a fixed delay apart, and reports through the event hub whether
// each mark matched the cell and then whether the whole command did.
#include <vector>

#include "engine/scene/command_history.h"
#include "game/gameplay/element_type.h"

class gcElement;

namespace ZOR {
class ZC_EVENT_DISPATCHER;
}

// What the events about a whole command (its result, its undo) carry: the
// command's cells. Senders and listeners must agree on it to the letter.
using gcCellList = const std::vector<gcElement*>*;

class gcCommand_Open : public ZICommandBase {
public:
    // `hub` hears the command's events; without one the cells still open.
    gcCommand_Open(float delay, const std::vector<gcElement*>& cells, GEElement::Type tool,
                   ZOR::ZC_EVENT_DISPATCHER* hub);

    // Schedules the cells in order, `delay` apart; cells already opened or
    // pending elsewhere are dropped and take no time. True when any remains.
    bool execute() override;
    // Closes every cell of the command again and reports them taken back.
    void undo() override;
    // True once every remaining cell has opened.
    bool isComplete() override;

    // What each cell reports when it opens.
    void onCellOpened(gcElement* cell, bool correct);

    const std::vector<gcElement*>& cells() const { return mCells; }
    GEElement::Type tool() const { return mTool; }
    bool allCorrect() const { return mAllCorrect; }

private:
    static void cellOpened(gcCommand_Open* command, gcElement* cell, bool correct);

    std::vector<gcElement*> mCells;  // in selection order
    GEElement::Type mTool;
    float mDelay;                    // seconds between two openings
    bool mAllCorrect = true;
    int mReported = 0;               // cells opened so far
    ZOR::ZC_EVENT_DISPATCHER* mHub;
};
