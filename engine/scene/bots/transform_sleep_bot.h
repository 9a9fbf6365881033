#pragma once
// Waits, then puts a stored placement into its target: how a window parks
// and places its transform at the stages of a show or hide.
#include "engine/core/engine_globals.h"
#include "engine/core/render/transform.h"
#include "engine/core/result_codes.h"
#include "engine/scene/bots/engine_bot.h"

namespace ZOR {

template <typename T>
class ZT_BOT_SLEEP : public ZC_ENGINE_BOT {
public:
    ZT_BOT_SLEEP(float delay, T* target, const T& value)
        : ZC_ENGINE_BOT("bot_sleep_template"), target(target), value(value), delay(delay)
    {
    }

    T* target;
    T value;
    float delay;

private:
    // Finishing early is not for this kind: the placement lands only when
    // the time is up.
    int step() override
    {
        delay -= gFrameDelta;
        if (delay > 0.0f)
            return 0;
        if (target)
            *target = value;
        fireFinish();
        return RC_FINISHED;
    }
};

inline ZT_BOT_SLEEP<ZS_TRANSFORM3_AUTO>* createTransformSleep(float delay, ZS_TRANSFORM3_AUTO* target,
                                                              const ZS_TRANSFORM3_AUTO& value)
{
    return new ZT_BOT_SLEEP<ZS_TRANSFORM3_AUTO>(delay, target, value);
}

}  // namespace ZOR
