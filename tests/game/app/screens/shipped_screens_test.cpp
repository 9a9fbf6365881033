// The menu screens as shipped: every window file of the menus in the
// edition's window list loads as its own class from the game's Resources,
// in an order the side bar can rely on, with every text a key of the string
// table, every picture and font present, and the packs in their lists.
#include <gtest/gtest.h>

#include <pugixml.hpp>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/engine_globals.h"
#include "engine/core/platform/input.h"
#include "engine/core/render/recording_device.h"
#include "engine/core/render/renderer.h"
#include "engine/scene/gui/button5.h"
#include "engine/scene/gui/gui_container.h"
#include "engine/core/resources/file_system.h"
#include "engine/core/resources/repository.h"
#include "engine/core/resources/resource_item.h"
#include "engine/scene/gui/listbox.h"
#include "engine/scene/windows/window_editbox.h"
#include "engine/scene/windows/window_manager.h"
#include "game/app/screens/confirm_ex_window.h"
#include "game/app/screens/level_window.h"
#include "game/app/screens/pack_window.h"
#include "game/app/screens/players_window.h"
#include "game/app/screens/sidebar_window.h"
#include "game/app/screens/title_top_window.h"
#include "game/app/screens/title_window.h"
#include "game/app/window_factory.h"
#include "game/progress/settings.h"

namespace {

// Base names of window files: "back" stands for the resource "data/share/windows back.xml".
const char* const kMenuFiles[] = {
    "back", "title", "title_top", "players", "players_editbox", "players_confirm_del", "confirm_exit",
    "pack_title", "level_title", "tutorial_title", "packs", "tutorial", "levels", "sidebar",
    "confirm_pack_is_close", "confirm_pack_buy", "confirm_pack_buy_dont_have_money", "confirm_health_is_empty",
};

// Loads the real Resources into the shared context for each test, with its own window manager and
// the game's createGameWindow. The steps of SetUp build on one another, so each is asserted and
// the first failure stops the rest.
class ShippedScreens : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Checks first that resources come from the source tree; with another folder the tests
        // would judge different files.
        ASSERT_EQ(resourcePaths().resourcesFolder, std::string(NONOGRAM_SOURCE_DIR) + "/Resources/");
        gRepository = new ZOR::ZC_RESOURCE_REPOSITORY;
        gRepository->mount("data");
        for (const char* package : {"data/share/main/other", "data/share/windows", "data/share/menus", "data/share/gui",
                                    "data/share/font", "data/en"})
            ASSERT_EQ(gRepository->mountPackage(package), 1) << package;
        context = ZCSettings::instance().context;
        pugi::xml_document* strings = getResourceXml("data/en strings.xml");
        // Only this document needs a null check: pugixml's child on a missing level returns a null
        // node, so the chain below cannot crash on a different layout.
        ASSERT_NE(strings, nullptr);
        context->stringTable.loadRows(strings->child("Workbook").child("Worksheet").child("Table").child("Row"));
        ZOR::ZC_RESOURCE_ITEM::releaseXml(strings);
        ASSERT_TRUE(context->fontRegistry.loadXml("data/share/font fonts.xml"));
        // The packs take the string table as an argument, so the strings are loaded before them.
        ASSERT_TRUE(context->packManager.loadPacks(&context->stringTable, "pack.xml"));
        // Has to be set before the list is loaded, since the windows are created during that call.
        context->windowManager.fallback = createGameWindow;
        ASSERT_EQ(context->windowManager.loadWindowList("data/share/main/other scenes.xml"), 1);
    }

    void TearDown() override
    {
        // Takes things down against the order of SetUp: windows first, then packs, fonts and
        // strings, and last the repository they were loaded from.
        context->windowManager.clear();
        context->packManager.clear();
        context->fontRegistry.clear();
        context->stringTable.clear();
        delete gRepository;
        gRepository = nullptr;
    }

    ZCWindow* window(const char* name) const { return context->windowManager.findWindow(name); }
    size_t loadOrder(const char* name) const
    {
        const auto& loaded = context->windowManager.loaded;
        // Gives the window's index in the loaded list. A name that is not found yields the list's
        // size, so with 20 windows loaded a missing one counts as 20, after all the others.
        return size_t(std::find(loaded.begin(), loaded.end(), window(name)) - loaded.begin());
    }

    ZCGameContext* context = nullptr;
};

