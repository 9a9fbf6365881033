/*
 * Moves a transform along a quadratic or cubic curve by adding, each frame, the difference between
 * two curve points. The start point and whichever of duration and speed is missing are settled in
 * takeStartState, because the distance is known only then. After that step counts the time down,
 * advance moves the target, and finishNow closes the run. The two kinds supply their own pointAt
 * and differ in landsOnEnd, which decides when the time is counted.
 */
#include "engine/scene/bots/bot_curve.h"

#include "engine/core/engine_globals.h"
#include "engine/core/render/text_helpers.h"
#include "engine/core/result_codes.h"
#include "engine/scene/bots/position.h"

namespace ZOR {

ZS_VECTOR3 quadBezierPoint(const ZS_VECTOR3& p0, const ZS_VECTOR3& p1, const ZS_VECTOR3& p2, float t)
{
    if (t == 0.0f)
        return p0;
    if (t == 1.0f)
        return p2;
    const float u = 1.0f - t;
    // The weights add up to 1: at t = 0.5 they are 0.25, 0.5 and 0.25, so the curve is drawn
    // towards p1 without having to pass through it.
    const float a = u * u, b = 2.0f * t * u, c = t * t;
    return {a * p0.x + b * p1.x + c * p2.x, a * p0.y + b * p1.y + c * p2.y, a * p0.z + b * p1.z + c * p2.z};
}

ZC_BOT_MOVE_CURVE::ZC_BOT_MOVE_CURVE(const char* botName, ZS_TRANSFORM3* target, const ZS_VECTOR3& end,
                                     float duration, float speed, float startDelay)
    : ZC_ENGINE_BOT(botName), target(target), end(end), duration(duration), speed(speed)
{
    this->startDelay = startDelay;
}

void ZC_BOT_MOVE_CURVE::takeStartState()
{
    if (target)
        p0 = positionOf(*target);
    // This measures from p0 to the end and leaves the control points out. A length of 100 with a
    // speed of 20 lasts 5 s; with neither value given the move lasts 1 s, and with both given the
    // duration decides.
    const float length = distanceBetween(p0, end);
    if (duration != 0.0f && speed == 0.0f) {
        speed = length / duration;
    } else if (duration == 0.0f && speed == 0.0f) {
        duration = 1.0f;
        speed = length;
    } else if (duration == 0.0f) {
        duration = length / speed;  // no length at a speed: no time, so done at once
    }
    remaining = duration;
    t = 0.0f;
}

void ZC_BOT_MOVE_CURVE::advance(float delta)
{
    // The division needs a duration above zero, which step ensures: remaining starts as the
    // duration, and at zero the bot finishes before it gets here.
    const float next = t + delta / duration;
    if (target) {
        const ZS_VECTOR3 from = pointAt(t), to = pointAt(next);
        target->positionX += to.x - from.x;
        target->positionY += to.y - from.y;
        target->positionZ += to.z - from.z;
    }
    t = next;
}

void ZC_BOT_MOVE_CURVE::finishNow()
{
    remaining = 0.0f;
    if (landsOnEnd() && target)
        placeAt(*target, end);
    fireFinish();
}

int ZC_BOT_MOVE_CURVE::step()
{
    // With a duration of 1 and frames of 0.4, the quadratic moves to t = 0.4 and 0.8 and is put on
    // the end in its third step. The cubic also moves in its third step, to t = 1.2, and finishes
    // in its fourth.
    if (landsOnEnd() && remaining > 0.0f)
        remaining -= gFrameDelta;
    if (remaining <= 0.0f) {
        finishNow();
        return RC_FINISHED;
    }
    advance(gFrameDelta);
    if (!landsOnEnd())
        remaining -= gFrameDelta;
    return 0;
}

ZC_BOT_MOVE_CUBEBEZIER::ZC_BOT_MOVE_CUBEBEZIER(ZS_TRANSFORM3* target, float c1x, float c1y, float c1z, float c2x,
                                               float c2y, float c2z, float endX, float endY, float endZ,
                                               float duration, float speed, float startDelay)
    : ZC_BOT_MOVE_CURVE("bot_move_cubebezier", target, {endX, endY, endZ}, duration, speed, startDelay),
      control1{c1x, c1y, c1z},
      control2{c2x, c2y, c2z}
{
    startUnlessDelayed();
}

ZS_VECTOR3 ZC_BOT_MOVE_CUBEBEZIER::pointAt(float at) const
{
    ZS_VECTOR3 point;
    cubicBezierPoint(point, p0, control1, control2, end, at);
    return point;
}

ZC_BOT_MOVE_QUADBEZIER::ZC_BOT_MOVE_QUADBEZIER(ZS_TRANSFORM3* target, float cx, float cy, float cz, float endX,
                                               float endY, float endZ, float duration, float speed, float startDelay)
    : ZC_BOT_MOVE_CURVE("bot_move_quadbezier", target, {endX, endY, endZ}, duration, speed, startDelay),
      control{cx, cy, cz}
{
    startUnlessDelayed();
}

ZS_VECTOR3 ZC_BOT_MOVE_QUADBEZIER::pointAt(float at) const
{
    return quadBezierPoint(p0, control, end, at);
}

}  // namespace ZOR
