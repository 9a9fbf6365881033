/*
 * Keeps named entries in a map sorted by key and plays them in two ways: one sound on request, or
 * a playlist that steps through the map. Entries arrive from XML without a sound, and loadSounds
 * must attach one through the repository before anything can be heard. Both ways of playing go
 * through startSound. The playlist position points into an entry the map owns, so removing entries
 * has to reset it.
 */
#include "engine/core/sound/sound_group.h"

#include <mutex>
#include <pugixml.hpp>

#include "engine/core/engine_globals.h"
#include "engine/core/platform/lock.h"
#include "engine/core/resources/repository.h"
#include "engine/core/result_codes.h"
#include "engine/core/sound/sound.h"

namespace ZOR {

int ZC_SOUND_GROUP::loadXml(const pugi::xml_node& element) {
    for (pugi::xml_node child = element.first_child(); child; child = child.next_sibling()) {
        if (child.type() != pugi::node_element) continue;
        auto entry = std::make_unique<ZC_SOUND_ENTRY>();
        entry->loadXml(child);
        const std::string key = entry->name;
        // The assignment below destroys an older entry of this name. A playlist standing on it
        // would keep a dangling pointer; with null, playNextWhenDone does nothing until playFirst
        // runs again.
        if (current && current->name == key) current = nullptr;
        entries[key] = std::move(entry);
    }
    return RC_OK;
}

ZC_SOUND_ENTRY* ZC_SOUND_GROUP::findEntry(const std::string& entryName) const {
    auto found = entries.find(entryName);
    return found == entries.end() ? nullptr : found->second.get();
}

void ZC_SOUND_GROUP::clear() {
    entries.clear();
    current = nullptr;
    playing = false;
}

void ZC_SOUND_GROUP::setVolume(float newVolume) {
    volume = newVolume;
    for (auto& [name, entry] : entries)
        if (entry->sound) entry->sound->setGain(volume);
}

void ZC_SOUND_GROUP::startSound(ZC_SOUND* sound) const {
    if (!sound || volume <= 0.0f) return;
    // One step for the streaming thread: it never sees the sound half restarted.
    std::lock_guard<ZC_LOCK> guard(gSoundLock);
    // play() returns at once for a sound already marked playing, so only this stop makes it start
    // over.
    sound->stop();
    sound->setGain(volume);
    sound->play();
}

int ZC_SOUND_GROUP::playFirst() {
    if (entries.empty()) return RC_FAIL;
    current = entries.begin()->second.get();
    startSound(current->sound);
    playing = true;
    return RC_OK;
}

void ZC_SOUND_GROUP::playNextWhenDone() {
    if (!playing || !current) return;
    if (current->sound && current->sound->isMarkedPlaying()) return;
    // With entries a, b and c, a leads to b, and c finds no later name and wraps to a; a lone
    // entry repeats itself. An entry without a sound is passed over at the next call.
    auto next = entries.upper_bound(current->name);
    if (next == entries.end()) next = entries.begin();
    current = next->second.get();
    startSound(current->sound);
}

int ZC_SOUND_GROUP::loadSounds() {
    for (auto& [key, entry] : entries) {
        if (entry->sound) continue;
        ZC_RESOURCE_ITEM* item = gRepository ? gRepository->find(entry->path) : nullptr;
        if (!item) continue;
        entry->sound = item->getSound(entry->bufferCount, entry->streamed);
        if (entry->sound) ++item->useCount;
    }
    return RC_OK;
}

// The pointers go with the uses: the next release pass may free the sounds,
// and loading again must take new uses instead of keeping stale pointers.
void ZC_SOUND_GROUP::releaseSounds() {
    for (auto& [key, entry] : entries) {
        if (!entry->sound) continue;
        releaseResourceByHandle(entry->sound);
        entry->sound = nullptr;
    }
}

}  // namespace ZOR
