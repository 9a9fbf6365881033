#pragma once
// The profiles of the game, which one is current, and players.xml, the one
// file they are kept in.
#include <atomic>
#include <string>
#include <vector>

#include "engine/core/types.h"
#include "game/progress/player.h"

class ZCPlayerManager;

// Hears about the profiles. The three operations nothing calls keep their
// places and do nothing unless someone gives them a use.
class ZIPlayerManagerDelegate {
public:
    virtual void currentPlayerChanged(ZCPlayerManager* manager, ZCPlayer* player) = 0;
    virtual void unusedPlayerNotice1(ZCPlayerManager*, ZCPlayer*) {}
    virtual void unusedPlayerNotice2(ZCPlayerManager*, ZCPlayer*) {}
    virtual void playersLoaded(ZCPlayerManager* manager) = 0;
    virtual void unusedPlayerNotice3(ZCPlayerManager*) {}

protected:
    ~ZIPlayerManagerDelegate() = default;
};

class ZCPlayerManager {
public:
    ZCPlayerManager() = default;
    ZCPlayerManager(const ZCPlayerManager&) = delete;
    ZCPlayerManager& operator=(const ZCPlayerManager&) = delete;
    ~ZCPlayerManager();  // deletes every profile

    // The first profile of exactly that name (code unit by code unit), or null.
    ZCPlayer* findPlayer(const ZOR::WString& name) const;
    // Makes the profile of that name current and tells the delegate; false
    // (and nothing changes) when there is none.
    bool selectPlayerByName(const ZOR::WString& name);
    // The same, by the given profile's name.
    bool selectPlayer(const ZCPlayer* player);
    // Deletes the first profile of that name; the delegate is not told, and
    // when it was current no profile is. False when none had the name.
    bool removePlayer(const ZOR::WString& name);
    std::vector<ZOR::WString> playerNames() const;

    // Reads folder + "players.xml". False when the file is missing or
    // damaged; a damaged file is first moved aside under a name of its own
    // ("players.xml.damaged-YYYYMMDD-HHMMSS"), so that no later save can
    // destroy the only copy of the profiles.
    bool load(const std::string& folder);
    // Writes folder + "players.xml" whole, through a temporary that replaces
    // the old file only once it is complete. Writes nothing until a load has
    // run to its end in this process, and nothing in a run whose damaged
    // file could not be moved aside. True when the file was replaced.
    bool save(const std::string& folder) const;
    // The bytes save writes.
    std::string playersDocument() const;

    ZCPlayer* current = nullptr;
    std::vector<ZCPlayer*> players;  // owned, in list order
    ZIPlayerManagerDelegate* delegate = nullptr;

private:
    void finishLoad(bool keepSaving);

    // load runs on the loader thread, save on the main thread.
    std::atomic<bool> loaded_{false};
    std::atomic<bool> savingRefused_{false};
};
