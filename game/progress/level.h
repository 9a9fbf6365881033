#pragma once
// One level of a pack: a slot of the pack's level grid that the pack loader
// matches with a level file. Its state (open, stars, best time) lives in the
// item's property map under the keys gameplay and the screens share.
#include <string>
#include <vector>

#include "engine/scene/pages/pages_item.h"

class ZCLevel : public ZCPagesItem {
public:
    static constexpr float kNoTime = 9999.0f;

    // The no-level object: the defaults and the empty item.
    ZCLevel();
    // A grid slot; its labels keep the texts of the file.
    ZCLevel(const pugi::xml_node& element, int index);
    ~ZCLevel() override;

    // Lists the files of the level's tutorial folder and mounts it when it
    // holds any; a missing folder is normal.
    void loadTutorialFolder(const std::string& folder);
    void unmountFolders();

    std::string tutorialFolder;                  // mounted package name, or empty
    std::vector<std::string> tutorialResources;  // "folder file" names

private:
    void setDefaults();
};

// Answers lookups that find no level.
ZCLevel& noLevel();
