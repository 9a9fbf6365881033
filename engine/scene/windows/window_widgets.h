#pragma once
// What the windows need of the widget kinds, in one place.
#include "engine/core/types.h"

namespace pugi {
class xml_node;
}

namespace ZOR {
class G_ANIMATION;
class ZC_GUI_CONTAINER;
class ZC_GUI_OBJECT;
class ZC_STRING_TABLE;
}

// Builds the widgets of a "GUI" element into the container.
void loadWindowGui(ZOR::ZC_GUI_CONTAINER& gui, const pugi::xml_node& element);
// Every text label of the tree takes the table's text for its own text.
void relocaliseLabels(ZOR::ZC_GUI_OBJECT* root, const ZOR::ZC_STRING_TABLE* strings);
// The animation of an image widget, or null for any other control.
ZOR::G_ANIMATION* imageAnimation(ZOR::ZC_GUI_OBJECT* control);
// A text label's text; its buffers grow with a longer one.
bool isTextLabel(const ZOR::ZC_GUI_OBJECT* control);
ZOR::WString labelText(const ZOR::ZC_GUI_OBJECT* label);
void setLabelText(ZOR::ZC_GUI_OBJECT* label, const ZOR::WString& text);
