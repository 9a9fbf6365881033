/*
 * Builds pack objects from folder names, keeps them in one deque per group number, and moves their
 * state to and from a profile's records. The other queries depend on loadPacks having filled the
 * groups; before that they find nothing and the totals are 0. selectLevel sets the current pack,
 * from which hasNextPack and nextPack work. restoreProgress and saveProgress are two halves of one
 * exchange and must agree on record keys and property names.
 */
#include "game/progress/pack_manager.h"

#include <cstdio>

#include "engine/core/resources/file_system.h"
#include "game/progress/player.h"

namespace {

// Searching backwards from position 0 can match only at the very start, so the rest of the text is
// not scanned. The comparison is case-sensitive: "pack2" matches "pack", "Pack2" does not.
bool startsWith(const std::string& text, const char* prefix) { return text.rfind(prefix, 0) == 0; }

}  // namespace

ZCPackManager::ZCPackManager() {
    groups[PACK_GROUP_ORDINARY];
    groups[PACK_GROUP_TUTORIAL];
}

bool ZCPackManager::loadPacks(const ZOR::ZC_STRING_TABLE* strings, const std::string& descriptorName) {
    if (loaded) return false;
    for (const std::string& folder : listDirectory(resourcePaths().resourcesFolder, LIST_FOLDERS, "*")) {
        int group = 0;
        if (startsWith(folder, "tutorial")) group = PACK_GROUP_TUTORIAL;
        else if (startsWith(folder, "pack")) group = PACK_GROUP_ORDINARY;
        else continue;
        // Level keys are the folder name, a point and the file name: a point
        // in the folder name would hide every level of the pack.
        if (folder.find('.') != std::string::npos) {
            std::fprintf(stderr, "pack folder \"%s\" skipped: a pack's name holds no point\n", folder.c_str());
            continue;
        }
        Packs& packs = groups[group];
        // The pack is built in its final place and loaded there, since ZCPack cannot be copied.
        ZCPack& pack = packs.emplace_back();
        pack.load(folder, strings, group, descriptorName);
        // The size already counts this pack, so numbers start at 1 and run separately in each
        // group: folders pack_a, pack_b, tutorial get 1, 2 and 1.
        pack.property.setUInt("number", static_cast<uint32_t>(packs.size()));
    }
    loaded = true;
    return true;
}

void ZCPackManager::clear() {
    if (!loaded) return;
    for (auto& [group, packs] : groups) {
        // Unmounting has to come before the groups are cleared, because clearing destroys the pack
        // objects.
        for (ZCPack& pack : packs) pack.unmountFolders();
    }
    groups.clear();
    // The pointer leads into the deques just destroyed, so it must not outlive them.
    currentPack = nullptr;
    loaded = false;
}

ZCPackManager::Packs& ZCPackManager::packList(int group) {
    // The list is the caller's to fill: an empty stand-in shared by every
    // manager would keep what one of them put there.
    return groups[group];
}

ZCPack* ZCPackManager::findPack(const std::string& name, int group) {
    auto it = groups.find(group);
    if (it == groups.end()) return nullptr;
    for (ZCPack& pack : it->second) {
        if (pack.name() == name) return &pack;
    }
    return nullptr;
}

ZCPack* ZCPackManager::getPack(const std::string& name, int group) {
    // The subscript is there for its side effect of inserting a missing group; findPack alone
    // would leave the map unchanged.
    groups[group];
    return findPack(name, group);
}

bool ZCPackManager::selectLevel(const std::string& levelKey) {
    // "pack1.level3" gives "pack1"; a key without a point is taken whole as the pack name.
    const std::string packName = levelKey.substr(0, levelKey.find('.'));
    ZCPack* pack = findPack(packName, PACK_GROUP_ORDINARY);
    if (!pack) pack = findPack(packName, PACK_GROUP_TUTORIAL);
    if (!pack) return false;
    ZCLevel& level = pack->findLevel(levelKey);
    // A failed lookup answers the shared no-level object, recognised by its address. Nothing is
    // assigned until both lookups have succeeded, so a bad key keeps the earlier selection.
    if (&level == &noLevel()) return false;
    currentPack = pack;
    pack->currentLevel = &level;
    return true;
}

