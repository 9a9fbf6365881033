#include "game/app/app_hooks.h"

#include <cstdio>

#include "engine/core/engine.h"
#include "engine/core/platform/files.h"
#include "engine/core/platform/main_thread_queue.h"
#include "engine/core/platform/main_window.h"
#include "engine/core/render/renderer.h"
#include "engine/core/resources/file_system.h"
#include "engine/core/resources/repository.h"
#include "engine/core/result_codes.h"
#include "engine/core/text/conversions.h"
#include "engine/scene/windows/window.h"
#include "game/app/exit_actions.h"
#include "game/app/frame_clock.h"
#include "game/app/game.h"
#include "game/app/gameplay_port.h"
#include "game/app/loader_screen.h"
#include "game/app/script_world.h"
#include "game/progress/settings.h"

int gAppMode = 0;

namespace {

// The loader failed: the run ends after the hand-over frame, and the process
// says so in its exit code.
bool gLoaderFailed = false;

gcLoaderScreen* loaderScreen() { return static_cast<gcLoaderScreen*>(gLoaderScreen); }

void deleteLoaderScreen() {
    gcLoaderScreen* screen = loaderScreen();
    if (!screen) return;
    screen->stopWorker();
    screen->background.releaseTexture();
    screen->logo.releaseTexture();
    screen->animation.releaseTexture();
    gLoaderScreen = nullptr;
    delete screen;
}

ZCGameContext* context() { return ZCSettings::instance().context; }

}  // namespace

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
    return gLoaderFailed ? ZOR::RC_APP_EXIT_FAIL : ZOR::RC_APP_EXIT_OK;
}

// The game's work runs in the frame hook.
int onAppUpdate(intptr_t) { return 1; }

int onAppInit(intptr_t) {
    gAppState->maxUps = 60;
    gAppState->maxFps = 60;
    gFrameTimer->maxDelta = 1.0f / 30.0f;
    gAppMode = 0;
    gLoaderFailed = false;

    // The configuration's start-up takes the game into its Resources folder;
    // until it exists, the resource paths do. They are built once, from the
    // start folder, so the game must not move before they are: a second
    // "Resources" would be looked for inside the first.
    if (plat::pathKind("Resources") != plat::PathKind::Directory) {
        std::fprintf(stderr, "The Resources folder was not found in %s\n", plat::currentDirectory().c_str());
        return ZOR::RC_LOAD_FAIL;
    }
    // Only their first building moves into the folder; an init after a
    // shut-down in the same process enters it itself.
    if (!plat::setCurrentDirectory(resourcePaths().workingFolder)) return ZOR::RC_LOAD_FAIL;
    ZCSettings::setGameObjectCreator(gcGame::create);
    if (!ZCSettings::instance().startUp()) return ZOR::RC_LOAD_FAIL;
    if (checkExitActionFiles(ZCSettings::instance().editionConfig, resourcePaths().startFolder) < 0)
        return ZOR::RC_LOAD_FAIL;

    auto* screen = new gcLoaderScreen();
    gLoaderScreen = screen;
    screen->background.acquireTexture();
    screen->logo.acquireTexture();
    screen->animation.acquireTexture();
    screen->start();
    return 1;
}

int onAppFrame(intptr_t) {
    countFrameForClock(gFrameDelta);
    // Whole-program tests drive the game through its own input queue.
    stepInputScript(gFrameDelta);
    gcGame* game = gcGame::fromContext();
    if (gAppMode == 0) {
        if (gcLoaderScreen* screen = loaderScreen()) screen->update();
    } else {
        if (game) game->update();
        if (ZCGameContext* c = context()) c->soundLibrary.update();
    }

    if (gAppMode == 0) {
        gcLoaderScreen* screen = loaderScreen();
        if (screen) screen->draw();
        if (screen && screen->isLoaded()) {
            // isLoaded has joined the worker, so its answer is final.
            if (screen->workerResult() < 0) {
                std::fprintf(stderr, "The game could not be loaded (%d)\n", screen->workerResult());
                gLoaderFailed = true;
                gAppState->running = false;
                if (game) game->savingAllowed = false;
            }
            onLoadingFinished();
            gAppMode = 1;
            deleteLoaderScreen();
        }
    } else if (game) {
        game->draw();
    }
    ZCSettings::instance().drawScreenBars();
    finishScriptFrame();
    return 1;
}

