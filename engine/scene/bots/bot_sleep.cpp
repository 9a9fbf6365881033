/*
 * Counts a delay down by the frame time and fires the completion hook once it reaches zero. A
 * delay of zero or less therefore finishes in its first step.
 */
#include "engine/scene/bots/bot_sleep.h"

#include "engine/core/engine_globals.h"
#include "engine/core/result_codes.h"

namespace ZOR {

ZC_BOT_SLEEP::ZC_BOT_SLEEP(float delay, const ZS_HOOK* finish) : ZC_ENGINE_BOT("bot_sleep"), delay(delay)
{
    takeFinishHook(finish);
}

int ZC_BOT_SLEEP::step()
{
    delay -= gFrameDelta;
    if (delay > 0.0f)
        return 0;
    delay = 0.0f;
    fireFinish();
    return RC_FINISHED;
}

void ZC_BOT_SLEEP::finishNow()
{
    delay = 0.0f;
    fireFinish();
}

}  // namespace ZOR
