#pragma once
// Calls its callback once a period after its start.
#include "engine/scene/bots/bot.h"

class ZCBot_Tick : public ZCBot {
public:
    ZCBot_Tick(float startDelay, float period) : ZCBot(startDelay), period(period) {}

    int onTick(float delta) override;
    void onFinish() override { elapsed = period; }

    float period;
    float elapsed = 0.0f;
};
