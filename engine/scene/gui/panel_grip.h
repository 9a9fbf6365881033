#pragma once
// The pointer handling both panels share: hover over their area, a left press
// that grabs, moves that drag, a left release that clicks.
#include "engine/scene/gui/hit_area.h"

namespace ZOR {

struct ZS_HOOK;
class ZC_GUI_OBJECT;
struct ZS_GUI_EVENT;

struct ZS_PANEL_GRIP {
    bool hovered = false;
    bool dragging = false;
    int grabX = 0, grabY = 0;  // pointer minus position at the press

    // Hover enter (3) and leave (4); while dragging a move answers 9 and, when
    // the panel is movable, takes the panel along.
    ZS_GUI_EVENT* move(ZC_GUI_OBJECT& panel, const ZS_HIT_AREA& area, bool movable, const ZS_HOOK* grabHook);
    ZS_GUI_EVENT* down(ZC_GUI_OBJECT& panel);
    ZS_GUI_EVENT* up(ZC_GUI_OBJECT& panel);
};

}  // namespace ZOR
