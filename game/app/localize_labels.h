#pragma once
// Every text label of a widget tree, the object itself first, takes the
// game's localised string for its own text; a text that is no key stays.
namespace ZOR {
class ZC_GUI_OBJECT;
}

void localizeLabels(ZOR::ZC_GUI_OBJECT* object);
