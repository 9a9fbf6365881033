/*
 * Adds up frame deltas until they reach the period, then fires the callback and finishes.
 */
#include "engine/scene/bots/tick_bot.h"

#include "engine/core/result_codes.h"
#include "engine/scene/bots/timer.h"

int ZCBot_Tick::onTick(float delta)
{
    elapsed += delta;
    if (elapsed < period)
        return 0;
    fireCallback(callback);
    return ZOR::RC_FINISHED;
}
