/*
 * Maps names to sound groups and hands the work to them: a request by name goes to one fixed
 * group, while update drives the playlist of each playing group. Reading the XML attaches no
 * sounds, so play fails until the group's loadSounds has run.
 */
#include "engine/core/sound/sound_library.h"

#include <pugixml.hpp>

#include "engine/core/engine_globals.h"
#include "engine/core/result_codes.h"

namespace ZOR {

int ZC_SOUND_LIBRARY::loadXml(const pugi::xml_node& element) {
    for (pugi::xml_node child = element.first_child(); child; child = child.next_sibling()) {
        if (child.type() != pugi::node_element) continue;
        auto group = std::make_unique<ZC_SOUND_GROUP>();
        group->loadXml(child);
        groups[child.attribute("name").as_string("")] = std::move(group);
    }
    return RC_OK;
}

ZC_SOUND_GROUP* ZC_SOUND_LIBRARY::findGroup(const std::string& groupName) const {
    auto found = groups.find(groupName);
    return found == groups.end() ? nullptr : found->second.get();
}

void ZC_SOUND_LIBRARY::clear() {
    for (auto& [name, group] : groups) group->clear();
    groups.clear();
}

int ZC_SOUND_LIBRARY::play(const std::string& entryName) {
    const ZC_SOUND_GROUP* effects = findGroup("sounds");
    const ZC_SOUND_ENTRY* entry = effects ? effects->findEntry(entryName) : nullptr;
    if (!entry || !entry->sound) return RC_FAIL;
    effects->startSound(entry->sound);
    return RC_OK;
}

void ZC_SOUND_LIBRARY::update() {
    if (!enabled) return;
    accumulated += gFrameDelta;
    if (accumulated < period) return;
    // Reset to zero, not reduced by the period: with a period of 1.0 and frames of 0.4, the check
    // comes on the third frame at 1.2 and the extra 0.2 is dropped.
    accumulated = 0.0f;
    for (auto& [name, group] : groups)
        if (group->playing) group->playNextWhenDone();
}

}  // namespace ZOR
