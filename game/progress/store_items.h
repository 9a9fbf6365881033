#pragma once
// The goods of the shop: each item is a property map read from the store
// file's attributes, and may hold further tiers of the same good below it.
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "engine/core/property_map.h"

class ZCStoreItem : public ZCPropertyMap {
public:
    // Reads the attributes of element, then its nested items.
    explicit ZCStoreItem(pugi::xml_node element);
    ZCStoreItem(const ZCStoreItem&) = delete;
    ZCStoreItem& operator=(const ZCStoreItem&) = delete;
    ~ZCStoreItem() override;

    // This item when its "name" is the name and it is "endless" or holds more
    // than `held`; otherwise the first match among its nested items, depth
    // first; null when none matches.
    const ZCStoreItem* findItem(const std::string& name, int held) const;
    int value() const;

    std::vector<ZCStoreItem*> nested;

private:
    // A "value" that is not a number offers the item only when it is endless.
    bool hasValue() const;
};

class ZCStoreItemList {
public:
    ZCStoreItemList() = default;
    ZCStoreItemList(const ZCStoreItemList&) = delete;
    ZCStoreItemList& operator=(const ZCStoreItemList&) = delete;
    ~ZCStoreItemList();

    // False for a missing element; otherwise appends its items.
    bool load(pugi::xml_node root);
    const ZCStoreItem* findItem(const std::string& name, int held) const;
    void clear();

    std::vector<ZCStoreItem*> items;
};

// The items of a store element: its first child named "item" and every
// element after it, whatever its name.
void readStoreItems(pugi::xml_node parent, std::vector<ZCStoreItem*>& into);
