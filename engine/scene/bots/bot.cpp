#include "engine/scene/bots/bot.h"

#include "engine/core/engine_globals.h"
#include "engine/scene/bots/timer.h"

ZCBot::ZCBot(float startDelay) : startDelay(startDelay)
{
    bots.add(new ZCTimer(startDelay, Closure<void()>{this, &ZCBot::start}));
}

ZCBot::~ZCBot()
{
    bots.clear();
}

void ZCBot::start(void* self)
{
    auto* bot = static_cast<ZCBot*>(self);
    bot->mStarted = true;
    bot->onStart();
}

int ZCBot::handleMessage(int message, float, float, float, void*)
{
    if (message == ZOR::MSG_FINISH_NOW) {
        onFinish();
        return 0;
    }
    if (message != ZOR::MSG_UPDATE)
        return 0;
    // The start happens inside this update of the children, so onTick first
    // runs in the update after it.
    const bool wasRunning = mStarted;
    bots.update();
    if (!wasRunning)
        return 0;
    return onTick(gFrameDelta);
}
