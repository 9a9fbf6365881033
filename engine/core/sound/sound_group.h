#pragma once
// A group of named sounds with one volume. A group can also play its entries
// one after another, in name order, as a playlist (the music).
#include <map>
#include <memory>
#include <string>

#include "engine/core/sound/sound_entry.h"

namespace pugi {
class xml_node;
}

namespace ZOR {

class ZC_SOUND;

class ZC_SOUND_GROUP {
public:
    virtual ~ZC_SOUND_GROUP() = default;

    // One entry per child element; a later entry replaces one of the same name. 1.
    virtual int loadXml(const pugi::xml_node& element);
    ZC_SOUND_ENTRY* findEntry(const std::string& entryName) const;

    // Loads the sound of every entry that has none, taking one use of its
    // resource item; an entry whose file is missing or does not decode keeps
    // none. 1.
    virtual int loadSounds();
    // Drops the use of every loaded sound's item and forgets the sound; clear
    // the group or load again afterwards.
    virtual void releaseSounds();
    // Deletes every entry (the sounds belong to the repository).
    virtual void clear();

    // Stored, and applied at once to every sound that holds a source.
    virtual void setVolume(float newVolume);
    // Starts the playlist at the first entry: -1 when the group is empty, else 1.
    virtual int playFirst();
    // Moves the playlist on once the current entry's sound has finished.
    virtual void playNextWhenDone();
    // Starts the sound from its beginning at the group's volume; a volume of
    // 0 or less starts nothing.
    void startSound(ZC_SOUND* sound) const;

    std::map<std::string, std::unique_ptr<ZC_SOUND_ENTRY>> entries;  // byte order of the names
    float volume = 1.0f;
    bool playing = false;                 // the playlist runs
    ZC_SOUND_ENTRY* current = nullptr;    // the playlist position
};

}  // namespace ZOR
