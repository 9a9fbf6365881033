#pragma once
// Waits, then calls its completion hook and finishes.
#include "engine/scene/bots/engine_bot.h"

namespace ZOR {

class ZC_BOT_SLEEP : public ZC_ENGINE_BOT {
public:
    // The record is copied; it may be null.
    ZC_BOT_SLEEP(float delay, const ZS_HOOK* finish);

    float delay;

private:
    int step() override;
    void finishNow() override;
};

}  // namespace ZOR
