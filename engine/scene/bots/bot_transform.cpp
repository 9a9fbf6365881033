/*
 * Blends a whole transform, pivot, rotation, scale and position, from where it stands at the start
 * to a goal fixed at construction. Each step mixes the stored start and end by elapsed time, so
 * other changes to the target are overwritten. The target's parent link is left alone throughout.
 */
#include "engine/scene/bots/bot_transform.h"

#include "engine/core/engine_globals.h"
#include "engine/core/result_codes.h"

namespace ZOR {

namespace {

float mix(float from, float to, float t)
{
    return from + (to - from) * t;
}

// Everything but the parent link.
void placeBetween(ZS_TRANSFORM3& out, const ZS_TRANSFORM3& from, const ZS_TRANSFORM3& to, float t)
{
    out.pivotX = mix(from.pivotX, to.pivotX, t);
    out.pivotY = mix(from.pivotY, to.pivotY, t);
    out.pivotZ = mix(from.pivotZ, to.pivotZ, t);
    // Angles are mixed as plain numbers, with no shorter way round: halfway from 350 to 10 is 180.
    out.rotationX = mix(from.rotationX, to.rotationX, t);
    out.rotationY = mix(from.rotationY, to.rotationY, t);
    out.rotationZ = mix(from.rotationZ, to.rotationZ, t);
    out.scaleX = mix(from.scaleX, to.scaleX, t);
    out.scaleY = mix(from.scaleY, to.scaleY, t);
    out.scaleZ = mix(from.scaleZ, to.scaleZ, t);
    out.positionX = mix(from.positionX, to.positionX, t);
    out.positionY = mix(from.positionY, to.positionY, t);
    out.positionZ = mix(from.positionZ, to.positionZ, t);
}

void placeLike(ZS_TRANSFORM3& out, const ZS_TRANSFORM3& source)
{
    // Kept aside so that the target stays under its own parent whatever copyFrom writes there.
    ZS_TRANSFORM3* parent = out.parent;
    out.copyFrom(source);
    out.parent = parent;
}

}  // namespace

ZC_BOT_TRANSFORM::ZC_BOT_TRANSFORM(ZS_TRANSFORM3* target, const ZS_TRANSFORM3& endTransform, float startDelay,
                                   float duration)
    : ZC_ENGINE_BOT("bot_transform"), target(target), duration(duration)
{
    this->startDelay = startDelay;
    // The goal is worked out once, here, while the start is read only in takeStartState.
    endTransform.world(end);
    startUnlessDelayed();
}

void ZC_BOT_TRANSFORM::takeStartState()
{
    if (target)
        start.copyFrom(*target);
}

void ZC_BOT_TRANSFORM::finishNow()
{
    if (target)
        placeLike(*target, end);
    target = nullptr;
    fireFinish();
    // Written after fireFinish, so the bot must still exist when that call returns.
    elapsed = duration + 1.0f;
}

int ZC_BOT_TRANSFORM::step()
{
    // Time is added before placing, so the first step already moves: 0.25 s of 1 s gives a quarter
    // of the way.
    elapsed += gFrameDelta;
    // A zero duration has no steps in between: straight to the end.
    if (duration <= 0.0f || elapsed > duration) {
        finishNow();
        return RC_FINISHED;
    }
    if (target) {
        const float t = elapsed / duration;
        // Reached when elapsed equals the duration; copying the end avoids the rounding of a mix.
        if (t >= 1.0f)
            placeLike(*target, end);
        else
            placeBetween(*target, start, end, t);
    }
    return 0;
}

}  // namespace ZOR
