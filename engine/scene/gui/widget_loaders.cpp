// One loader per widget kind: the required keys, the kind's own keys before
// the common ones, the common keys, then the kind's keys that follow them.
#include <algorithm>
#include <climits>
#include <cstdio>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/core/text/conversions.h"
#include "engine/scene/gui/button5.h"
#include "engine/scene/gui/checkbox5.h"
#include "engine/scene/gui/checkbox_ios.h"
#include "engine/scene/gui/gui_image.h"
#include "engine/scene/gui/linebox.h"
#include "engine/scene/gui/listbox.h"
#include "engine/scene/gui/page_number.h"
#include "engine/scene/gui/panel.h"
#include "engine/scene/gui/panel9.h"
#include "engine/scene/gui/progress_bar.h"
#include "engine/scene/gui/simple_slider.h"
#include "engine/scene/gui/slider13.h"
#include "engine/scene/gui/widget_factory.h"
#include "engine/scene/gui/widget_values.h"
#include "engine/scene/gui/wlabel.h"

namespace ZOR {

namespace {

// Every key present as an attribute, an empty value included; a missing one
// is named on standard error.
bool hasKeys(pugi::xml_node element, std::initializer_list<const char*> keys)
{
    // Runs before anything is allocated, so a loader can answer null with nothing to free. It
    // stops at the first missing key, and only that one is named.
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

// pugixml gives an empty text for a missing attribute, so optional keys may be read through this
// too.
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
    // Codes outside 0 to 8 are ignored, and the label keeps the hot spot it was built with.
    if (pugi::xml_attribute spot = element.attribute("HOT_SPOT")) {
        const int code = guiInt(spot.value());
        if (code >= 0 && code <= 8)
            label->setHotSpot(code);
    }
    // Hexadecimal here, whereas the line box and the list box read the same key as four decimal
    // integers.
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
    // Applied after the constructor, so "SIZE" and "POSITION" replace whatever the constructor
    // set.
    loadGuiCommonKeys(image, element);
    return image;
}

ZC_GUI_OBJECT* loadGuiButton5(pugi::xml_node element)
{
    if (!hasKeys(element, {"ID", "TEXTURE"}))
        return nullptr;
    auto* button = new ZC_GUI_BUTTON5(idOf(element), text(element, "TEXTURE"));
    loadGuiCommonKeys(button, element);
    // The common keys pass "ENABLE" to setEnabled alone; the button also has a state of its own,
    // which is set here once setEnabled has run. An "ENABLE" of 0 gives DISABLED, while 1 or a
    // missing key leaves the state alone.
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
    // Set before the common keys, so the children are added to a panel that already knows whether
    // it moves.
    if (pugi::xml_attribute movable = element.attribute("MOVABLE"))
        panel->movable = guiBool(movable.value());
    loadGuiCommonKeys(panel, element);
    // The answer goes back into grabHook because hookFromScripts deletes the old hook when it
    // finds a "GRAB" script; without one the same pointer returns.
    panel->grabHook = hookFromScripts(element, "GRAB", panel, panel->grabHook);
    return panel;
}

ZC_GUI_OBJECT* loadGuiPanel9(pugi::xml_node element)
{
    if (!hasKeys(element, {"ID"}))
        return nullptr;
    auto* panel = new ZC_GUI_PANEL9(idOf(element));
    // The order fixes which slot a key fills: "TX_2_1" goes to textureNames[3]. None of these keys
    // is required; a missing one stores an empty name in its slot.
    static const char* const kPieces[ZC_GUI_PANEL9::PIECES] = {"TX_1_1", "TX_1_2", "TX_1_3", "TX_2_1", "TX_2_2",
                                                               "TX_2_3", "TX_3_1", "TX_3_2", "TX_3_3"};
    for (int i = 0; i < ZC_GUI_PANEL9::PIECES; ++i)
        panel->textureNames[i] = text(element, kPieces[i]);
    if (pugi::xml_attribute movable = element.attribute("MOVABLE"))
        panel->movable = guiBool(movable.value());
    loadGuiCommonKeys(panel, element);
    return panel;
}

ZC_GUI_OBJECT* loadGuiCheckbox5(pugi::xml_node element)
{
    if (!hasKeys(element, {"ID", "TEXTURE"}))
        return nullptr;
    auto* box = new ZC_GUI_CHECKBOX5(idOf(element), text(element, "TEXTURE"));
    loadGuiCommonKeys(box, element);
    return box;
}

ZC_GUI_OBJECT* loadGuiCheckboxIos(pugi::xml_node element)
{
    if (!hasKeys(element, {"ID", "TX_PANEL", "TX_BTN"}))
        return nullptr;
    auto* box = new ZC_GUI_CHECKBOX_IOS(idOf(element), text(element, "TX_PANEL"), text(element, "TX_BTN"));
    loadGuiCommonKeys(box, element);
    return box;
}

ZC_GUI_OBJECT* loadGuiLineBox(pugi::xml_node element)
{
    if (!hasKeys(element, {"ID", "TEXTURE", "FONT", "FONT_TEXTURE"}))
        return nullptr;
    // The font texture goes before the font here, the reverse of the label's constructor; all are
    // strings, so a swap would still compile.
    auto* line = new ZC_GUI_LINEBOX(idOf(element), text(element, "TEXTURE"), text(element, "FONT_TEXTURE"),
                                    text(element, "FONT"));
    loadGuiCommonKeys(line, element);
    // 0, and text that is no number, mean no limit.
    if (pugi::xml_attribute limit = element.attribute("MAXLEN")) {
        const int characters = guiInt(limit.value());
        line->maxCharacters = characters == 0 ? -1 : characters;
    }
    if (pugi::xml_attribute limit = element.attribute("MAXLENPIX")) {
        const int pixels = guiInt(limit.value());
        // The pixel width uses INT_MAX for no limit, whereas the character count uses -1.
        line->maxWidth = pixels == 0 ? INT_MAX : pixels;
    }
    if (pugi::xml_attribute initial = element.attribute("TEXT"))
        line->initialText = utf8ToWide(initial.value());
    // Both are set, so the countdown starts with a full period of the new length and not with what
    // the default left in it.
    if (pugi::xml_attribute blink = element.attribute("CARRY_BLINK_TIME"))
        line->blinkPeriod = line->blinkRemaining = guiFloat(blink.value());
    if (pugi::xml_attribute colour = element.attribute("FONT_COLOR"))
        line->textColor = guiDecimalColor(colour.value(), line->textColor);
    if (pugi::xml_attribute alignment = element.attribute("ALIGNMENT")) {
        const std::string name = alignment.value();
        // The names are compared with case: "RIGHT" gives 5 and "CENTER" gives 4, while "right" or
        // an unknown name gives 3.
        line->alignment = name == "RIGHT" ? 5 : name == "CENTER" ? 4 : 3;
    }
    if (pugi::xml_node area = element.child("INPUT_AREA")) {
        const std::vector<std::string> parts = splitByChar(area.text().get(), ' ');
        // An area with fewer than four parts is ignored; parts after the fourth are not read.
        if (parts.size() >= 4)
            line->setInputArea(stringToFloat(parts[0]), stringToFloat(parts[1]), stringToFloat(parts[2]),
                               stringToFloat(parts[3]));
    }
    return line;
}

ZC_GUI_OBJECT* loadGuiListBox(pugi::xml_node element)
{
    if (!hasKeys(element, {"ID", "LIST_TEXTURE", "PANEL_TEXTURE", "SLIDER12_TEXTURE", "FONT", "FONT_TEXTURE"}))
        return nullptr;
    // The distance is settled first because the constructor takes it; 1.5 stands in when the key
    // is missing.
    float distance = 1.5f;
    if (pugi::xml_attribute given = element.attribute("SLIDER_BTN_DIST"))
        distance = guiFloat(given.value());
    auto* list = new ZC_GUI_LISTBOX(idOf(element), text(element, "LIST_TEXTURE"), text(element, "PANEL_TEXTURE"),
                                    text(element, "SLIDER12_TEXTURE"), text(element, "FONT_TEXTURE"),
                                    text(element, "FONT"), distance);
    loadGuiCommonKeys(list, element);
    // Comments and stray text between the rows are not elements and add nothing; an empty element
    // still reaches addRow, with an empty text.
    for (pugi::xml_node item : element.child("ITEMS").children())
        if (item.type() == pugi::node_element)
            list->addRow(item.text().get());
    // The count is read unsigned and capped: 3000000000 does not fit an int and becomes 2147483647
    // instead of a negative number.
    if (pugi::xml_attribute count = element.attribute("VISIBLE_COUNT"))
        list->setVisibleCount(int(std::min<uint32_t>(guiUnsigned(count.value()), INT_MAX)));
    if (pugi::xml_attribute margin = element.attribute("LEFT_MARGIN"))
        list->leftMargin = guiInt(margin.value());
    if (pugi::xml_attribute margin = element.attribute("UPPER_MARGIN"))
        list->upperMargin = guiInt(margin.value());
    if (pugi::xml_attribute colour = element.attribute("FONT_COLOR"))
        list->setTextColor(guiDecimalColor(colour.value(), list->textColor));
    if (pugi::xml_attribute colour = element.attribute("FONT_SELECTED_COLOR"))
        list->selectedColor = guiDecimalColor(colour.value(), list->selectedColor);
    pugi::xml_attribute rowTexture = element.attribute("ROW_TEXTURE");
    pugi::xml_attribute drawCount = element.attribute("DRAW_COUNT");
    // Row texture and draw count work as a pair: one without the other is ignored.
    if (rowTexture && drawCount)
        list->setRowTexture(rowTexture.value(), guiInt(drawCount.value()));
    if (pugi::xml_attribute limit = element.attribute("MAX_ROW"))
        list->maxRows = guiUnsigned(limit.value());
    return list;
}

ZC_GUI_OBJECT* loadGuiProgressBar(pugi::xml_node element)
{
    if (!hasKeys(element, {"ID"}))
        return nullptr;
    // The constructor takes no ID, although the key is required above: loadXml gets the whole
    // element, and the common keys are applied over its result.
    auto* bar = new ZC_GUI_PROGRESS_BAR();
    bar->loadXml(element);
    loadGuiCommonKeys(bar, element);
    return bar;
}

ZC_GUI_OBJECT* loadGuiSlider13(pugi::xml_node element)
{
    if (!hasKeys(element, {"ID", "TEXTURE", "START", "END"}))
        return nullptr;
    // The fallback covers a missing key only: "STEP" left out gives 5, but an empty "STEP" goes
    // through guiFloat.
    auto number = [&](const char* key, float fallback) {
        pugi::xml_attribute given = element.attribute(key);
        return given ? guiFloat(given.value()) : fallback;
    };
    ZS_VECTOR2 start, end;
    // A "START" of "10 40" gives the point (10, 40); a lone "10" gives (10, 0).
    guiFloatPair(element.attribute("START").value(), start.x, start.y);
    guiFloatPair(element.attribute("END").value(), end.x, end.y);
    auto* slider = new ZC_GUI_SLIDER13(idOf(element), text(element, "TEXTURE"), number("RADIUS", 20.0f),
                                       number("BTN_DISTANCE", 1.5f), number("MIN", 0.0f), number("MAX", 100.0f),
                                       number("STEP", 5.0f), number("VALUE", 0.0f), start, end);
    loadGuiCommonKeys(slider, element);
    // Hooked up last: the starting value and the common keys are applied before a hook from
    // "SCRIPTS" exists, so neither can call it.
    slider->valueChangedHook = hookFromScripts(element, "VALUE_CHANGED", slider, slider->valueChangedHook);
    return slider;
}

ZC_GUI_OBJECT* loadGuiSimpleSlider(pugi::xml_node element)
{
    if (!hasKeys(element, {"ID", "PROGRESS", "RUNNER"}))
        return nullptr;
    auto* slider = new ZC_GUI_SIMPLE_SLIDER(idOf(element), text(element, "PROGRESS"), text(element, "RUNNER"));
    loadGuiCommonKeys(slider, element);
    return slider;
}

ZC_GUI_OBJECT* loadGuiPageNumber(pugi::xml_node element)
{
    if (!hasKeys(element, {"ID"}))
        return nullptr;
    // A constructor cannot answer null, so "ID" is checked before the element is handed over.
    auto* pages = new ZCGUI_PageNumber(element);
    loadGuiCommonKeys(pages, element);
    return pages;
}

}  // namespace ZOR
