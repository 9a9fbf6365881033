#pragma once
// Calls its callback once when its period has run out, then finishes.
#include "engine/scene/bots/base.h"
#include "engine/scene/events/closure.h"

class ZCTimer : public ZOR::ZC_BASE {
public:
    ZCTimer(float period, Closure<void()> callback);

    int handleMessage(int message, float a, float b, float c, void* data) override;

    Closure<void()> callback;
    float period;
    float elapsed = 0.0f;
    bool active = true;  // an inactive timer never finishes
};

// Calls the callback when it has a function.
inline void fireCallback(const Closure<void()>& callback)
{
    if (callback)
        callback();
}
