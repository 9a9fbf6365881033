#include "engine/scene/windows/window_widgets.h"

#include <pugixml.hpp>

#include "engine/scene/gui/gui_container.h"

void loadWindowGui(ZOR::ZC_GUI_CONTAINER&, const pugi::xml_node&) {}

void relocaliseLabels(ZOR::ZC_GUI_OBJECT*, const ZOR::ZC_STRING_TABLE*) {}

ZOR::G_ANIMATION* imageAnimation(ZOR::ZC_GUI_OBJECT*) { return nullptr; }

bool isTextLabel(const ZOR::ZC_GUI_OBJECT* control) { return control && control->typeCode == ZOR::GUI_TYPE_LABEL; }

ZOR::WString labelText(const ZOR::ZC_GUI_OBJECT*) { return {}; }

void setLabelText(ZOR::ZC_GUI_OBJECT*, const ZOR::WString&) {}
