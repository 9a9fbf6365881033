#pragma once
// Interpolates a whole placement (pivot, rotation, scale, position) from the
// target's own to an end placement; the target keeps its parent.
#include "engine/core/render/transform.h"
#include "engine/scene/bots/engine_bot.h"

namespace ZOR {

class ZC_BOT_TRANSFORM : public ZC_ENGINE_BOT {
public:
    // The end is the given transform's world placement, taken now.
    ZC_BOT_TRANSFORM(ZS_TRANSFORM3* target, const ZS_TRANSFORM3& end, float startDelay, float duration);

    ZS_TRANSFORM3* target;  // let go at the end
    ZS_TRANSFORM3 start;
    ZS_TRANSFORM3 end;
    float duration;
    float elapsed = 0.0f;

private:
    void takeStartState() override;
    int step() override;
    void finishNow() override;
};

}  // namespace ZOR
