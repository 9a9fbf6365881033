#pragma once
// A pack of levels: an item of the pack screen's grid that owns the grid of
// its own levels. A pack folder holds the level files, and main/ with the
// pack's descriptor and the layout of its level grid.
#include <string>

#include "engine/scene/pages/pages.h"
#include "game/progress/level.h"

namespace ZOR {
class ZC_STRING_TABLE;
}

enum PackGroup : int {
    PACK_GROUP_ORDINARY = 0,
    PACK_GROUP_TUTORIAL = 1,
};

class ZCPack : public ZCPagesItem {
public:
    ZCPack();
    ZCPack(const ZCPack&) = delete;
    ZCPack& operator=(const ZCPack&) = delete;
    ~ZCPack() override;

    // Mounts the folder's packages, reads the descriptor and the level grid
    // (either missing ends the program through the loading-error box) and
    // matches the level files with the grid's slots, in listing order.
    void load(const std::string& folder, const ZOR::ZC_STRING_TABLE* strings, int packGroup,
              const std::string& descriptorName);
    void unmountFolders();

    // A key with points names a level and one of its properties; without
    // points, a property of the pack.
    const ZCProperty& getProperty(const std::string& key) const override;

    ZCLevel& findLevel(const std::string& key);
    ZCLevel& firstLevel();
    // The level after the current one.
    ZCLevel& nextLevel();
    ZCLevel* levelAt(size_t index) const;
    size_t levelCount() const { return levels.items.size(); }
    unsigned totalStars() const;
    unsigned perfectLevelCount() const;
    // Levels with a star over all levels; 0 for a pack without levels.
    float starredFraction() const;
    // Opens the pack and its first level when the total reaches "condition_to_pass".
    bool openIfEnoughStars(int starTotal);

    bool isTutorial() const { return group == PACK_GROUP_TUTORIAL; }
    const std::string& name() const { return property.getText("name"); }

    int group = PACK_GROUP_ORDINARY;
    ZCLevel* currentLevel = nullptr;
    ZCPages levels;
    // "is_lock" as the descriptor gave it: what a profile without a record of
    // the pack finds.
    bool descriptorLock = false;
};

// Answers lookups that find no pack.
ZCPack& noPack();
