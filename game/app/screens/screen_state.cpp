#include "game/app/screens/screen_state.h"

#include "engine/core/text/conversions.h"
#include "engine/scene/gui/gui_container.h"
#include "engine/scene/windows/window.h"
#include "engine/scene/windows/window_confirm.h"
#include "engine/scene/windows/window_manager.h"
#include "engine/scene/windows/window_widgets.h"
#include "game/app/screens/screen_host.h"
#include "game/progress/game_player.h"
#include "game/progress/settings.h"

void sendScreenCommand(const std::string& command) {
    if (gScreenHost) gScreenHost->routeCommand(command);
}

namespace {

ZCGameContext* context() { return ZCSettings::instance().context; }

constexpr const char* kFade = "Fade_Transition";
constexpr int kLevelNumberCapacity = 512;

}  // namespace

gcPlayer* screenPlayer() {
    ZCGameContext* game = context();
    return game ? dynamic_cast<gcPlayer*>(game->playerManager.current) : nullptr;
}

ZCPack* screenPack() {
    ZCGameContext* game = context();
    return game ? game->packManager.currentPack : nullptr;
}

ZCLevel* screenLevel() {
    ZCPack* pack = screenPack();
    return pack ? pack->currentLevel : nullptr;
}

bool screenInTutorialPack() {
    ZCPack* pack = screenPack();
    return pack && pack->isTutorial();
}

int screenEditionInt(const std::string& key) { return ZCSettings::instance().editionConfig.getInt(key); }

ZOR::ZC_EVENT_DISPATCHER* screenEventHub() {
    ZCGameContext* game = context();
    return game ? &game->eventHub : nullptr;
}

ZOR::WString screenLocalised(const std::string& key) {
    ZCGameContext* game = context();
    return game ? utf8ToWide(game->stringTable.lookup(key)) : utf8ToWide(key);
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
    if (format.empty()) format = labelText(label);
    ZOR::WChar buffer[kLevelNumberCapacity];
    formatWide(buffer, kLevelNumberCapacity, format.c_str(), {number});
    setLabelText(label, ZOR::WString(buffer));
}

void fadeThen(ZCWindowManager* manager, Closure<void()> done) {
    ZCWindow* fade = manager ? manager->findWindow(kFade) : nullptr;
    if (!fade) {
        if (done) done();
        return;
    }
    // A fade already up and still would never call back: go on at once.
    if (fade->isShown() && !fade->isAnimating()) {
        if (done) done();
        return;
    }
    fade->onShownCallback = done;
    manager->open(kFade, 0);
}

void endFade(ZCWindowManager* manager) {
    ZCWindow* fade = manager ? manager->findWindow(kFade) : nullptr;
    if (!fade) return;
    fade->onShownCallback = {};
    if (manager->findOpenWindow(kFade)) fade->hide(0);
}

bool askConfirm(ZCWindowManager* manager, const std::string& name, Closure<void(int)> answer) {
    auto* confirm = manager ? dynamic_cast<ZCWindow_Confirm*>(manager->findWindow(name)) : nullptr;
    if (!confirm) return false;
    // A confirmation is shared by several screens: only this asker hears it.
    confirm->onAnswer = answer;
    confirm->onOwnerAnswer = {};
    manager->open(name, 0);
    return true;
}
