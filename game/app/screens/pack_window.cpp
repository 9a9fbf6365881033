/*
 * Runs the ordinary and the tutorial pack lists on a shared base, which loads the grid, fills it
 * with the manager's packs and shows a title window alongside. A click that leads on to the levels
 * hides the list, makes the pack current and calls showLevels, in that order. A click on an
 * ordinary pack may instead end in a message or a purchase question, whose answer returns through
 * a static callback and finds the pack again by chosenPack.
 */
#include "game/app/screens/pack_window.h"

#include <pugixml.hpp>

#include "engine/core/text/conversions.h"
#include "engine/scene/gui/page_number.h"
#include "engine/scene/windows/window_confirm.h"
#include "engine/scene/windows/window_manager.h"
#include "game/app/screens/menu_items.h"
#include "game/app/screens/screen_host.h"
#include "game/app/screens/screen_support.h"
#include "game/gameplay/gameplay.h"
#include "game/progress/ad_registry.h"
#include "game/progress/game_context.h"
#include "game/progress/game_player.h"
#include "game/progress/in_app_store.h"
#include "game/progress/purchase_wrapper.h"

namespace {

// The advertising provider whose offer wall a refused purchase offers.
constexpr int kOfferwallProvider = 8;

// The pack of that name among the ordinary packs, else among the tutorials.
ZCPack* findAnyPack(const std::string& name)
{
    ZCGameContext* context = screenContext();
    if (!context)
        return nullptr;
    if (ZCPack* pack = context->packManager.findPack(name, PACK_GROUP_ORDINARY))
        return pack;
    return context->packManager.findPack(name, PACK_GROUP_TUTORIAL);
}

}  // namespace

gcWindow_PackList::gcWindow_PackList(int packGroup, const char* title) : group(packGroup), titleWindow(title) {}

gcWindow_PackList::~gcWindow_PackList()
{
    // The body runs before the member pages is destroyed, so both lists are already empty when the
    // grid goes.
    pages.items.clear();
    pages.gui.root->children.clear();
}

void gcWindow_PackList::onLoadXml(const pugi::xml_node& element)
{
    const pugi::xml_node layout = element.child("pages");
    mPageNumberId = stringToInt(layout.attribute("gui").value());
    ZCGameContext* context = screenContext();
    pages.loadLayoutFile(layout.attribute("file").value(), context ? &context->stringTable : nullptr, {});
    pages.delegate = this;
    pages.mobile = isMobileEdition();
    pages.transform.parent = windowTransform;
    if (context) {
        // The reference matters: the grid is given the address of the manager's own pack, not of a
        // loop copy. The packs must therefore stay where they are in memory while the grid holds
        // them.
        for (ZCPack& pack : context->packManager.packList(group))
            pages.addItem(&pack);
    }
    pages.updatePageCount();
    pages.attachItems();
    addBorrowedBot(&pages);
}

void gcWindow_PackList::onGuiLoaded(const pugi::xml_node&)
{
    // The id comes from onLoadXml, which has to run first. If the widget is missing or of another
    // type, the grid is given no page number.
    if (auto* widget = dynamic_cast<ZCGUI_PageNumber*>(findControl(mPageNumberId)))
        pages.setPageNumberWidget(widget);
}

void gcWindow_PackList::onShowBegin()
{
    manager->open(titleWindow, 0);
    refreshItems();
}

void gcWindow_PackList::onShown()
{
    // The flag stays off from here until onHideBegin turns it on again; attachItems follows both
    // changes so that the grid takes up the new mode.
    pages.pageByPage = false;
    pages.attachItems();
}

void gcWindow_PackList::onHideBegin()
{
    pages.pageByPage = true;
    pages.attachItems();
    hideIfOpen(manager, titleWindow, 0);
}

// ---------------------------------------------------------------------------
// Ordinary packs

gcWindow_Pack::gcWindow_Pack() : gcWindow_PackList(PACK_GROUP_ORDINARY, "Pack_Title") {}

void gcWindow_Pack::refreshItems() { refreshPackItems(pages.items); }

ZCPack* gcWindow_Pack::chosen() const { return findAnyPack(chosenPack); }

void gcWindow_Pack::onItemClicked(ZCPagesItem* item)
{
    ZCGameContext* context = screenContext();
    if (!item || !context)
        return;
    // The name is kept, not the pointer, because the purchase answers arrive later and look the
    // pack up afresh through chosen().
    chosenPack = item->property.getText("name");
    ZCPack* pack = chosen();
    if (!pack)
        return;
    const bool free = editionSettings().getInt("free") != 0;
    const bool locked = pack->property.getInt("is_lock") != 0;
    const bool open = pack->property.getInt("is_open") != 0;
    // The lock is tested before the open flag, so a pack that is both locked and closed brings up
    // the purchase question and not the closed message.
    if (locked) {
        askToBuy(*pack);
        return;
    }
    if (!open) {
        manager->open("confirm_pack_is_close", 0);
        return;
    }
    hide(0);
    // Set before showLevels, since the level window shows the levels of the current pack. Without
    // a host the pack still becomes current, but no level screen is asked for.
    context->packManager.currentPack = pack;
    gcScreenHost* host = screenHost();
    if (!host)
        return;
    host->showLevels(false);
    if (free)
        host->showInterstitial("from_packs_to_levels");
}

