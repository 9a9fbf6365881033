/*
 * Maps resource names to items and decides how long those items live. Mounting lists a folder or
 * zip archive and creates empty items; content is loaded later through the item itself. Lookups
 * hand out raw pointers into maps that own the items, so a pointer dies when an unmount or release
 * pass erases its item. An unmount leaves loaded items in place, and releaseUnused frees objects
 * without uses, erasing main items that were marked meanwhile. getResourceXml joins lookup,
 * loading and counting.
 */
#include "engine/core/resources/repository.h"

#include <algorithm>
#include <set>

#include "engine/core/engine_globals.h"
#include "engine/core/platform/files.h"
#include "engine/core/resources/file_system.h"
#include "engine/core/resources/resource_errors.h"
#include "engine/core/resources/zip_archive.h"
#include "engine/core/result_codes.h"
#include "engine/core/text/conversions.h"

namespace ZOR {

// Destroying the items frees their loaded objects whatever their use counts, so users must have
// let go by now.
ZC_RESOURCE_REPOSITORY::~ZC_RESOURCE_REPOSITORY() {
    lastFound_ = nullptr;
    packages_.clear();
    mainItems_.clear();
}

int ZC_RESOURCE_REPOSITORY::mount(const char* name) {
    if (name == nullptr) return RC_FAIL;
    if (*name == '\0') return mountMain();
    return mountPackage(name);
}

bool ZC_RESOURCE_REPOSITORY::unmount(const char* name) {
    if (name == nullptr) return true;
    if (*name == '\0') {
        unmountMain();
    } else {
        unmountPackage(name);
    }
    return true;
}

// A name that a main item or a mounted package already holds gets no new item, so mounting again
// keeps existing items, and packages mounted earlier take precedence over main files of the same
// name.
int ZC_RESOURCE_REPOSITORY::mountMain() {
    const std::vector<std::string> names = listDirectoryFiles(resourcePaths().resourcesFolder);
    if (names.empty()) return 0;
    for (auto it = names.rbegin(); it != names.rend(); ++it) {
        if (findAnywhere(*it) != nullptr) continue;
        auto item = std::make_unique<ZC_RESOURCE_ITEM>(*it);
        lastFound_ = item.get();
        mainItems_[*it] = std::move(item);
    }
    if (mainItems_.empty()) reportResourceError("Main repository is empty");
    return 1;
}

int ZC_RESOURCE_REPOSITORY::mountPackage(const std::string& name) {
    if (!isPathInsideResources(name)) return RC_FAIL;
    const std::string path = resourcePaths().resourcesFolder + name;
    std::vector<std::string> names;
    switch (plat::pathKind(path)) {
        case plat::PathKind::Missing:
            return RC_FAIL;
        case plat::PathKind::Directory:
            names = listDirectoryFiles(path);
            break;
        case plat::PathKind::File:
            // A file without the zip signature adds no names and fails below; a zip whose
            // directory breaks off is mounted with whatever names were read before.
            if (fileSignature(path) == kZipSignature) listZipEntries(path, names);
            break;
    }
    if (names.empty()) return RC_FAIL;

    ZC_RESOURCE_PACKAGE* package = findPackage(name);
    // Counts are compared, not names. A listing of three with one name twice makes two items, so
    // mounting it again goes through refill, which finds nothing to change.
    if (package != nullptr && package->items.size() == names.size()) return RC_RESET;
    if (package == nullptr) {
        packages_.push_back(std::make_unique<ZC_RESOURCE_PACKAGE>(name, password));
        package = packages_.back().get();
    }
    refill(*package, names);
    return RC_OK;
}

// A package mounted again after its files changed keeps the items of the
// names still listed, so objects in use stay valid; names gone from the
// listing lose their items unless something is loaded from them.
void ZC_RESOURCE_REPOSITORY::refill(ZC_RESOURCE_PACKAGE& package, const std::vector<std::string>& names) {
    const std::set<std::string> listed(names.begin(), names.end());
    for (auto it = package.items.begin(); it != package.items.end();) {
        if (listed.count(it->first) == 0 && !it->second->loaded) {
            // The pointer must be cleared before the erase destroys what it points to.
            if (lastFound_ == it->second.get()) lastFound_ = nullptr;
            it = package.items.erase(it);
        } else {
            ++it;
        }
    }
    // Of two equal names in one listing the first one keeps its item.
    for (auto it = names.rbegin(); it != names.rend(); ++it) {
        // Indexing creates an empty slot for a new name; it is filled below, as the other loops
        // dereference items without a null check.
        auto& slot = package.items[*it];
        if (slot) continue;
        slot = std::make_unique<ZC_RESOURCE_ITEM>(*it);
        slot->package = package.name;
        slot->password = password;
        lastFound_ = slot.get();
    }
}

bool ZC_RESOURCE_REPOSITORY::unmountMain() {
    lastFound_ = nullptr;
    for (auto it = mainItems_.begin(); it != mainItems_.end();) {
        // Loaded items are marked too, so that releaseUnusedMain can erase them once their uses
        // are gone.
        it->second->marked = true;
        if (it->second->loaded) {
            ++it;
        } else {
            it = mainItems_.erase(it);
        }
    }
    return mainItems_.empty();
}

bool ZC_RESOURCE_REPOSITORY::unmountPackage(const std::string& name) {
    const auto it = std::find_if(packages_.begin(), packages_.end(),
                                 [&](const auto& package) { return package->name == name; });
    if (it == packages_.end() || (*it)->anyLoaded()) return true;
    lastFound_ = nullptr;
    packages_.erase(it);
    return true;
}

ZC_RESOURCE_ITEM* ZC_RESOURCE_REPOSITORY::find(const std::string& resourceName) {
    if (resourceName.empty()) return nullptr;
    const std::vector<std::string> parts = splitByChar(resourceName, ' ');
    if (parts.size() == 1) return findAnywhere(resourceName);
    if (parts.size() != 2) return nullptr;
    // Once the first word names a mounted package, that package alone decides: with "ui" mounted,
    // "ui menu.xml" gives null if it lacks menu.xml. Otherwise the whole string is tried as one
    // file name.
    if (const ZC_RESOURCE_PACKAGE* package = findPackage(parts[0])) return package->find(parts[1]);
    // A bare file name may itself hold one blank.
    return findAnywhere(resourceName);
}

ZC_RESOURCE_ITEM* ZC_RESOURCE_REPOSITORY::findAnywhere(const std::string& fileName) {
    const auto main = mainItems_.find(fileName);
    if (main != mainItems_.end()) return lastFound_ = main->second.get();
    for (const auto& package : packages_) {
        if (ZC_RESOURCE_ITEM* item = package->find(fileName)) return lastFound_ = item;
    }
    return nullptr;
}

ZC_RESOURCE_PACKAGE* ZC_RESOURCE_REPOSITORY::findPackage(const std::string& name) const {
    for (const auto& package : packages_) {
        if (package->name == name) return package.get();
    }
    return nullptr;
}

ZC_RESOURCE_ITEM* ZC_RESOURCE_REPOSITORY::findByHandle(const void* object) const {
    // Unloaded items have null data, so a null handle would match the first of them.
    if (object == nullptr) return nullptr;
    for (const auto& entry : mainItems_) {
        if (entry.second->data == object) return entry.second.get();
    }
    for (const auto& package : packages_) {
        for (const auto& entry : package->items) {
            if (entry.second->data == object) return entry.second.get();
        }
    }
    return nullptr;
}

// Counts items without a use even if they held no object: of three items with one in use, two are
// counted. Package items are emptied but stay listed, so they can load again.
int ZC_RESOURCE_REPOSITORY::releaseUnused() {
    int released = 0;
    for (const auto& package : packages_) {
        for (const auto& entry : package->items) {
            if (entry.second->unload()) ++released;
        }
    }
    return released + releaseUnusedMain();
}

int ZC_RESOURCE_REPOSITORY::releaseUnusedMain() {
    int released = 0;
    for (auto it = mainItems_.begin(); it != mainItems_.end();) {
        if (!it->second->unload()) {
            ++it;
            continue;
        }
        ++released;
        if (it->second->marked) {
            if (lastFound_ == it->second.get()) lastFound_ = nullptr;
            it = mainItems_.erase(it);
        } else {
            ++it;
        }
    }
    return released;
}

}  // namespace ZOR

pugi::xml_document* getResourceXml(const std::string& resourceName) {
    ZOR::ZC_RESOURCE_ITEM* item = gRepository != nullptr ? gRepository->find(resourceName) : nullptr;
    if (item == nullptr) return nullptr;
    pugi::xml_document* document = item->getXml();
    if (document == nullptr) return nullptr;
    // Counted after getXml, which resets the count to zero on a fresh load. Two calls leave two
    // uses, which need two releases.
    ++item->useCount;
    return document;
}
