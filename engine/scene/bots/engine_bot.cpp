/*
 * Routes messages for a bot: updates first use up the start delay, then go to step(), until the
 * fired flag makes the next update answer RC_FINISHED.
 */
#include "engine/scene/bots/engine_bot.h"

#include "engine/core/engine_globals.h"
#include "engine/core/result_codes.h"

namespace ZOR {

ZC_ENGINE_BOT::ZC_ENGINE_BOT(const char* botName)
{
    name = botName;
    sortKey = ENGINE_BOT_SORT_KEY;
    drawGroup = 0;
}

int ZC_ENGINE_BOT::handleMessage(int message, float, float, float, void* data)
{
    switch (message) {
    case MSG_UPDATE:
        if (mFired)
            return RC_FINISHED;  // finished early: no second callback
        if (waitingForStart())
            return 0;
        return step();
    case MSG_SET_FINISH_CALLBACK:
        takeFinishHook(data);
        return 0;
    case MSG_FINISH_NOW:
        finishNow();
        return 0;
    default:
        return 0;
    }
}

void ZC_ENGINE_BOT::startUnlessDelayed()
{
    if (startDelay <= 0.0f)
        takeStartState();
}

bool ZC_ENGINE_BOT::waitingForStart()
{
    if (startDelay <= 0.0f)
        return false;
    // With a delay of 0.05 and frames of 0.02, three updates wait, the third takes the start
    // state, and the fourth is the first to step.
    startDelay -= gFrameDelta;
    if (startDelay <= 0.0f)
        takeStartState();
    return true;
}

void ZC_ENGINE_BOT::takeFinishHook(const void* data)
{
    if (data)
        finishHook = *static_cast<const ZS_HOOK*>(data);
}

void ZC_ENGINE_BOT::fireFinish()
{
    if (mFired)
        return;
    // Set before the call, so a hook that leads back here cannot run twice.
    mFired = true;
    if (finishHook.function)
        finishHook.function(finishHook.userData);
}

}  // namespace ZOR
