#pragma once
// What the menu screens' tests stand on: small window files of the real
// types in a Resources folder of the test's own, a window manager over them,
// the game's fonts in the context's registry, fixture packs and profiles,
// and a host that records what the screens ask of the game object.
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/scene/windows/window_manager.h"
#include "game/app/screens/screen_host.h"
#include "game/progress/ad_registry.h"
#include "game/progress/game_context.h"
#include "game/progress/game_player.h"
#include "game/progress/in_app_store.h"
#include "tests/engine/scene/gui/widget_fixture.h"

namespace screentest {

// Keeps what the screens asked for; closes the level screens as the game
// object does: the completion waits on the first open bar, or runs at once.
struct RecordingHost : gcScreenHost {
    void startGame() override { calls.push_back("startGame"); }
    void showLevels(bool) override { calls.push_back("showLevels"); }
    void showTrophies() override { calls.push_back("showTrophies"); }
    void showTutorials() override { calls.push_back("showTutorials"); }
    void closeMenuBars() override { calls.push_back("closeMenuBars"); }
    void closeLevelScreens(void* target, void (*completion)(void* target)) override;
    bool startLevel(const std::string& levelKey) override
    {
        calls.push_back("startLevel " + levelKey);
        return true;
    }
    gcPlayer* addPlayer(const ZOR::WString& name) override;
    void saveAll() override { ++saves; }
    void showInterstitial(const std::string& placement) override { calls.push_back("interstitial " + placement); }
    ZCInAppStore* inAppStore() override { return &store; }
    ZCAdRegistry* adRegistry() override { return &ads; }

    int count(const std::string& call) const;

    ZCWindowManager* manager = nullptr;
    std::vector<std::string> calls;
    int saves = 0;
    ZCInAppStore store;
    ZCAdRegistry ads;
};

class ScreensTest : public WidgetTest {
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
    // A plain window of that name and layer, appearing and going at once.
    ZCWindow* loadSimple(const std::string& name, int layer = 10);
    // A question window whose message label's text is the format.
    ZCWindow* loadConfirm(const std::string& name, const std::string& message = "ask");
    // The fade: highest layer, modal, fading over a given time.
    ZCWindow* loadFade(float seconds = 0.2f);

    // Frames of the window manager with a set delta.
    void frames(int count, float delta = 0.1f);
    bool isOpen(const std::string& name) const { return manager.findOpenWindow(name) != nullptr; }

    gcPlayer* addPlayer(const std::string& name, int hearts = 5, int money = 0);
    void setStrings(const std::vector<std::pair<std::string, std::string>>& rows);

    ZCGameContext& context();

    ZOR::ZS_APP_STATE appState;
    ZCWindowManager manager{nullptr, nullptr};
    RecordingHost host;
};

// The fallback creator for the game's own window types the tests use.
ZCWindow* createTestWindow(const pugi::xml_document& document);

}  // namespace screentest