TEST_F(ShippedScreens, EveryMenuWindowIsItsOwnClass)
{
    // A dynamic_cast of null is null, so a missing window and one of the wrong class fail alike.
    EXPECT_NE(dynamic_cast<gcWindow_Title*>(window("Title")), nullptr);
    EXPECT_NE(dynamic_cast<gcWindow_TitleTop*>(window("Title_Top")), nullptr);
    EXPECT_NE(dynamic_cast<gcWindow_Players*>(window("Players")), nullptr);
    EXPECT_NE(dynamic_cast<ZCWindow_Editbox*>(window("Players_EditBox")), nullptr);
    EXPECT_NE(dynamic_cast<gcWindow_ConfirmEx*>(window("Players_Confirm_Del")), nullptr);
    EXPECT_NE(dynamic_cast<gcWindow_Sidebar*>(window("Sidebar")), nullptr);
    EXPECT_NE(dynamic_cast<gcWindow_Level*>(window("Levels")), nullptr);
    // For these the base confirm class is enough, and a class derived from it would pass too.
    for (const char* name : {"Confirm_Exit", "confirm_pack_is_close", "confirm_pack_buy",
                             "confirm_pack_buy_dont_have_money", "confirm_health_is_empty"})
        EXPECT_NE(dynamic_cast<ZCWindow_Confirm*>(window(name)), nullptr) << name;
    for (const char* name : {"Back", "Pack_Title", "Level_Title", "Tutorial_Title", "Fade_Transition"})
        EXPECT_NE(window(name), nullptr) << name;
    EXPECT_LT(loadOrder("Levels"), loadOrder("Sidebar")) << "the side bar finds the level list at the first refresh";
    const ZCWindow* fade = window("Fade_Transition");
    ASSERT_NE(fade, nullptr);
    EXPECT_TRUE(fade->modal);
    // The loop meets the fade itself, so the test is "less or equal"; another window on the same
    // layer passes as well.
    for (const ZCWindow* other : context->windowManager.loaded)
        EXPECT_LE(other->layer, fade->layer) << other->name;
}

TEST_F(ShippedScreens, TheListsHoldThePacksAndTheScreensFindTheirControlsAndFonts)
{
    auto* packs = dynamic_cast<gcWindow_Pack*>(window("Packs"));
    auto* tutorials = dynamic_cast<gcWindow_PackTutorial*>(window("Tutorial"));
    ASSERT_TRUE(packs && tutorials);
    // List 0 holds the packs of the Packs window and list 1 those of the Tutorial window; each
    // window must show one item for each pack.
    EXPECT_EQ(packs->pages.items.size(), context->packManager.packList(0).size());
    EXPECT_EQ(tutorials->pages.items.size(), context->packManager.packList(1).size());
    EXPECT_NE(packs->pages.pageNumber, nullptr);

    auto* players = dynamic_cast<gcWindow_Players*>(window("Players"));
    ASSERT_NE(players, nullptr);
    EXPECT_TRUE(players->list && players->newButton && players->deleteButton);
    EXPECT_LT(players->list->maxRows, 100u) << "the list shows a bounded number of players";

    auto* top = dynamic_cast<gcWindow_TitleTop*>(window("Title_Top"));
    ASSERT_NE(top, nullptr);
    EXPECT_TRUE(top->mediumFont.font && top->bigFont.font && top->anchor);
    auto* confirm = dynamic_cast<gcWindow_ConfirmEx*>(window("Players_Confirm_Del"));
    // The extra font is checked between loading and unloading the resources, unlike the fonts of
    // Title_Top above, which must be there without that step.
    confirm->loadResources();
    EXPECT_NE(confirm->extraFont, nullptr);
    confirm->unloadResources();

    auto* levels = dynamic_cast<gcWindow_Level*>(window("Levels"));
    ASSERT_NE(levels, nullptr);
    EXPECT_TRUE(levels->settings.has("gui_pagination"));
}

