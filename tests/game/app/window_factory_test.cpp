// The game's fallback window creator: each type of its table, the types the
// game's screens register later, and the files it must refuse.
#include <gtest/gtest.h>

#include <pugixml.hpp>

#include <memory>
#include <string>

#include "engine/scene/windows/window.h"
#include "engine/scene/windows/window_editbox.h"
#include "engine/scene/windows/window_registry.h"
#include "engine/scene/windows/window_simple.h"
#include "game/app/screens/level_window.h"
#include "game/app/screens/sidebar_window.h"
#include "game/app/window_factory.h"

namespace {

// Parses the text and hands it to the fallback creator, whose window the caller then owns. Null
// means that the creator refused the file. The document is gone when this returns, so the tests
// look at what the window has read from it.
std::unique_ptr<ZCWindow> make(const std::string& text) {
    pugi::xml_document document;
    EXPECT_TRUE(document.load_string(text.c_str()));
    return std::unique_ptr<ZCWindow>(createGameWindow(document));
}

TEST(WindowFactory, EveryTypeOfTheTableAndEveryLaterScreenMakesAWindowThatReadsItsFile) {
    // The two arrays are compared by index, so they must keep the same order and length. A type
    // added to one needs its partner at the same place in the other.
    const std::string tableTypes[] = {windowTypeOptions(), windowTypeSidebar(),   windowTypeEditbox(), windowTypeLevel(),
                                      windowTypeHelp(),    windowTypeTrophy(),    windowTypeSimple(),  windowTypeTrophyGet(),
                                      windowTypeSunime(),  windowTypeShop(),      windowTypeHealth(),  windowTypeOfferwall()};
    // Spelled out instead of taken from the functions, because window files hold these very
    // strings: a changed spelling would leave such files without a creator.
    const std::string expected[] = {"GG_WINDOW_OPTIONS", "WindowSidebar",   "G_WINDOW_EDITBOX", "GG_WINDOW_LEVEL",
                                    "GG_WINDOW_HELP",    "GG_WINDOW_TROPHY", "G_WINDOW_SIMPLE", "GG_WINDOW_TROPHY_GET",
                                    "GG_WINDOW_SUNIME",  "GG_WINDOW_SHOP",  "GG_WINDOW_HEALTH", "GG_WINDOW_OFFERWALL"};
    for (size_t i = 0; i < std::size(expected); ++i) EXPECT_EQ(tableTypes[i], expected[i]);

    std::vector<std::string> types(std::begin(expected), std::end(expected));
    // Not part of the table above, yet the fallback creator must make it too.
    for (const char* later : {"TWindow_HelpEx"})
        types.push_back(later);
    for (const std::string& type : types) {
        // Each attribute differs from what an unread file would be likely to leave, and each is
        // checked below. No position is given, so the window must place itself in the middle.
        const auto window = make("<window _type=\"" + type + "\" _name=\"Named\" _layer=\"7\" _typeOpen=\"SH_FADE\"/>");
        ASSERT_NE(window, nullptr) << type;
        EXPECT_EQ(window->name, "Named") << type;
        EXPECT_EQ(window->layer, 7u) << type;
        EXPECT_EQ(window->openType, SH_FADE) << type;
        EXPECT_FLOAT_EQ(window->shownAt.positionX, 512.0f) << type << ": placed in the middle";
    }
}

TEST(WindowFactory, TheMenuScreensAreTheirOwnClassesAndTheirTypesAreRegistered) {
    // The temporary window lives until the end of the whole statement, so the cast is compared
    // while it still exists. The cast matters because a plain window would also be non-null.
    EXPECT_NE(dynamic_cast<gcWindow_Sidebar*>(make(R"(<window _type="WindowSidebar" _name="Sidebar"/>)").get()), nullptr);
    EXPECT_NE(dynamic_cast<gcWindow_Level*>(make(R"(<window _type="GG_WINDOW_LEVEL" _name="Levels"/>)").get()), nullptr);
    EXPECT_NE(dynamic_cast<ZCWindow_Editbox*>(make(R"(<window _type="G_WINDOW_EDITBOX" _name="E"/>)").get()), nullptr);
    // Both halves count: the type must be found in the registry, and the fallback must refuse it.
    // A fallback that made one as well would hide a lost registration behind a window of another
    // class.
    for (const char* type : {"GG_WINDOW_TITLE", "GG_WINDOW_TITLE_TOP", "GG_WINDOW_PLAYERS", "GG_WINDOW_CONFIRM_EX",
                             "TWindow_Pack", "TWindow_PackTutorial"}) {
        EXPECT_TRUE(windowTypeRegistry().count(type)) << type;
        EXPECT_EQ(make(std::string("<window _type=\"") + type + "\" _name=\"X\"/>"), nullptr)
            << type << ": the registry makes it, not the fallback";
    }
}

TEST(WindowFactory, AFileWithoutTypeOrNameOrOfAnUnknownTypeMakesNoWindow) {
    // Type and name are both required, and the type is matched exactly, so "g_window_simple" in
    // small letters is as unknown as a type nobody has. Refusing means returning null, not a plain
    // window in its place.
    for (const char* text : {R"(<window _name="Simple"/>)", R"(<window _type="G_WINDOW_SIMPLE"/>)",
                             R"(<window _type="GG_WINDOW_NOBODY" _name="X"/>)",
                             R"(<window _type="g_window_simple" _name="X"/>)", R"(<window _type="" _name="X"/>)",
                             // Registered types of their own: without that, a file of one fails at load.
                             R"(<window _type="TWindow_TutorialStep" _name="X"/>)",
                             R"(<window _type="TWindow_GameStart" _name="X"/>)",
                             R"(<window _type="TWindow_GameMenu" _name="X"/>)",
                             R"(<window _type="TWindow_GameFinish" _name="X"/>)"})
        EXPECT_EQ(make(text), nullptr) << text;
}

}  // namespace
