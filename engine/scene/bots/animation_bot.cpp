#include "engine/scene/bots/animation_bot.h"

#include "engine/core/render/animation.h"
#include "engine/core/result_codes.h"

void ZCBot_Animation::onStart()
{
    if (target)
        target->start();
}

int ZCBot_Animation::onTick(float)
{
    // A looping animation never stops: its bot lives as long as its list.
    if (!target)
        return 0;
    target->update();
    return target->playing ? 0 : ZOR::RC_FINISHED;
}
