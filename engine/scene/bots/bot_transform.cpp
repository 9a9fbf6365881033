#include "engine/scene/bots/bot_transform.h"

#include "engine/core/engine_globals.h"
#include "engine/core/result_codes.h"
#include "engine/scene/bots/lerp.h"

namespace ZOR {

namespace {

// Everything but the parent link.
constexpr float ZS_TRANSFORM3::*kPlacement[] = {
    &ZS_TRANSFORM3::pivotX,    &ZS_TRANSFORM3::pivotY,    &ZS_TRANSFORM3::pivotZ,
    &ZS_TRANSFORM3::rotationX, &ZS_TRANSFORM3::rotationY, &ZS_TRANSFORM3::rotationZ,
    &ZS_TRANSFORM3::scaleX,    &ZS_TRANSFORM3::scaleY,    &ZS_TRANSFORM3::scaleZ,
    &ZS_TRANSFORM3::positionX, &ZS_TRANSFORM3::positionY, &ZS_TRANSFORM3::positionZ,
};

// Exactly the end from t = 1 on.
void placeBetween(ZS_TRANSFORM3& out, const ZS_TRANSFORM3& from, const ZS_TRANSFORM3& to, float t)
{
    for (float ZS_TRANSFORM3::*field : kPlacement)
        out.*field = lerpClamped(from.*field, to.*field, t);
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
