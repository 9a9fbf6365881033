/*
 * Picks a marking tool from a button code or from two key states; both ways use otherTool for the
 * swap.
 */
#include "game/gameplay/tool_choice.h"

GEElement::Type otherTool(GEElement::Type tool) {
    return tool == GEElement::SQUARE ? GEElement::CROSS : GEElement::SQUARE;
}

GEElement::Type toolForButton(GEElement::Type selected, int code) {
    if (code == 1) return selected;
    if (code == 2) return otherTool(selected);
    return GEElement::SQUARE;
}

GEElement::Type dragTool(GEElement::Type selected, int8_t button1, int8_t button2) {
    // Button 2 held at least as long as button 1 leads the drag.
    const bool secondLeads = button1 < 0 || (button1 == 0 && button2 > 0) || (button1 > 0 && button1 <= button2);
    // Bytes 3 and 5 give the other tool, 5 and 3 the selected one.
    return secondLeads ? otherTool(selected) : selected;
}
