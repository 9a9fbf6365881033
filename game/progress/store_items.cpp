/*
 * Turns store XML into a tree of goods and searches it for a tier that the held count has not
 * reached. readStoreItems and the ZCStoreItem constructor call each other, so nesting in the XML
 * becomes nesting of items. Parents own their children through raw pointers: clearing the list
 * frees whole subtrees, and pointers from findItem end with them.
 */
#include "game/progress/store_items.h"

#include "engine/core/text/conversions.h"
#include "engine/scene/gui/widget_values.h"

void readStoreItems(pugi::xml_node parent, std::vector<ZCStoreItem*>& into) {
    for (pugi::xml_node node = parent.child("item"); node; node = node.next_sibling()) {
        // Comments and text are siblings too and must not become items.
        if (node.type() != pugi::node_element) continue;
        into.push_back(new ZCStoreItem(node));
    }
}

ZCStoreItem::ZCStoreItem(pugi::xml_node element) {
    setText("name", element.attribute("name").value());
    setText("price", element.attribute("price").value());
    setText("annotation", element.attribute("annotation").value());
    setText("image", element.attribute("image").value());
    setText("inapp", element.attribute("InAppKey").value());
    setText("value", element.attribute("value").value());
    setBool("endless", ZOR::guiBool(element.attribute("endless").value()));
    readStoreItems(element, nested);
}

ZCStoreItem::~ZCStoreItem() {
    for (ZCStoreItem* item : nested) delete item;
}

int ZCStoreItem::value() const { return getInt("value"); }

bool ZCStoreItem::hasValue() const {
    int ignored = 0;
    return parseInt(getText("value"), ignored);
}

// With sibling tiers of one name valued 1, 2 and 3 and 1 held, the first fails 1 < 1 and the
// second is returned.
const ZCStoreItem* ZCStoreItem::findItem(const std::string& name, int held) const {
    if (getText("name") == name && (getBool("endless") || (hasValue() && held < value()))) return this;
    for (const ZCStoreItem* item : nested) {
        if (const ZCStoreItem* found = item->findItem(name, held)) return found;
    }
    return nullptr;
}

ZCStoreItemList::~ZCStoreItemList() { clear(); }

bool ZCStoreItemList::load(pugi::xml_node root) {
    if (!root) return false;
    // Appends: without a clear() first, a second load keeps the earlier items.
    readStoreItems(root, items);
    return true;
}

const ZCStoreItem* ZCStoreItemList::findItem(const std::string& name, int held) const {
    for (const ZCStoreItem* item : items) {
        if (const ZCStoreItem* found = item->findItem(name, held)) return found;
    }
    return nullptr;
}

void ZCStoreItemList::clear() {
    for (ZCStoreItem* item : items) delete item;
    // Emptied so that a later clear(), such as the destructor's, does not delete twice.
    items.clear();
}
