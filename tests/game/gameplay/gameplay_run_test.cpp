// Shipped levels played from end to end in the real engine: an offscreen
// window, OpenAL's null device, the paced main loop and its message pump,
// with SDL mouse events pushed in and the hooks wired to the gameplay as
// the game object wires them (press, release, move, frame).
#include <gtest/gtest.h>

#include <SDL.h>

#include <deque>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/hooks.h"
#include "engine/core/platform/input.h"
#include "engine/core/resources/repository.h"
#include "engine/core/resources/resource_item.h"
#include "game/gameplay/element.h"
#include "game/gameplay/gameplay.h"
#include "game/progress/game_player.h"
#include "game/progress/pack.h"
#include "game/progress/settings.h"
#include "tests/engine/core/engine_fixture.h"
#include "tests/engine/core/render/frame_png.h"
#include "tests/game/gameplay/recording_services.h"

namespace {

// What the run holds; the hooks reach it through this one pointer.
struct LevelRun {
    // The run owns the services and the gameplay keeps a pointer to them. Being declared first,
    // they are destroyed after it.
    gameplaytest::RecordingServices services;
    std::unique_ptr<gcGameplay> gameplay;
    gcPlayer* player = nullptr;
    // Read by initGame inside engineInit, so it has to be set before the engine starts.
    std::string levelKey;
    // One step a frame: each waits its frames, then acts once.
    struct Step {
        int waitFrames;
        std::function<void()> act;
    };
    // The front step is the one being waited for. When the queue is empty the run is over and the
    // main loop is told to stop.
    std::deque<Step> script;
    int waited = 0;
    float clock = 0.0f;           // the game's time, summed from the frame deltas
    // A negative time means that it has not happened yet, so frameGame records only the first
    // frame on which it sees the event.
    float finishedAt = -1.0f;     // when the level ended
    float finishWindowAt = -1.0f; // when the finish window was queued
    std::string pictureAtEnd;
};
// The hooks are plain functions and cannot carry the fixture with them. The pointer is set before
// they are installed and stays valid until the engine is torn down.
LevelRun* gRun = nullptr;

// Looked up on each call and not kept, because initGame replaces the context while the engine
// starts.
ZCGameContext* context() { return ZCSettings::instance().context; }

// The event only joins SDL's queue here. It reaches the gameplay when the message pump later reads
// it, by the same way as a real mouse.
void pushMotion(int x, int y) {
    SDL_Event event{};
    event.type = SDL_MOUSEMOTION;
    event.motion.x = x;
    event.motion.y = y;
    SDL_PushEvent(&event);
}

void pushButton(bool down, int button, int x, int y) {
    SDL_Event event{};
    event.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    event.button.button = Uint8(button == 2 ? SDL_BUTTON_RIGHT : SDL_BUTTON_LEFT);
    event.button.x = x;
    event.button.y = y;
    SDL_PushEvent(&event);
}

// Returns 1 when the level is on show and -1 as soon as a needed part is lacking. The order
// matters: the packages are mounted before files are read from them, the context exists before the
// gameplay takes its event hub, and the profile is in place before the level loads.
int initGame(intptr_t) {
    for (const char* package : {"data/share/font", "data/share/gameplay", "data/share/fx"}) gRepository->mount(package);
    ZCSettings& settings = ZCSettings::instance();
    delete settings.context;  // the settings make one of their own
    settings.context = new ZCGameContext;
    // With hearts switched on a loss costs one, which the lost level below counts.
    settings.editionConfig.setInt("heart", 1);
    // A missing gameplay.xml is passed over, unlike the fonts and packs below, which end the start
    // with -1.
    if (pugi::xml_document* list = getResourceXml("data/share/gameplay gameplay.xml")) {
        settings.gameplayConfig.loadXml(list->document_element());
        ZOR::ZC_RESOURCE_ITEM::releaseXml(list);
    }
    if (!context()->fontRegistry.loadXml("data/share/font fonts.xml")) return -1;
    if (!context()->packManager.loadPacks(&context()->stringTable, "pack.xml")) return -1;
    auto* profile = new gcPlayer;
    // This allowance is why three wrong crosses lose the large level below.
    profile->items["error"] = 3;  // the allowance of a new profile
    profile->items["hint_start"] = 2;
    profile->health.count = 3;
    context()->playerManager.players.push_back(profile);
    context()->playerManager.current = profile;
    gRun->player = profile;

    gRun->gameplay = std::make_unique<gcGameplay>(&context()->eventHub, &gRun->services);
    gRun->gameplay->loadSettings();
    gRun->gameplay->loadEffects();
    if (!gRun->gameplay->loadControls()) return -1;
    // Selecting the level makes its pack and itself current, and the load on the next line takes
    // the file path from there.
    if (!context()->packManager.selectLevel(gRun->levelKey)) return -1;
    if (!gRun->gameplay->loadLevel(context()->packManager.currentPack->currentLevel->property.getText("path")))
        return -1;
    gRun->gameplay->show();
    return 1;
}

// The game object's frame: the level's update, the deferred events, the drawing.
int frameGame(intptr_t) {
    LevelRun& run = *gRun;
    gcGameplay& gameplay = *run.gameplay;
    gameplay.update();
    // Events deferred during the update are delivered before the drawing, so the picture and the
    // checks below already show their effects.
    context()->eventHub.flush();
    run.clock += gFrameDelta;
    gameplay.draw();
    if (gameplay.finished && run.finishedAt < 0) run.finishedAt = run.clock;
    if (run.finishWindowAt < 0 && run.services.called("queue:GP_Finish")) run.finishWindowAt = run.clock;

    if (!run.script.empty()) {
        // The count is compared before it is raised: a wait of 0 acts on the first frame the step
        // is at the front, a wait of 1 on the second.
        if (run.waited++ >= run.script.front().waitFrames) {
            // The action is copied out because taking the step off the queue destroys the stored
            // one.
            const std::function<void()> act = run.script.front().act;
            run.script.pop_front();
            run.waited = 0;
            act();
        }
    } else {
        // The picture is written after this frame's drawing, so it shows the final state of the
        // board.
        if (!run.pictureAtEnd.empty()) writeFramePng(std::string(NONOGRAM_BINARY_DIR) + "/" + run.pictureAtEnd);
        gAppState->running = false;
    }
    return 1;
}

// The key hooks pass their code on as the mouse button, and the gameplay's answer goes back to the
// engine as the hook's own.
int pressHook(intptr_t code) { return gRun->gameplay->mouseDown(int(code)); }
int releaseHook(intptr_t code) { return gRun->gameplay->mouseUp(int(code)); }
int moveHook(intptr_t) { return gRun->gameplay->mouseMove(); }

class GameplayRun : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        run = std::make_unique<LevelRun>();
        // Set before the hooks, since each of them goes straight through this pointer.
        gRun = run.get();
        ZOR::setHook(ZOR::HOOK_INIT, initGame);
        ZOR::setHook(ZOR::HOOK_FRAME, frameGame);
        ZOR::setHook(ZOR::HOOK_KEY_DOWN, pressHook);
        ZOR::setHook(ZOR::HOOK_KEY_UP, releaseHook);
        ZOR::setHook(ZOR::HOOK_MOUSE_MOVE, moveHook);
    }
    void TearDown() override {
        // A start that failed early may have left no gameplay. Where there is one it goes before
        // the context, whose event hub it was given, and the textures are released while the
        // engine is still up.
        if (run->gameplay) run->gameplay->hide();
        run->gameplay.reset();
        if (ZCGameContext* c = context()) {
            c->fontRegistry.releaseTextures();
            c->packManager.clear();
        }
        delete ZCSettings::instance().context;
        ZCSettings::instance().context = nullptr;
        // The settings are one shared instance, so both maps are emptied to keep this run's values
        // out of the next test.
        ZCSettings::instance().gameplayConfig = ZCPropertyMap();
        ZCSettings::instance().editionConfig = ZCPropertyMap();
        EngineTest::TearDown();
        gRun = nullptr;
    }

    void start(const std::string& levelKey) {
        run->levelKey = levelKey;
        ASSERT_EQ(ZOR::engineInit("gameplay run"), 1);
    }
    gcGameplay& gameplay() { return *run->gameplay; }
    // A cell's transform position is its middle, not its corner, so it serves directly as the
    // mouse position.
    ZOR::ZS_POINT centre(int column, int row) {
        const gcElement* cell = gameplay().process.cellAt({column, row});
        return {int(cell->transform.positionX), int(cell->transform.positionY)};
    }
    // This only queues the step. It runs later, inside engineRun, when the caller's local values
    // are gone, which is why the actions capture by value.
    void then(int frames, std::function<void()> act) { run->script.push_back({frames, std::move(act)}); }
    // A player's drag: onto the first cell, press, through the line, release, and time to open.
    void drag(ZOR::ZS_POINT from, ZOR::ZS_POINT to, int button) {
        then(1, [=] { pushMotion(from.x, from.y); });
        then(1, [=] { pushButton(true, button, from.x, from.y); });
        // The move is made in thirds: over 90 pixels the cursor stops at 30, 60 and 90.
        // Multiplying before dividing makes the last stop land exactly on the target.
        for (int i = 1; i <= 3; ++i)
            then(1, [=] { pushMotion(from.x + (to.x - from.x) * i / 3, from.y + (to.y - from.y) * i / 3); });
        then(1, [=] { pushButton(false, button, to.x, to.y); });
        // An empty action that only waits. A whole drag takes 31 frames: six steps of two frames
        // each and the 19 of this one.
        then(18, [] {});
    }
    // A click on a control, and time for what it starts (the switch's knob slides 0.3 s).
    void clickAt(ZOR::ZS_POINT at) {
        drag(at, at, 1);
        then(30, [] {});
    }
    // Left drags over every run of picture cells in the rows.
    void markRuns(int fromRow, int toRow) {
        const int columns = gameplay().levelSettings.grid.x;
        for (int row = fromRow; row < toRow; ++row)
            for (int column = 0; column < columns; ++column) {
                // Empty cells are stepped over, since a left drag across one would put a wrong
                // square there and count an error.
                if (gameplay().process.cellAt({column, row})->type != GEElement::SQUARE) continue;
                int last = column;
                while (last + 1 < columns && gameplay().process.cellAt({last + 1, row})->type == GEElement::SQUARE) ++last;
                drag(centre(column, row), centre(last, row), 1);
                // Continues behind the run just marked. In ##.## the first drag covers columns 0
                // and 1, the loop goes on at 2, and the second covers 3 and 4.
                column = last;
            }
    }
    void picture(const std::string& name) {
        then(0, [name] { writeFramePng(std::string(NONOGRAM_BINARY_DIR) + "/" + name); });
    }

    std::unique_ptr<LevelRun> run;
};

