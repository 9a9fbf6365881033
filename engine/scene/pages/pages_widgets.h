#pragma once
// What the paged grids need of the widget kinds, in one place.
#include <cstdint>

namespace pugi {
class xml_node;
}

namespace ZOR {
class ZC_GUI_CONTAINER;
class ZC_GUI_OBJECT;
class ZC_STRING_TABLE;
}

class ZCGUI_PageNumber;

void loadItemGui(ZOR::ZC_GUI_CONTAINER& gui, const pugi::xml_node& element);
void relocaliseItemLabels(ZOR::ZC_GUI_OBJECT* root, const ZOR::ZC_STRING_TABLE* strings);

// The page-number widget: its page count, its current page, its buttons and
// the call it makes when the player picks a page.
void setPageNumberCount(ZCGUI_PageNumber* widget, int count);
void setPageNumberCurrent(ZCGUI_PageNumber* widget, int page);
int pageNumberCurrent(const ZCGUI_PageNumber* widget);
void refreshPageNumberButtons(ZCGUI_PageNumber* widget);
void showPageNumber(ZCGUI_PageNumber* widget, bool value);
void setPageNumberCallback(ZCGUI_PageNumber* widget, intptr_t userData, void (*onPick)(intptr_t userData));
