#pragma once
// The long-lived managers of the game, in one record owned by the settings.
// Members are built in the order they are declared here and destroyed in the
// reverse order; each new manager takes its place in that order.
#include <string>

#include "engine/core/sound/sound_library.h"
#include "engine/core/text/font_registry.h"
#include "engine/core/text/localisation.h"
#include "engine/scene/events/event_dispatcher.h"
#include "engine/scene/windows/window_manager.h"
#include "game/progress/leaderboard_table.h"
#include "game/progress/pack_manager.h"
#include "game/progress/player_manager.h"
#include "game/progress/store_items.h"
#include "game/progress/trophies.h"

class ZCSettings;

// What the settings need of the game object: its creator is registered by
// the application, and the settings' shut-down calls shutdown on it. The game
// object lives on until the process ends.
class ZIGameObject {
public:
    virtual ~ZIGameObject() = default;
    // Leaves gameplay, unloads the windows and saves.
    virtual void shutdown() = 0;
};

// Plays a named sound for whoever holds only the context.
using PlaySoundCallback = void (*)(ZCSettings* settings, const std::string& soundName);

class ZCGameContext {
public:
    // The trophies announce their unlocks through the context's event hub.
    ZCGameContext();
    ZCGameContext(const ZCGameContext&) = delete;
    ZCGameContext& operator=(const ZCGameContext&) = delete;
    ~ZCGameContext();

    ZCStoreItemList storeItems;
    ZOR::ZC_STRING_TABLE stringTable;
    // The application sets its fallback creator for the game's own window types.
    ZCWindowManager windowManager{nullptr, &stringTable};
    ZCSettings* settings = nullptr;  // not owned
    PlaySoundCallback playSound = nullptr;
    ZCPackManager packManager;
    ZOR::ZC_SOUND_LIBRARY soundLibrary;
    ZCPlayerManager playerManager;
    ZOR::ZC_FONT_REGISTRY fontRegistry;
    ZOR::G_TROPHY_LIST trophies;  // its hub is eventHub below
    ZCLeaderboardTable leaderboards;
    ZIGameObject* game = nullptr;  // not owned: created by start-up, never deleted
    ZOR::ZC_EVENT_DISPATCHER eventHub;
    bool firstRun = false;  // no per-user game.xml could be read at start-up
    ZOR::ZC_LANGUAGE language;
};

// The context's play-sound callback: the named entry of the "sounds" group.
void gameContextPlaySound(ZCSettings* settings, const std::string& soundName);
