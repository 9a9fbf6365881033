/*
 * Keeps the casts to concrete widget types in one place, so that window code can work with plain
 * control pointers. A control of another kind, or null, gives a null, false or empty answer, and
 * setting its text does nothing.
 */
#include "engine/scene/windows/window_widgets.h"

#include <pugixml.hpp>

#include "engine/core/text/conversions.h"
#include "engine/core/text/localisation.h"
#include "engine/scene/gui/gui_container.h"
#include "engine/scene/gui/gui_image.h"
#include "engine/scene/gui/wlabel.h"

void loadWindowGui(ZOR::ZC_GUI_CONTAINER& gui, const pugi::xml_node& element) { gui.loadXml(element); }

void relocaliseLabels(ZOR::ZC_GUI_OBJECT* root, const ZOR::ZC_STRING_TABLE* strings)
{
    if (!root || !strings)
        return;
    // The label's present text is the lookup key, so it must still hold that key when this runs.
    // Label types derived from this one but with another type code keep their text, though their
    // children are still visited.
    if (auto* label = dynamic_cast<ZOR::ZC_GUI_WLABEL*>(root); label && label->typeCode == ZOR::GUI_TYPE_LABEL)
        label->setWideText(strings->lookupWide(wideToUtf8(label->text)));
    for (ZOR::ZC_GUI_OBJECT* child : root->children)
        relocaliseLabels(child, strings);
}

ZOR::G_ANIMATION* imageAnimation(ZOR::ZC_GUI_OBJECT* control)
{
    auto* image = dynamic_cast<ZOR::ZC_GUI_IMAGE*>(control);
    return image ? image->animation : nullptr;
}

bool isTextLabel(const ZOR::ZC_GUI_OBJECT* control)
{
    return dynamic_cast<const ZOR::ZC_GUI_WLABEL*>(control) != nullptr;
}

ZOR::WString labelText(const ZOR::ZC_GUI_OBJECT* label)
{
    auto* wlabel = dynamic_cast<const ZOR::ZC_GUI_WLABEL*>(label);
    return wlabel ? wlabel->text : ZOR::WString();
}

void setLabelText(ZOR::ZC_GUI_OBJECT* label, const ZOR::WString& text)
{
    if (auto* wlabel = dynamic_cast<ZOR::ZC_GUI_WLABEL*>(label))
        wlabel->setWideText(text);
}
