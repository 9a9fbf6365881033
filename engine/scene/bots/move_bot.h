#pragma once
// Framework bots that move a transform between two points: once, or back
// and forth without end.
#include "engine/core/types.h"
#include "engine/scene/bots/bot.h"

namespace ZOR {
struct ZS_TRANSFORM3;
}

class ZCBot_Move : public ZCBot {
public:
    // Puts the target at the start point at once, even with a start delay.
    ZCBot_Move(ZOR::ZS_TRANSFORM3* target, float startX, float startY, float startZ, float endX, float endY,
               float endZ, float time, float startDelay);

    int onTick(float delta) override;
    void onFinish() override { elapsed = time; }

    ZOR::ZS_VECTOR3 start;
    ZOR::ZS_VECTOR3 end;
    float time;
    float elapsed = 0.0f;
    ZOR::ZS_TRANSFORM3* target;
};

// Each leg is a ZCBot_Move child; the loop's callback fires at every arrival.
class ZCBot_MoveLoop : public ZCBot {
public:
    ZCBot_MoveLoop(ZOR::ZS_TRANSFORM3* target, const ZOR::ZS_VECTOR3& begin, const ZOR::ZS_VECTOR3& end, float time,
                   float legDelay, float startDelay);

    void onStart() override;
    int onTick(float delta) override;
    // Deletes the running leg, so the loop ends at its next update.
    void onFinish() override { bots.clear(); }

    ZOR::ZS_VECTOR3 begin;
    ZOR::ZS_VECTOR3 end;
    float time;
    float legDelay;  // rest before each leg after the first
    ZOR::ZS_VECTOR3 destination;
    ZOR::ZS_TRANSFORM3* target;

private:
    static void onLegDone(void* self);
    void startLeg(const ZOR::ZS_VECTOR3& from, const ZOR::ZS_VECTOR3& to, float delay);

    bool headingToEnd = true;
};
