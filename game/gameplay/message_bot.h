#pragma once
// Sends one command string when it starts (the tutorial's step windows use
// it to drive the game), and once more when it is finished early.
#include <string>

#include "engine/scene/bots/bot.h"

class gcCommandRouter;

class gcBot_Message : public ZCBot {
public:
    // `router` must outlive the bot; without one nothing is sent.
    gcBot_Message(const std::string& command, gcCommandRouter* router, float startDelay = 0.0f);

    void onStart() override;
    int onTick(float delta) override;
    void onFinish() override;

    std::string command;

private:
    void send();

    gcCommandRouter* router_;
};
