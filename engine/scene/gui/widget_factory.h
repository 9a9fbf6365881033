#pragma once
// Widget trees from XML: the factory that turns one widget element into a
// widget, one loader per kind, the keys every widget shares, and the
// re-localisation of a tree's text labels. Loading touches no texture, so it
// may run on the loader thread; the widgets take their textures later.
#include <pugixml.hpp>

namespace ZOR {

class ZC_GUI_OBJECT;
class ZC_STRING_TABLE;

// A new, fully loaded widget without a parent; null for an element it cannot
// build (unknown kind, no "ID", a required key missing), which it names on
// standard error.
ZC_GUI_OBJECT* createGuiWidget(pugi::xml_node element);

// "ENABLE", "VISIBLE", "TRANSFORM", "SIZE", "POSITION", then the "CONTEXT"
// children, in that order.
void loadGuiCommonKeys(ZC_GUI_OBJECT* widget, pugi::xml_node element);

ZC_GUI_OBJECT* loadGuiWLabel(pugi::xml_node element);
ZC_GUI_OBJECT* loadGuiImage(pugi::xml_node element);
ZC_GUI_OBJECT* loadGuiButton5(pugi::xml_node element);
ZC_GUI_OBJECT* loadGuiPanel(pugi::xml_node element);
ZC_GUI_OBJECT* loadGuiPanel9(pugi::xml_node element);
ZC_GUI_OBJECT* loadGuiCheckbox5(pugi::xml_node element);
ZC_GUI_OBJECT* loadGuiCheckboxIos(pugi::xml_node element);
ZC_GUI_OBJECT* loadGuiLineBox(pugi::xml_node element);
ZC_GUI_OBJECT* loadGuiListBox(pugi::xml_node element);
ZC_GUI_OBJECT* loadGuiProgressBar(pugi::xml_node element);
ZC_GUI_OBJECT* loadGuiSlider13(pugi::xml_node element);
ZC_GUI_OBJECT* loadGuiSimpleSlider(pugi::xml_node element);
ZC_GUI_OBJECT* loadGuiPageNumber(pugi::xml_node element);

// Each text label of the tree takes the table's text for its own text as the
// key; a text that is no key stays. Nothing happens without a tree or a table.
void relocalizeGuiLabels(ZC_GUI_OBJECT* object, const ZC_STRING_TABLE* table);

}  // namespace ZOR
