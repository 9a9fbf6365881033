#pragma once
// A running gameplay in a test: the shipped gameplay, font and particle
// files, a game context with one profile and small packs of levels written
// as rows of text ('#' a picture cell, '.' an empty one), the input state,
// and the recording fake of the game services.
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
#include "tests/game/gameplay/recording_services.h"

namespace gameplaytest {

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
