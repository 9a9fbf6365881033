/*
 * Reads the game context and edition settings, and fills labels and asks confirmations on windows,
 * for screens that may run while some of these are absent. Lookups then come back null or false
 * and label writes are skipped. Label writes go through windowLabel(), which also checks that the
 * control is a text label.
 */
#include "game/app/screens/screen_state.h"

#include "engine/core/text/conversions.h"
#include "engine/scene/gui/gui_container.h"
#include "engine/scene/windows/window.h"
#include "engine/scene/windows/window_confirm.h"
#include "engine/scene/windows/window_manager.h"
#include "engine/scene/windows/window_widgets.h"
#include "game/app/screens/screen_support.h"
#include "game/gameplay/gameplay.h"
#include "game/progress/game_context.h"
#include "game/progress/pack.h"

namespace {

constexpr int kLevelNumberCapacity = 512;

}  // namespace

bool screenInTutorialPack() {
    const ZCPack* pack = currentGamePack();
    return pack && pack->isTutorial();
}

int screenEditionInt(const std::string& key) { return editionSettings().getInt(key); }

ZOR::ZC_EVENT_DISPATCHER* screenEventHub() {
    ZCGameContext* game = screenContext();
    return game ? &game->eventHub : nullptr;
}

ZOR::ZC_GUI_OBJECT* windowLabel(ZCWindow* window, int id) {
    if (!window || !window->gui || !window->gui->root) return nullptr;
    ZOR::ZC_GUI_OBJECT* control = window->gui->root->findChild(id);
    return isTextLabel(control) ? control : nullptr;
}

void setWindowLabel(ZCWindow* window, int id, const ZOR::WString& text) {
    if (ZOR::ZC_GUI_OBJECT* label = windowLabel(window, id)) setLabelText(label, text);
}

void fillLevelNumber(ZCWindow* window, int id, ZOR::WString& format, int number) {
    ZOR::ZC_GUI_OBJECT* label = windowLabel(window, id);
    if (!label) return;
    // The template is taken while format is still empty, because the label's own text is
    // overwritten below. With "Level %d" and 7 the label reads "Level 7", and the next call still
    // needs the "%d", so the caller must keep format between calls.
    if (format.empty()) format = labelText(label);
    ZOR::WChar buffer[kLevelNumberCapacity];
    formatWide(buffer, kLevelNumberCapacity, format.c_str(), {number});
    setLabelText(label, ZOR::WString(buffer));
}

bool askConfirm(ZCWindowManager* manager, const std::string& name, Closure<void(int)> answer) {
    // No manager, no such window and a window of another class all end as null here, before any
    // callback is touched.
    auto* confirm = manager ? dynamic_cast<ZCWindow_Confirm*>(manager->findWindow(name)) : nullptr;
    if (!confirm) return false;
    // A confirmation is shared by several screens: only this asker hears it.
    confirm->onAnswer = answer;
    confirm->onOwnerAnswer = {};
    manager->open(name, 0);
    return true;
}
