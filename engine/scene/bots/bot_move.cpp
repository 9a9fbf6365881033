/*
 * Moves a transform in a straight line, either to a fixed end point or by an offset. ZC_BOT_MOVE
 * places the target anew from start, end and elapsed time, so it overwrites position changes made
 * by others. ZC_BOT_MOVE_ON adds a share of its offset each frame and leaves such changes in
 * place. Both turn a speed into a duration, the first when it starts and the second in its
 * constructor.
 */
#include "engine/scene/bots/bot_move.h"

#include <cmath>

#include "engine/core/engine_globals.h"
#include "engine/core/result_codes.h"
#include "engine/scene/bots/position.h"

namespace ZOR {

ZC_BOT_MOVE::ZC_BOT_MOVE(ZS_TRANSFORM3* target, float endX, float endY, float endZ, float startDelay,
                         float duration, float speed)
    : ZC_ENGINE_BOT("bot_move"), target(target), end{endX, endY, endZ}, duration(duration), speed(speed)
{
    this->startDelay = startDelay;
    if (duration == 0.0f && speed == 0.0f)
        this->duration = 1.0f;
    if (this->duration != 0.0f)
        rate = 1.0f / this->duration;
    startUnlessDelayed();
}

void ZC_BOT_MOVE::takeStartState()
{
    if (target)
        start = positionOf(*target);
    if (duration == 0.0f) {
        // The constructor leaves a zero duration only when a speed was given, so this does not
        // divide by zero. A distance of 100 at speed 50 takes 2 s, with a rate of 0.5.
        duration = distanceBetween(start, end) / speed;
        rate = duration > 0.0f ? 1.0f / duration : 0.0f;
    }
}

void ZC_BOT_MOVE::finishNow()
{
    // Past the duration, so that a further step would finish again instead of moving.
    elapsed = duration + 1.0f;
    if (target)
        placeAt(*target, end);
    target = nullptr;
    fireFinish();
}

int ZC_BOT_MOVE::step()
{
    // No way to go (nothing to cover at a speed): there at once, rather than
    // dividing by a zero duration.
    if (duration <= 0.0f || elapsed > duration) {
        finishNow();
        return RC_FINISHED;
    }
    // Time is added after placing, so the first step shows the start. When elapsed equals the
    // duration the target stands on the end, and the finish follows one step later.
    const float f = elapsed * rate;
    if (target)
        placeAt(*target, f <= 0.0f ? start : f >= 1.0f ? end : lerpPoint(start, end, f));
    elapsed += gFrameDelta;
    return 0;
}

ZC_BOT_MOVE_ON::ZC_BOT_MOVE_ON(ZS_TRANSFORM3* target, float dx, float dy, float duration, float speed)
    : ZC_ENGINE_BOT("nonamed"), target(target), dx(dx), dy(dy), duration(duration), speed(speed)
{
    sortKey = 0.0f;
    drawGroup = 1;
    const float length = std::sqrt(dx * dx + dy * dy);
    if (duration == 0.0f && speed == 0.0f) {
        this->duration = 1.0f;
        this->speed = length;
    } else if (duration == 0.0f) {
        // An offset of 3 and 4 has length 5 and takes 0.5 s at speed 10.
        this->duration = length / speed;
    } else if (speed == 0.0f) {
        this->speed = length / duration;
    }
    remaining = this->duration;
}

int ZC_BOT_MOVE_ON::step()
{
    // Counted before moving: a duration of 1 with frames of 0.3 moves three times and covers 0.9
    // of the offset.
    remaining -= gFrameDelta;
    // A zero offset at a speed gives no duration: done, with nothing to divide.
    if (remaining < 0.0f || duration <= 0.0f) {
        fireFinish();
        return RC_FINISHED;
    }
    if (target) {
        target->positionX += dx * gFrameDelta / duration;
        target->positionY += dy * gFrameDelta / duration;
    }
    return 0;
}

}  // namespace ZOR
