/*
 * Turns a widget element into a widget by looking its name up in a fixed table of loaders. The
 * loader builds the widget and hands it to loadGuiCommonKeys, which sends each element under
 * "CONTEXT" back through createGuiWidget, so nested widgets come from mutual recursion. A child
 * that cannot be built is left out and its siblings still load. A separate recursive walk swaps
 * label texts for their table entries.
 */
#include "engine/scene/gui/widget_factory.h"

#include <cstdio>

#include "engine/core/render/transform.h"
#include "engine/core/text/conversions.h"
#include "engine/core/text/localisation.h"
#include "engine/scene/gui/gui_object.h"
#include "engine/scene/gui/widget_values.h"
#include "engine/scene/gui/wlabel.h"

namespace ZOR {

namespace {

struct WidgetKind {
    const char* name;
    ZC_GUI_OBJECT* (*load)(pugi::xml_node element);
};

// Tested in this order; the first name that matches builds.
constexpr WidgetKind kKinds[] = {
    {"WLABEL", loadGuiWLabel},
    {"IMAGE", loadGuiImage},
    {"BUTTON5", loadGuiButton5},
    {"PANEL", loadGuiPanel},
    {"PANEL9", loadGuiPanel9},
    {"CHECKBOX", loadGuiCheckbox5},
    {"CHECKBOX_IOS", loadGuiCheckboxIos},
    {"LINEBOX", loadGuiLineBox},
    {"LISTBOX", loadGuiListBox},
    {"PROGRESS_BAR", loadGuiProgressBar},
    {"SLIDER13", loadGuiSlider13},
    {"SIMPLESLIDER", loadGuiSimpleSlider},
    {"PAGE_NUMBER", loadGuiPageNumber},
};

}  // namespace

ZC_GUI_OBJECT* createGuiWidget(pugi::xml_node element)
{
    if (element.type() != pugi::node_element)
        return nullptr;
    // The whole name has to match, so "panel9" passes over PANEL and reaches PANEL9.
    for (const WidgetKind& kind : kKinds)
        if (sameNameIgnoringCase(element.name(), kind.name))
            return kind.load(element);
    std::fprintf(stderr, "GUI element \"%s\" skipped: no such widget\n", element.name());
    return nullptr;
}

// A missing key leaves the widget as its loader set it, so this can run on a widget that is
// already configured.
void loadGuiCommonKeys(ZC_GUI_OBJECT* widget, pugi::xml_node element)
{
    if (!widget)
        return;
    if (pugi::xml_attribute enable = element.attribute("ENABLE"))
        widget->setEnabled(guiBool(enable.value()));
    if (pugi::xml_attribute visible = element.attribute("VISIBLE"))
        widget->setVisible(guiBool(visible.value()));
    if (pugi::xml_node placement = element.child("TRANSFORM"))
        widget->transform->parse(placement.text().get());
    if (pugi::xml_node size = element.child("SIZE")) {
        // A lone number is the width: "64" gives 64 by 0.
        int width = 0, height = 0;
        guiIntPair(size.text().get(), width, height);
        widget->setSize(width, height);
    }
    if (pugi::xml_node position = element.child("POSITION")) {
        int x = 0, y = 0;
        guiIntPair(position.text().get(), x, y);
        widget->setPosition(float(x), float(y), 0.0f);
    }
    for (pugi::xml_node childElement : element.child("CONTEXT").children()) {
        if (childElement.type() != pugi::node_element)
            continue;
        if (ZC_GUI_OBJECT* child = createGuiWidget(childElement)) {
            child->tag = widget->tag;
            widget->addChild(child);
        }
    }
}

void relocalizeGuiLabels(ZC_GUI_OBJECT* object, const ZC_STRING_TABLE* table)
{
    if (!object || !table)
        return;
    // The type code is tested first; the cast then answers null for an object that carries the
    // label code without being a ZC_GUI_WLABEL. The walk goes on into the children either way.
    if (object->typeCode == GUI_TYPE_LABEL) {
        if (auto* label = dynamic_cast<ZC_GUI_WLABEL*>(object))
            label->setWideText(utf8ToWide(table->lookup(wideToUtf8(label->text))));
    }
    for (ZC_GUI_OBJECT* child : object->children)
        relocalizeGuiLabels(child, table);
}

}  // namespace ZOR
