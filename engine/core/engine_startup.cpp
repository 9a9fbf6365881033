/*
 * Builds the engine's global objects one after another, changes the display mode and tears the
 * objects down again. Each stage uses what earlier ones left behind: the window supplies the
 * handle for the renderer's device, and the game's own init hook runs once everything else exists.
 * The settings come from the record behind gAppState, which must be set before engineInit. The two
 * engine callbacks installed here reach the same globals, as does the sound thread.
 */
#include <SDL.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/platform/input.h"
#include "engine/core/platform/main_thread_queue.h"
#include "engine/core/platform/main_window.h"
#include "engine/core/platform/message_box.h"
#include "engine/core/property_map.h"
#include "engine/core/render/frame_skip_device.h"
#include "engine/core/render/gl_device.h"
#include "engine/core/render/renderer.h"
#include "engine/core/resources/repository.h"
#include "engine/core/resources/resource_item.h"
#include "engine/core/result_codes.h"
#include "engine/core/sound/sound_system.h"

namespace ZOR {

namespace {

// A start-up that cannot go on says why before it gives up.
int startUpFailure(const char* what) {
    const std::string text = std::string(what) + " (" + SDL_GetError() + ")";
    plat::showMessageBox("Error", text.c_str());
    return RC_FAIL;
}

// The window's device drops frames that repeat the last one drawn, unless
// NONOGRAM_DRAW_EVERY_FRAME=1 asks for every frame (benchmarks of the drawing).
std::unique_ptr<ZC_RENDER_DEVICE> makeGameDevice(SDL_Window* window) {
    // Only the exact value "1" returns the bare device; unset, "0" or "true" all get the
    // frame-skipping wrapper, which takes ownership of the GL device.
    std::unique_ptr<ZC_RENDER_DEVICE> device = std::make_unique<ZC_GL_DEVICE>(window);
    const char* everyFrame = std::getenv("NONOGRAM_DRAW_EVERY_FRAME");
    if (everyFrame && std::string(everyFrame) == "1") return device;
    return std::make_unique<ZC_FRAME_SKIP_DEVICE>(std::move(device));
}

}  // namespace

// A failed stage returns at once and leaves the objects built so far in their globals, for
// engineShutdown to delete.
int engineInit(const char* title) {
    ZS_APP_STATE& state = *gAppState;
    state.title = title ? title : "";
    plat::markMainThread();

    gInput = new ZC_INPUT;

    // The constructor starts SDL video and reads the desktop size; create() then answers -1 if
    // video did not start.
    gMainWindow = new ZC_MAIN_WINDOW;
    gMainWindow->width = state.width;
    gMainWindow->height = state.height;
    if (gMainWindow->create(state.title.c_str()) != 1) return startUpFailure("The game window could not be created");

    state.desktopWidth = gDesktopWidth;
    state.desktopHeight = gDesktopHeight;

    gRenderer = new ZC_RENDERER;
    gRenderer->window = gMainWindow->handle;
    if (gRenderer->init(makeGameDevice(gMainWindow->handle)) != 1)
        return startUpFailure("OpenGL could not be started on the game window");
    gRenderer->setMode(state.width, state.height, state.fullscreen, state.desktopScaling);

    // The clock starts here, so the first update's delta includes the game's init: 2 seconds of
    // loading give 2.0 unless maxDelta is lower.
    gFrameTimer = new ZC_FRAME_TIMER(&gFrameDelta);

    gSoundSystem = new ZC_SOUND_SYSTEM;
    if (gSoundSystem->open() != 1)
        plat::showMessageBox("Warning", "No sound device has been detected. The game will continue without audio.");

    gRepository = new ZC_RESOURCE_REPOSITORY;

    setHook(HOOK_RELEASE_RESOURCE, releaseResourceHook);
    setHook(HOOK_STEP, engineStepOnce);

    // The game must have filled this slot beforehand, since an empty one makes start-up answer
    // -108.
    return callHook(HOOK_INIT);
}

void engineSetFullscreen(bool fullscreen) {
    ZS_APP_STATE& state = *gAppState;
    if (state.width == 1024 && state.height == 768 && state.fullscreen == fullscreen && state.desktopScaling) return;
    state.width = 1024;
    state.height = 768;
    state.fullscreen = fullscreen;
    state.desktopScaling = true;
    if (gMainWindow) gMainWindow->setMode(1024, 768, fullscreen, true);
    if (gRenderer) gRenderer->setMode(state.width, state.height, state.fullscreen, state.desktopScaling);
}

int engineShutdown() {
    // The thread uses gSoundSystem on every pass, so it is stopped before that object is deleted.
    if (gAppState && gAppState->soundThread) {
        stopThread(gAppState->soundThread);
        gAppState->soundThread = nullptr;
    }
    delete gInput;
    gInput = nullptr;
    // The renderer's device was made on the window's handle, so it goes before the window destroys
    // that handle and quits SDL video.
    delete gRenderer;
    gRenderer = nullptr;
    delete gMainWindow;
    gMainWindow = nullptr;
    delete gFrameTimer;
    gFrameTimer = nullptr;
    if (gSoundSystem) gSoundSystem->destroy();
    delete gSoundSystem;
    gSoundSystem = nullptr;
    delete gRepository;
    gRepository = nullptr;
    delete gCommandLine;
    gCommandLine = nullptr;
    freeHook(HOOK_RELEASE_RESOURCE);
    freeHook(HOOK_STEP);
    return RC_OK;
}

// Receives the address of the loaded data, not of its item; an unknown address also answers 0.
int releaseResourceHook(intptr_t loadedObject) {
    const void* object = reinterpret_cast<const void*>(loadedObject);
    ZC_RESOURCE_ITEM* item = gRepository ? gRepository->findByHandle(object) : nullptr;
    if (!item) return 0;
    switch (item->kind) {
    case RESOURCE_TEXTURE: ZC_RESOURCE_ITEM::releaseTexture(static_cast<ZS_TEXTURE*>(item->data)); break;
    case RESOURCE_XML: ZC_RESOURCE_ITEM::releaseXml(static_cast<pugi::xml_document*>(item->data)); break;
    // The next release pass frees it once no use is left.
    case RESOURCE_RAW: --item->useCount; break;
    default: break;
    }
    return 0;
}

int soundStreamThread(intptr_t) {
    do {
        if (gSoundSystem) gSoundSystem->streamAll();
    } while (!waitForStopRequest(10));
    return RC_FINISHED;
}

}  // namespace ZOR
