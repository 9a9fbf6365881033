// The executable: static start-up registers the application main and the
// game's window types, and main hands the command line to the engine.
#include "engine/core/engine.h"
#include "engine/scene/windows/window_registry.h"
#include "game/app/app_hooks.h"
#include "game/app/screens/game_finish.h"
#include "game/app/screens/game_menu.h"
#include "game/app/screens/game_start.h"
#include "game/app/tutorial/tutorial_step.h"

// Here, in the executable itself, so the linker cannot drop them with an
// unused member of the game's library.
static const bool gAppMainRegistered = (ZOR::registerAppMain(appMain), true);
static const bool gLevelScreensRegistered = (registerWindowType("TWindow_TutorialStep", createTutorialStepWindow),
                                             registerWindowType("TWindow_GameStart", createGameStartWindow),
                                             registerWindowType("TWindow_GameMenu", createGameMenuWindow),
                                             registerWindowType("TWindow_GameFinish", createGameFinishWindow), true);

int main(int argc, char** argv) { return ZOR::programMain(argc, argv); }
