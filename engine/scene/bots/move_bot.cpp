/*
 * Moves a transform along a straight line by elapsed time, and builds an endless shuttle out of
 * such moves. The loop never writes the target itself: it puts a leg into bots, and the callback
 * of each leg swaps the destination and adds the next one. The loop's own tick only watches
 * whether that list has run empty.
 */
#include "engine/scene/bots/move_bot.h"

#include "engine/core/result_codes.h"
#include "engine/scene/bots/lerp.h"
#include "engine/scene/bots/position.h"
#include "engine/scene/bots/timer.h"

ZCBot_Move::ZCBot_Move(ZOR::ZS_TRANSFORM3* target, float startX, float startY, float startZ, float endX, float endY,
                       float endZ, float time, float startDelay)
    : ZCBot(startDelay), start{startX, startY, startZ}, end{endX, endY, endZ}, time(time), target(target)
{
    if (target) {
        target->positionX = start.x;
        target->positionY = start.y;
    }
}

int ZCBot_Move::onTick(float delta)
{
    elapsed += delta;
    // No time to cover the way in: there at once, rather than dividing by it.
    const float f = time > 0.0f ? elapsed / time : 1.0f;
    if (target) {
        // With x going from 0 to 8 in a time of 2, an elapsed 0.5 gives f = 0.25 and x = 2. A last
        // frame that overshoots gives exactly the end.
        const ZOR::ZS_VECTOR3 at = ZOR::lerpClamped(start, end, f);
        target->positionX = at.x;  // z is not this bot's
        target->positionY = at.y;
    }
    if (elapsed < time)
        return 0;
    fireCallback(callback);
    return ZOR::RC_FINISHED;
}

ZCBot_MoveLoop::ZCBot_MoveLoop(ZOR::ZS_TRANSFORM3* target, const ZOR::ZS_VECTOR3& begin,
                               const ZOR::ZS_VECTOR3& end, float time, float legDelay, float startDelay)
    : ZCBot(startDelay), begin(begin), end(end), time(time), legDelay(legDelay), destination(end), target(target)
{
}

void ZCBot_MoveLoop::startLeg(const ZOR::ZS_VECTOR3& from, const ZOR::ZS_VECTOR3& to, float delay)
{
    auto* leg = new ZCBot_Move(target, from.x, from.y, from.z, to.x, to.y, to.z, time, delay);
    leg->callback = {this, &ZCBot_MoveLoop::onLegDone};
    bots.add(leg);
}

void ZCBot_MoveLoop::onStart()
{
    headingToEnd = true;
    destination = end;
    startLeg(begin, end, 0.0f);
}

// Runs inside the finished leg's onTick, so the next leg is in bots before the old one reports its
// end, and the loop does not find the list empty between legs.
void ZCBot_MoveLoop::onLegDone(void* self)
{
    auto* loop = static_cast<ZCBot_MoveLoop*>(self);
    const ZOR::ZS_VECTOR3 arrivedAt = loop->destination;
    loop->headingToEnd = !loop->headingToEnd;
    loop->destination = loop->headingToEnd ? loop->end : loop->begin;
    // The next leg starts where the target is, which is where this one ended
    // unless something else moved it meanwhile.
    ZOR::ZS_VECTOR3 from = arrivedAt;
    if (loop->target)
        from = ZOR::positionOf(*loop->target);
    loop->startLeg(from, loop->destination, loop->legDelay);
    // By now destination is already the goal of the next leg, not the point just reached.
    fireCallback(loop->callback);
}

int ZCBot_MoveLoop::onTick(float)
{
    return bots.isEmpty() ? ZOR::RC_FINISHED : 0;
}