void gcWindow_Pack::askToBuy(ZCPack& pack)
{
    const bool free = editionSettings().getInt("free") != 0;
    auto* confirm = dynamic_cast<ZCWindow_Confirm*>(manager->findWindow("confirm_pack_buy"));
    if (!confirm)
        return;
    // The free edition sends the answer to the store, the other one to the player's money. The
    // callbacks cast the pointer straight back to gcWindow_Pack, so this must be passed with
    // exactly that type: with two base classes, a pointer to a base could have another address.
    manager->openConfirm(confirm->name, this, free ? inAppAnswer : moneyAnswer);
    // The message's own text is the format; the number comes in as text.
    if (free && editionSettings().getInt("pack_logic_stars") != 0)
        confirm->setMessage({utf8ToWide(intToString(pack.property.getInt("condition_to_pass")))});
    else if (!free)
        confirm->setMessage({utf8ToWide(intToString(pack.property.getInt("price")))});
}

void gcWindow_Pack::moneyAnswer(void* self, int answer)
{
    auto* window = static_cast<gcWindow_Pack*>(self);
    // Answers other than 1 and 0 are ignored.
    if (answer == 1) {
        window->buyWithMoney();
    } else if (answer == 0) {
        gcScreenHost* host = screenHost();
        ZCAdRegistry* ads = host ? host->adRegistry() : nullptr;
        if (ZIAdWrapper* provider = ads ? ads->find(kOfferwallProvider) : nullptr)
            provider->showOfferwall();
    }
}

void gcWindow_Pack::inAppAnswer(void* self, int answer)
{
    auto* window = static_cast<gcWindow_Pack*>(self);
    gcScreenHost* host = screenHost();
    ZCInAppStore* store = host ? host->inAppStore() : nullptr;
    if (!store || !store->wrapper)
        return;
    if (answer == 1) {
        ZCPack* pack = window->chosen();
        ZCInAppProduct* product = pack ? store->findByName(pack->property.getText("inapp")) : nullptr;
        // Only a product marked valid is requested. The pack's flags are not touched here, so
        // asking for the purchase does not in itself unlock the pack.
        if (product && product->valid)
            store->wrapper->purchase(product->product_id);
    } else if (answer == -1) {
        store->wrapper->restorePurchases();
    }
}

void gcWindow_Pack::buyWithMoney()
{
    ZCPack* pack = chosen();
    gcPlayer* player = currentGamePlayer();
    if (!pack || !player)
        return;
    const int price = pack->property.getInt("price");
    // A price equal to the money is enough: with 500 in hand a pack for 500 is bought, while one
    // for 501 opens the message and changes nothing.
    if (price > player->statistic.getInt("money")) {
        manager->open("confirm_pack_buy_dont_have_money", 0);
        return;
    }
    player->subtractStatistic("money", price);
    // Both flags have to change, because onItemClicked tests them separately: a pack left locked
    // would ask for payment again, and one left closed would show the closed message.
    pack->property.setBool("is_lock", false);
    pack->property.setBool("is_open", true);
    // The first level is opened with the pack, so there is one to start with; a pack without a
    // first level is passed over.
    if (ZCLevel* first = pack->levelAt(0))
        first->property.setBool("is_open", true);
    if (ZCWindow* packs = manager->findWindow("Packs"))
        packs->refresh();
    // Saving comes last, so the payment, the pack's flags and the opened level are all in place
    // when it runs.
    if (gcScreenHost* host = screenHost())
        host->saveAll();
}

// ---------------------------------------------------------------------------
// Tutorial packs

gcWindow_PackTutorial::gcWindow_PackTutorial() : gcWindow_PackList(PACK_GROUP_TUTORIAL, "Tutorial_Title") {}

// There is no lock or open test here: a click on a tutorial pack goes on to its levels as soon as
// the pack is found by name.
void gcWindow_PackTutorial::onItemClicked(ZCPagesItem* item)
{
    ZCGameContext* context = screenContext();
    if (!item || !context)
        return;
    ZCPack* pack = findAnyPack(item->property.getText("name"));
    if (!pack)
        return;
    hide(0);
    context->packManager.currentPack = pack;
    if (gcScreenHost* host = screenHost())
        host->showLevels(false);
}
