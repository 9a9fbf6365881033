// The pointer on the board: a press starts a selection, a drag keeps it on
// one straight row or column, a release turns it into an open command.
#include "engine/scene/events/event_dispatcher.h"
#include "game/gameplay/element.h"
#include "game/gameplay/level_settings.h"
#include "game/gameplay/open_command.h"
#include "game/gameplay/process.h"

void gcProcess::sendSelectionEvent(int id, gcElement* cell, GEElement::Type tool) {
    // The argument types are spelled out because listeners register under a signature, and the two
    // have to match.
    if (hub_ != nullptr) hub_->send<void(gcElement*, GEElement::Type)>(id, cell, tool);
}

bool gcProcess::isRefused(const gcElement* cell, bool ignoreBlocked) const {
    // A missing cell is refused even with ignoreBlocked, so callers may use the pointer once this
    // returns false.
    return cell == nullptr || (cell->blocked && !ignoreBlocked);
}

bool gcProcess::mouseDown(GEElement::Type tool) { return pressCell(tool, cursorCell(), false); }

bool gcProcess::pressCell(GEElement::Type tool, ZOR::ZS_POINT point, bool ignoreBlocked) {
    gcElement* cell = cellAt(point);
    if (isRefused(cell, ignoreBlocked)) return false;
    Cells& selected = list(LIST_SELECTED);
    // A refused press has already returned, leaving the former selection alone. Listeners to the
    // start event find the list empty; those to the added event find the cell, the tool and
    // selecting_ in place.
    selected.clear();
    sendSelectionEvent(ZOR::EV_SELECTION_STARTED, cell, tool);
    selecting_ = true;
    currentTool_ = tool;
    selected.push_back(cell);
    sendSelectionEvent(ZOR::EV_SELECTION_CELL_ADDED, cell, tool);
    return true;
}

bool gcProcess::mouseMove(GEElement::Type tool) {
    const ZOR::ZS_POINT point = cursorCell();
    if (cellAt(point) == nullptr) {
        // Off the board the hover preview goes; a drag keeps its line.
        if (!selecting_) list(LIST_SELECTED).clear();
        return false;
    }
    return dragToCell(tool, point, false);
}

bool gcProcess::dragToCell(GEElement::Type tool, ZOR::ZS_POINT point, bool ignoreBlocked) {
    Cells& selected = list(LIST_SELECTED);
    // Without this, each mouse move inside the last cell would send both change events again.
    if (!selected.empty() && selected.back()->column == point.x && selected.back()->row == point.y) return false;
    gcElement* cell = cellAt(point);
    if (isRefused(cell, ignoreBlocked)) return false;
    Cells line;
    if (selecting_ && !selected.empty()) {
        const gcElement& first = *selected.front();
        // Rebuilt from the first cell every time, so dragging back shortens the line.
        line = cellsOnLine({first.column, first.row}, point);
    } else {
        selected.clear();
        line.push_back(cell);
    }
    // The line has at least one cell: the first selected cell is on the grid and cellsOnLine()
    // includes its start.
    gcElement* last = line.back();
    // Listeners to this event still see the old line and tool, those to the next one the new.
    sendSelectionEvent(ZOR::EV_SELECTION_CHANGING, last, tool);
    currentTool_ = tool;
    selected = line;
    sendSelectionEvent(ZOR::EV_SELECTION_CHANGED, last, tool);
    return true;
}

bool gcProcess::mouseUp(GEElement::Type tool, bool ignoreBlocked) {
    Cells& selected = list(LIST_SELECTED);
    // Only the first cell's block counts: a line through blocked cells opens them.
    if (!selecting_ || selected.empty() || isRefused(selected.front(), ignoreBlocked)) return false;
    const float delay = settings_->settings.getFloat("open_delay");
    // The command copies the list, so clearing it below is harmless to the command. With a delay
    // of 0.1 three cells are scheduled at 0, 0.1 and 0.2 seconds.
    history.add(new gcCommand_Open(delay, selected, tool, hub_));
    selected.clear();
    selecting_ = false;
    return true;
}

// The list alone decides, so a hover preview is cleared too. A silent reset skips the block test
// as well as the events.
bool gcProcess::resetSelection(bool silent) {
    Cells& selected = list(LIST_SELECTED);
    if (selected.empty()) return false;
    if (!silent && selected.front()->blocked) return false;
    if (!silent && hub_ != nullptr) hub_->post(ZOR::EV_SELECTION_CLEARING);
    selected.clear();
    selecting_ = false;
    if (!silent && hub_ != nullptr) hub_->post(ZOR::EV_SELECTION_CLEARED);
    return true;
}

void gcProcess::dropSelection() {
    list(LIST_SELECTED).clear();
    selecting_ = false;
}

// Ignores blocking, and goes through the history so that undo can take the hint back. True means a
// command was added, even if the cell was already open.
bool gcProcess::openCell(ZOR::ZS_POINT point) {
    gcElement* cell = cellAt(point);
    if (cell == nullptr) return false;
    history.add(new gcCommand_Open(0.0f, {cell}, GEElement::SQUARE, hub_));
    return true;
}
