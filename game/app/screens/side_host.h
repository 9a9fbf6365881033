#pragma once
// What the shop, options, help, bar and trophy screens ask of the game
// object: its command router, saving, whether a level runs, the store and
// the advertising providers. The game object answers through it; tests hand
// in a recorder. Without a host the screens send and save nothing.
#include <string>

class ZCAdRegistry;
class ZCInAppStore;
class ZCStoreItem;

class gcSideHost {
public:
    virtual ~gcSideHost() = default;
    // A command string, routed by its first token ("gameplay::pause").
    virtual void command(const std::string& text) = 0;
    virtual void saveAll() = 0;
    virtual bool isLevelActive() = 0;
    virtual bool isHintRefillAvailable() = 0;
    // The tier of that good the current player can take next, or null.
    virtual const ZCStoreItem* findStoreItem(const std::string& name) = 0;
    // Leaves a running level and opens the tutorial list.
    virtual void showTutorials() = 0;
    virtual ZCInAppStore* inAppStore() = 0;
    virtual ZCAdRegistry* adRegistry() = 0;
};

// The host set last; without one the game object, once there is one.
gcSideHost* sideHost();
void setSideHost(gcSideHost* host);
