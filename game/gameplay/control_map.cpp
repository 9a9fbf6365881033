/*
 * Creates and owns the controls, and spreads each call over them through a map keyed by id. The
 * typed pointers name the same objects, for calls that concern one control, such as the tool query
 * and the hint count. Services should be set before load, and load should come before show.
 */
#include "game/gameplay/control_map.h"

#include "engine/core/text/conversions.h"
#include "game/gameplay/control_buttons.h"
#include "game/gameplay/control_check_mode.h"
#include "game/gameplay/control_hint.h"
#include "game/gameplay/control_reset_selection.h"

gcControlMap::gcControlMap(ZOR::ZC_EVENT_DISPATCHER* hub, Closure<void()> useHint)
    : checkMode(new gcControl_CheckMode(hub)),
      hint(new gcControl_ButtonHint(hub, useHint)),
      pause(new gcControl_ButtonPause(hub)),
      store(new gcControl_ButtonStore(hub)),
      resetSelection(new gcControl_ButtonResetSelection(hub)) {
    controls[CONTROL_CHECK_MODE] = checkMode;
    controls[CONTROL_HINT] = hint;
    controls[CONTROL_PAUSE] = pause;
    controls[CONTROL_STORE] = store;
    controls[CONTROL_RESET_SELECTION] = resetSelection;
}

gcControlMap::~gcControlMap() {
    // Only the map's pointers are deleted, as the typed members are aliases. The base destructor
    // is virtual, so each control's own destructor runs.
    for (auto& entry : controls) delete entry.second;
}

// After a failure the controls later in the order stay unloaded. A second call fails too once the
// tool switch is loaded, because its load refuses to repeat.
bool gcControlMap::load() {
    for (auto& entry : controls)
        if (!entry.second->load()) return false;
    return true;
}

void gcControlMap::setDelegate(gcControl_Delegate* delegate) {
    for (auto& entry : controls) entry.second->addDelegate(delegate);
}

// Needed before load, because the tool switch localizes its labels there and skips that step
// without services.
void gcControlMap::setServices(gcGameplayServices* services) {
    for (auto& entry : controls) entry.second->services = services;
}

int gcControlMap::update() {
    for (auto& entry : controls)
        if (const int answer = entry.second->update()) return answer;
    return 0;
}

int gcControlMap::mouseDown(int button) {
    for (auto& entry : controls)
        if (const int answer = entry.second->mouseDown(button)) return answer;
    return 0;
}

int gcControlMap::mouseUp(int button) {
    for (auto& entry : controls)
        if (const int answer = entry.second->mouseUp(button)) return answer;
    return 0;
}

int gcControlMap::mouseMove() {
    // Answers are ignored so that each control hears the move, and one the cursor has left can
    // drop its focus.
    for (auto& entry : controls) entry.second->mouseMove();
    return 0;
}

void gcControlMap::show() {
    for (auto& entry : controls) entry.second->show();
}

void gcControlMap::hide() {
    for (auto& entry : controls) entry.second->hide();
}

void gcControlMap::command(const Tokens& tokens) {
    if (tokens.empty()) return;
    if (tokens[0] == "is_block") {
        if (tokens.size() < 2) return;
        const bool blocked = stringToBool(tokens[1]);
        for (auto& entry : controls) entry.second->setBlocked(blocked);
        return;
    }
    // For "check_mode", "tool" and a value, the control named check_mode receives "tool" and the
    // value. An unknown name reaches no control.
    const Tokens rest(tokens.begin() + 1, tokens.end());
    for (auto& entry : controls)
        if (entry.second->name == tokens[0]) entry.second->command(rest);
}

bool gcControlMap::isSquareTool() const { return checkMode->isSquareTool(); }

void gcControlMap::setHintCount(int n) {
    hint->setCount(n);
    // The store tests this count when it draws and takes input, so it must follow the hint
    // button's. With n 0 the hint slides out and the store in; with n 3 it is the reverse.
    store->count = unsigned(n);
    if (n == 0) store->appear();
    else if (store->button) store->disappear();
}

void gcControlMap::draw() {
    // Indexing a std::map inserts a null pointer for a missing key, so each id listed here must be
    // one the constructor filled.
    for (const int id : {CONTROL_HINT, CONTROL_STORE, CONTROL_RESET_SELECTION, CONTROL_CHECK_MODE, CONTROL_PAUSE})
        controls[id]->draw();
}
