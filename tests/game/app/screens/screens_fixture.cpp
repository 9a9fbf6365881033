/*
 * Builds and takes down the small world in which the menu screens are tested. SetUp links the
 * window manager, the recording host and the process-wide settings; the load helpers write a
 * window's XML to disk, mount its folder and load it through the manager, which falls back on
 * createTestWindow. Tests then move time on with frames and read the host's calls. Since the
 * settings context outlives a single test, TearDown empties what a test put there.
 */
#include "tests/game/app/screens/screens_fixture.h"

#include <pugixml.hpp>

#include <algorithm>

#include "engine/core/resources/repository.h"
#include "engine/core/text/conversions.h"
#include "engine/scene/windows/window_editbox.h"
#include "engine/scene/windows/window_simple.h"
#include "game/app/screens/menu_window_types.h"
#include "game/progress/settings.h"
#include "tests/engine/core/resources/resource_fixture.h"
#include "tests/engine/core/text/string_rows.h"

namespace screentest {

// The order of the bar names decides who carries the completion: with Stars and Sidebar open both
// are hidden, but only Stars gets the callback. With no bar open the completion runs before this
// method returns, so a caller must be ready for both.
void RecordingHost::closeLevelScreens(void* target, void (*completion)(void* target))
{
    calls.push_back("closeLevelScreens");
    for (const char* window : {"Back", "Level_Title", "Levels"}) {
        if (ZCWindow* open = manager->findOpenWindow(window))
            open->hide(1);
    }
    ZCWindow* first = nullptr;
    for (const char* bar : {"Sumie", "Stars", "Heart", "Sidebar"}) {
        ZCWindow* open = manager->findOpenWindow(bar);
        if (!open)
            continue;
        if (!first)
            first = open;
        open->hide(1);
    }
    if (!first) {
        completion(target);
        return;
    }
    first->onHiddenCallback.userData = target;
    first->onHiddenCallback.function = completion;
}

// The manager's list holds the new profile as a raw pointer, which TearDown deletes. The size is
// tested after the push, so the very first profile becomes current and later ones leave the choice
// alone.
gcPlayer* RecordingHost::addPlayer(const ZOR::WString& name)
{
    calls.push_back("addPlayer");
    ZCPlayerManager& players = ZCSettings::instance().context->playerManager;
    auto* player = new gcPlayer;
    player->name = name;
    players.players.push_back(player);
    if (players.players.size() == 1)
        players.current = player;
    return player;
}

int RecordingHost::count(const std::string& call) const
{
    return static_cast<int>(std::count(calls.begin(), calls.end(), call));
}

// Picks the class from the root element's _type and answers null for a type not listed. The
// positions are computed after loadXml, once the window has its contents.
ZCWindow* createTestWindow(const pugi::xml_document& document)
{
    const pugi::xml_node element = document.document_element();
    const std::string type = element.attribute("_type").value();
    ZCWindow* window = nullptr;
    if (type == "WindowSidebar")
        window = createSidebarWindow();
    else if (type == "GG_WINDOW_LEVEL")
        window = createLevelWindow();
    else if (type == "G_WINDOW_EDITBOX")
        window = new ZCWindow_Editbox;
    else if (type == "G_WINDOW_SIMPLE")
        window = new ZCWindow_Simple;
    if (!window)
        return nullptr;
    window->loadXml(element);
    window->computeOffscreenPositions();
    return window;
}

void ScreensTest::SetUp()
{
    WidgetTest::SetUp();
    registerMenuWindowTypes();
    useGameFonts();
    // A failed ASSERT leaves SetUp at once, so the manager and host below stay unlinked and the
    // test body does not run.
    ASSERT_TRUE(context().fontRegistry.loadXml("data/share/font fonts.xml"));
    manager.fallback = createTestWindow;
    manager.strings = &context().stringTable;
    host.manager = &manager;
    setScreenHost(&host);
    // Starts from an empty map so that no entry set by an earlier test remains.
    ZCSettings::instance().editionConfig = ZCPropertyMap();
    ZCSettings::instance().editionConfig.setText("platform", "pc");
    ZCSettings::instance().editionConfig.setInt("heart", 1);
    gAppState = &appState;
    appState.running = true;
}

void ScreensTest::TearDown()
{
    // The windows go first, while the host, profiles and packs they may refer to still exist.
    manager.clear();
    setScreenHost(nullptr);
    ZCGameContext& c = context();
    for (ZCPlayer* player : c.playerManager.players)
        delete player;
    // The list and current would otherwise keep pointers to deleted profiles into the next test.
    c.playerManager.players.clear();
    c.playerManager.current = nullptr;
    c.packManager.currentPack = nullptr;
    c.packManager.groups.clear();
    c.fontRegistry.clear();
    c.stringTable.clear();
    ZCSettings::instance().editionConfig = ZCPropertyMap();
    gAppState = nullptr;
    WidgetTest::TearDown();
}

ZCGameContext& ScreensTest::context() { return *ZCSettings::instance().context; }

// The folder and the file are joined by a slash on disk but by a space in the resource name:
// "fade.xml" is written to "win/fade.xml" and loaded as "win fade.xml". The file must exist before
// the mount.
ZCWindow* ScreensTest::load(const std::string& file, const std::string& xml)
{
    restest::writeFile("win/" + file, xml);
    // Loading the same set again finds the package unchanged (-110): mounted all the same.
    gRepository->mount("win");
    return manager.loadWindow("win " + file);
}

ZCWindow* ScreensTest::loadSimple(const std::string& name, int layer)
{
    return load(name + ".xml", "<window _type=\"G_WINDOW_SIMPLE\" _name=\"" + name +
                                   "\" _typeOpen=\"SH_MOMENTAL\" _typeClose=\"SH_MOMENTAL\" _layer=\"" +
                                   std::to_string(layer) + "\"><GUI/></window>");
}

// The message is pasted into an XML attribute as it is, so quotes, ampersands and angle brackets
// must come already escaped. Layer 50 lies between loadSimple's default 10 and the fade's 100.
ZCWindow* ScreensTest::loadConfirm(const std::string& name, const std::string& message)
{
    return load(name + ".xml", "<window _type=\"G_WINDOW_CONFIRM\" _name=\"" + name +
                                   "\" _typeOpen=\"SH_MOMENTAL\" _typeClose=\"SH_MOMENTAL\" _layer=\"50\" _modal=\"1\">"
                                   "<GUI><WLABEL ID=\"2\" FONT=\"data/share/font body.xml\" FONT_TEXTURE=\"data/share/font body.png\" TEXT=\"" +
                                   message +
                                   "\"/><BUTTON5 ID=\"3\" TEXTURE=\"gui b.png\"/><BUTTON5 ID=\"4\" TEXTURE=\"gui b.png\"/>"
                                   "<BUTTON5 ID=\"5\" TEXTURE=\"gui b.png\"/></GUI></window>");
}

ZCWindow* ScreensTest::loadFade(float seconds)
{
    const std::string time = std::to_string(seconds);
    return load("fade.xml", "<window _type=\"G_WINDOW_SIMPLE\" _name=\"Fade_Transition\" _typeOpen=\"SH_FADE\" "
                            "_typeClose=\"SH_FADE\" _timeShow=\"" + time + "\" _timeHide=\"" + time +
                                "\" _layer=\"100\" _modal=\"1\"><GUI/>"
                                "<background START_COLOR=\"0 0 0 0\" END_COLOR=\"255 0 0 0\" SIZE=\"1024 768\">gui black.png</background>"
                                "</window>");
}

// The delta is a global and keeps its value after the call. At the default 0.1 s, the default fade
// of 0.2 s takes about two frames.
void ScreensTest::frames(int count, float delta)
{
    gFrameDelta = delta;
    for (int i = 0; i < count; ++i)
        manager.update();
}

// Unlike the host's addPlayer, this records no call and never sets the current profile; a test
// that needs one sets it itself.
gcPlayer* ScreensTest::addPlayer(const std::string& name, int hearts, int money)
{
    auto* player = new gcPlayer;
    player->name = utf8ToWide(name);
    player->health.count = hearts;
    player->statistic.setInt("money", money);
    context().playerManager.players.push_back(player);
    return player;
}

// A failed ASSERT here returns from this helper only: the test is marked as failed but goes on.
void ScreensTest::setStrings(const std::vector<std::pair<std::string, std::string>>& rows)
{
    ASSERT_TRUE(texttest::loadStringRows(context().stringTable, rows));
}

}  // namespace screentest
