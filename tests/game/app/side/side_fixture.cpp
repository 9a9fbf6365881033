/*
 * Sets up the world a side-screen test runs in, lets the test act like a player, and takes that
 * world down again. SetUp fills state that outlives one test, such as the settings' configs, the
 * side host, the application state and the desktop size, and TearDown resets it. Windows are
 * written out as XML, loaded through the manager, then driven by frames, which updates the manager
 * and flushes the event hub. Results can be read from the recording host, the list of heard events
 * and the profile from makePlayer.
 */
#include "tests/game/app/side/side_fixture.h"

#include <pugixml.hpp>

#include "engine/core/engine_globals.h"
#include "engine/core/platform/main_window.h"
#include "engine/scene/events/event_ids.h"
#include "engine/scene/events/listener.h"
#include "engine/scene/gui/gui_object.h"
#include "game/app/screens/side_window_types.h"
#include "game/app/window_factory.h"
#include "game/progress/settings.h"
#include "tests/engine/core/resources/resource_fixture.h"
#include "tests/engine/core/text/string_rows.h"

namespace sidetest {

// Looks in the context's store with the number of that item the player already has, so the answer
// can change as the player buys. The cast gives null both for no current player and for one that
// is not a gcPlayer, and either way the answer is null.
const ZCStoreItem* RecordingHost::findStoreItem(const std::string& name)
{
    ZCGameContext* context = ZCSettings::instance().context;
    auto* player = context ? dynamic_cast<gcPlayer*>(context->playerManager.current) : nullptr;
    return player ? context->storeItems.findItem(name, player->itemCount(name)) : nullptr;
}

// Hears the events a test checks, in their order.
struct SideTest::EventEar : ZOR::gListener {
    explicit EventEar(std::vector<int>* into) : into(into)
    {
        hear<ZOR::EV_SOUNDS_VOLUME_CHANGED>();
        hear<ZOR::EV_MUSIC_VOLUME_CHANGED>();
        hear<ZOR::EV_FULLSCREEN_CHANGED>();
        hear<ZOR::EV_SYSTEM_CURSOR_CHANGED>();
        hear<ZOR::EV_STORE_OPENED>();
        hear<ZOR::EV_STORE_SHOWN>();
        hear<ZOR::EV_STORE_CLOSED>();
    }
    // Id is a template argument so that the lambda needs no capture: it gets only self, yet each
    // event has a function of its own that pushes its own number.
    template <int Id>
    void hear()
    {
        listen<void()>(Id, Closure<void()>{this, [](void* self) { static_cast<EventEar*>(self)->into->push_back(Id); }});
    }
    // Borrowed from the fixture, whose TearDown deletes the ear while the list still exists.
    std::vector<int>* into;
};

void SideTest::SetUp()
{
    WidgetTest::SetUp();
    registerSideWindowTypes();
    useGameFonts();
    ASSERT_TRUE(context().fontRegistry.loadXml("data/share/font fonts.xml"));
    manager.fallback = createGameWindow;
    manager.strings = &context().stringTable;
    setSideHost(&host);
    ZCSettings& settings = ZCSettings::instance();
    // Starting from an empty map keeps keys set by an earlier test out of this one.
    settings.editionConfig = ZCPropertyMap();
    settings.editionConfig.setText("platform", "pc");
    settings.editionConfig.setText("inapp", "");
    settings.gameConfig = ZCPropertyMap();
    settings.gameConfig.setBool("fullscreen", false);
    gAppState = &appState;
    appState.running = true;
    gDesktopWidth = 1280;
    gDesktopHeight = 1024;
    ear = new EventEar(&heard);
    context().eventHub.addListener(ear);
    texture("b.png", 40, 20);
    texture("pic.png", 16, 16);
}

void SideTest::TearDown()
{
    // The windows go first, while the host, strings, profile and hub set up for them are still in
    // place.
    manager.clear();
    ZCGameContext& c = context();
    c.eventHub.removeListener(ear);
    // Applied before the delete, so that the hub has let go of the ear when its memory is freed.
    c.eventHub.applyPending();
    delete ear;
    setSideHost(nullptr);
    // The list owns the profiles made by makePlayer. The current pointer only refers to one of
    // them, so it is reset and not deleted.
    for (ZCPlayer* player : c.playerManager.players)
        delete player;
    c.playerManager.players.clear();
    c.playerManager.current = nullptr;
    c.storeItems.clear();
    c.trophies.clear();
    c.fontRegistry.clear();
    c.stringTable.clear();
    c.eventHub.clear();
    ZCSettings::instance().editionConfig = ZCPropertyMap();
    ZCSettings::instance().gameConfig = ZCPropertyMap();
    gAppState = nullptr;
    gDesktopWidth = gDesktopHeight = 0;
    WidgetTest::TearDown();
}

ZCGameContext& SideTest::context() { return *ZCSettings::instance().context; }

void SideTest::writeFile(const std::string& path, const std::string& text) { restest::writeFile(path, text); }

// The file is written before its package is mounted. "shop.xml" lands in "win/shop.xml" and is
// asked for as "win shop.xml": package, blank, file.
ZCWindow* SideTest::load(const std::string& file, const std::string& xml)
{
    restest::writeFile("win/" + file, xml);
    mount("win");
    return manager.loadWindow("win " + file);
}

// The extra XML goes beside the GUI element, not inside it, so it can hold the type's own child
// elements.
ZCWindow* SideTest::loadWindow(const std::string& type, const std::string& name, const std::string& gui,
                               const std::string& more, int layer)
{
    return load(name + ".xml", "<window _type=\"" + type + "\" _name=\"" + name +
                                   "\" _typeOpen=\"SH_MOMENTAL\" _typeClose=\"SH_MOMENTAL\" _layer=\"" +
                                   std::to_string(layer) + "\">" + "<GUI>" + gui + "</GUI>" + more + "</window>");
}

ZCWindow* SideTest::loadSimple(const std::string& name, int layer, const std::string& gui)
{
    return loadWindow("G_WINDOW_SIMPLE", name, gui, "", layer);
}

// Flushing after each update delivers a frame's events before the next frame begins. The delta is
// set, not measured: openNow's two frames pass 0.2 seconds at the default.
void SideTest::frames(int count, float delta)
{
    gFrameDelta = delta;
    for (int i = 0; i < count; ++i) {
        manager.update();
        context().eventHub.flush();
    }
}

ZCWindow* SideTest::openNow(const std::string& name)
{
    ZCWindow* window = manager.open(name);
    frames(2);
    return window;
}

// Each change of the mouse state precedes the manager's handler for it, because the handlers are
// told at most the button and never the position.
void SideTest::clickAt(int x, int y)
{
    moveTo(x, y);
    manager.onMouseMove();
    press(1);
    manager.onMouseDown(1);
    release(1);
    manager.onMouseUp(1);
}

// A null widget fails the test but leaves only this function, so the caller's next lines still
// run. The world position is cut to whole pixels, 100.7 becoming 100.
void SideTest::click(ZOR::ZC_GUI_OBJECT* widget)
{
    ASSERT_NE(widget, nullptr);
    ZOR::ZS_TRANSFORM3 world;
    widget->transform->world(world);
    clickAt(int(world.positionX), int(world.positionY));
}

// The heart limit is stored as the "life" item and the hearts left in health. Money is set before
// the listener is attached, so the starting sum sends no event through it, while later changes do.
gcPlayer* SideTest::makePlayer(int money, int hearts, int maxHearts)
{
    auto* player = new gcPlayer;
    player->name = u"Ann";
    player->items["life"] = maxHearts;
    player->health.count = hearts;
    player->statistic.setInt("money", money);
    player->statistic.setListener(
        [](void* hub, const std::string& key, ZCProperty* property) {
            static_cast<ZOR::ZC_EVENT_DISPATCHER*>(hub)->sendTextPropertyEvent(key, property);
        },
        &context().eventHub);
    context().playerManager.players.push_back(player);
    context().playerManager.current = player;
    return player;
}

void SideTest::setStrings(const std::vector<std::pair<std::string, std::string>>& rows)
{
    ASSERT_TRUE(texttest::loadStringRows(context().stringTable, rows));
}

// Takes the item elements without their root. Text that does not parse returns before the clear,
// leaving the earlier store standing; otherwise the new items replace the old ones.
void SideTest::setStore(const std::string& items)
{
    pugi::xml_document document;
    ASSERT_TRUE(document.load_string(("<store>" + items + "</store>").c_str()));
    context().storeItems.clear();
    ASSERT_TRUE(context().storeItems.load(document.child("store")));
}

}  // namespace sidetest
