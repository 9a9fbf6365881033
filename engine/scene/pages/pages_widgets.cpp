/*
 * Gives the grid code narrow access to widget kinds whose full types are included only here. The
 * page-number functions accept a null widget and then do nothing or return 0.
 */
#include "engine/scene/pages/pages_widgets.h"

#include <pugixml.hpp>

#include "engine/scene/gui/gui_container.h"
#include "engine/scene/gui/page_number.h"
#include "engine/scene/gui/widget_factory.h"

void loadItemGui(ZOR::ZC_GUI_CONTAINER& gui, const pugi::xml_node& element) { gui.loadXml(element); }

void relocaliseItemLabels(ZOR::ZC_GUI_OBJECT* root, const ZOR::ZC_STRING_TABLE* strings)
{
    ZOR::relocalizeGuiLabels(root, strings);
}

void setPageNumberCount(ZCGUI_PageNumber* widget, int count)
{
    // A negative count must not reach the unsigned field, where -1 would become a huge page count;
    // it is stored as 0.
    if (widget && widget->pagination)
        widget->pagination->pageCount = count > 0 ? unsigned(count) : 0;
}

void setPageNumberCurrent(ZCGUI_PageNumber* widget, int page)
{
    if (widget && widget->pagination)
        widget->pagination->currentPage = page;
}

int pageNumberCurrent(const ZCGUI_PageNumber* widget)
{
    // With no widget or no pagination the answer is 0, the same as for the first page.
    return widget && widget->pagination ? widget->pagination->currentPage : 0;
}

void refreshPageNumberButtons(ZCGUI_PageNumber* widget)
{
    if (widget && widget->pagination)
        widget->refreshButtons();
}

void showPageNumber(ZCGUI_PageNumber* widget, bool value)
{
    if (widget)
        widget->setVisible(value);
}

void setPageNumberCallback(ZCGUI_PageNumber* widget, intptr_t userData, void (*onPick)(intptr_t userData))
{
    if (!widget || !widget->pagination)
        return;
    // Only this value reaches the callback, so whatever it points to must outlive the
    // registration.
    widget->pagination->callbackUserData = userData;
    widget->pagination->callback = onPick;
}
