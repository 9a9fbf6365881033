#pragma once
// What the engine bots share: their name, the sort key that puts them
// before everything else in a list, no drawing, and a completion hook that
// fires once however the bot reaches its end.
#include <string>

#include "engine/core/hooks.h"
#include "engine/scene/bots/base.h"

namespace ZOR {

class ZC_ENGINE_BOT : public ZC_BASE {
public:
    explicit ZC_ENGINE_BOT(const char* botName);

protected:
    // Subclasses call this at the end of their constructor: without a delay
    // the start state is taken at once.
    void startUnlessDelayed();
    // True while this update still belongs to the start delay; the update in
    // which the delay runs out takes the start state and animates nothing.
    bool waitingForStart();
    virtual void takeStartState() {}

    // Message 38: copies the record; a null record is ignored.
    void takeFinishHook(const void* data);
    // Calls the hook's function with its user data, the first time only.
    void fireFinish();
    bool hasFired() const { return mFired; }

    ZS_HOOK finishHook;
    float startDelay = 0.0f;

private:
    bool mFired = false;
};

}  // namespace ZOR