int onLoadingFinished() {
    settleFrameClock();
    ZCGameContext* c = context();
    gcGame* game = gcGame::fromContext();
    if (!c) return 1;
    ZCSettings& settings = ZCSettings::instance();
    ZCPlayer* player = c->playerManager.current;
    // One pointer, always: without a profile the game's own cursor.
    const bool systemCursor = player && !player->game_cursor;
    if (gMainWindow) gMainWindow->systemCursor = systemCursor;
    plat::showSystemCursor(systemCursor);
    if (game) game->cursor.visible = !systemCursor;

    for (ZCWindow* window : c->windowManager.loaded) window->refresh();

    if (game) {
        const int platform = platformCode(settings.editionConfig.getText("platform"));
        if (platform == 0 || platform == 1) {
            c->windowManager.open("Title", 0);
        } else {
            game->startGame();
        }
    }

    ZOR::ZC_SOUND_LIBRARY& sounds = c->soundLibrary;
    sounds.enabled = true;
    sounds.period = 2.5f;
    sounds.accumulated = 0.0f;
    if (ZOR::ZC_SOUND_GROUP* music = sounds.findGroup("music")) music->playFirst();

    if (gMainWindow) gMainWindow->setTitle(wideToUtf8(c->stringTable.lookupWide("windowname_txt_premium")).c_str());

    // Hearts that fell due while the game was closed are there at once.
    if (auto* current = dynamic_cast<gcPlayer*>(player)) current->health.update();
    return 1;
}

int onAppKeyDown(intptr_t code) {
    if (gAppMode == 0) {
        if (gcLoaderScreen* screen = loaderScreen()) screen->skipSplash();
    } else if (gcGame* game = gcGame::fromContext()) {
        game->onKeyDown(static_cast<int>(code));
    }
    return 1;
}

int onAppKeyUp(intptr_t code) {
    if (gAppMode == 1) {
        if (gcGame* game = gcGame::fromContext()) game->onKeyUp(static_cast<int>(code));
    }
    return 1;
}

int onAppMouseMove(intptr_t) {
    if (gAppMode == 1) {
        if (gcGame* game = gcGame::fromContext()) game->onMouseMove();
    }
    return 1;
}

int onAppClose(intptr_t) {
    gAppState->running = false;
    return 1;
}

int onAppDeactivate(intptr_t) {
    gcGame* game = gcGame::fromContext();
    if (!game) return 0;
    if (gAppMode == 0) return 1;
    gcGameplayPort* gameplay = game->gameplay;
    // A level that has ended (a loss waits for its dialog) is not paused: the
    // pause menu's leave would take a second heart.
    if (gameplay && gameplay->isActive() && gameplay->completion() < 1.0f && !gameplay->isPaused() &&
        !gameplay->isFinished()) {
        game->command("gameplay::pause");
        game->context->windowManager.open("GP_Menu", 0);
    }
    game->saveAll();
    ZCSettings::instance().muteAudio();
    return 0;
}

int onAppActivate(intptr_t) {
    gcGame* game = gcGame::fromContext();
    if (!game) return 0;
    if (gAppMode == 0) return 1;
    ZCSettings::instance().applyPlayerVolumes();
    if (auto* player = dynamic_cast<gcPlayer*>(game->context->playerManager.current)) player->health.update();
    return 0;
}

int onAppShutdown(intptr_t) {
    endInputScript();
    // The loading screen goes first: it stops the loader and waits for it. A
    // game that never got past loading has nothing of the player's to save.
    if (gLoaderScreen) {
        if (gcGame* game = gcGame::fromContext()) game->savingAllowed = false;
    }
    deleteLoaderScreen();
    ZCSettings& settings = ZCSettings::instance();
    // The edition is read before the configuration is taken apart.
    const ZCPropertyMap edition = settings.editionConfig;
    settings.shutDown();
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
    runExitActions(edition, resourcePaths().startFolder);
    reportFrameClock();
    ZOR::engineShutdown();
    gAppMode = 0;
    return 1;
}
