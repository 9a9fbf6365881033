// One loader per widget kind: the required keys, the kind's own keys before
// the common ones, the common keys, then the kind's keys that follow them.
#include <cstdio>
#include <initializer_list>
#include <string>

#include "engine/core/text/conversions.h"
#include "engine/scene/gui/button5.h"
#include "engine/scene/gui/gui_image.h"
#include "engine/scene/gui/panel.h"
#include "engine/scene/gui/panel9.h"
#include "engine/scene/gui/widget_factory.h"
#include "engine/scene/gui/widget_values.h"
#include "engine/scene/gui/wlabel.h"

namespace ZOR {

namespace {

// Every key present as an attribute, an empty value included; a missing one
// is named on standard error.
bool hasKeys(pugi::xml_node element, std::initializer_list<const char*> keys)
{
    for (const char* key : keys) {
        if (!element.attribute(key)) {
            std::fprintf(stderr, "GUI element \"%s\" skipped: no \"%s\"\n", element.name(), key);
            return false;
        }
    }
    return true;
}

int idOf(pugi::xml_node element)
{
    return guiInt(element.attribute("ID").value());
}

std::string text(pugi::xml_node element, const char* key)
{
    return element.attribute(key).value();
}

}  // namespace

ZC_GUI_OBJECT* loadGuiWLabel(pugi::xml_node element)
{
    if (!hasKeys(element, {"ID", "FONT", "FONT_TEXTURE"}))
        return nullptr;
    auto* label = new ZC_GUI_WLABEL(idOf(element), text(element, "FONT"), text(element, "FONT_TEXTURE"),
                                    utf8ToWide(text(element, "TEXT")));
    if (pugi::xml_attribute lineHeight = element.attribute("LINE_HEIGHT"))
        label->lineHeight = guiUnsigned(lineHeight.value());
    if (pugi::xml_attribute spot = element.attribute("HOT_SPOT")) {
        const int code = guiInt(spot.value());
        if (code >= 0 && code <= 8)
            label->setHotSpot(code);
    }
    if (pugi::xml_attribute colour = element.attribute("FONT_COLOR"))
        label->setColor(hexTextToColor(colour.value()));
    loadGuiCommonKeys(label, element);
    return label;
}

ZC_GUI_OBJECT* loadGuiImage(pugi::xml_node element)
{
    if (!hasKeys(element, {"ID"}))
        return nullptr;
    auto* image = new ZC_GUI_IMAGE(element);
    loadGuiCommonKeys(image, element);
    return image;
}

ZC_GUI_OBJECT* loadGuiButton5(pugi::xml_node element)
{
    if (!hasKeys(element, {"ID", "TEXTURE"}))
        return nullptr;
    auto* button = new ZC_GUI_BUTTON5(idOf(element), text(element, "TEXTURE"));
    loadGuiCommonKeys(button, element);
    if (pugi::xml_attribute enable = element.attribute("ENABLE"))
        if (!guiBool(enable.value()))
            button->setState(ZC_GUI_BUTTON5::DISABLED);
    return button;
}

ZC_GUI_OBJECT* loadGuiPanel(pugi::xml_node element)
{
    if (!hasKeys(element, {"ID", "TEXTURE"}))
        return nullptr;
    auto* panel = new ZC_GUI_PANEL(idOf(element), text(element, "TEXTURE"));
    if (pugi::xml_attribute movable = element.attribute("MOVABLE"))
        panel->movable = guiBool(movable.value());
    loadGuiCommonKeys(panel, element);
    panel->grabHook = hookFromScripts(element, "GRAB", panel, panel->grabHook);
    return panel;
}

ZC_GUI_OBJECT* loadGuiPanel9(pugi::xml_node element)
{
    if (!hasKeys(element, {"ID"}))
        return nullptr;
    auto* panel = new ZC_GUI_PANEL9(idOf(element));
    static const char* const kPieces[ZC_GUI_PANEL9::PIECES] = {"TX_1_1", "TX_1_2", "TX_1_3", "TX_2_1", "TX_2_2",
                                                               "TX_2_3", "TX_3_1", "TX_3_2", "TX_3_3"};
    for (int i = 0; i < ZC_GUI_PANEL9::PIECES; ++i)
        panel->textureNames[i] = text(element, kPieces[i]);
    if (pugi::xml_attribute movable = element.attribute("MOVABLE"))
        panel->movable = guiBool(movable.value());
    loadGuiCommonKeys(panel, element);
    return panel;
}

}  // namespace ZOR
