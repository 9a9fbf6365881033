// The side bar, the two pack lists and the level list: what a click on a
// pack or a level does, how items show their state, the hearts gate, the
// level start behind the fade, and the way back.
#include <gtest/gtest.h>

#include <pugixml.hpp>

#include "engine/core/render/animation.h"
#include "engine/core/text/conversions.h"
#include "engine/scene/gui/gui_container.h"
#include "engine/scene/gui/gui_image.h"
#include "engine/scene/gui/wlabel.h"
#include "engine/scene/windows/window_confirm.h"
#include "game/app/screens/level_window.h"
#include "game/app/screens/menu_items.h"
#include "game/app/screens/pack_window.h"
#include "game/app/screens/sidebar_window.h"
#include "game/progress/purchase_wrapper.h"
#include "game/progress/settings.h"
#include "tests/game/app/screens/screens_fixture.h"

namespace {

using screentest::ScreensTest;

// Shared by all labels in the item markup, since a label needs a font and its texture to load.
const std::string kLabel = "FONT=\"data/share/font body.xml\" FONT_TEXTURE=\"data/share/font body.png\"";

// Parts: 11 open, 12 closed, 13 newest open, 14 score or number, 15 required,
// 20-22 the stars.
std::string itemXml(const char* element, bool level)
{
    // Builds the markup of one pack or level item with every part a test looks at. The property
    // block at the end tells the item which id plays which role, so ids here and in partVisible,
    // labelText and starU must agree.
    std::string xml = std::string("<") + element + " size=\"160 160\"><GUI>"
                      "<IMAGE ID=\"11\" TEXTURE=\"gui b.png\"/><IMAGE ID=\"12\" TEXTURE=\"gui b.png\"/>"
                      "<IMAGE ID=\"13\" TEXTURE=\"gui b.png\"/><WLABEL ID=\"14\" " + kLabel + " TEXT=\"x\"/>"
                      "<WLABEL ID=\"15\" " + kLabel + " TEXT=\"x\"/>";
    // Only level items carry stars, so a pack item has no parts 20 to 22 to ask for.
    if (level)
        xml += "<IMAGE ID=\"20\" TEXTURE=\"gui star.png\"/><IMAGE ID=\"21\" TEXTURE=\"gui star.png\"/>"
               "<IMAGE ID=\"22\" TEXTURE=\"gui star.png\"/>";
    xml += "</GUI><property><param key=\"gui_open\" value=\"11\"/><param key=\"gui_close\" value=\"12\"/>"
           "<param key=\"gui_active\" value=\"13\"/>";
    // A level names only its first star, 20; the other two follow as 21 and 22. Part 15 is in both
    // kinds, but only a pack gives it a role.
    xml += level ? "<param key=\"gui_number\" value=\"14\"/><param key=\"gui_star\" value=\"20\"/>"
                 : "<param key=\"gui_score\" value=\"14\"/><param key=\"gui_required\" value=\"15\"/>";
    xml += std::string("</property></") + element + ">";
    return xml;
}

// Notes purchases and restores as text in the order they come. The other calls leave no trace, so
// an empty list means that neither of these two was asked for.
struct RecordingWrapper : ZOR::ZC_IGP_WRAPPER_I {
    void requestProducts() override {}
    void restorePurchases() override { calls.push_back("restore"); }
    void purchase(const std::string& productId) override { calls.push_back("purchase " + productId); }
    void overlayShown() override {}
    void update() override {}
    std::vector<std::string> calls;
};

// Counts offer walls in an int of the test, so the count can be read without reaching into the ad
// host. That int must outlive the last call.
struct RecordingAds : ZIAdWrapper {
    explicit RecordingAds(int* walls) : walls(walls) {}
    bool init(const ZCPropertyMap&) override { return true; }
    void showOfferwall() override { ++*walls; }
    void cacheAd(int, const std::string&) override {}
    void showAd(int, const std::string&) override {}
    void hideAd(int, const std::string&) override {}
    void adClosed() override {}
    void cacheQueuedAd(const std::string&) override {}
    void showQueuedAd(const std::string&) override {}
    int* walls;
};

// Fixture for the menu screens with a recording host in place of the game. A test makes its packs,
// then calls loadScreens, then opens windows and clicks through the handlers.
class PackScreens : public ScreensTest {
protected:
    void SetUp() override
    {
        ScreensTest::SetUp();
        texture("b.png", 40, 10);
        texture("star.png", 64, 32);
        texture("black.png", 4, 4, 0xFF000000);
        // The edition settings live in a singleton, so the edition is set to not free before each
        // test rather than assumed.
        editionSetting("free", 0);
    }

