/*
 * Hands the window registry one creator function for each of four type names, so the tutorial
 * step, start, menu and finish windows can be made by name.
 */
#include "game/app/screens/level_window_types.h"

#include "engine/scene/windows/window_registry.h"
#include "game/app/screens/game_finish.h"
#include "game/app/screens/game_menu.h"
#include "game/app/screens/game_start.h"
#include "game/app/tutorial/tutorial_step.h"

void registerLevelWindowTypes() {
    registerWindowType("TWindow_TutorialStep", createTutorialStepWindow);
    registerWindowType("TWindow_GameStart", createGameStartWindow);
    registerWindowType("TWindow_GameMenu", createGameMenuWindow);
    registerWindowType("TWindow_GameFinish", createGameFinishWindow);
}
