#pragma once
// The shop: a paged grid of the store's goods, bought with the player's
// money or, in an in-app edition, through the purchase store. It pauses a
// running level while it is open, tells the tutorial when it opens and
// closes, and follows every change of the money.
#include <string>

#include "engine/scene/events/listener.h"
#include "engine/scene/pages/pages.h"
#include "engine/scene/windows/window.h"

class ZCProperty;
class ZCStoreItem;

class gcWindow_Shop : public ZCWindow, public ZIPagesDelegate, public ZOR::gListener {
public:
    enum Control { CLOSE = 1, MONEY_LABEL = 2, RESTORE = 7, OFFERWALL = 9 };

    // Joins the game's event hub.
    gcWindow_Shop();
    ~gcWindow_Shop() override;

    void onLoadXml(const pugi::xml_node& element) override;
    void onShowBegin() override;
    void onShown() override;
    void onHidden() override;
    void refresh() override;
    void onGuiEvent(int id) override;

    ZCPagesItem* createItem(const pugi::xml_node& element, int index) override;
    void onItemClicked(ZCPagesItem* item) override;

    void refreshItems();
    void buy(const ZCStoreItem& item);
    void onPlayerPropertyChanged(std::string key, const ZCProperty* property);

    ZCPages pages;  // lent to the window's bots
};
