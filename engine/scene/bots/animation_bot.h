#pragma once
// Plays an animation from its start once the start delay has passed, and
// finishes when the animation stops by itself.
#include "engine/scene/bots/bot.h"

namespace ZOR {
class G_ANIMATION;
}

class ZCBot_Animation : public ZCBot {
public:
    ZCBot_Animation(float startDelay, ZOR::G_ANIMATION* target) : ZCBot(startDelay), target(target) {}

    void onStart() override;
    int onTick(float delta) override;
    void onFinish() override {}

    ZOR::G_ANIMATION* target;
};
