#include "engine/core/engine.h"

#include "engine/core/platform/clock.h"
#include "engine/core/platform/input.h"
#include "engine/core/platform/main_thread_queue.h"
#include "engine/core/platform/message_pump.h"
#include "engine/core/render/renderer.h"
#include "engine/core/result_codes.h"

namespace ZOR {

namespace {

// Whether this pass of the loop runs the update step. The loop never waits
// otherwise: an update that is not due yet sleeps until it is and gives the
// pass up.
bool updateIsDue(ZS_APP_STATE& state) {
    state.updateAccumulator += state.loopTimer.tick();
    if (state.maxUps == 0) return true;
    const float due = static_cast<float>(state.updateCount + 1) * (1.0f / static_cast<float>(state.maxUps));
    if (due > state.updateAccumulator) {
        plat::sleepMs(static_cast<uint32_t>((due - state.updateAccumulator) * 1000.0f));
        return false;
    }
    return true;
}

}  // namespace

int engineUpdateStep() {
    ZS_APP_STATE& state = *gAppState;
    if (!updateIsDue(state)) return 0;
    state.updateCount += 1;
    if (state.updateAccumulator >= 1.0f) {
        state.updateAccumulator = 0.0f;
        state.updateCount = 0;
    }
    gFrameTimer->tick();
    state.updatePending = true;
    // What the loader thread asked of the window since the last update.
    plat::runQueuedMainThreadCalls();
    callHook(HOOK_UPDATE);
    if (gInput) gInput->advanceFrame();
    pumpMessages();
    return 0;
}

void engineDrawStep() {
    ZS_APP_STATE& state = *gAppState;
    // Without a new update there is nothing new to draw, and drawing would
    // hand the game the last update's delta a second time.
    if (!state.updatePending) return;
    state.updatePending = false;
    state.drawAccumulator += gFrameDelta;
    if (state.maxFps != 0 &&
        static_cast<float>(state.frameCount + 1) * (1.0f / static_cast<float>(state.maxFps)) > state.drawAccumulator)
        return;
    if (gRenderer->beginFrame() != 1) return;
    state.frameCount += 1;
    if (state.drawAccumulator >= 1.0f) {
        state.drawAccumulator = 0.0f;
        state.frameCount = 0;
    }
    callHook(HOOK_FRAME);
    gRenderer->endFrame();
}

int engineStepOnce(intptr_t) {
    if (!gAppState->running) return RC_STOP;
    engineUpdateStep();
    if (!gAppState->running) return RC_STOP;
    engineDrawStep();
    return RC_OK;
}

void engineRun() {
    if (!gInput || !gRenderer) return;
    gAppState->soundThread = startThread(soundStreamThread, 0);
    gAppState->running = true;
    callHook(HOOK_START);
    while (engineStepOnce(0) == RC_OK) {
    }
    callHook(HOOK_SHUTDOWN);
}

}  // namespace ZOR
