#include "game/gameplay/element.h"

gcElement::gcElement(GEElement::Type type, int row, int column) : column(column), row(row), type(type) {}

GEElement::Type gcElement::toolFromName(const std::string& name) {
    return name == "cross" ? GEElement::CROSS : GEElement::SQUARE;
}
