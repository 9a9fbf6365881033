#include "engine/scene/pages/pages_widgets.h"

#include <pugixml.hpp>

#include "engine/scene/gui/gui_container.h"
#include "engine/scene/gui/widget_factory.h"

void loadItemGui(ZOR::ZC_GUI_CONTAINER& gui, const pugi::xml_node& element) { gui.loadXml(element); }

void relocaliseItemLabels(ZOR::ZC_GUI_OBJECT* root, const ZOR::ZC_STRING_TABLE* strings)
{
    ZOR::relocalizeGuiLabels(root, strings);
}

void setPageNumberCount(ZCGUI_PageNumber*, int) {}
void setPageNumberCurrent(ZCGUI_PageNumber*, int) {}
int pageNumberCurrent(const ZCGUI_PageNumber*) { return 0; }
void refreshPageNumberButtons(ZCGUI_PageNumber*) {}
void showPageNumber(ZCGUI_PageNumber*, bool) {}
void setPageNumberCallback(ZCGUI_PageNumber*, void*, void (*)(void*)) {}
