#pragma once
// A cell of the board: where it lies, what it truly holds, and whether the
// player has opened it.
#include <string>

#include "game/gameplay/element_type.h"

class gcElement {
public:
    gcElement(GEElement::Type type, int row, int column);
    gcElement(const gcElement&) = delete;
    gcElement& operator=(const gcElement&) = delete;

    // "cross" names the cross tool; any other text the square tool.
    static GEElement::Type toolFromName(const std::string& name);

    int column;
    int row;
    GEElement::Type type;
    bool blocked = false;  // takes no press, drag or release start
    bool bonus = false;    // pays the bonus when found
    bool opened = false;   // shows its true content
    bool correct = false;  // the tool of its last opening matched its type
    float left = 0.0f;     // top-left corner: the centre minus half the size
    float top = 0.0f;
    int width = 0;
    int height = 0;
};
