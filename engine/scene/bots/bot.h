#pragma once
// A bot with a start delay and child bots of its own: it waits for its
// delay, starts once, then ticks every frame until it reports it is done.
#include "engine/scene/bots/base.h"
#include "engine/scene/bots/bot_list.h"
#include "engine/scene/events/closure.h"

class ZCBot : public ZOR::ZC_BASE {
public:
    explicit ZCBot(float startDelay);
    ZCBot(const ZCBot&) = delete;
    ZCBot& operator=(const ZCBot&) = delete;
    // Deletes the children: they belong to nothing else, and a bot can be
    // deleted before it finishes (a window rebuilds its bots at every show).
    ~ZCBot() override;

    // MSG_UPDATE steps the bot; MSG_FINISH_NOW runs onFinish.
    int handleMessage(int message, float a, float b, float c, void* data) override;

    // Once, when the start delay has passed.
    virtual void onStart() {}
    // Every frame after the start: 0 to go on, RC_FINISHED when done.
    virtual int onTick(float delta) = 0;
    // Jump to the end state.
    virtual void onFinish() = 0;

    bool hasStarted() const { return mStarted; }

    Closure<void()> callback;  // completion; set by the owner
    ZOR::ZC_BOT_LIST bots;     // children, updated before each tick
    float startDelay;

private:
    static void start(void* self);

    bool mStarted = false;
};
