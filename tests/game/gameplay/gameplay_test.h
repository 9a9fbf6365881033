#pragma once
// A running gameplay in a test: the shipped gameplay, font and particle
// files, a game context with one profile and small packs of levels written
// as rows of text ('#' a picture cell, '.' an empty one), the input state,
// and a fake of the game services that writes down every call.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/engine_globals.h"
#include "engine/core/platform/input.h"
#include "engine/scene/events/event_dispatcher.h"
#include "game/gameplay/element.h"
#include "game/gameplay/gameplay.h"
#include "game/gameplay/gameplay_services.h"
#include "game/progress/game_player.h"
#include "game/progress/level.h"
#include "game/progress/pack.h"
#include "game/progress/settings.h"
#include "tests/engine/core/render/drawables_fixture.h"

namespace gameplaytest {

// Writes down each call as a word ("heart", "save", "open:GP_Menu", ...).
class RecordingServices : public gcGameplayServices {
public:
    void loseHeart() override { calls.push_back("heart"); }
    void checkTrophies() override { calls.push_back("trophies"); }
    void onTrophyUnlocked(const std::string& trophy) override { calls.push_back("trophy:" + trophy); }
    void saveAll() override { calls.push_back("save"); }
    void leaveGameplay() override { calls.push_back("leave"); }
    void localizeLabels(ZOR::ZC_GUI_OBJECT*) override { calls.push_back("localize"); }
    void hideTutorialStep() override { calls.push_back("hide_step"); }
    void showTutorialStep(int step) override { calls.push_back("step:" + std::to_string(step)); }
    void showNextTutorialStep() override { calls.push_back("next_step"); }
    bool hasWindow(const std::string& name) override {
        for (const std::string& window : windows)
            if (window == name) return true;
        return false;
    }
    bool isWindowOpen(const std::string& name) override { return hasWindow(name); }
    bool openWindow(const std::string& name) override {
        calls.push_back("open:" + name);
        return hasWindow(name);
    }
    void openWindowQueued(const std::string& name) override { calls.push_back("queue:" + name); }
    void hideWindow(const std::string& name) override { calls.push_back("hide:" + name); }
    void onWindowShown(const std::string& name, Done done) override {
        calls.push_back("shown_callback:" + name);
        shown = done;
    }
    bool openConfirm(const std::string& name, float delay, Answer answerTo, Done closedTo,
                     const std::string& argument) override {
        calls.push_back("confirm:" + name + (argument.empty() ? "" : "(" + argument + ")"));
        lastDelay = delay;
        answer = answerTo;
        closed = closedTo;
        return hasWindow(name);
    }
    void fadeTransition(Done done) override {
        calls.push_back("fade");
        fadeDone = done;
    }
    void setLevelResult(const std::string& window, const gcLevelResult& levelResult) override {
        calls.push_back("result:" + window);
        result = levelResult;
    }
    void playSound(const std::string& name) override { sounds.push_back(name); }
    float soundLength(const std::string&) override { return jingleLength; }
    void setMusicVolume(float volume) override { calls.push_back("music:" + std::to_string(int(volume))); }
    std::string productPrice(const std::string& product) override {
        return product == "second_chance" ? secondChancePrice : std::string();
    }
    void buyProduct(const std::string& product) override { calls.push_back("buy:" + product); }

    // The calls so far, joined by blanks; then forgotten.
    std::string take() {
        std::string text;
        for (const std::string& call : calls) text += (text.empty() ? "" : " ") + call;
        calls.clear();
        return text;
    }
    bool called(const std::string& call) const {
        for (const std::string& each : calls)
            if (each == call) return true;
        return false;
    }
    int soundCount(const std::string& name) const {
        int count = 0;
        for (const std::string& each : sounds) count += each == name;
        return count;
    }

    std::vector<std::string> calls;
    std::vector<std::string> sounds;
    std::vector<std::string> windows;  // the windows that exist
    Answer answer;
    Done closed;
    Done fadeDone;
    Done shown;
    float lastDelay = -1.0f;
    float jingleLength = 0.5f;
    std::string secondChancePrice;
    gcLevelResult result;
};

// Hears the events gameplay sends, by id.
class EventCounter : public ZOR::gListener {
public:
    explicit EventCounter(ZOR::ZC_EVENT_DISPATCHER& hub);
    ~EventCounter();
    int count(int id) const;
    std::vector<int> ids;
    std::vector<std::string> boughtItems;

private:
    template <int Id>
    void heard() { ids.push_back(Id); }
    void bought(std::string item);
    ZOR::ZC_EVENT_DISPATCHER& hub_;
};

// A level file: rows of '#' and '.', placed as the shipped levels are.
std::string levelXml(const std::vector<std::string>& rows, unsigned bonuses = 0);

}  // namespace gameplaytest

class GameplayTest : public DrawablesTest {
protected:
    static constexpr float kFrame = 1.0f / 30.0f;

    void SetUp() override;
    void TearDown() override;

    // Writes the packs: pack01 with `levels`, pack02 with one level, and
    // tutorial01 with `tutorial`; loads them and makes pack01's first level current.
    void writePacks(const std::vector<std::vector<std::string>>& levels,
                    const std::vector<std::string>& tutorial = {"#."});
    // Selects the level ("pack01.001") and loads and shows it.
    bool play(const std::string& levelKey);
    void step(int frames = 1);
    // Runs frames until the board has nothing pending (at most `limit`).
    void settle(int limit = 200);
    // Marks the straight line from one cell to another with a button
    // (1 left, 2 right) through the gameplay's own press, moves and release.
    void drag(int fromColumn, int fromRow, int toColumn, int toRow, int button = 1);
    void click(int column, int row, int button = 1) { drag(column, row, column, row, button); }
    void cursorOn(int column, int row);
    gcElement* cell(int column, int row) { return gameplay->process.cellAt({column, row}); }
    ZCLevel* level(const std::string& pack, int index);
    ZCPack* pack(const std::string& name, int group = 0);

    ZOR::ZC_EVENT_DISPATCHER& hub() { return ZCSettings::instance().context->eventHub; }
    ZCGameContext* context = nullptr;
    gcPlayer* player = nullptr;  // owned by the player manager
    std::unique_ptr<ZOR::ZC_INPUT> input;
    gameplaytest::RecordingServices services;
    std::unique_ptr<gameplaytest::EventCounter> events;
    std::unique_ptr<gcGameplay> gameplay;
};
