#pragma once
// A package: a folder (its own files, not its sub-folders) or a zip archive
// (every entry), mounted under its sub-path of the Resources folder.
#include <map>
#include <memory>
#include <string>

#include "engine/core/resources/resource_item.h"

namespace ZOR {

// Names compare as bytes: exact and case-sensitive.
using ResourceItemMap = std::map<std::string, std::unique_ptr<ZC_RESOURCE_ITEM>>;

class ZC_RESOURCE_PACKAGE {
public:
    ZC_RESOURCE_PACKAGE(const std::string& mountName, const std::string& zipPassword)
        : name(mountName), password(zipPassword) {}
    virtual ~ZC_RESOURCE_PACKAGE() = default;

    ZC_RESOURCE_ITEM* find(const std::string& itemName) const {
        const auto it = items.find(itemName);
        return it == items.end() ? nullptr : it->second.get();
    }
    bool anyLoaded() const {
        for (const auto& entry : items) {
            if (entry.second->loaded) return true;
        }
        return false;
    }

    std::string name;      // the mount name exactly as given to the mount
    std::string password;  // the repository's, at mount time
    ResourceItemMap items;
};

}  // namespace ZOR
