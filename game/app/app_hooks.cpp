#include "game/app/app_hooks.h"

#include <cstdio>

#include "engine/core/engine.h"
#include "engine/core/platform/files.h"
#include "engine/core/render/renderer.h"
#include "engine/core/resources/file_system.h"
#include "engine/core/resources/repository.h"
#include "engine/core/result_codes.h"
#include "game/app/frame_clock.h"
#include "game/progress/settings.h"

int gAppMode = 0;

int appMain(intptr_t) {
    static bool stateMade = false;
    if (!stateMade) {
        gAppState = ZOR::engineAppStateInit();
        stateMade = true;
    }
    ZOR::setHook(ZOR::HOOK_UPDATE, onAppUpdate);
    ZOR::setHook(ZOR::HOOK_FRAME, onAppFrame);
    ZOR::setHook(ZOR::HOOK_INIT, onAppInit);
    ZOR::setHook(ZOR::HOOK_KEY_DOWN, onAppKeyDown);
    ZOR::setHook(ZOR::HOOK_KEY_UP, onAppKeyUp);
    ZOR::setHook(ZOR::HOOK_MOUSE_MOVE, onAppMouseMove);
    ZOR::setHook(ZOR::HOOK_SHUTDOWN, onAppShutdown);
    ZOR::setHook(ZOR::HOOK_CLOSE, onAppClose);
    ZOR::setHook(ZOR::HOOK_DEACTIVATE, onAppDeactivate);
    ZOR::setHook(ZOR::HOOK_ACTIVATE, onAppActivate);

    // The window has no caption until loading ends.
    if (ZOR::engineInit("") < 0) return ZOR::RC_APP_EXIT_FAIL;
    gRenderer->clearColor = 0xFF444444;
    ZOR::engineRun();
    return ZOR::RC_APP_EXIT_OK;
}

// The game's work runs in the frame hook.
int onAppUpdate(intptr_t) { return 1; }

int onAppInit(intptr_t) {
    gAppState->maxUps = 60;
    gAppState->maxFps = 60;
    gFrameTimer->maxDelta = 1.0f / 30.0f;

    // The configuration's start-up takes the game into its Resources folder;
    // until it exists, the resource paths do. They are built once, from the
    // start folder, so the game must not move before they are: a second
    // "Resources" would be looked for inside the first.
    if (plat::pathKind("Resources") != plat::PathKind::Directory) {
        std::fprintf(stderr, "The Resources folder was not found in %s\n", plat::currentDirectory().c_str());
        return ZOR::RC_LOAD_FAIL;
    }
    resourcePaths();
    if (!ZCSettings::instance().startUp()) return ZOR::RC_LOAD_FAIL;
    // Next: the exit-action files are checked and the loading screen starts
    // the loader thread.
    return 1;
}

int onAppFrame(intptr_t) {
    countFrameForClock(gFrameDelta);
    // The loading screen in mode 0, the game in mode 1.
    ZCSettings::instance().drawScreenBars();
    return 1;
}

// Input goes to the loading screen (a key skips a splash) or to the game.
int onAppKeyDown(intptr_t) { return 1; }
int onAppKeyUp(intptr_t) { return 1; }
int onAppMouseMove(intptr_t) { return 1; }

int onAppClose(intptr_t) {
    gAppState->running = false;
    return 1;
}

// Pausing, saving and muting on focus loss need the game object.
int onAppDeactivate(intptr_t) { return 0; }
int onAppActivate(intptr_t) { return 0; }

int onAppShutdown(intptr_t) {
    // The loading screen goes first, then the configuration (which saves).
    ZCSettings::instance().shutDown();
    if (gRepository) {
        gRepository->releaseUnused();
        for (const char* package : {"data/share/main/other", "data/share/image/gui", "data", ""})
            gRepository->unmount(package);
    }
    ZOR::freeHook(ZOR::HOOK_UPDATE);
    ZOR::freeHook(ZOR::HOOK_FRAME);
    ZOR::freeHook(ZOR::HOOK_INIT);
    ZOR::freeHook(ZOR::HOOK_KEY_DOWN);
    ZOR::freeHook(ZOR::HOOK_KEY_UP);
    ZOR::freeHook(ZOR::HOOK_MOUSE_MOVE);
    ZOR::freeHook(ZOR::HOOK_SHUTDOWN);
    ZOR::freeHook(ZOR::HOOK_CLOSE);
    // Then the edition's exit actions.
    reportFrameClock();
    ZOR::engineShutdown();
    return 1;
}