TEST_F(ShippedScreens, EveryTextIsAKeyOfTheStringsAndEveryPictureIsThere)
{
    // Gathers the keys once, before the files are walked, because each text below is searched for
    // in this list.
    const std::vector<std::string> keys = [this] {
        std::vector<std::string> all;
        for (const auto& entry : context->stringTable.entries())
            all.push_back(entry.key);
        return all;
    }();
    for (const char* file : kMenuFiles) {
        SCOPED_TRACE(file);
        pugi::xml_document* document = getResourceXml(std::string("data/share/windows ") + file + ".xml");
        ASSERT_NE(document, nullptr);
        // The XPath picks elements at any depth that carry the attribute. An empty TEXT is not
        // passed over, so it too would have to be a key.
        for (pugi::xpath_node found : document->select_nodes("//*[@TEXT]")) {
            const std::string key = found.node().attribute("TEXT").value();
            EXPECT_NE(std::find(keys.begin(), keys.end(), key), keys.end()) << key;
        }
        for (const char* attribute : {"TEXTURE", "FONT", "FONT_TEXTURE", "FILE", "LIST_TEXTURE", "PANEL_TEXTURE"}) {
            for (pugi::xpath_node found : document->select_nodes((std::string("//*[@") + attribute + "]").c_str())) {
                const std::string name = found.node().attribute(attribute).value();
                // An empty picture or font name counts as none given and is skipped, unlike an
                // empty TEXT.
                if (!name.empty()) {
                    EXPECT_NE(gRepository->find(name), nullptr) << name;
                }
            }
        }
        // The background names its picture in the element's text, not in an attribute, so the loop
        // above does not reach it. A window without a background gives a null node, which tests
        // false.
        if (pugi::xml_node background = document->document_element().child("background")) {
            EXPECT_NE(gRepository->find(background.text().get()), nullptr);
        }
        // Each document is given back before the next file is fetched; found nodes point into it
        // and must not be used after this.
        ZOR::ZC_RESOURCE_ITEM::releaseXml(document);
    }
    // These keys are required outright, whether or not a window file mentions them.
    for (const char* key : {"title_txt_hello", "title_txt_hello_profile", "title_txt_profile_change"})
        EXPECT_NE(std::find(keys.begin(), keys.end(), key), keys.end()) << key;
}

// Every button of the menus' windows takes a click at its centre: nothing
// drawn with it (a panel behind it, a label on it) answers first.
TEST_F(ShippedScreens, EveryButtonTakesAClickAtItsCentre)
{
    // Buttons measure themselves by their pictures: a renderer that records
    // gives them their real sizes.
    ZOR::ZC_RENDERER renderer;
    ASSERT_EQ(renderer.init(std::make_unique<ZOR::ZC_RECORDING_DEVICE>()), 1);
    // The globals now point at objects on this function's stack, which is why they are set back to
    // null at the end.
    gRenderer = &renderer;
    ZOR::ZC_INPUT input;
    gInput = &input;
    gMousePos = &input.mouse;
    gFrameDelta = 0.1f;
    for (ZCWindow* shown : context->windowManager.loaded) {
        std::vector<ZOR::ZC_GUI_BUTTON5*> buttons;
        // Walks the widget tree with a stack of its own, starting from a copy of the root's
        // children, so buttons nested in panels or other widgets are found too. The order does not
        // matter, as each button is clicked separately.
        std::vector<ZOR::ZC_GUI_OBJECT*> pending(shown->gui->root->children);
        while (!pending.empty()) {
            ZOR::ZC_GUI_OBJECT* object = pending.back();
            pending.pop_back();
            if (auto* button = dynamic_cast<ZOR::ZC_GUI_BUTTON5*>(object))
                buttons.push_back(button);
            pending.insert(pending.end(), object->children.begin(), object->children.end());
        }
        if (buttons.empty())
            continue;
        // Loaded before any click, since the buttons take their sizes from their pictures.
        shown->loadResources();
        // The test does not play the opening, so the window is put at its shown place by hand; the
        // buttons' world positions below depend on it.
        shown->windowTransform->copyFrom(shown->shownAt);
        for (ZOR::ZC_GUI_BUTTON5* button : buttons) {
            // A button that is switched off is not expected to answer a click.
            if (!button->enabled || button->state == ZOR::ZC_GUI_BUTTON5::DISABLED)
                continue;
            ZOR::ZS_TRANSFORM3 world;
            // The world position is taken as the button's centre and cut to whole pixels: 512.5
            // becomes 512.
            button->transform->world(world);
            input.advanceFrame();
            input.moveMouse(int(world.positionX), int(world.positionY));
            // The first move may be the hover leave of the button before.
            shown->gui->root->dispatchMouseMove();
            shown->gui->root->dispatchMouseMove();
            // Move, press and release each get an input frame of their own, so the press and the
            // release are never seen as one moment.
            input.advanceFrame();
            input.keyDown(1);
            shown->gui->root->dispatchMouseDown();
            input.advanceFrame();
            input.keyUp(1);
            // The click is reported on release, so this is the result that counts; null means no
            // widget answered at that point.
            ZOR::ZS_GUI_EVENT* record = shown->gui->root->dispatchMouseUp();
            ASSERT_NE(record, nullptr) << shown->name << " button " << button->event.id;
            // The id tells which widget answered. If a label or panel lying over the button took
            // the click, the id or the code would differ.
            EXPECT_EQ(record->id, button->event.id) << shown->name;
            EXPECT_EQ(record->code, ZOR::GUI_EVENT_CLICK) << shown->name;
        }
        shown->unloadResources();
    }
    // Cleared only after the last window has unloaded its resources, and before the locals they
    // point at are destroyed.
    gInput = nullptr;
    gMousePos = nullptr;
    gRenderer = nullptr;
}

}  // namespace
