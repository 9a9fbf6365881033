#include "engine/scene/bots/bot_transform.h"

#include "engine/core/engine_globals.h"
#include "engine/core/result_codes.h"
#include "engine/scene/bots/lerp.h"

namespace ZOR {

namespace {

// Everything but the parent link; exactly the end from t = 1 on.
void placeBetween(ZS_TRANSFORM3& out, const ZS_TRANSFORM3& from, const ZS_TRANSFORM3& to, float t)
{
    out.pivotX = lerpClamped(from.pivotX, to.pivotX, t);
    out.pivotY = lerpClamped(from.pivotY, to.pivotY, t);
    out.pivotZ = lerpClamped(from.pivotZ, to.pivotZ, t);
    out.rotationX = lerpClamped(from.rotationX, to.rotationX, t);
    out.rotationY = lerpClamped(from.rotationY, to.rotationY, t);
    out.rotationZ = lerpClamped(from.rotationZ, to.rotationZ, t);
    out.scaleX = lerpClamped(from.scaleX, to.scaleX, t);
    out.scaleY = lerpClamped(from.scaleY, to.scaleY, t);
    out.scaleZ = lerpClamped(from.scaleZ, to.scaleZ, t);
    out.positionX = lerpClamped(from.positionX, to.positionX, t);
    out.positionY = lerpClamped(from.positionY, to.positionY, t);
    out.positionZ = lerpClamped(from.positionZ, to.positionZ, t);
}

}  // namespace

ZC_BOT_TRANSFORM::ZC_BOT_TRANSFORM(ZS_TRANSFORM3* target, const ZS_TRANSFORM3& endTransform, float startDelay,
                                   float duration)
    : ZC_ENGINE_BOT("bot_transform"), target(target), duration(duration)
{
    this->startDelay = startDelay;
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
        placeBetween(*target, start, end, 1.0f);
    target = nullptr;
    fireFinish();
    elapsed = duration + 1.0f;
}

int ZC_BOT_TRANSFORM::step()
{
    elapsed += gFrameDelta;
    // A zero duration has no steps in between: straight to the end.
    if (duration <= 0.0f || elapsed > duration) {
        finishNow();
        return RC_FINISHED;
    }
    if (target)
        placeBetween(*target, start, end, elapsed / duration);
    return 0;
}

}  // namespace ZOR