TEST_F(GameplayRun, TheFirstLevelIsWonByDragsCrossesAndTheModeSwitch) {
    run->services.windows = {"GP_Finish"};
    start("pack01.001");
    const int rows = gameplay().levelSettings.grid.y, columns = gameplay().levelSettings.grid.x;
    // From here to engineRun the test only writes the script. The cell types and positions are
    // read from the loaded level before the first frame runs.
    markRuns(0, 1);
    for (int column = 0; column < columns; ++column)
        if (gameplay().process.cellAt({column, 0})->type == GEElement::CROSS) drag(centre(column, 0), centre(column, 0), 2);
    picture("gameplay_run_pack01_mid.png");
    // The switch makes the left button cross the empty cells of the last row, then back.
    clickAt({930, 410});
    for (int column = 0; column < columns; ++column)
        if (gameplay().process.cellAt({column, rows - 1})->type == GEElement::CROSS)
            drag(centre(column, rows - 1), centre(column, rows - 1), 1);
    // The switch has to go back, or the left drags that follow would cross the picture cells and
    // count as errors.
    clickAt({930, 410});
    // The remaining picture cells come last because finding them all wins the level, and crosses
    // after that would have nothing to test.
    markRuns(1, rows);
    then(int(5.0f * 60), [] {});  // past the sweep and the pause before the finish window
    run->pictureAtEnd = "gameplay_run_pack01_won.png";
    // Returns only when the script is used up and frameGame has stopped the loop, so all checks
    // below see the finished run.
    ZOR::engineRun();

    ASSERT_TRUE(gameplay().finished);
    EXPECT_EQ(gameplay().errors, 0);
    ZCPack& pack = *context()->packManager.currentPack;
    EXPECT_EQ(pack.currentLevel->property.getInt("stars"), 3);
    EXPECT_LT(pack.currentLevel->property.getFloat("time"), ZCLevel::kNoTime);
    EXPECT_GT(pack.currentLevel->property.getFloat("time"), 1.0f);
    EXPECT_TRUE(pack.levelAt(1)->property.getBool("is_open"));
    EXPECT_GT(run->player->statistic.getInt("money"), 0);
    int saves = 0;
    for (const std::string& call : run->services.calls) saves += call == "save";
    EXPECT_EQ(saves, 1);
    // Both times come from the same clock of summed frame deltas. The tolerance of 0.1 s covers
    // the few frames by which either may be noticed late.
    const float wait = gameplay().levelSettings.settings.getFloat("end_level_time") + 3.0f;
    ASSERT_GT(run->finishWindowAt, 0.0f);
    EXPECT_NEAR(run->finishWindowAt - run->finishedAt, wait, 0.1f);
    EXPECT_GT(run->services.soundCount("fulltileclick"), 0);
    EXPECT_EQ(run->services.soundCount("levelwin"), 1);
}

