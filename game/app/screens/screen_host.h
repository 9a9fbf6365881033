#pragma once
// What the tutorial and the level screens ask of the game object: routing a
// command string ("gameplay::pause") and moving between levels and menus. The
// game object answers through it; tests hand in a recorder.
#include <string>

#include "game/gameplay/command_router.h"

class gcScreenHost : public gcCommandRouter {
public:
    // False when no loaded level has the key.
    virtual bool startLevel(const std::string& levelKey) = 0;
    // Only with hearts on and outside a tutorial pack.
    virtual void loseHeart() = 0;
    virtual void showLevels(bool immediately) = 0;
    virtual void showTutorials() = 0;
    // The pack screen.
    virtual void startGame() = 0;
    virtual void showInterstitial(const std::string& placement) = 0;
};

// The game object of the configuration's context (calls are skipped while
// there is none); tests put their own in its place.
extern gcScreenHost* gScreenHost;

// Through gScreenHost, when there is one.
void sendScreenCommand(const std::string& command);
