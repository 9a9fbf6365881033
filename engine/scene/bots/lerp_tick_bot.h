#pragma once
// Interpolates a value over a time and hands every step to a setter.
#include "engine/core/result_codes.h"
#include "engine/core/types.h"
#include "engine/scene/bots/bot.h"
#include "engine/scene/bots/timer.h"

inline float lerpValue(float start, float end, float f)
{
    return start + (end - start) * f;
}

inline ZOR::ZS_COLORf lerpValue(const ZOR::ZS_COLORf& start, const ZOR::ZS_COLORf& end, float f)
{
    return {lerpValue(start.r, end.r, f), lerpValue(start.g, end.g, f), lerpValue(start.b, end.b, f),
            lerpValue(start.a, end.a, f)};
}

template <typename T>
class ZCBot_LerpTick : public ZCBot {
public:
    using Setter = Closure<void(const T*)>;

    ZCBot_LerpTick(float time, const T* start, const T* end, float startDelay, Setter setter)
        : ZCBot(startDelay), start(*start), end(*end), current(*start), time(time), setter(setter)
    {
    }

    int onTick(float delta) override
    {
        elapsed += delta;
        if (time <= elapsed) {
            onFinish();
            return ZOR::RC_FINISHED;
        }
        const float f = elapsed / time;
        current = f <= 0.0f ? start : f >= 1.0f ? end : lerpValue(start, end, f);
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
