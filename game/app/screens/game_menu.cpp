/*
 * Pauses the level while the menu is shown and turns its buttons into commands. Resume acts at
 * once; restart and leave wait for the answer of a confirm window, take a heart through the level
 * host, and then send the restart command or fade to the level list. Options and shop open without
 * closing the menu.
 */
#include "game/app/screens/game_menu.h"

#include "engine/scene/gui/gui_container.h"
#include "engine/scene/windows/window_manager.h"
#include "game/app/screens/level_screen_host.h"
#include "game/app/screens/screen_host.h"
#include "game/app/screens/screen_state.h"
#include "game/app/screens/screen_support.h"
#include "game/gameplay/gameplay.h"
#include "game/progress/game_player.h"

ZCWindow* createGameMenuWindow() { return new gcWindow_GameMenu; }

void gcWindow_GameMenu::onShowBegin() { sendScreenCommand("gameplay::pause"); }

int gcWindow_GameMenu::onShow() {
    if (ZOR::ZC_GUI_OBJECT* restart = findControl(ID_RESTART)) {
        // Hearts matter only when the edition has them, and never in a tutorial.
        const gcPlayer* player = currentGamePlayer();
        // With hearts on, outside a tutorial pack and at a count of 0 the button is off; without a
        // player it stays on.
        const bool needsHeart = screenEditionInt("heart") != 0 && !screenInTutorialPack();
        restart->setEnabled(!(needsHeart && player && player->health.count < 1));
    }
    return 1;
}

void gcWindow_GameMenu::onGuiEvent(int id) {
    const bool tutorial = screenInTutorialPack();
    switch (id) {
    case ID_RESUME:
        closeSelf();
        sendScreenCommand("gameplay::resume");
        break;
    case ID_RESTART:
        // A tutorial pack changes the question asked, while the answer goes to the same handler.
        askConfirm(manager, tutorial ? "Confirm_Restart_Level_Tutor" : "Confirm_Restart_Level",
                   Closure<void(int)>::bind<&gcWindow_GameMenu::onRestartAnswer>(this));
        break;
    case ID_LEAVE:
        askConfirm(manager, tutorial ? "Confirm_Close_Lvl_Tutor" : "Confirm_Close_Lvl",
                   Closure<void(int)>::bind<&gcWindow_GameMenu::onLeaveAnswer>(this));
        break;
    case ID_OPTIONS:
        if (manager) manager->open("Options", 0);
        break;
    case ID_SHOP:
        if (manager) manager->open("Shop", 0);
        break;
    default:
        break;
    }
}

void gcWindow_GameMenu::onRestartAnswer(int answer) {
    if (answer != 1) return;
    // Called without a check of edition or pack, because that decision is the host's.
    if (gLevelScreenHost) gLevelScreenHost->loseHeart();
    sendScreenCommand("gameplay::restart");
    closeSelf();
}

void gcWindow_GameMenu::onLeaveAnswer(int answer) {
    if (answer != 1) return;
    if (gLevelScreenHost) gLevelScreenHost->loseHeart();
    runAfterFade(manager, this, [](void* menu) { static_cast<gcWindow_GameMenu*>(menu)->leave(); });
    // Asked for right after the fade is requested; it does not wait for leave to run.
    if (screenEditionInt("free") != 0) screenHost()->showInterstitial("from_game_to_menu");
}

void gcWindow_GameMenu::leave() {
    closeSelf();
    screenHost()->showLevels(true);
    endFade(manager);
}
