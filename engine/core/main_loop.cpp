#include "engine/core/engine.h"

#include "engine/core/platform/clock.h"
#include "engine/core/platform/input.h"
#include "engine/core/platform/main_thread_queue.h"
#include "engine/core/platform/message_pump.h"
#include "engine/core/render/renderer.h"
#include "engine/core/result_codes.h"

namespace ZOR {

namespace {

// Starts the next one-second window of a pacing once its accumulator has
// passed the second. The time past the second, and any step taken early for
// the next window, stay counted: dropping them shifts the schedule at every
// window and costs a frame each second. After a stall (more than one step's
// period past the second) the window starts afresh rather than catching up.
void startNextWindow(float& accumulator, int& count, int rate) {
    if (accumulator < 1.0f) return;
    const float excess = accumulator - 1.0f;
    if (rate == 0 || excess >= 1.0f / static_cast<float>(rate)) {
        accumulator = 0.0f;
        count = 0;
        return;
    }
    accumulator = excess;
    count = count > rate ? count - rate : 0;
}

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

// Whether the draw pacing lets this update's frame be drawn. With paced
// updates a frame is due half a step early, the step being the shorter of
// the update and frame periods: updates arrive on a millisecond clock, and a
// delta a little short of the period would otherwise leave the frame to the
// next update, a visible hitch.
bool frameIsDue(const ZS_APP_STATE& state) {
    if (state.maxFps == 0) return true;
    float due = static_cast<float>(state.frameCount + 1) / static_cast<float>(state.maxFps);
    if (state.maxUps != 0) due -= 0.5f / static_cast<float>(state.maxUps > state.maxFps ? state.maxUps : state.maxFps);
    return state.drawAccumulator >= due;
}

// After a frame with paced updates: the frames keep in step with the
// updates that carry them, whatever phase start-up or a stall left between
// the two schedules. Time that passed while no frame was due is not banked,
// which would draw later frames early; when updates come no faster than
// frames, each frame counts exactly its share, so the next update's frame is
// due again. Either way no more than maxFps frames a second are drawn.
void keepFramesInStep(ZS_APP_STATE& state) {
    if (state.maxUps == 0 || state.maxFps == 0) return;
    const float drawnShare = static_cast<float>(state.frameCount) / static_cast<float>(state.maxFps);
    if (state.drawAccumulator > drawnShare || state.maxUps <= state.maxFps) state.drawAccumulator = drawnShare;
}

}  // namespace

int engineUpdateStep() {
    ZS_APP_STATE& state = *gAppState;
    if (!updateIsDue(state)) return 0;
    state.updateCount += 1;
    startNextWindow(state.updateAccumulator, state.updateCount, state.maxUps);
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
    if (!frameIsDue(state) || gRenderer->beginFrame() != 1) {
        state.undrawnSeconds += gFrameDelta;
        return;
    }
    state.frameCount += 1;
    keepFramesInStep(state);
    startNextWindow(state.drawAccumulator, state.frameCount, state.maxFps);
    if (state.undrawnSeconds > 0.0f) {
        gFrameDelta += state.undrawnSeconds;
        state.undrawnSeconds = 0.0f;
        if (gFrameTimer->maxDelta != 0.0f && gFrameDelta > gFrameTimer->maxDelta) gFrameDelta = gFrameTimer->maxDelta;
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
