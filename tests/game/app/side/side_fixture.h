#pragma once
// What the side screens' tests stand on: small window files of the real
// types in a Resources folder of the test's own, loaded by the game's window
// creator into a window manager, the game's fonts, a profile whose
// statistics reach the event hub as the game object's do, and a host that
// records what the screens ask of the game object.
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/scene/windows/window_manager.h"
#include "game/app/screens/side_host.h"
#include "game/progress/ad_registry.h"
#include "game/progress/game_context.h"
#include "game/progress/game_player.h"
#include "game/progress/in_app_store.h"
#include "tests/engine/scene/gui/widget_fixture.h"

namespace sidetest {

struct RecordingHost : gcSideHost {
    void command(const std::string& text) override { commands.push_back(text); }
    void saveAll() override { ++saves; }
    bool isLevelActive() override { return levelActive; }
    bool isHintRefillAvailable() override { return hintRefill; }
    const ZCStoreItem* findStoreItem(const std::string& name) override;
    void showTutorials() override { commands.push_back("showTutorials"); }
    ZCInAppStore* inAppStore() override { return &store; }
    ZCAdRegistry* adRegistry() override { return &ads; }

    std::vector<std::string> commands;
    int saves = 0;
    bool levelActive = false;
    bool hintRefill = false;
    ZCInAppStore store;
    ZCAdRegistry ads;
};

inline const char* kBody = "FONT=\"data/share/font body.xml\" FONT_TEXTURE=\"data/share/font body.png\"";

class SideTest : public WidgetTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Writes "win/<file>" and loads it into the manager.
    ZCWindow* load(const std::string& file, const std::string& xml);
    template <typename Window>
    Window* loadAs(const std::string& file, const std::string& xml)
    {
        return dynamic_cast<Window*>(load(file, xml));
    }
    // A window of that type and name appearing and going at once, with the
    // attributes and GUI given.
    ZCWindow* loadWindow(const std::string& type, const std::string& name, const std::string& gui,
                         const std::string& more = "", int layer = 10);
    ZCWindow* loadSimple(const std::string& name, int layer = 10, const std::string& gui = "");
    void writeFile(const std::string& path, const std::string& text);

    // Frames of the window manager with a set delta.
    void frames(int count, float delta = 0.1f);
    bool isOpen(const std::string& name) const { return manager.findOpenWindow(name) != nullptr; }
    // Opens it and lets it settle.
    ZCWindow* openNow(const std::string& name);
    // A left click at the widget's place, through the manager.
    void click(ZOR::ZC_GUI_OBJECT* widget);
    void clickAt(int x, int y);

    // The current profile, its statistics heard by the hub.
    gcPlayer* makePlayer(int money = 0, int hearts = 5, int maxHearts = 5);
    void setStrings(const std::vector<std::pair<std::string, std::string>>& rows);
    void setStore(const std::string& items);
    ZCGameContext& context();
    std::vector<int> heard;  // hub events 0-3 and 25-27 in the order they arrived

    ZOR::ZS_APP_STATE appState;
    ZCWindowManager manager{nullptr, nullptr};
    RecordingHost host;

private:
    struct EventEar;
    EventEar* ear = nullptr;
};

}  // namespace sidetest
