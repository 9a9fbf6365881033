/*
 * Runs a widget tree whose checkbox holds the current tool, and tells the delegates when a press
 * or setTool touches it. Load finds the checkbox once and keeps a borrowed pointer into the tree,
 * so the tree must be loaded before frames and presses reach it.
 */
#include "game/gameplay/control_check_mode.h"

#include <pugixml.hpp>

#include "engine/core/resources/resource_item.h"
#include "engine/core/text/conversions.h"
#include "engine/scene/gui/checkbox_interface.h"
#include "game/gameplay/gameplay_services.h"

gcControl_CheckMode::gcControl_CheckMode(ZOR::ZC_EVENT_DISPATCHER* hub)
    : gcControl_Base("check_mode", CONTROL_CHECK_MODE, hub) {}

bool gcControl_CheckMode::load() {
    // A second load leaves the tree and toggle as they are, but its false answer counts as a
    // failure in gcControlMap::load.
    if (loaded) return false;
    pugi::xml_document* document = loadFile("check_mode");
    gui.loadXml(controlRoot(*document));
    ZOR::ZC_RESOURCE_ITEM::releaseXml(document);
    if (services != nullptr) services->localizeLabels(gui.root);
    // The cast gives null if the child is no checkbox; setTool then does nothing and isSquareTool
    // answers true.
    toggle = dynamic_cast<ZOR::ZC_GUI_CHECKBOX_INTERFACE*>(gui.root->findChild(0));
    loaded = true;
    return true;
}

void gcControl_CheckMode::draw() { gui.draw(); }

int gcControl_CheckMode::update() {
    gui.lastRecord = gui.root->dispatchUpdate();
    return 0;
}

int gcControl_CheckMode::mouseDown(int /*button*/) {
    if (blocked) return kNotTaken;
    gui.lastRecord = gui.root->dispatchMouseDown();
    // A press on a widget with another id stays untaken and can reach the next control.
    if (gui.lastRecord == nullptr || gui.lastRecord->id != 0) return kNotTaken;
    tellDelegates(CONTROL_CHECK_MODE);
    return kTaken;
}

void gcControl_CheckMode::show() {
    if (!ownShown) gui.loadResources();
    ownShown = true;
}

void gcControl_CheckMode::hide() {
    gui.releaseResources();
    ownShown = false;
}

void gcControl_CheckMode::command(const Tokens& tokens) {
    if (tokens.size() >= 2 && tokens[0] == "tool") {
        setTool(stringToBool(tokens[1]), false);
        return;
    }
    gcControl_Base::command(tokens);
}

void gcControl_CheckMode::reset() { setTool(true, true); }

void gcControl_CheckMode::setTool(bool square, bool immediate) {
    if (toggle == nullptr) return;
    toggle->setChecked(square, immediate);
    // Delegates are told on each call, even when the tool stays the same.
    tellDelegates(CONTROL_CHECK_MODE);
}

bool gcControl_CheckMode::isSquareTool() const { return toggle == nullptr || toggle->isChecked(); }
