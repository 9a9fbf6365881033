#pragma once
// Which marking tool a button gives. The selected tool is the one the mode
// control shows; the right button, or a drag led by it, takes the other.
#include <cstdint>

#include "game/gameplay/element_type.h"

GEElement::Type otherTool(GEElement::Type tool);
// Button 1 the selected tool, button 2 the other; any other code the square tool.
GEElement::Type toolForButton(GEElement::Type selected, int code);
// From the key-state bytes of buttons 1 and 2 read as signed (0 up, 1 just
// pressed, 2 and more held, -1 just released): the other tool while button 2
// leads the drag, else the selected one.
GEElement::Type dragTool(GEElement::Type selected, int8_t button1, int8_t button2);