TEST_F(GameplayRun, ALargeLevelIsLostByCrossesOnPictureCells) {
    start("pack03.001");
    ASSERT_EQ(gameplay().levelSettings.grid.x, 15);
    int crossed = 0;
    // The walk takes the first three picture cells in the board's order. Each gets a right click,
    // written as a drag that starts and ends on the same cell.
    for (const gcElement* cell : gameplay().process.list(LIST_ALL)) {
        if (cell->type != GEElement::SQUARE) continue;
        const ZOR::ZS_POINT at{int(cell->transform.positionX), int(cell->transform.positionY)};
        drag(at, at, 2);
        if (++crossed == 3) break;
    }
    // Gives the error panel about a second to bring up its marks, which are counted below.
    then(60, [] {});
    run->pictureAtEnd = "gameplay_run_pack03_lost.png";
    ZOR::engineRun();

    ASSERT_TRUE(gameplay().finished);
    EXPECT_EQ(gameplay().errors, 3);
    EXPECT_EQ(gameplay().ambient.errorPanel.shownMarks(), 3);
    EXPECT_EQ(run->player->statistic.getInt("fail_level_in_row"), 1);
    int hearts = 0;
    // The comparison adds 1 for each matching call, so more than one heart taken for the same loss
    // would show.
    for (const std::string& call : run->services.calls) hearts += call == "heart";
    EXPECT_EQ(hearts, 1);
    EXPECT_TRUE(run->services.called("confirm:Confirm_Restart_Finish"));
}

}  // namespace
