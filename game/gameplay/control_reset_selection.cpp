/*
 * Drives the reset button through its armed and focused states and fades its colour to match. A
 * cell added to the selection arms it and fades it to midColor; mouse moves then switch focus
 * between midColor and endColor; a release with focus tells the delegates and fades back to
 * beginColor. An unarmed release on the sprite opens a feedback window instead. Load decides
 * through usable whether the button draws and reacts to the mouse at all.
 */
#include "game/gameplay/control_reset_selection.h"

#include <pugixml.hpp>

#include "engine/core/platform/input.h"
#include "engine/core/resources/resource_item.h"
#include "engine/core/text/conversions.h"
#include "engine/scene/bots/bot_color.h"
#include "engine/scene/events/event_dispatcher.h"
#include "game/gameplay/gameplay_services.h"

namespace {
const char* const kFeedbackWindow = "GP_FeedBack_Reset";

// A missing attribute leaves the colour as it was, which on a first load is the opaque white from
// the class.
void readColor(const pugi::xml_node& root, const char* name, ZOR::ZS_COLOR& color) {
    const pugi::xml_attribute attribute = root.attribute(name);
    if (attribute) parseColorARGB(attribute.value(), color);
}
}  // namespace

gcControl_ButtonResetSelection::gcControl_ButtonResetSelection(ZOR::ZC_EVENT_DISPATCHER* hub)
    : gcControl_Base("reset_selection", CONTROL_RESET_SELECTION, hub) {
    using CellAdded = void(gcElement*, GEElement::Type);
    listen<CellAdded>(ZOR::EV_SELECTION_CELL_ADDED,
                      Closure<CellAdded>::bind<&gcControl_ButtonResetSelection::onCellAdded>(this));
    sprite.mesh.transform->parent = &transform;
}

// The fades point at the sprite's mesh, so they are dropped before it goes.
gcControl_ButtonResetSelection::~gcControl_ButtonResetSelection() { bots.clear(); }

bool gcControl_ButtonResetSelection::load() {
    pugi::xml_document* document = loadFile("reset_selection");
    const pugi::xml_node root = controlRoot(*document);
    loadFrame(root);
    readFloat(root, "time", time);
    readColor(root, "begin_color", beginColor);
    readColor(root, "mid_color", midColor);
    readColor(root, "end_color", endColor);
    // A sprite that fails only clears usable; load still answers true, so gcControlMap goes on
    // with the others.
    usable = sprite.loadXml(root.child("sprite"));
    sprite.mesh.transform->parent = &transform;
    ZOR::ZC_RESOURCE_ITEM::releaseXml(document);
    return true;
}

void gcControl_ButtonResetSelection::fadeTo(ZOR::ZS_COLOR color) {
    bots.add(new ZOR::ZC_BOT_COLOR(time, &sprite.mesh, color, 0.0f));
}

// Armed by the first cell of every selection, whatever blocked says.
void gcControl_ButtonResetSelection::onCellAdded(gcElement*, GEElement::Type) {
    fadeTo(midColor);
    armed = true;
}

bool gcControl_ButtonResetSelection::cursorInside() const {
    return gMousePos != nullptr && sprite.containsMouse(float(gMousePos->x), float(gMousePos->y));
}

int gcControl_ButtonResetSelection::mouseMove() {
    if (usable && armed && !blocked) setFocus(cursorInside());
    return kNotTaken;
}

void gcControl_ButtonResetSelection::setFocus(bool value) {
    // Mouse moves call this again and again; without the test each one would add another fade.
    if (value == focused) return;
    fadeTo(value ? endColor : midColor);
    focused = value;
}

int gcControl_ButtonResetSelection::mouseUp(int /*code*/) {
    if (!usable || blocked) return kNotTaken;
    // Relies on the focus from the last mouse move or "focus" command, and does not test the
    // cursor again.
    if (armed && focused) {
        triggerReset();
        return kTaken;
    }
    // This release stays untaken even when the window opens, so later controls still get it. The
    // closure carries this control as a plain pointer to the static handler.
    if (!armed && cursorInside() && services != nullptr && services->openWindow(kFeedbackWindow))
        services->onWindowShown(kFeedbackWindow, Closure<void()>{this, &gcControl_ButtonResetSelection::onFeedbackShown});
    return kNotTaken;
}

// The note goes as soon as it has finished coming in.
void gcControl_ButtonResetSelection::onFeedbackShown(void* self) {
    gcGameplayServices* services = static_cast<gcControl_ButtonResetSelection*>(self)->services;
    // The window may have been closed before the handler runs, so it is hidden only if still open.
    if (services != nullptr && services->isWindowOpen(kFeedbackWindow)) services->hideWindow(kFeedbackWindow);
}

void gcControl_ButtonResetSelection::triggerReset() {
    // Delegates are told first, so armed and focused still hold their old values during that call.
    // The "reset" command comes here too, whether or not the button is armed.
    tellDelegates(CONTROL_RESET_SELECTION);
    fadeTo(beginColor);
    armed = false;
    focused = false;
}

void gcControl_ButtonResetSelection::command(const Tokens& tokens) {
    // A "focus" without a value fails the size test and falls through to the base class.
    if (tokens.size() >= 2 && tokens[0] == "focus") setFocus(stringToBool(tokens[1]));
    else if (!tokens.empty() && tokens[0] == "reset") triggerReset();
    else gcControl_Base::command(tokens);
}

void gcControl_ButtonResetSelection::show() {
    if (!usable) return;
    if (!shown && background) background->acquireTexture();
    shown = true;
    sprite.acquireTexture();
    // The colour is set directly, so the button comes up in beginColor without a fade.
    sprite.mesh.setColor(beginColor);
}

void gcControl_ButtonResetSelection::hide() {
    if (!usable) return;
    if (background) background->releaseTexture();
    sprite.releaseTexture();
    shown = false;
}

void gcControl_ButtonResetSelection::draw() {
    if (!usable || !visible) return;
    gcControl_Base::draw();
    sprite.draw();
}

int gcControl_ButtonResetSelection::update() {
    if (usable) bots.update();
    return 0;
}
