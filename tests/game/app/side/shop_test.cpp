// The shop, its items and the offer wall: buying with money and through the
// purchase store, the buy button's rule, the missing and waiting items, the
// pause around a level, the money that follows every change.
#include <gtest/gtest.h>

#include "engine/core/text/conversions.h"
#include "engine/scene/events/event_ids.h"
#include "engine/scene/gui/button5.h"
#include "engine/scene/gui/gui_container.h"
#include "engine/scene/gui/wlabel.h"
#include "game/app/screens/bar_windows.h"
#include "game/app/screens/offerwall_window.h"
#include "game/app/screens/shop_item.h"
#include "game/app/screens/shop_window.h"
#include "game/progress/purchase_wrapper.h"
#include "game/progress/settings.h"
#include "tests/game/app/side/side_fixture.h"

namespace {

using sidetest::kBody;
using sidetest::SideTest;

// Keeps the product ids handed to purchase() and counts the restores, so a test can read what the
// shop asked for. The other requests do nothing, so a product's validity and price change only
// when the test sets them.
struct RecordingWrapper : ZOR::ZC_IGP_WRAPPER_I {
    void requestProducts() override {}
    void restorePurchases() override { ++restores; }
    void purchase(const std::string& productId) override { bought.push_back(productId); }
    void overlayShown() override {}
    void update() override {}
    std::vector<std::string> bought;
    int restores = 0;
};

// Several of these can write into one log, so it shows the order of calls across providers, each
// line with the id of the ad that was called. The log is borrowed and has to outlive the calls.
struct RecordingAd : ZCAdWrapperTest {
    explicit RecordingAd(std::vector<std::string>* log, int id) : ZCAdWrapperTest(nullptr), log(log), id(id) {}
    void showOfferwall() override { log->push_back("wall " + std::to_string(id)); }
    void showQueuedAd(const std::string& placement) override
    {
        log->push_back("queued " + std::to_string(id) + " '" + placement + "'");
    }
    std::vector<std::string>* log;
    int id;
};

// The ids are what the tests look widgets up by: 1 the buy button, 2 the name, 3 the note, 4 the
// price, 5 the picture and 6 the mark shown when no good matches. The texts given here are
// replaced by the item's own, so one that survives shows that nothing was found for it.
std::string itemXml(const std::string& type, bool gameplayOnly = false)
{
    return "<item type=\"" + type + "\" gameplayonly=\"" + (gameplayOnly ? "1" : "0") +
           "\" size=\"200 100\"><GUI>"
           "<BUTTON5 ID=\"1\" TEXTURE=\"gui b.png\"><POSITION>0 30</POSITION></BUTTON5>"
           "<WLABEL ID=\"2\" " + std::string(kBody) + " TEXT=\"name\"><POSITION>0 -30</POSITION></WLABEL>"
           "<WLABEL ID=\"3\" " + kBody + " TEXT=\"design note\"/>"
           "<WLABEL ID=\"4\" " + kBody + " TEXT=\"\"><POSITION>50 0</POSITION></WLABEL>"
           "<IMAGE ID=\"5\" TEXTURE=\"gui pic.png\"><POSITION>-60 0</POSITION></IMAGE>"
           "<IMAGE ID=\"6\" TEXTURE=\"gui pic.png\"><POSITION>60 0</POSITION></IMAGE>"
           "</GUI></item>";
}

class Shop : public SideTest {
protected:
    // The window names win/shop_pages.xml, and its items are counted right after loading, so the
    // page file has to be written before the window is loaded.
    void SetUp() override
    {
        SideTest::SetUp();
        setStrings({{"error", "More mistakes"}, {"note_error", "Two more wrong marks allowed"}, {"loading", "Loading"}});
        // Prices sit on both sides of the player's 10: "error" at 10 can just be paid and "life"
        // at 11 just cannot. Only "error" has an InAppKey, and no entry is called "nothing",
        // though the page holds an item of that type.
        setStore("<item name=\"refill_hint\" price=\"10\" value=\"3\" endless=\"1\" annotation=\"note_hint\"/>"
                 "<item name=\"life_refill\" price=\"10\" value=\"0\" endless=\"1\" annotation=\"note_refill\"/>"
                 "<item name=\"error\" price=\"10\" value=\"4\" annotation=\"note_error\" image=\"gui pic.png\" "
                 "InAppKey=\"error5\"/>"
                 "<item name=\"life\" price=\"11\" value=\"6\" annotation=\"note_life\"/>");
        player = makePlayer(10, 5, 5);
        writeFile("win/shop_pages.xml", "<pages cols=\"3\" rows=\"2\" interval_x=\"10\" interval_y=\"10\">" +
                                            itemXml("refill_hint", true) + itemXml("life_refill") +
                                            itemXml("error") + itemXml("life") + itemXml("nothing") + "</pages>");
        shop = loadAs<gcWindow_Shop>(
            "shop.xml", std::string("<window _type=\"GG_WINDOW_SHOP\" _name=\"Shop\" _typeOpen=\"SH_MOMENTAL\" "
                                    "_typeClose=\"SH_MOMENTAL\" _layer=\"40\"><gPages file=\"win shop_pages.xml\"/>"
                                    "<GUI><BUTTON5 ID=\"1\" TEXTURE=\"gui b.png\"/><WLABEL ID=\"2\" ") +
                kBody + " TEXT=\"0\"/></GUI></window>");
        // A simple window that only has to carry this name, for the test that opens the shop from
        // the pause menu. Its layer 30 is below the shop's 40.
        loadSimple("GP_Menu", 30);
        // A fatal failure in SetUp keeps the test body from running, so the tests can use the shop
        // and its items without checking them again.
        ASSERT_NE(shop, nullptr);
        ASSERT_EQ(shop->pages.items.size(), 5u);
    }

