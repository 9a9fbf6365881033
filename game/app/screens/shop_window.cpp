/*
 * Runs the shop: it shows the player's money, enables what that money can buy and carries out
 * purchases. Opening pauses the level and refreshes the goods, and closing resumes the level
 * unless the pause menu is open. A click on a good goes through onItemClicked() to buy(), which
 * either hands over to the purchase store or takes the player's money. A change of the money
 * property comes back through the event hub and refreshes the goods again.
 */
#include "game/app/screens/shop_window.h"

#include <pugixml.hpp>

#include "engine/core/text/conversions.h"
#include "engine/scene/events/event_ids.h"
#include "engine/scene/gui/wlabel.h"
#include "engine/scene/windows/window_manager.h"
#include "game/app/screens/shop_item.h"
#include "game/app/screens/side_host.h"
#include "game/app/screens/side_support.h"
#include "game/progress/game_player.h"
#include "game/progress/in_app_store.h"
#include "game/progress/purchase_wrapper.h"
#include "game/progress/settings.h"
#include "game/progress/store_items.h"

namespace {

ZOR::ZC_EVENT_DISPATCHER* hub()
{
    ZCGameContext* context = sideContext();
    return context ? &context->eventHub : nullptr;
}

}  // namespace

gcWindow_Shop::gcWindow_Shop()
{
    pages.transform.parent = windowTransform;
    pages.delegate = this;
    // The handler is registered before the window joins the hub. With no game context at this
    // point the window does not join, and so does not hear money changes.
    listen<void(std::string, const ZCProperty*)>(
        ZOR::EV_PLAYER_PROPERTY_CHANGED,
        Closure<void(std::string, const ZCProperty*)>::bind<&gcWindow_Shop::onPlayerPropertyChanged>(this));
    if (ZOR::ZC_EVENT_DISPATCHER* events = hub())
        events->addListener(this);
}

gcWindow_Shop::~gcWindow_Shop()
{
    if (ZOR::ZC_EVENT_DISPATCHER* events = hub())
        events->removeListener(this);
    // The pages are a member and are destroyed before the base window, so they must leave its list
    // of bots here.
    removeBorrowedBot(&pages);
}

void gcWindow_Shop::onLoadXml(const pugi::xml_node& element)
{
    pugi::xml_node node = element.child("gPages");
    if (!node)
        return;
    pages.mobile = ZCSettings::instance().isMobilePlatform();
    // No item maker is passed; the delegate set in the constructor is this window, whose
    // createItem() builds the shop goods.
    pages.loadLayoutFile(node.attribute("file").value(), sideStrings(), ZCPages::ItemMaker());
    addBorrowedBot(&pages);
}

void gcWindow_Shop::onShowBegin()
{
    sideCommand("gameplay::pause");
    // The goods are brought up to date before the event goes out, so its listeners meet current
    // prices and buttons.
    refreshItems();
    if (ZOR::ZC_EVENT_DISPATCHER* events = hub())
        events->post(ZOR::EV_STORE_OPENED);
}

void gcWindow_Shop::onShown()
{
    if (ZOR::ZC_EVENT_DISPATCHER* events = hub())
        events->post(ZOR::EV_STORE_SHOWN, true);
}

void gcWindow_Shop::onHidden()
{
    // The pause menu resumes the level itself once it closes.
    if (sideLevelActive() && !sideIsOpen(manager, "GP_Menu")) {
        sideCommand("gameplay::resume");
        // Posted only together with the resume, so closing the shop over the pause menu or outside
        // a level sends no closed event.
        if (ZOR::ZC_EVENT_DISPATCHER* events = hub())
            events->post(ZOR::EV_STORE_CLOSED, true);
    }
    if (gcPlayer* player = sidePlayer()) {
        // A hint refill is not kept as an owned good: its count goes back to 0 on closing, so the
        // next lookup starts from the first tier again.
        if (player->itemCount("refill_hint") > 0)
            player->items["refill_hint"] = 0;
    }
}

void gcWindow_Shop::refresh() { refreshItems(); }

void gcWindow_Shop::refreshItems()
{
    gcPlayer* player = sidePlayer();
    if (!player)
        return;
    const int money = player->statistic.getInt("money");
    if (ZOR::ZC_GUI_WLABEL* label = sideLabel(gui->root, MONEY_LABEL))
        label->setText(player->statistic.getText("money"));
    const bool inApp = sideInAppEdition();
    for (ZCPagesItem* entry : pages.items) {
        // The message comes before the money check, because an item's load() enables its button
        // without looking at the money and would undo the check.
        entry->handleMessage(ZOR::MSG_REFRESH, 0, 0, 0, nullptr);
        auto* item = dynamic_cast<gcPagesItem_Shop*>(entry);
        // With 300 money a good at 250 stays enabled and one at 400 is disabled. In-app editions
        // skip this, as their goods are not paid with this money.
        if (item && !inApp && item->state != gcPagesItem_Shop::MISSING)
            item->setBuyButton(item->price <= money);
    }
}

void gcWindow_Shop::onGuiEvent(int id)
{
    switch (id) {
    case CLOSE: closeSelf(); break;
    case RESTORE:
        if (sideInAppEdition()) {
            gcSideHost* host = sideHost();
            ZCInAppStore* store = host ? host->inAppStore() : nullptr;
            if (store && store->wrapper)
                store->wrapper->restorePurchases();
        }
        break;
    case OFFERWALL:
        if (manager)
            manager->open("Offerwall");
        break;
    default: break;
    }
}

ZCPagesItem* gcWindow_Shop::createItem(const pugi::xml_node& element, int index)
{
    return new gcPagesItem_Shop(element, index, sideStrings());
}

void gcWindow_Shop::onItemClicked(ZCPagesItem* entry)
{
    auto* item = dynamic_cast<gcPagesItem_Shop*>(entry);
    if (!item)
        return;
    // The store item is looked up afresh rather than taken from the values on display, so the
    // price charged is that of the tier found now.
    if (const ZCStoreItem* good = sideFindStoreItem(item->type))
        buy(*good);
}

void gcWindow_Shop::buy(const ZCStoreItem& item)
{
    gcSideHost* host = sideHost();
    if (sideInAppEdition()) {
        ZCInAppStore* store = host ? host->inAppStore() : nullptr;
        const ZCInAppProduct* product = store ? store->findByName(item.getText("inapp")) : nullptr;
        // This only starts the purchase: no count, money or save is touched on the in-app path. A
        // product that is unknown or not yet valid is ignored.
        if (product && product->valid && store->wrapper)
            store->wrapper->purchase(product->product_id);
        return;
    }
    gcPlayer* player = sidePlayer();
    const int price = item.getInt("price");
    // Checked again here, so the purchase does not rest on the button's state, and the subtraction
    // below cannot exceed the money held.
    if (!player || player->statistic.getInt("money") < price)
        return;
    const std::string& name = item.getText("name");
    // The count is set to the item's value, not increased by it, and a negative value leaves it
    // alone. With 300 money, price 250 and value 2, the count becomes 2 and 50 money remains.
    if (item.value() >= 0)
        player->items[name] = item.value();
    sideCommand("gameplay::buy::" + name);
    player->subtractStatistic("money", price);
    // Saved last, so that both the new count and the reduced money are included.
    sideSaveAll();
}

void gcWindow_Shop::onPlayerPropertyChanged(std::string key, const ZCProperty*)
{
    if (key == "money")
        refreshItems();
}
