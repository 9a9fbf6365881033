#pragma once
// What the tutorial's and the level screens' tests stand on: a game context
// of the test's own in the settings, a window manager with the screens'
// types, window files written into a "screens" package, and a game object
// that only records what it is asked.
#include <string>
#include <vector>

#include "engine/scene/windows/window.h"
#include "engine/scene/windows/window_manager.h"
#include "game/app/screens/level_screen_host.h"
#include "game/app/screens/screen_host.h"
#include "game/progress/settings.h"
#include "tests/engine/scene/gui/widget_fixture.h"

namespace screenstest {

// Every call of both hosts as one line: "cmd gameplay::pause", "start
// pack01.002", "heart", ...
struct RecordingHost : gcScreenHost, gcLevelScreenHost {
    void routeCommand(const std::string& command) override { log.push_back("cmd " + command); }
    void loseHeart() override { log.push_back("heart"); }
    bool startLevel(const std::string& levelKey) override
    {
        log.push_back("start " + levelKey);
        return true;
    }
    void showLevels(bool) override { log.push_back("levels"); }
    void showTutorials() override { log.push_back("tutorials"); }
    void startGame() override { log.push_back("packs"); }
    void showInterstitial(const std::string& placement) override { log.push_back("ad " + placement); }
    void showTrophies() override { log.push_back("trophies"); }
    void closeMenuBars() override { log.push_back("close bars"); }
    void closeLevelScreens(void* target, void (*completion)(void* target)) override { completion(target); }
    gcPlayer* addPlayer(const ZOR::WString&) override { return nullptr; }
    void saveAll() override { log.push_back("save"); }
    ZCInAppStore* inAppStore() override { return nullptr; }
    ZCAdRegistry* adRegistry() override { return nullptr; }

    // The lines since the last call, and forgets them.
    std::vector<std::string> take()
    {
        std::vector<std::string> lines;
        lines.swap(log);
        return lines;
    }
    std::vector<std::string> log;
};

// A window element of the given type and name that opens and closes at once.
std::string windowFile(const std::string& type, const std::string& name, const std::string& children);
// A confirmation window of that name with the stock control ids.
std::string confirmFile(const std::string& name);
// A full-screen simple fade window named "Fade_Transition".
std::string fadeFile();

class ScreensTest : public WidgetTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Writes "screens/<file>"; load mounts the package the first time.
    void writeWindow(const std::string& file, const std::string& xml);
    ZCWindow* load(const std::string& file);
    // Frames of the window manager with this delta.
    void frames(int count, float delta = 1.0f / 60.0f);
    // A click on the window's control, as the window manager hands it on.
    static void click(ZCWindow* window, int id) { window->onGuiEvent(id); }

    ZCGameContext* context = nullptr;
    ZCWindowManager* manager = nullptr;
    RecordingHost host;

private:
    bool written_ = false;
    gcLevelScreenHost* previousHost_ = nullptr;
    ZCGameContext* previousContext_ = nullptr;  // the settings' own
};

}  // namespace screenstest
