/*
 * Shows one good of the shop and decides whether its buy button can be pressed. load() takes the
 * values from the store item, or the layout's defaults without one, then writes them to the
 * widgets and applies the resulting state. The constructor and refresh() both go through load(),
 * so a reload follows the same path as the first fill. The button is first set here without regard
 * to the player's money; the shop window narrows that afterwards through setBuyButton().
 */
#include "game/app/screens/shop_item.h"

#include <pugixml.hpp>

#include "engine/core/result_codes.h"
#include "engine/core/text/conversions.h"
#include "engine/scene/gui/button5.h"
#include "engine/scene/gui/gui_container.h"
#include "engine/scene/gui/gui_image.h"
#include "engine/scene/gui/wlabel.h"
#include "engine/core/render/animation.h"
#include "game/app/screens/side_host.h"
#include "game/app/screens/side_support.h"
#include "game/progress/game_player.h"
#include "game/progress/in_app_store.h"
#include "game/progress/settings.h"
#include "game/progress/store_items.h"

namespace {

// Judges by the first character alone: "1", "true" and "Yes" are true, while "0", "false" and an
// empty or missing attribute are false.
bool readFlag(const char* text)
{
    const char c = text[0];
    return c == '1' || c == 't' || c == 'T' || c == 'y' || c == 'Y';
}

}  // namespace

gcPagesItem_Shop::gcPagesItem_Shop(const pugi::xml_node& element, int index, const ZOR::ZC_STRING_TABLE* strings)
    : ZCPagesItem(element, index, strings)
{
    type = element.attribute("type").value();
    gameplayOnly = readFlag(element.attribute("gameplayonly").value());
    if (gui) {
        // The layout's own text and picture are kept before load() runs, since load() writes over
        // those widgets and a good without a store item falls back to them.
        if (ZOR::ZC_GUI_WLABEL* label = sideLabel(gui->root, ANNOTATION))
            defaultAnnotation = label->text;
        if (auto* picture = sideWidget<ZOR::ZC_GUI_IMAGE>(gui->root, IMAGE))
            defaultImage = picture->animation->textureName;
    }
    load();
}

void gcPagesItem_Shop::load()
{
    // Looked up again at each load, because the item found can change with the player's count of
    // this good.
    const ZCStoreItem* item = sideFindStoreItem(type);
    found = item != nullptr;
    state = found ? NORMAL : MISSING;
    if (found) {
        annotation = sideLocalised(item->getText("annotation"));
        price = item->getInt("price");
        priceText = utf8ToWide(intToString(price));
        image = item->getText("image");
        const std::string& product = item->getText("inapp");
        // The in-app price replaces the one set above only when the edition sells in-app and the
        // item names a product. An item priced 250 shows "250" otherwise; here it shows the
        // store's own price text, or the loading text with a disabled button while the product is
        // not valid.
        if (sideInAppEdition() && !product.empty()) {
            gcSideHost* host = sideHost();
            ZCInAppStore* store = host ? host->inAppStore() : nullptr;
            const ZCInAppProduct* known = store ? store->findByName(product) : nullptr;
            if (known && known->valid) {
                priceText = utf8ToWide(known->price);
            } else {
                priceText = sideLocalised("loading");
                state = WAITING;
            }
        }
    } else {
        annotation = defaultAnnotation;
        image = defaultImage;
        price = 0;
        priceText.clear();
    }
    writeTexts();
    applyState();
}

void gcPagesItem_Shop::writeTexts()
{
    if (!gui)
        return;
    title = sideLocalised(type);
    if (ZOR::ZC_GUI_WLABEL* label = sideLabel(gui->root, TYPE_LABEL))
        label->setWideText(title);
    // An empty annotation, like an empty image below, leaves the widget with what it already
    // shows.
    if (!annotation.empty()) {
        if (ZOR::ZC_GUI_WLABEL* label = sideLabel(gui->root, ANNOTATION))
            label->setWideText(annotation);
    }
    if (ZOR::ZC_GUI_WLABEL* label = sideLabel(gui->root, PRICE))
        label->setWideText(priceText);
    if (!image.empty()) {
        if (auto* picture = sideWidget<ZOR::ZC_GUI_IMAGE>(gui->root, IMAGE))
            picture->setTexture(image);
    }
}

void gcPagesItem_Shop::applyState()
{
    setWidgetVisible(MISSING_MARK, state == MISSING);
    setWidgetVisible(IMAGE, true);
    setWidgetVisible(BUY, state != MISSING);
    setBuyButton(state == NORMAL);
}

void gcPagesItem_Shop::setBuyButton(bool affordable)
{
    gcPlayer* player = sidePlayer();
    auto* buy = gui ? sideWidget<ZOR::ZC_GUI_BUTTON5>(gui->root, BUY) : nullptr;
    // Without a player the button keeps its previous enabled state.
    if (!player || !buy)
        return;
    gcSideHost* host = sideHost();
    bool enabled = affordable && found && (!gameplayOnly || sideLevelActive());
    if (type == "refill_hint")
        enabled = enabled && host && host->isHintRefillAvailable();
    // A refill needs room: with 3 lives of 5 the button can be enabled, with 5 of 5 it cannot.
    if (type == "life_refill")
        enabled = enabled && player->health.count < player->health.maximum();
    buy->setEnabled(enabled);
}

void gcPagesItem_Shop::loadResources()
{
    if (!gui || loaded)
        return;
    writeTexts();
    ZCPagesItem::loadResources();
    loaded = true;
}

void gcPagesItem_Shop::releaseResources()
{
    ZCPagesItem::releaseResources();
    loaded = false;
}

void gcPagesItem_Shop::refresh()
{
    load();
    if (loaded) {
        // The base versions are called directly so that loaded stays true while the resources are
        // dropped and taken again with the new values.
        ZCPagesItem::releaseResources();
        ZCPagesItem::loadResources();
    }
}

int gcPagesItem_Shop::onMouseUp(int)
{
    if (!gui)
        return 0;
    const ZOR::ZS_GUI_EVENT* record = gui->root->dispatchMouseUp();
    // Clicks on other controls and events of other kinds give 0, so the grid does not take them
    // for a purchase.
    return record && record->id == BUY && record->code == ZOR::GUI_EVENT_CLICK ? ZOR::RC_STOP : 0;
}
