#pragma once
// A springy scale pulse: grows from a start to an end scale, then swings
// around the end scale with a damped sine.
#include "engine/scene/bots/bot.h"

namespace ZOR {
struct ZS_TRANSFORM3;
}

class ZCBot_Blob : public ZCBot {
public:
    ZCBot_Blob(float duration, float amplitude, ZOR::ZS_TRANSFORM3* target, float frequency, float decay,
               float startScale, float endScale, float startDelay);

    int onTick(float delta) override;
    void onFinish() override;

    float duration;
    float elapsed = 0.0f;
    float frequency;
    float amplitude;
    float decay;
    float startScale;
    float endScale;
    bool grown = false;
    bool loop = false;  // starts over instead of finishing
    ZOR::ZS_TRANSFORM3* target;

private:
    void setScale(float scale);
};