    static void editionSetting(const char* key, int value) { ZCSettings::instance().editionConfig.setInt(key, value); }

    // A pack with levels whose open flags and stars are given.
    ZCPack& makePack(const std::string& name, int group, bool open, bool locked, int price,
                     const std::vector<std::pair<bool, int>>& levels)
    {
        // The pack is made in place in the context's list, so the returned reference is the very
        // pack the windows show. Tests that load the screens make their packs first, because the
        // pack lists fill while loading.
        ZCPack& pack = context().packManager.packList(group).emplace_back();
        pugi::xml_document document;
        document.load_string(itemXml("pack", false).c_str());
        pack.loadXml(document.first_child(), nullptr);
        pack.group = group;
        // Set after loadXml, so that the values of the test are the ones that stay.
        pack.property.setText("name", name);
        pack.property.setBool("is_open", open);
        pack.property.setBool("is_lock", locked);
        pack.property.setInt("price", price);
        // The number of stars asked for is 7 in every pack, and turns up as "7" on a closed pack
        // and in "Buy for 7?".
        pack.property.setInt("condition_to_pass", 7);
        pack.levels.cols = 4;
        pack.levels.rows = 1;
        // Loading again replaces the pack's markup in the document, so the levels are made from
        // the new first child.
        document.load_string(itemXml("level", true).c_str());
        for (size_t i = 0; i < levels.size(); ++i) {
            auto* level = new ZCLevel(document.first_child(), int(i));
            // The index counts from 0, but names and numbers from 1: the first level of pack01 is
            // "pack01.001". The fixed ".00" suits up to nine levels.
            level->property.setText("name", name + ".00" + std::to_string(i + 1));
            level->property.setUInt("number", unsigned(i + 1));
            level->property.setBool("is_open", levels[i].first);
            level->property.setInt("stars", levels[i].second);
            pack.levels.addItem(level);
        }
        return pack;
    }

    void loadScreens()
    {
        // Markup names a resource with a blank between folder and file, so "win/packs_pages.xml"
        // is asked for below as "win packs_pages.xml".
        restest::writeFile("win/packs_pages.xml", "<pages cols=\"3\" rows=\"1\" interval_x=\"10\" interval_y=\"10\" pos=\"512 400\"/>");
        const std::string pages = "<pages file=\"win packs_pages.xml\" gui=\"30\"/>";
        const std::string timing = "_typeOpen=\"SH_MOMENTAL\" _typeClose=\"SH_MOMENTAL\" _layer=\"10\"";
        // The level list names its grid's element in its settings, while both pack lists take
        // theirs from the pages element; all use id 30.
        levels = loadAs<gcWindow_Level>("levels.xml", "<window _type=\"GG_WINDOW_LEVEL\" _name=\"Levels\" " + timing +
                                                          "><GUI/><settings><param key=\"gui_pagination\" value=\"30\"/></settings></window>");
        packs = loadAs<gcWindow_Pack>("packs.xml", "<window _type=\"TWindow_Pack\" _name=\"Packs\" " + timing + ">" +
                                                       pages + "<GUI/></window>");
        tutorials = loadAs<gcWindow_PackTutorial>(
            "tutorial.xml", "<window _type=\"TWindow_PackTutorial\" _name=\"Tutorial\" " + timing + ">" + pages + "<GUI/></window>");
        sidebar = loadAs<gcWindow_Sidebar>("sidebar.xml", "<window _type=\"WindowSidebar\" _name=\"Sidebar\" " + timing +
                                                              "><GUI><BUTTON5 ID=\"5\" TEXTURE=\"gui b.png\"/></GUI></window>");
        // These windows are only opened or looked up by name, so plain ones will do.
        for (const char* name : {"Pack_Title", "Level_Title", "Tutorial_Title", "Shop", "Title", "Sumie"})
            loadSimple(name);
        loadConfirm("confirm_pack_is_close");
        // The %s is filled with a price or a number of stars, which lets tests read the message
        // back.
        loadConfirm("confirm_pack_buy", "Buy for %s?");
        loadConfirm("confirm_pack_buy_dont_have_money");
        loadConfirm("confirm_health_is_empty");
        loadFade();
        ASSERT_TRUE(levels && packs && tutorials && sidebar);
        // Waits until all windows are loaded, so none is refreshed before another it may look for
        // is there.
        for (ZCWindow* window : manager.loaded)
            window->refresh();
    }

