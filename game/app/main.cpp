// The executable: static start-up registers the application main, and main
// hands the command line to the engine.
#include "engine/core/engine.h"
#include "game/app/app_hooks.h"

// Here, in the executable itself, so the linker cannot drop it with an unused
// member of the game's library.
static const bool gAppMainRegistered = (ZOR::registerAppMain(appMain), true);

int main(int argc, char** argv) { return ZOR::programMain(argc, argv); }
