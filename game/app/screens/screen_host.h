#pragma once
// What the menu screens ask of the game object: the moves between the menus
// and a level, profile creation, saving and the outside stores. The game
// object answers them; tests hand in a recorder.
#include <string>

#include "engine/core/types.h"

class gcPlayer;
class ZCAdRegistry;
class ZCInAppStore;

class gcScreenHost {
public:
    virtual ~gcScreenHost() = default;
    virtual void startGame() = 0;
    virtual void showLevels(bool immediately) = 0;
    virtual void showTrophies() = 0;
    virtual void showTutorials() = 0;
    virtual void closeMenuBars() = 0;
    // The completion runs once the level screens and bars are gone.
    virtual void closeLevelScreens(void* target, void (*completion)(void* target)) = 0;
    virtual bool startLevel(const std::string& levelKey) = 0;
    // A profile from the template; null when it could not be made.
    virtual gcPlayer* addPlayer(const ZOR::WString& name) = 0;
    virtual void saveAll() = 0;
    virtual void showInterstitial(const std::string& placement) = 0;
    virtual ZCInAppStore* inAppStore() = 0;
    virtual ZCAdRegistry* adRegistry() = 0;
};

// The host the screens call: the game object, unless a test sets its own;
// null puts the game object back.
gcScreenHost* screenHost();
void setScreenHost(gcScreenHost* host);
