#pragma once
// One good of the shop's grid: the store item its "type" names, with its
// localised name, annotation, price and picture, and its buy button. Without
// such a store item it shows its "missing" widget and no buy button; in an
// in-app edition it waits, with the "loading" text, until the product has a
// price.
#include <string>

#include "engine/core/types.h"
#include "engine/scene/pages/pages_item.h"

class ZCStoreItem;

class gcPagesItem_Shop : public ZCPagesItem {
public:
    enum State { NORMAL, WAITING, MISSING };
    enum Control { BUY = 1, TYPE_LABEL = 2, ANNOTATION = 3, PRICE = 4, IMAGE = 5, MISSING_MARK = 6 };

    gcPagesItem_Shop(const pugi::xml_node& element, int index, const ZOR::ZC_STRING_TABLE* strings);

    void loadResources() override;
    void releaseResources() override;
    void refresh() override;
    // -109 only when the buy button took the click.
    int onMouseUp(int code) override;

    // Takes the store item's values again and shows them.
    void load();
    // Enabled only when affordable, offered, usable where the player is now
    // and, for the refills, when there is something to refill.
    void setBuyButton(bool affordable);

    std::string type;
    bool gameplayOnly = false;
    ZOR::WString title;
    ZOR::WString annotation;
    ZOR::WString defaultAnnotation;
    int price = 0;
    ZOR::WString priceText;
    std::string image;
    std::string defaultImage;
    bool found = false;
    bool loaded = false;
    int state = MISSING;

private:
    void writeTexts();
    void applyState();
};