    // A click on the item as the grid reports it.
    static void click(ZIPagesDelegate* list, ZCPagesItem* item) { list->onItemClicked(item); }

    // Reads the part's own flag, not that of its parents. The id must be in the item's markup,
    // since a missing part is not checked for.
    static bool partVisible(ZCPagesItem* item, int id) { return item->gui->root->findChild(id)->visible; }
    // The part must be a label, such as 14 or 15; anything else gives a null pointer here.
    static std::u16string labelText(ZCPagesItem* item, int id)
    {
        return dynamic_cast<ZOR::ZC_GUI_WLABEL*>(item->gui->root->findChild(id))->text;
    }
    // The u range one star image shows.
    static std::pair<float, float> starU(ZCPagesItem* item, int id)
    {
        // Vertices 0 and 1 are the left and right end of the image's upper or lower edge, so their
        // u values bound the part of the texture shown.
        auto* image = dynamic_cast<ZOR::ZC_GUI_IMAGE*>(item->gui->root->findChild(id));
        return {image->animation->mesh.vertices[0].u, image->animation->mesh.vertices[1].u};
    }

    // Opens the levels of the pack and clicks its level.
    void clickLevel(ZCPack& pack, size_t index)
    {
        // The current pack is set before opening, because the level list shows the levels of that
        // pack.
        context().packManager.currentPack = &pack;
        manager.open("Levels", 1);
        frames(1);
        click(levels, pack.levelAt(index));
    }