    // Searches the page's items by type and gives null when there is none. buy() and label() use
    // the result unchecked, so they may only be asked for types that SetUp puts on the page.
    gcPagesItem_Shop* item(const std::string& type)
    {
        for (ZCPagesItem* entry : shop->pages.items) {
            auto* shopItem = dynamic_cast<gcPagesItem_Shop*>(entry);
            if (shopItem && shopItem->type == type)
                return shopItem;
        }
        return nullptr;
    }
    ZOR::ZC_GUI_BUTTON5* buy(const std::string& type)
    {
        return dynamic_cast<ZOR::ZC_GUI_BUTTON5*>(item(type)->gui->root->findChild(1));
    }
    // Works for ids 2, 3 and 4, which are labels in itemXml; another id would make the cast give
    // null. The text is returned as a copy, so a later refresh does not alter it.
    ZOR::WString label(const std::string& type, int id)
    {
        return dynamic_cast<ZOR::ZC_GUI_WLABEL*>(item(type)->gui->root->findChild(id))->text;
    }

    gcPlayer* player = nullptr;
    gcWindow_Shop* shop = nullptr;
};

// The item that costs too much is clicked first, while the money is still 10, so an unchanged
// balance and no save show that the click was refused. Then "error" takes 10 of 10, leaves 0, adds
// the 4 pieces its store entry gives as value, and saves once.
TEST_F(Shop, MoneyBuysWhatItCoversAndNothingDearer)
{
    openNow("Shop");
    EXPECT_EQ(label("error", 2), u"More mistakes");
    EXPECT_EQ(label("error", 3), u"Two more wrong marks allowed");
    EXPECT_EQ(label("error", 4), u"10");
    EXPECT_EQ(buy("error")->state, ZOR::ZC_GUI_BUTTON5::NORMAL) << "price 10 of 10";
    EXPECT_EQ(buy("life")->state, ZOR::ZC_GUI_BUTTON5::DISABLED) << "price 11 of 10: the fifth frame";

    click(buy("life"));
    EXPECT_EQ(player->statistic.getInt("money"), 10);
    EXPECT_EQ(host.saves, 0);

    click(buy("error"));
    EXPECT_EQ(player->statistic.getInt("money"), 0);
    EXPECT_EQ(player->itemCount("error"), 4);
    // Only the last command is compared, because opening the shop can record one before it.
    EXPECT_EQ(host.commands.back(), "gameplay::buy::error");
    EXPECT_EQ(host.saves, 1);
    EXPECT_EQ(dynamic_cast<ZOR::ZC_GUI_WLABEL*>(shop->gui->root->findChild(2))->text, u"0")
        << "the money label follows the purchase";
}

// The three types used here cost 10 each and the player keeps 10 throughout, so the price never
// disables a button and only the rule of use decides. Each row sets all three inputs, so no row
// depends on the one before it.
TEST_F(Shop, TheBuyButtonOffersOnlyWhatCanBeUsedNow)
{
    struct Case {
        const char* type;
        bool levelActive;
        bool hintRefill;
        int hearts;
        bool enabled;
    } cases[] = {
        {"refill_hint", false, true, 5, false},  // only during a level
        {"refill_hint", true, true, 5, true},
        {"refill_hint", true, false, 5, false},  // no refill to be had
        {"life_refill", false, false, 5, false},  // hearts full
        {"life_refill", false, false, 3, true},
        {"error", true, false, 5, true},
    };
    openNow("Shop");
    for (const Case& c : cases) {
        host.levelActive = c.levelActive;
        host.hintRefill = c.hintRefill;
        player->health.count = c.hearts;
        // None of the three values above passes through the statistics listener, so the open shop
        // has to be told to read them again.
        shop->refresh();
        EXPECT_EQ(buy(c.type)->enabled, c.enabled) << c.type << " level " << c.levelActive << " hearts " << c.hearts;
    }
}

// With no store entry to read from, the item shows its mark, hides its button and keeps the
// picture and the note from the file. The "error" item is checked as the counterpart whose mark
// stays hidden.
TEST_F(Shop, AnItemNamingNoGoodShowsItsMarkAndTakesNoClick)
{
    openNow("Shop");
    gcPagesItem_Shop* missing = item("nothing");
    EXPECT_FALSE(missing->found);
    EXPECT_TRUE(missing->gui->root->findChild(6)->visible);
    EXPECT_FALSE(missing->gui->root->findChild(1)->visible);
    EXPECT_TRUE(missing->gui->root->findChild(5)->visible);
    EXPECT_EQ(label("nothing", 3), u"design note");
    EXPECT_FALSE(item("error")->gui->root->findChild(6)->visible);
    // The click goes to the button's position whether or not the button is visible, so this tries
    // the place where a hidden button lies.
    click(buy("nothing"));
    // Either nothing was recorded or the pause from opening came last; a purchase would have put
    // its own command at the end.
    EXPECT_TRUE(host.commands.empty() || host.commands.back() == "gameplay::pause");
    EXPECT_EQ(host.saves, 0);
    EXPECT_EQ(player->statistic.getInt("money"), 10);
}

TEST_F(Shop, AnInAppEditionBuysThroughThePurchaseStoreAndWaitsForPrices)
{
    // Set before the shop opens. TearDown replaces the whole edition map, so the setting does not
    // reach the next test.
    ZCSettings::instance().editionConfig.setText("inapp", "data inapp.xml");
    auto* wrapper = new RecordingWrapper;
    ZOR::ZC_IGP_WRAPPER_I* standIn = host.store.wrapper;  // the store's own, which it deletes
    host.store.wrapper = wrapper;
    ZCInAppProduct product;
    // The name equals the InAppKey of the "error" item, which is what joins the two. The product
    // id differs on purpose in its text, so the check on the wrapper shows that the id is sent and
    // not the name.
    product.name = "error5";
    product.product_id = "store.error5";
    host.store.products.push_back(product);

    openNow("Shop");
    EXPECT_EQ(item("error")->state, gcPagesItem_Shop::WAITING);
    EXPECT_EQ(label("error", 4), u"Loading");
    EXPECT_FALSE(buy("error")->enabled);

    // Until the product is valid the item waits, with its button disabled. After this change and a
    // refresh the label shows the product's price text as it is, and a click goes to the wrapper.
    host.store.products.back().valid = true;
    host.store.products.back().price = "$0.99";
    shop->refresh();
    EXPECT_EQ(label("error", 4), u"$0.99");
    click(buy("error"));
    EXPECT_EQ(wrapper->bought, std::vector<std::string>{"store.error5"});
    EXPECT_EQ(player->statistic.getInt("money"), 10) << "the store pays, not the money";
    EXPECT_EQ(host.saves, 0);

    shop->onGuiEvent(gcWindow_Shop::RESTORE);
    EXPECT_EQ(wrapper->restores, 1);
    // The store's own wrapper goes back before the recording one is deleted, so that the store is
    // not left holding a freed object and deletes what belongs to it.
    host.store.wrapper = standIn;
    delete wrapper;
}

TEST_F(Shop, InALevelItPausesAndResumesUnlessThePauseMenuIsOpen)
{
    // The pass with the pause menu has to come last, because nothing closes GP_Menu again and a
    // following pass would still find it open.
    for (bool fromMenu : {false, true}) {
        SCOPED_TRACE(fromMenu ? "from the pause menu" : "from the store control");
        host.commands.clear();
        heard.clear();
        host.levelActive = true;
        if (fromMenu)
            openNow("GP_Menu");
        // Closing the shop empties this count: 3 before opening, 0 after the two frames that
        // follow CLOSE.
        player->items["refill_hint"] = 3;
        // Opened through the manager and not openNow(), so the next two checks run before any
        // frame has passed. EV_STORE_OPENED is already there by then, while EV_STORE_SHOWN arrives
        // only with the frames.
        manager.open("Shop");
        EXPECT_EQ(host.commands, std::vector<std::string>{"gameplay::pause"});
        EXPECT_EQ(heard, std::vector<int>{ZOR::EV_STORE_OPENED}) << "25 at once";
        frames(2);
        EXPECT_EQ(heard, (std::vector<int>{ZOR::EV_STORE_OPENED, ZOR::EV_STORE_SHOWN}));
        shop->onGuiEvent(gcWindow_Shop::CLOSE);
        frames(2);
        EXPECT_FALSE(isOpen("Shop"));
        EXPECT_EQ(player->itemCount("refill_hint"), 0);
        if (fromMenu) {
            EXPECT_EQ(host.commands, std::vector<std::string>{"gameplay::pause"});
            EXPECT_EQ(heard, (std::vector<int>{ZOR::EV_STORE_OPENED, ZOR::EV_STORE_SHOWN}));
        } else {
            EXPECT_EQ(host.commands, (std::vector<std::string>{"gameplay::pause", "gameplay::resume"}));
            EXPECT_EQ(heard, (std::vector<int>{ZOR::EV_STORE_OPENED, ZOR::EV_STORE_SHOWN, ZOR::EV_STORE_CLOSED}));
        }
    }
}

TEST_F(Shop, AChangeOfMoneyRewritesTheOpenShopAndEveryMoneyBar)
{
    auto* bar = loadAs<gcWindow_BarMoney>(
        "sumie.xml", std::string("<window _type=\"GG_WINDOW_SUNIME\" _name=\"Sumie\"><GUI><WLABEL ID=\"1\" ") + kBody +
                         " TEXT=\"-\"/><WLABEL ID=\"2\" " + kBody + " TEXT=\"-\"/></GUI></window>");
    ASSERT_NE(bar, nullptr);
    openNow("Shop");
    EXPECT_FALSE(buy("life")->enabled);
    // The write goes through the listener that makePlayer() installs, on to the event hub and from
    // there to the windows. No frame is run here, so the labels and the button must follow within
    // this call; 11 now covers the price of "life".
    player->statistic.setInt("money", 11);
    EXPECT_EQ(bar->moneyLabel->text, u"11") << "a bar that was never shown follows it too";
    EXPECT_EQ(dynamic_cast<ZOR::ZC_GUI_WLABEL*>(shop->gui->root->findChild(2))->text, u"11");
    EXPECT_TRUE(buy("life")->enabled);

    // Another key travels the same way, so this shows that the money label answers to its own key
    // only.
    player->statistic.setInt("without_error_in_row", 4);
    EXPECT_EQ(bar->moneyLabel->text, u"11");
    EXPECT_EQ(bar->starsLabel->text, u"-");
}

TEST_F(Shop, TheOfferWallShowsTheNewestPendingAdvertisementAndForgetsIt)
{
    std::vector<std::string> log;
    host.ads.providers[8] = new RecordingAd(&log, 8);
    host.ads.providers[3] = new RecordingAd(&log, 3);
    host.ads.providers[5] = new RecordingAd(&log, 5);
    auto* wall = loadAs<gcWindow_Offerwall>("offerwall.xml", "<window _type=\"GG_WINDOW_OFFERWALL\" _name=\"Offerwall\" "
                                                             "_typeOpen=\"SH_MOMENTAL\" _typeClose=\"SH_MOMENTAL\"><GUI>"
                                                             "<BUTTON5 ID=\"2\" TEXTURE=\"gui b.png\"/>"
                                                             "<BUTTON5 ID=\"3\" TEXTURE=\"gui b.png\"/></GUI></window>");
    ASSERT_NE(wall, nullptr);
    openNow("Shop");
    shop->onGuiEvent(gcWindow_Shop::OFFERWALL);
    frames(2);
    ASSERT_TRUE(isOpen("Offerwall"));
    EXPECT_FALSE(wall->gui->root->findChild(3)->enabled) << "nothing pending";
    // This first visit is the source of "wall 8" in the log, which is compared only at the end of
    // the test.
    wall->onGuiEvent(gcWindow_Offerwall::OFFERWALL);
    frames(2);
    EXPECT_FALSE(isOpen("Offerwall")) << "every control closes it";

    // Added while the wall is closed, in the order 3, 5. PENDING takes the newest, so 5 is shown
    // and removed, and 3 stays for another time.
    wall->addPending(3);
    wall->addPending(5);
    openNow("Offerwall");
    EXPECT_TRUE(wall->gui->root->findChild(3)->enabled);
    wall->onGuiEvent(gcWindow_Offerwall::PENDING);
    EXPECT_EQ(log, (std::vector<std::string>{"wall 8", "queued 5 ''"}));
    EXPECT_EQ(wall->pending, std::vector<int>{3});
}

}  // namespace
