/*
 * Advances a timer by the global frame delta on update messages and finishes it once the period is
 * reached.
 */
#include "engine/scene/bots/timer.h"

#include "engine/core/engine_globals.h"
#include "engine/core/result_codes.h"

ZCTimer::ZCTimer(float period, Closure<void()> callback) : callback(callback), period(period) {}

int ZCTimer::handleMessage(int message, float, float, float, void*)
{
    if (message == ZOR::MSG_FINISH_NOW) {
        // An inactive timer keeps this value and fires only after it is made active again.
        elapsed = period;  // fires at the next update
        return 0;
    }
    if (message != ZOR::MSG_UPDATE || !active)
        return 0;
    elapsed += gFrameDelta;
    if (elapsed < period)
        return 0;
    active = false;
    elapsed = 0.0f;
    fireCallback(callback);
    return ZOR::RC_FINISHED;
}
