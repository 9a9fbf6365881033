#pragma once
// What the tutorial and the level screens ask of the game object beyond the
// menus' moves (screen_host.h): routing a command string ("gameplay::pause")
// and taking a heart. The game object answers; tests hand in a recorder.
#include <string>

#include "game/gameplay/command_router.h"

class gcLevelScreenHost : public gcCommandRouter {
public:
    // Only with hearts on and outside a tutorial pack.
    virtual void loseHeart() = 0;
};

// The game object of the configuration's context (calls are skipped while
// there is none); tests put their own in its place.
extern gcLevelScreenHost* gLevelScreenHost;

// Through gLevelScreenHost, when there is one.
void sendScreenCommand(const std::string& command);
