#pragma once
// Finds every pack folder in Resources once at start-up, answers the
// queries of gameplay and the screens, and copies progress between the
// packs and the current profile's pack and level records.
#include <deque>
#include <map>
#include <string>

#include "game/progress/pack.h"

class ZCPlayer;

class ZCPackManager {
public:
    using Packs = std::deque<ZCPack>;  // a deque keeps every pack where it is as the group grows

    // The empty groups 0 and 1.
    ZCPackManager();
    ZCPackManager(const ZCPackManager&) = delete;
    ZCPackManager& operator=(const ZCPackManager&) = delete;

    // Folders beginning "tutorial" are group 1, other folders beginning
    // "pack" group 0, each numbered in listing order. False, doing nothing,
    // when the packs are already loaded.
    bool loadPacks(const ZOR::ZC_STRING_TABLE* strings, const std::string& descriptorName);
    // Unmounts every pack's packages and forgets the packs.
    void clear();

    // A missing group is created, empty.
    Packs& packList(int group);
    ZCPack* findPack(const std::string& name, int group);
    // As findPack; a missing group is created, empty.
    ZCPack* getPack(const std::string& name, int group);

    // Makes the level of that key current, with its pack; false, changing
    // nothing, when no loaded level has the key.
    bool selectLevel(const std::string& levelKey);
    bool hasNextPack();
    // The no-pack object when the current pack is not found.
    ZCPack& nextPack();

    // Over the ordinary packs.
    unsigned totalStars();
    unsigned totalPerfectLevels();

    // Takes the packs' and levels' state from the profile's records; what
    // has no record takes what a new profile finds.
    void restoreProgress(const ZCPlayer* profile);
    // A record of every pack and level into the profile.
    void saveProgress(ZCPlayer* profile);

    bool loaded = false;
    ZCPack* currentPack = nullptr;
    std::map<int, Packs> groups;
};
