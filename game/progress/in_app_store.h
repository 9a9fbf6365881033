#pragma once
// The products of the outside purchase store, filled with prices by the
// purchase wrapper, and the delegate that hears how purchases go.
#include <cstdint>
#include <string>
#include <vector>

#include <pugixml.hpp>

namespace ZOR {
class ZC_IGP_WRAPPER_I;
}

enum InAppProductType : int32_t {
    INAPP_CONSUMABLE = 0,
    INAPP_NON_CONSUMABLE = 1,
    INAPP_OTHER = 2,
};

struct ZCInAppProduct {
    bool valid = false;  // false until the wrapper has filled the price
    int32_t type = INAPP_OTHER;
    std::string name;        // the game's name (store items and packs refer to it)
    std::string product_id;  // the outside store's id
    std::string price;       // for display
    std::string valueText;
    double value = 0.0;
};

// "type" by its first letter: C or c consumable, N or n non-consumable, else other.
int32_t inAppProductType(const char* text);

namespace ZOR {

class ZC_IGP_DELEGATE {
public:
    virtual ~ZC_IGP_DELEGATE() = default;
    virtual void productsUpdated() = 0;
    virtual void purchaseStarted() = 0;
    // product is null when the purchase ended after a success report.
    virtual void purchaseFinished(const ZCInAppProduct* product, bool succeeded) = 0;
    virtual void purchaseSucceeded(const ZCInAppProduct* product) = 0;
};

}  // namespace ZOR

class ZCInAppStore {
public:
    static ZCInAppStore& instance();

    // Makes the stand-in wrapper; the game keeps the one instance(), tests
    // make their own.
    ZCInAppStore();
    ZCInAppStore(const ZCInAppStore&) = delete;
    ZCInAppStore& operator=(const ZCInAppStore&) = delete;
    ~ZCInAppStore();

    // Appends one product per "item" child, then hands the root's "app_key"
    // (the default key when it has none) to the wrapper and asks for prices.
    // False for a missing root or when the wrapper refuses.
    bool load(pugi::xml_node root, const std::string& defaultAppKey, void* extra);

    ZCInAppProduct* findByName(const std::string& name);
    ZCInAppProduct* findByProductId(const std::string& productId);

    std::vector<ZCInAppProduct> products;
    ZOR::ZC_IGP_DELEGATE* delegate = nullptr;
    ZOR::ZC_IGP_WRAPPER_I* wrapper = nullptr;
};
