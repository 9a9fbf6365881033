#include "engine/scene/bots/bot_sleep.h"

#include "engine/core/engine_globals.h"
#include "engine/core/result_codes.h"

namespace ZOR {

ZC_BOT_SLEEP::ZC_BOT_SLEEP(float delay, const ZS_HOOK* finish) : ZC_ENGINE_BOT("bot_sleep"), delay(delay)
{
    takeFinishHook(finish);
}

int ZC_BOT_SLEEP::handleMessage(int message, float, float, float, void* data)
{
    switch (message) {
    case MSG_UPDATE:
        delay -= gFrameDelta;
        if (delay > 0.0f)
            return 0;
        delay = 0.0f;
        fireFinish();
        return RC_FINISHED;
    case MSG_SET_FINISH_CALLBACK:
        takeFinishHook(data);
        return 0;
    case MSG_FINISH_NOW:
        delay = 0.0f;
        fireFinish();
        return 0;
    default:
        return 0;
    }
}

}  // namespace ZOR
