#pragma once
// The game's sounds by name, read from sound.xml: the group "sounds" holds
// the effects played by name, the group "music" the tracks that follow one
// another. A member of the game context; updated once per frame.
#include <map>
#include <memory>
#include <string>

#include "engine/core/sound/sound_group.h"

namespace pugi {
class xml_node;
}

namespace ZOR {

class ZC_SOUND_LIBRARY {
public:
    virtual ~ZC_SOUND_LIBRARY() = default;

    // One group per child element of "sound"; a later group replaces one of
    // the same name. 1.
    virtual int loadXml(const pugi::xml_node& element);
    ZC_SOUND_GROUP* findGroup(const std::string& groupName) const;
    // Clears and deletes every group.
    virtual void clear();

    // Plays an entry of "sounds" from its beginning: -1 when the group, the
    // entry or its sound is missing, else 1 (also when the volume is 0).
    virtual int play(const std::string& entryName);
    // Every period, each playing group moves on when its track has ended.
    virtual void update();

    std::map<std::string, std::unique_ptr<ZC_SOUND_GROUP>> groups;
    bool enabled = false;
    float period = 1.0f;     // seconds between playlist checks
    float accumulated = 0.0f;
};

}  // namespace ZOR