    // Set anew by each loadScreens, so they are not to be used between manager.clear() and the
    // next load.
    gcWindow_Level* levels = nullptr;
    gcWindow_Pack* packs = nullptr;
    gcWindow_PackTutorial* tutorials = nullptr;
    gcWindow_Sidebar* sidebar = nullptr;
};

TEST_F(PackScreens, APackClickOpensItsLevelsSaysItIsClosedOrOffersItForSale)
{
    // Ann has 5 hearts and 30 in money: exactly the price of pack03 and one short of that of
    // pack04.
    gcPlayer* player = addPlayer("Ann", 5, 30);
    context().playerManager.current = player;
    ZCPack& open = makePack("pack01", 0, true, false, 0, {{true, 0}});
    ZCPack& closed = makePack("pack02", 0, false, false, 0, {{false, 0}});
    ZCPack& lockedOpen = makePack("pack03", 0, true, true, 30, {{false, 0}});
    ZCPack& locked = makePack("pack04", 0, false, true, 31, {{false, 0}});
    loadScreens();
    // All four packs are listed, whether open, closed or locked.
    ASSERT_EQ(packs->pages.items.size(), 4u);

    manager.open("Packs", 1);
    frames(1);
    click(packs, &closed);
    EXPECT_TRUE(isOpen("confirm_pack_is_close"));
    EXPECT_EQ(host.count("showLevels"), 0);
    // Closed by hand and given a frame, so that the next click does not meet a box still open.
    manager.findOpenWindow("confirm_pack_is_close")->hide(1);
    frames(1);

    // Price 31 with 30 to spend: the not-enough window, nothing bought.
    click(packs, &locked);
    auto* buy = dynamic_cast<ZCWindow_Confirm*>(manager.findOpenWindow("confirm_pack_buy"));
    ASSERT_NE(buy, nullptr);
    EXPECT_EQ(dynamic_cast<ZOR::ZC_GUI_WLABEL*>(buy->messageLabel)->text, u"Buy for 31?");
    buy->onGuiEvent(ZCWindow_Confirm::ID_YES);
    EXPECT_TRUE(isOpen("confirm_pack_buy_dont_have_money"));
    EXPECT_EQ(player->statistic.getInt("money"), 30);
    EXPECT_NE(locked.property.getInt("is_lock"), 0);
    EXPECT_EQ(host.saves, 0);
    frames(1);

    // A locked pack is for sale even when open; exactly the price buys it.
    click(packs, &lockedOpen);
    ASSERT_TRUE(isOpen("confirm_pack_buy"));
    EXPECT_EQ(host.count("showLevels"), 0);
    // Buying takes the 30, lifts the lock, opens the pack and also its first level, which was
    // closed, and saves once.
    manager.findOpenWindow("confirm_pack_buy")->onGuiEvent(ZCWindow_Confirm::ID_YES);
    EXPECT_EQ(player->statistic.getInt("money"), 0);
    EXPECT_EQ(lockedOpen.property.getInt("is_lock"), 0);
    EXPECT_NE(lockedOpen.property.getInt("is_open"), 0);
    EXPECT_NE(lockedOpen.levelAt(0)->property.getInt("is_open"), 0);
    EXPECT_EQ(host.saves, 1);
    frames(1);

    click(packs, &open);
    EXPECT_EQ(host.count("showLevels"), 1);
    EXPECT_EQ(context().packManager.currentPack, &open);
    frames(1);
    // The list closes itself once a pack has been chosen.
    EXPECT_FALSE(isOpen("Packs"));
}

TEST_F(PackScreens, WithoutAPlayerNothingIsBoughtAndCancelOffersNoWallWithoutAProvider)
{
    // The price is 0, so the missing player is the only thing that can stop the sale.
    ZCPack& locked = makePack("pack01", 0, false, true, 0, {{false, 0}});
    loadScreens();
    manager.open("Packs", 1);
    frames(1);
    // Each answer must leave the pack locked. Cancel is among them because it is the one that may
    // lead to an offer wall, and no ad provider is set up here.
    for (int answer : {ZCWindow_Confirm::ID_YES, ZCWindow_Confirm::ID_CANCEL, ZCWindow_Confirm::ID_NO}) {
        click(packs, &locked);
        ASSERT_TRUE(isOpen("confirm_pack_buy"));
        manager.findOpenWindow("confirm_pack_buy")->onGuiEvent(answer);
        frames(1);
    }
    EXPECT_NE(locked.property.getInt("is_lock"), 0);
    EXPECT_EQ(host.saves, 0);
    EXPECT_FALSE(isOpen("confirm_pack_buy_dont_have_money"));
}

TEST_F(PackScreens, AFreeEditionSellsLockedPacksThroughTheStoreAndCancelInOthersOffersTheWall)
{
    editionSetting("free", 1);
    editionSetting("pack_logic_stars", 1);
    auto* wrapper = new RecordingWrapper;
    // The store holds a raw pointer, so the old wrapper is deleted before its place is taken.
    delete host.store.wrapper;
    host.store.wrapper = wrapper;
    // A pack's "inapp" property names the product, and the store is asked by the product's other
    // id: "pack_two" leads to "store.pack.two". The leading flag says whether the product is
    // valid, which is what keeps pack_three from being bought.
    host.store.products.push_back({true, INAPP_NON_CONSUMABLE, "pack_two", "store.pack.two", "1", "", 0.0});
    host.store.products.push_back({false, INAPP_NON_CONSUMABLE, "pack_three", "store.pack.three", "", "", 0.0});
    ZCPack& two = makePack("pack02", 0, false, true, 30, {{false, 0}});
    two.property.setText("inapp", "pack_two");
    ZCPack& three = makePack("pack03", 0, false, true, 30, {{false, 0}});
    three.property.setText("inapp", "pack_three");
    loadScreens();
    manager.open("Packs", 1);
    frames(1);

    struct Case {
        ZCPack* pack;
        int answerId;
        const char* call;  // what the store is asked, "" for nothing
    };
    const Case cases[] = {
        {&two, ZCWindow_Confirm::ID_YES, "purchase store.pack.two"},
        {&three, ZCWindow_Confirm::ID_YES, ""},  // the store has not priced it: not valid
        {&two, ZCWindow_Confirm::ID_NO, "restore"},
        {&two, ZCWindow_Confirm::ID_CANCEL, ""},
    };
    for (const Case& c : cases) {
        // Emptied for each case, so the check below sees only what this answer caused.
        wrapper->calls.clear();
        click(packs, c.pack);
        auto* buy = dynamic_cast<ZCWindow_Confirm*>(manager.findOpenWindow("confirm_pack_buy"));
        ASSERT_NE(buy, nullptr);
        // With "pack_logic_stars" on, the message gives the 7 stars needed and not the price of
        // 30.
        EXPECT_EQ(dynamic_cast<ZOR::ZC_GUI_WLABEL*>(buy->messageLabel)->text, u"Buy for 7?") << "the stars it needs";
        buy->onGuiEvent(c.answerId);
        frames(1);
        EXPECT_EQ(wrapper->calls, std::string(c.call).empty() ? std::vector<std::string>{}
                                                              : std::vector<std::string>{c.call});
        EXPECT_NE(c.pack->property.getInt("is_lock"), 0) << "the store's answer applies a purchase, not the click";
    }

    // Not free: cancel shows the offer wall of provider 8 when there is one.
    editionSetting("free", 0);
    int walls = 0;
    host.ads.providers[8] = new RecordingAds(&walls);
    click(packs, &two);
    manager.findOpenWindow("confirm_pack_buy")->onGuiEvent(ZCWindow_Confirm::ID_CANCEL);
    EXPECT_EQ(walls, 1);
    // Still empty from the last case: outside the free edition, cancel goes to the ads and not to
    // the store.
    EXPECT_TRUE(wrapper->calls.empty());
}

TEST_F(PackScreens, TheNewestOpenItemBeforeTheFirstClosedOneIsMarked)
{
    struct Case {
        std::vector<bool> open;
        int marked;  // index of the item showing its newest-open part, -1 for none
    };
    // Only the run of open items before the first closed one counts. Open, closed, open, closed
    // marks item 0 although item 2 is open too; with no closed item, or a closed one at the start,
    // nothing is marked.
    const Case cases[] = {
        {{true, true, true, false}, 2},
        {{true, true, true, true}, -1},
        {{true, false, true, false}, 0},
        {{false, false}, -1},
    };
    for (const Case& c : cases) {
        // Each case gets a pack list of its own, with no packs left from the case before.
        context().packManager.groups.clear();
        std::vector<std::pair<bool, int>> flags;
        for (bool open : c.open)
            flags.push_back({open, 0});
        ZCPack& pack = makePack("pack01", 0, true, false, 0, flags);
        // Called on the items directly, so the rule is checked without loading a window.
        refreshLevelItems(pack.levels.items);
        for (size_t i = 0; i < c.open.size(); ++i) {
            ZCPagesItem* level = pack.levelAt(i);
            // The mark comes on top of the open part, which stays visible on the marked item too.
            EXPECT_EQ(partVisible(level, 13), int(i) == c.marked) << i;
            EXPECT_EQ(partVisible(level, 11), bool(c.open[i]));
            EXPECT_EQ(partVisible(level, 12), !c.open[i]);
            EXPECT_EQ(partVisible(level, 14), bool(c.open[i])) << "the number shows on open levels";
            EXPECT_EQ(labelText(level, 14), utf8ToWide(std::to_string(i + 1)));
        }
    }
}

TEST_F(PackScreens, EachStarImageShowsOneHalfOfThePicture)
{
    // The level at index n has n stars, which lets the loop below use the count as the index.
    ZCPack& pack = makePack("pack01", 0, true, false, 0, {{true, 0}, {true, 1}, {true, 2}, {true, 3}});
    loadScreens();
    context().packManager.currentPack = &pack;
    manager.open("Levels", 1);
    for (int stars = 0; stars <= 3; ++stars) {
        for (int k = 0; k < 3; ++k) {
            const auto [left, right] = starU(pack.levelAt(size_t(stars)), 20 + k);
            // The left half of the texture is the empty star and the right half the full one. With
            // 2 stars, images 0 and 1 show u from 0.5 to 1 and image 2 shows 0 to 0.5.
            const bool full = k < stars;
            EXPECT_FLOAT_EQ(left, full ? 0.5f : 0.0f) << stars << " stars, image " << k;
            EXPECT_FLOAT_EQ(right, full ? 1.0f : 0.5f);
        }
    }
}

TEST_F(PackScreens, PackItemsShowTheStarsWonOrTheStarsRequired)
{
    ZCPack& open = makePack("pack01", 0, true, false, 0, {{true, 3}, {true, 2}});
    ZCPack& closed = makePack("pack02", 0, false, false, 0, {{false, 0}});
    loadScreens();
    manager.open("Packs", 1);
    // Two levels won with 3 and 2 stars give 5, out of 3 for each level, 6.
    EXPECT_EQ(labelText(&open, 14), u"5/6");
    EXPECT_EQ(labelText(&closed, 15), u"7");
    EXPECT_TRUE(partVisible(&open, 13)) << "the newest open pack before the first closed one";
    EXPECT_FALSE(partVisible(&closed, 11));
    EXPECT_TRUE(partVisible(&closed, 12));
    EXPECT_TRUE(isOpen("Pack_Title"));
}

TEST_F(PackScreens, WithNoHeartsOnlyTheTutorialOrAHeartlessEditionStartsALevel)
{
    // The player has no hearts in any case. heartSwitch turns the heart rule on, and group 1 holds
    // the tutorials, which are exempt from it.
    struct Case {
        int heartSwitch;
        int group;
        size_t level;
        bool asks;
        bool fades;
    };
    const Case cases[] = {
        {1, 0, 0, true, false},
        {1, 0, 1, true, false},  // even a closed level asks
        {0, 0, 0, false, true},
        {1, 1, 0, false, true},
    };
    for (const Case& c : cases) {
        // The windows go before the packs whose items they show. The other order needs the current
        // pack set to null first, as the last test here does.
        manager.clear();
        context().packManager.groups.clear();
        context().playerManager.current = addPlayer("Ann", 0);
        editionSetting("heart", c.heartSwitch);
        ZCPack& pack = makePack(c.group == 1 ? "tutorial01" : "pack01", c.group, true, false, 0, {{true, 0}, {false, 0}});
        loadScreens();
        clickLevel(pack, c.level);
        EXPECT_EQ(isOpen("confirm_health_is_empty"), c.asks) << c.heartSwitch << " " << c.group << " " << c.level;
        EXPECT_EQ(isOpen("Fade_Transition"), c.fades);
        if (c.asks) {
            // Agreeing leads to the shop.
            manager.findOpenWindow("confirm_health_is_empty")->onGuiEvent(ZCWindow_Confirm::ID_YES);
            EXPECT_TRUE(isOpen("Shop"));
        }
    }
}

TEST_F(PackScreens, ALevelStartsOnceTheFadeCoversWithNoBarOpen)
{
    context().playerManager.current = addPlayer("Ann");
    ZCPack& pack = makePack("pack01", 0, true, false, 0, {{true, 0}, {false, 0}});
    loadScreens();
    // The second level is closed; with hearts in hand the click passes the gate and then ends
    // there.
    clickLevel(pack, 1);
    EXPECT_FALSE(isOpen("Fade_Transition")) << "a closed level does nothing";

    click(levels, pack.levelAt(0));
    ASSERT_TRUE(isOpen("Fade_Transition"));
    // Small steps, at most a quarter of a second in all, stop at the update that starts the level,
    // so the checks below catch the fade halfway: covering done, uncovering under way.
    for (int i = 0; i < 5 && host.count("startLevel pack01.001") == 0; ++i)
        frames(1, 0.05f);
    EXPECT_EQ(host.count("startLevel pack01.001"), 1);
    ZCWindow* fade = manager.findWindow("Fade_Transition");
    EXPECT_TRUE(fade->isAnimating()) << "the fade uncovers the level";
    EXPECT_TRUE(fade->loaded) << "a hiding fade keeps its texture until it has gone";
    // The level list is already unloaded, hidden behind the fade.
    EXPECT_FALSE(levels->loaded);
    frames(3);
    EXPECT_FALSE(isOpen("Fade_Transition"));
    EXPECT_FALSE(fade->loaded);
    // Counted again once the fade has gone, so a second start while uncovering would show.
    EXPECT_EQ(host.count("startLevel pack01.001"), 1);
}

// With a bar open, the start waits for the bar's hidden callback. It is meant for one use, so the
// second half opens and hides the bar again and expects no further start.
TEST_F(PackScreens, WithBarsTheLevelStartsWhenTheFirstHasGoneAndNeverAgain)
{
    context().playerManager.current = addPlayer("Ann");
    ZCPack& pack = makePack("pack01", 0, true, false, 0, {{true, 0}});
    loadScreens();
    manager.open("Sidebar", 1);  // "Sumie" exists but stays closed
    frames(1);
    clickLevel(pack, 0);
    frames(3);
    EXPECT_EQ(host.count("startLevel pack01.001"), 1);
    EXPECT_FALSE(sidebar->onHiddenCallback) << "taken off the bar it was set on";

    manager.open("Sidebar", 1);
    frames(1);
    sidebar->hide(1);
    frames(2);
    EXPECT_EQ(host.count("startLevel pack01.001"), 1);
}

TEST_F(PackScreens, BackLeadsFromTheLevelsToTheirListAndElsewhereToTheTitle)
{
    ZCPack& tutorial = makePack("tutorial01", 1, true, false, 0, {{true, 0}});
    ZCPack& ordinary = makePack("pack01", 0, true, false, 0, {{true, 0}});
    loadScreens();
    struct Case {
        ZCPack* pack;
        const char* opens;
    };
    // The group of the current pack decides the way back: group 1 leads to the tutorials, group 0
    // to the ordinary packs.
    for (const Case& c : {Case{&tutorial, "Tutorial"}, Case{&ordinary, "Packs"}}) {
        context().packManager.currentPack = c.pack;
        manager.open("Levels", 1);
        frames(1);
        // The handler is called directly, so the bar itself need not be open.
        sidebar->onGuiEvent(gcWindow_Sidebar::ID_BACK);
        frames(1);
        EXPECT_FALSE(isOpen("Levels"));
        EXPECT_TRUE(isOpen(c.opens)) << c.opens;
        manager.findOpenWindow(c.opens)->hide(1);
        frames(1);
    }

    manager.open("Packs", 1);
    manager.open("Sidebar", 1);
    frames(1);
    sidebar->onGuiEvent(gcWindow_Sidebar::ID_BACK);
    // The way to the title runs behind the fade: nothing has changed after the click itself, and
    // the bars go only in the frames that follow.
    EXPECT_EQ(host.count("closeMenuBars"), 0);
    frames(3);
    EXPECT_EQ(host.count("closeMenuBars"), 1);
    EXPECT_FALSE(isOpen("Packs"));
    EXPECT_FALSE(isOpen("Pack_Title"));
    EXPECT_TRUE(isOpen("Title"));
    frames(3);
    EXPECT_FALSE(isOpen("Fade_Transition"));
}

TEST_F(PackScreens, OnAMobilePlatformBackIsOfferedOnlyBesideTheLevels)
{
    ZCPack& pack = makePack("pack01", 0, true, false, 0, {{true, 0}});
    // Set before the screens are loaded, so that the bar is built and refreshed with the platform
    // already known.
    ZCSettings::instance().editionConfig.setText("platform", "iOS");
    loadScreens();
    ZOR::ZC_GUI_OBJECT* back = sidebar->gui->root->findChild(gcWindow_Sidebar::ID_BACK);
    manager.open("Sidebar", 1);
    frames(1);
    // Hidden while the bar stands alone; it appears when the level list opens and goes again when
    // that closes, with the bar open throughout.
    EXPECT_FALSE(back->visible);
    context().packManager.currentPack = &pack;
    manager.open("Levels", 1);
    frames(1);
    EXPECT_TRUE(back->visible);
    EXPECT_TRUE(back->enabled);
    levels->hide(1);
    frames(1);
    EXPECT_FALSE(back->visible);
    // The event is sent although the button is hidden, which shows that the handler refuses it
    // too.
    sidebar->onGuiEvent(gcWindow_Sidebar::ID_BACK);
    frames(3);
    EXPECT_EQ(host.count("closeMenuBars"), 0) << "no way back to the title on a phone";
}

TEST_F(PackScreens, ASideBarWithoutALevelListStillLoadsAndRefreshes)
{
    // Neither the level list nor a fade is loaded here, so the bar must do without both. No frame
    // is run before the count is checked.
    auto* bar = loadAs<gcWindow_Sidebar>("lonely.xml", "<window _type=\"WindowSidebar\" _name=\"Sidebar\"><GUI/></window>");
    ASSERT_NE(bar, nullptr);
    bar->refresh();
    bar->onGuiEvent(gcWindow_Sidebar::ID_BACK);  // no fade either: the change runs at once
    EXPECT_EQ(host.count("closeMenuBars"), 1);
}

TEST_F(PackScreens, TheSideBarSwitchesBetweenTheMenuScreens)
{
    makePack("pack01", 0, true, false, 0, {{true, 0}});
    loadScreens();
    manager.open("Packs", 1);
    frames(1);
    // Asking for the screen already open must not close it.
    sidebar->onGuiEvent(gcWindow_Sidebar::ID_PACKS);
    EXPECT_TRUE(manager.findOpenWindow("Packs")->isShown()) << "packs already open: nothing";
    sidebar->onGuiEvent(gcWindow_Sidebar::ID_TUTORIALS);
    EXPECT_EQ(host.count("showTutorials"), 1);
    // The host is told at once, but the old list needs this frame to go.
    frames(1);
    EXPECT_FALSE(isOpen("Packs"));
    sidebar->onGuiEvent(gcWindow_Sidebar::ID_TROPHIES);
    EXPECT_EQ(host.count("showTrophies"), 1);
    sidebar->onGuiEvent(gcWindow_Sidebar::ID_SHOP);
    EXPECT_TRUE(isOpen("Shop"));
}

TEST_F(PackScreens, ATutorialPackLeadsToItsLevels)
{
    ZCPack& tutorial = makePack("tutorial01", 1, true, false, 0, {{true, 0}});
    loadScreens();
    // The pack is in group 1, and the tutorial list shows that group.
    ASSERT_EQ(tutorials->pages.items.size(), 1u);
    manager.open("Tutorial", 1);
    frames(1);
    EXPECT_TRUE(isOpen("Tutorial_Title"));
    click(tutorials, &tutorial);
    EXPECT_EQ(context().packManager.currentPack, &tutorial);
    EXPECT_EQ(host.count("showLevels"), 1);
}

// Packs and levels are items in the windows' grids but belong to the pack manager. Clearing the
// windows must leave them alone, and clearing the packs first must not leave the windows reaching
// for them.
TEST_F(PackScreens, WindowsGoingAtExitLeaveThePacksAndTheirGridsWhole)
{
    ZCPack& pack = makePack("pack01", 0, true, false, 0, {{true, 0}, {true, 0}});
    loadScreens();
    context().packManager.currentPack = &pack;
    manager.open("Packs", 1);
    manager.open("Levels", 1);
    frames(1);
    manager.clear();
    EXPECT_EQ(pack.levels.items.size(), 2u);
    EXPECT_EQ(context().packManager.packList(0).size(), 1u);

    // At exit the packs go before the windows: neither list touches them then.
    loadScreens();
    manager.open("Packs", 1);
    manager.open("Levels", 1);
    frames(1);
    // Set to null before the packs go, so that the level list finds no pointer to a pack that no
    // longer exists.
    context().packManager.currentPack = nullptr;
    context().packManager.groups.clear();
    manager.clear();
}

}  // namespace
