// Kinds whose widgets are still being built: their elements are skipped.
#include <cstdio>

#include "engine/scene/gui/widget_factory.h"

namespace ZOR {

namespace {

ZC_GUI_OBJECT* notYet(pugi::xml_node element)
{
    std::fprintf(stderr, "GUI element \"%s\" skipped: this kind is not available yet\n", element.name());
    return nullptr;
}

}  // namespace

ZC_GUI_OBJECT* loadGuiProgressBar(pugi::xml_node element) { return notYet(element); }
ZC_GUI_OBJECT* loadGuiSlider13(pugi::xml_node element) { return notYet(element); }
ZC_GUI_OBJECT* loadGuiSimpleSlider(pugi::xml_node element) { return notYet(element); }
ZC_GUI_OBJECT* loadGuiPageNumber(pugi::xml_node element) { return notYet(element); }

}  // namespace ZOR