bool ZCPackManager::hasNextPack() {
    if (!currentPack) return false;
    const Packs& packs = packList(currentPack->group);
    for (size_t i = 0; i < packs.size(); ++i) {
        // With three packs, index 1 gives 2 < 3, true, and the last gives 3 < 3, false.
        if (packs[i].name() == currentPack->name()) return i + 1 < packs.size();
    }
    return false;
}

ZCPack& ZCPackManager::nextPack() {
    if (!currentPack) return noPack();
    Packs& packs = packList(currentPack->group);
    // Stops one short of the end, so the last pack falls through to the no-pack object. Adding to
    // i rather than subtracting from the unsigned size keeps an empty list from wrapping round.
    for (size_t i = 0; i + 1 < packs.size(); ++i) {
        if (packs[i].name() == currentPack->name()) return packs[i + 1];
    }
    return noPack();
}

unsigned ZCPackManager::totalStars() {
    unsigned total = 0;
    for (const ZCPack& pack : packList(PACK_GROUP_ORDINARY)) total += pack.totalStars();
    return total;
}

unsigned ZCPackManager::totalPerfectLevels() {
    unsigned total = 0;
    for (const ZCPack& pack : packList(PACK_GROUP_ORDINARY)) total += pack.perfectLevelCount();
    return total;
}

void ZCPackManager::restoreProgress(const ZCPlayer* profile) {
    if (!profile) return;
    for (auto& [group, packs] : groups) {
        for (ZCPack& pack : packs) {
            // Without a record the pack is as its descriptor says, never as
            // the previous profile left it: one profile's purchase stays its own.
            auto packRecord = profile->packs.find(pack.name());
            if (packRecord != profile->packs.end()) pack.property.setString("is_lock", packRecord->second.get("is_lock"));
            else pack.property.setBool("is_lock", pack.descriptorLock);

            bool anyOpen = false;
            for (size_t i = 0; i < pack.levelCount(); ++i) {
                ZCPropertyMap& level = pack.levelAt(i)->property;
                auto record = profile->levels.find(level.getText("name"));
                if (record != profile->levels.end()) {
                    const ZCPropertyMap& saved = record->second;
                    level.setBool("is_open", saved.getInt("is_open") != 0);
                    level.setUInt("stars", saved.getUInt("stars"));
                    level.setUInt("score", saved.getUInt("score"));
                    // Best times are kept like the rest of the record.
                    level.setFloat("time", saved.has("time") ? saved.getFloat("time") : ZCLevel::kNoTime);
                } else {
                    // Without a record, tutorial levels start open and ordinary ones closed.
                    level.setBool("is_open", pack.isTutorial());
                    level.setUInt("stars", 0);
                    level.setUInt("score", 0);
                    level.setFloat("time", ZCLevel::kNoTime);
                }
                anyOpen = anyOpen || level.getBool("is_open");
            }
            // A pack's open state is derived from its levels and is not part of its saved record;
            // a pack without levels ends up closed.
            pack.property.setBool("is_open", anyOpen);
        }
    }
}

void ZCPackManager::saveProgress(ZCPlayer* profile) {
    if (!profile) return;
    for (auto& [group, packs] : groups) {
        for (ZCPack& pack : packs) {
            ZCPropertyMap packRecord;
            packRecord.setString("is_lock", pack.property.get("is_lock"));
            profile->setPackRecord(pack.name(), packRecord);
            for (size_t i = 0; i < pack.levelCount(); ++i) {
                const ZCPropertyMap& level = pack.levelAt(i)->property;
                ZCPropertyMap record;
                // Values travel as text under the same four keys restoreProgress reads; a new
                // saved property has to be added in both places.
                for (const char* key : {"is_open", "stars", "score", "time"}) record.setString(key, level.get(key));
                profile->setLevelRecord(level.getText("name"), record);
            }
        }
    }
}
