#pragma once
// What the engine bots share: their name, the sort key that puts them
// before everything else in a list, no drawing, an optional start delay, and
// a completion hook that fires once however the bot reaches its end.
#include <string>

#include "engine/core/hooks.h"
#include "engine/scene/bots/base.h"

namespace ZOR {

class ZC_ENGINE_BOT : public ZC_BASE {
public:
    explicit ZC_ENGINE_BOT(const char* botName);

    // MSG_UPDATE runs step() once the start delay is over, and ends a bot that
    // was finished early; 38 takes the completion hook; 45 runs finishNow().
    int handleMessage(int message, float a, float b, float c, void* data) override;

protected:
    // One frame of the running bot: 0 to go on, RC_FINISHED at the end.
    virtual int step() = 0;
    // Jump to the end state; the next update then finishes the bot.
    virtual void finishNow() {}

    // Subclasses call this at the end of their constructor: without a delay
    // the start state is taken at once.
    void startUnlessDelayed();
    // The update in which the delay runs out takes the start state and
    // animates nothing.
    virtual void takeStartState() {}

    // Copies the record; a null record is ignored.
    void takeFinishHook(const void* data);
    // Calls the hook's function with its user data, the first time only.
    void fireFinish();

    ZS_HOOK finishHook;
    float startDelay = 0.0f;

private:
    bool waitingForStart();

    bool mFired = false;
};

}  // namespace ZOR
