/*
 * Turns pointer moves and left button changes into hover, press, drag and click events for a
 * panel. Only move tests the area; down and up rely on the hovered flag it left, so a move has to
 * come before a press can grab.
 */
#include "engine/scene/gui/panel_grip.h"

#include "engine/core/render/transform.h"
#include "engine/scene/gui/gui_object.h"
#include "engine/scene/gui/gui_resources.h"

namespace ZOR {

ZS_GUI_EVENT* ZS_PANEL_GRIP::move(ZC_GUI_OBJECT& panel, const ZS_HIT_AREA& area, bool movable,
                                  const ZS_HOOK* grabHook)
{
    panel.event.code = GUI_EVENT_NONE;
    const bool inside = area.contains(panel.cursorX, panel.cursorY);
    if (inside && !hovered) {
        hovered = true;
        callWidgetHook(panel.hoverEnterHook, &panel);
        panel.event.code = GUI_EVENT_HOVER_ENTER;
    } else if (!inside && hovered) {
        hovered = false;
        callWidgetHook(panel.hoverLeaveHook, &panel);
        panel.event.code = GUI_EVENT_HOVER_LEAVE;
    }
    // A panel that is not movable still reports the drag; it only stays put.
    if (dragging) {
        if (movable) {
            panel.setPosition(panel.cursorX - float(grabX), panel.cursorY - float(grabY), 0.0f);
            callWidgetHook(grabHook, &panel);
        }
        // Set last, so a drag replaces a hover code from the same move, whose hook has already
        // run.
        panel.event.code = GUI_EVENT_DRAG;
    }
    return panel.answer();
}

ZS_GUI_EVENT* ZS_PANEL_GRIP::down(ZC_GUI_OBJECT& panel)
{
    panel.event.code = GUI_EVENT_NONE;
    if (!leftPressed())
        return nullptr;
    if (!hovered) {
        panel.focus = false;
        return nullptr;
    }
    dragging = true;
    panel.focus = true;
    // The offset keeps the panel from jumping: pressed at 130 with the panel at 100 it is 30, so a
    // move to 150 puts the panel at 120.
    grabX = int(panel.cursorX - panel.transform->positionX);
    grabY = int(panel.cursorY - panel.transform->positionY);
    callWidgetHook(panel.pressHook, &panel);
    return panel.answer(GUI_EVENT_PRESS);
}

ZS_GUI_EVENT* ZS_PANEL_GRIP::up(ZC_GUI_OBJECT& panel)
{
    panel.event.code = GUI_EVENT_NONE;
    // A press outside the panel clears focus, so its release over the panel is no click.
    if (!(leftReleased() && hovered && panel.focus))
        return nullptr;
    dragging = false;
    callWidgetHook(panel.clickHook, &panel);
    return panel.answer(GUI_EVENT_CLICK);
}

}  // namespace ZOR
