#pragma once
// Moves a transform in a straight line: to an end point, or by an offset.
#include "engine/core/types.h"
#include "engine/scene/bots/engine_bot.h"

namespace ZOR {

struct ZS_TRANSFORM3;

// To an end point, over a duration or at a speed.
class ZC_BOT_MOVE : public ZC_ENGINE_BOT {
public:
    // A duration of 0 means "at this speed"; with no speed either it is 1 s.
    ZC_BOT_MOVE(ZS_TRANSFORM3* target, float endX, float endY, float endZ, float startDelay, float duration,
                float speed);

    ZS_TRANSFORM3* target;  // let go at the end
    ZS_VECTOR3 start;
    ZS_VECTOR3 end;
    float duration;
    float speed;
    float rate = 0.0f;
    float elapsed = 0.0f;

private:
    void takeStartState() override;
    int step() override;
    void finishNow() override;
};

// By an offset, adding each frame's share; the last frame's share is not
// corrected. It keeps the defaults of a plain object: drawn (as nothing) and
// sorted with sort key 0.
class ZC_BOT_MOVE_ON : public ZC_ENGINE_BOT {
public:
    ZC_BOT_MOVE_ON(ZS_TRANSFORM3* target, float dx, float dy, float duration, float speed);

    ZS_TRANSFORM3* target;
    float dx;
    float dy;
    float duration;
    float speed;
    float remaining;

private:
    int step() override;  // finishing early is not for this kind
};

}  // namespace ZOR
