/*
 * Moves a value of type T from start to end as time passes, giving the setter the address of its
 * own current value, and ends through onFinish, which sets the exact end before the callback.
 */
#pragma once
// Interpolates a value over a time and hands every step to a setter.
#include "engine/core/result_codes.h"
#include "engine/scene/bots/bot.h"
#include "engine/scene/bots/lerp.h"
#include "engine/scene/bots/timer.h"

template <typename T>
class ZCBot_LerpTick : public ZCBot {
public:
    using Setter = Closure<void(const T*)>;

    // Both values are copied here, so the pointers must not be null but need not outlive this
    // call.
    ZCBot_LerpTick(float time, const T* start, const T* end, float startDelay, Setter setter)
        : ZCBot(startDelay), start(*start), end(*end), current(*start), time(time), setter(setter)
    {
    }

    int onTick(float delta) override
    {
        elapsed += delta;
        // Tested before the division below, so a time of zero ends at once.
        if (time <= elapsed) {
            onFinish();
            return ZOR::RC_FINISHED;
        }
        current = ZOR::lerpClamped(start, end, elapsed / time);
        if (setter)
            setter(&current);
        return 0;
    }

    void onFinish() override
    {
        current = end;
        if (setter)
            setter(&current);
        fireCallback(callback);
    }

    T start;
    T end;
    T current;
    float time;
    float elapsed = 0.0f;
    Setter setter;
};
