/*
 * Loading fills the product list first, then starts the wrapper with this store and asks for
 * prices only if it is ready. The store owns the wrapper; the lookups scan the list and hand out
 * pointers into it, which a later append may invalidate.
 */
#include "game/progress/in_app_store.h"

#include "game/progress/purchase_wrapper.h"

int32_t inAppProductType(const char* text) {
    // An empty text has the terminating zero as its first character and ends as other, as does an
    // item without a "type".
    switch (text[0]) {
    case 'C':
    case 'c':
        return INAPP_CONSUMABLE;
    case 'N':
    case 'n':
        return INAPP_NON_CONSUMABLE;
    default:
        return INAPP_OTHER;
    }
}

ZCInAppStore& ZCInAppStore::instance() {
    static ZCInAppStore store;
    return store;
}

ZCInAppStore::ZCInAppStore() : wrapper(new ZOR::ZC_IGP_WRAPPER_TEST) {}

ZCInAppStore::~ZCInAppStore() {
    delete wrapper;
    wrapper = nullptr;
}

bool ZCInAppStore::load(pugi::xml_node root, const std::string& defaultAppKey, void* extra) {
    if (!root) return false;
    for (pugi::xml_node node = root.child("item"); node; node = node.next_sibling("item")) {
        ZCInAppProduct product;
        product.type = inAppProductType(node.attribute("type").value());
        product.name = node.attribute("name").value();
        product.product_id = node.attribute("product_id").value();
        products.push_back(product);
    }
    if (!wrapper) return true;
    const pugi::xml_attribute key = root.attribute("app_key");
    // An "app_key" that is present but empty still wins over the default.
    const bool ready = wrapper->init(key ? std::string(key.value()) : defaultAppKey, extra, this);
    if (ready) wrapper->requestProducts();
    return ready;
}

ZCInAppProduct* ZCInAppStore::findByName(const std::string& name) {
    for (ZCInAppProduct& product : products) {
        // The first product of a repeated name is the one found.
        if (product.name == name) return &product;
    }
    return nullptr;
}

ZCInAppProduct* ZCInAppStore::findByProductId(const std::string& productId) {
    for (ZCInAppProduct& product : products) {
        if (product.product_id == productId) return &product;
    }
    return nullptr;
}
