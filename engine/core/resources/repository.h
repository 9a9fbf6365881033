#pragma once
// Every content file of the game is reached through the repository: the
// files lying directly in Resources (main items) and the packages mounted
// by sub-path. A resource name is either "<package> <file>", with exactly
// one blank, or a bare file name searched in the main items and then in the
// packages in mount order.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/resources/resource_item.h"
#include "engine/core/resources/resource_package.h"

namespace pugi {
class xml_document;
}

namespace ZOR {

class ZC_RESOURCE_REPOSITORY {
public:
    ZC_RESOURCE_REPOSITORY() = default;
    ZC_RESOURCE_REPOSITORY(const ZC_RESOURCE_REPOSITORY&) = delete;
    ZC_RESOURCE_REPOSITORY& operator=(const ZC_RESOURCE_REPOSITORY&) = delete;
    virtual ~ZC_RESOURCE_REPOSITORY();

    // Null: -1; empty: the main items; else the package of that sub-path.
    virtual int mount(const char* name);
    // Null: nothing; empty: the main items; else that package. Always true.
    virtual bool unmount(const char* name);

    // 1 when Resources holds at least one file, else 0.
    virtual int mountMain();
    // 1 mounted; -110 already mounted with as many files; -1 the path is
    // missing, outside Resources, neither a folder nor a zip archive, or empty.
    virtual int mountPackage(const std::string& name);
    // True when no main item remains; loaded ones stay until a release pass.
    virtual bool unmountMain();
    // A package with a loaded item stays whole until a later unmount finds
    // nothing of it loaded. Always true.
    virtual bool unmountPackage(const std::string& name);

    virtual ZC_RESOURCE_ITEM* find(const std::string& resourceName);
    virtual ZC_RESOURCE_ITEM* findAnywhere(const std::string& fileName);
    ZC_RESOURCE_PACKAGE* findPackage(const std::string& name) const;
    // The item whose loaded object this is: main items first, then the packages.
    ZC_RESOURCE_ITEM* findByHandle(const void* object) const;

    // Frees the objects of every item nobody uses; answers how many items
    // had no use.
    virtual int releaseUnused();
    virtual int releaseUnusedMain();

    const ResourceItemMap& mainItems() const { return mainItems_; }
    const std::vector<std::unique_ptr<ZC_RESOURCE_PACKAGE>>& packages() const { return packages_; }
    ZC_RESOURCE_ITEM* lastFound() const { return lastFound_; }

    std::string password;  // for zip entries; empty unless a caller sets one

private:
    void refill(ZC_RESOURCE_PACKAGE& package, const std::vector<std::string>& names);

    ResourceItemMap mainItems_;
    std::vector<std::unique_ptr<ZC_RESOURCE_PACKAGE>> packages_;  // mount order
    ZC_RESOURCE_ITEM* lastFound_ = nullptr;                       // informational only
};

}  // namespace ZOR

// Finds the item, loads it as XML when it is not already, takes one use and
// answers the document; null when the item is missing or does not parse.
pugi::xml_document* getResourceXml(const std::string& resourceName);
