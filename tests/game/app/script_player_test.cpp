/*
 * Checks the script player by stepping it with made-up frame times against a fake game world. The
 * player asks FakeWorld about windows, controls and labels, and answers through SDL's event queue,
 * requested shots and lines on standard output; the tests read all three. Loading a script does
 * nothing visible: a first step takes up a line, and the events it queues leave on later steps.
 * Most expectations on step counts rest on that rhythm.
 */
#include "game/app/script_player.h"

#include <map>

#include <gtest/gtest.h>

#include "engine/core/resources/file_system.h"

namespace {

// Stands in for the running game with plain containers that a test fills or changes between steps.
// Controls and labels are keyed by window name and id; a missing key answers false and leaves the
// output arguments untouched.
class FakeWorld : public ZIScriptWorld {
public:
    std::vector<std::string> open;
    std::set<std::string> settled;
    std::map<std::pair<std::string, int>, std::pair<float, float>> controls;
    std::map<std::pair<std::string, int>, std::string> labels;
    std::vector<std::string> shots;
    int mode = 0;

    std::vector<std::string> openWindowNames() override { return open; }
    bool isWindowSettled(const std::string& name) override { return settled.count(name) != 0; }
    int appMode() override { return mode; }
    bool controlCentre(const std::string& window, int id, float& x, float& y) override {
        auto found = controls.find({window, id});
        if (found == controls.end()) return false;
        x = found->second.first;
        y = found->second.second;
        return true;
    }
    bool itemCentre(const std::string&, int, int, float&, float&) override { return false; }
    // Cells are 30 apart and the grid is 5 by 5, counted from 0. Outside it the answer is false,
    // though x and y have been written.
    bool cellCentre(int row, int column, float& x, float& y) override {
        x = 100.0f + column * 30.0f;
        y = 200.0f + row * 30.0f;
        return row < 5 && column < 5;
    }
    bool labelText(const std::string& window, int id, std::string& text) override {
        auto found = labels.find({window, id});
        if (found == labels.end()) return false;
        text = found->second;
        return true;
    }
    void requestShot(const std::string& path) override { shots.push_back(path); }
};

class ScriptPlayer : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0);
        // Drops events already waiting in the queue, which step would otherwise count as the
        // player's own.
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    }
    void TearDown() override { SDL_QuitSubSystem(SDL_INIT_EVENTS); }

    // Steps the player once and answers the events it pushed.
    std::vector<SDL_Event> step(ZCScriptPlayer& player, float delta = 1.0f / 60.0f) {
        // The queue is drained after the step, so the returned events belong to this step alone.
        player.step(delta);
        std::vector<SDL_Event> events;
        for (SDL_Event event; SDL_PollEvent(&event);) events.push_back(event);
        return events;
    }

    FakeWorld world;
};

// The lines fail for different reasons: an unknown verb, missing or surplus arguments, a word
// where a number belongs, an unknown key, or a shot name with a folder in it. The same player must
// still accept a good script after the refusals, comment and blank line included.
TEST_F(ScriptPlayer, RefusesLinesItDoesNotUnderstand) {
    ZCScriptPlayer player(&world);
    const char* bad[] = {"jump 1 2", "click Title", "wait-open", "click Title x", "move 1",
                         "click-cell 1 2 left", "focus away", "key NoSuchKey", "shot ../x.png", "shot a/b.png",
                         "wait soon", "close now"};
    for (const char* line : bad) EXPECT_FALSE(player.loadText(line)) << line;
    EXPECT_TRUE(player.loadText("# a comment\n\nwait-open Title 5\nclick Title 3\ntype Ann\nkey Return\nshot a.png\n"));
}

// The events of one action as they go out, at most one per step, with the
// time each waited after the one before.
struct Sent {
    SDL_Event event;
    float after;
};

TEST_F(ScriptPlayer, AClickIsAMoveThenARestThenAPressAndARelease) {
    world.controls[{"Title", 3}] = {400.0f, 300.0f};
    ZCScriptPlayer player(&world);
    ASSERT_TRUE(player.loadText("click Title 3\nclick-cell 1 2 right\n"));
    EXPECT_TRUE(step(player).empty());  // the line queues its events
    // Steps until count events have come and notes the time before each. The limit of 200 steps,
    // about 3.3 s, makes a player that falls silent fail the size check instead of looping for
    // ever.
    auto collect = [&](size_t count) {
        std::vector<Sent> sent;
        float since = 0.0f;
        for (int i = 0; i < 200 && sent.size() < count; ++i) {
            std::vector<SDL_Event> events = step(player);
            since += 1.0f / 60.0f;
            EXPECT_LE(events.size(), 1u);
            if (events.empty()) continue;
            sent.push_back({events[0], since});
            since = 0.0f;
        }
        return sent;
    };
    std::vector<Sent> click = collect(3);
    ASSERT_EQ(click.size(), 3u);
    EXPECT_EQ(click[0].event.type, SDL_MOUSEMOTION);
    EXPECT_EQ(click[0].event.motion.x, 400);
    EXPECT_EQ(click[0].event.motion.y, 300);
    EXPECT_EQ(click[1].event.type, SDL_MOUSEBUTTONDOWN);
    EXPECT_GT(click[1].after, 0.1f);  // the buttons have seen the pointer by then
    EXPECT_EQ(click[2].event.type, SDL_MOUSEBUTTONUP);
    EXPECT_LT(click[2].after, 0.05f);
    EXPECT_EQ(click[1].event.button.button, SDL_BUTTON_LEFT);
    EXPECT_EQ(click[2].event.button.button, SDL_BUTTON_LEFT);

    step(player);  // the next line queues
    std::vector<Sent> cell = collect(3);
    ASSERT_EQ(cell.size(), 3u);
    // Column 2 gives x = 100 + 2 * 30 = 160 and row 1 gives y = 200 + 30 = 230, so swapped
    // arguments would show here.
    EXPECT_EQ(cell[0].event.motion.x, 160);
    EXPECT_EQ(cell[0].event.motion.y, 230);
    EXPECT_EQ(cell[1].event.button.button, SDL_BUTTON_RIGHT);
    // The last release does not finish the script; one more step finds that no line is left.
    step(player);
    EXPECT_TRUE(player.isDone());
}

TEST_F(ScriptPlayer, TypedCapitalsCarryShift) {
    ZCScriptPlayer player(&world);
    ASSERT_TRUE(player.loadText("type Ab\n"));
    // This step only takes up the line. Each press and release then needs a step of its own. The
    // capital is sent as the plain key with Shift in its modifiers, so the b that follows must
    // come without it.
    step(player);
    std::vector<SDL_Event> down = step(player);
    ASSERT_EQ(down.size(), 1u);
    EXPECT_EQ(down[0].key.keysym.sym, SDLK_a);
    EXPECT_NE(down[0].key.keysym.mod & KMOD_SHIFT, 0);
    step(player);  // release of A
    std::vector<SDL_Event> b = step(player);
    EXPECT_EQ(b[0].key.keysym.sym, SDLK_b);
    EXPECT_EQ(b[0].key.keysym.mod & KMOD_SHIFT, 0);
}

TEST_F(ScriptPlayer, WaitsUntilAWindowSettlesAndTracesOpenings) {
    ZCScriptPlayer player(&world);
    ASSERT_TRUE(player.loadText("wait-open Title 1\nexpect-open Title\n"));
    testing::internal::CaptureStdout();
    // The window is first absent, then open but unsettled, then settled, and only the last may end
    // the wait. All five steps together last about 0.08 s, far from the limit of 1 s.
    step(player);
    world.open = {"Title"};
    step(player);
    EXPECT_FALSE(player.isDone());
    world.settled.insert("Title");
    step(player);
    step(player);
    step(player);
    std::string out = testing::internal::GetCapturedStdout();
    EXPECT_TRUE(player.isDone());
    EXPECT_NE(out.find("script: opened Title\n"), std::string::npos) << out;
    EXPECT_NE(out.find("script: 1 ok wait-open Title 1\n"), std::string::npos) << out;
    EXPECT_NE(out.find("script: 2 ok expect-open Title\n"), std::string::npos) << out;
    EXPECT_NE(out.find("script: done\n"), std::string::npos) << out;
}

// Each script fails on its only line, hence the 1 in both the shot's name and the message. The
// wait needs the most steps: 40 of 0.05 s make 2 s against its limit of 0.5 s. The others fail as
// soon as they are carried out: the label says Bob, control 9 does not exist, and Title is open.
TEST_F(ScriptPlayer, AFailureTakesAShotAndAsksToClose) {
    struct Case {
        const char* script;
        int steps;
    };
    const Case cases[] = {
        {"wait-open Shop 0.5\n", 40},
        {"expect-label Title 2 Hello Ann\n", 2},
        {"click Title 9\n", 2},
        {"expect-not-open Title\n", 2},
    };
    world.open = {"Title"};
    world.labels[{"Title", 2}] = "Hello Bob";
    for (const Case& c : cases) {
        // The world is shared by the cases, so old shots must go for the comparison to prove that
        // exactly one was taken.
        world.shots.clear();
        ZCScriptPlayer player(&world);
        player.shotFolder = "/tmp/shots";
        ASSERT_TRUE(player.loadText(c.script));
        testing::internal::CaptureStdout();
        bool quit = false;
        for (int i = 0; i < c.steps; ++i)
            for (const SDL_Event& event : step(player, 0.05f)) quit = quit || event.type == SDL_QUIT;
        // The capture has to end within each round, since GoogleTest allows only one at a time.
        std::string out = testing::internal::GetCapturedStdout();
        EXPECT_TRUE(player.hasFailed()) << c.script;
        EXPECT_TRUE(quit) << c.script;
        EXPECT_EQ(world.shots, (std::vector<std::string>{"/tmp/shots/failed-1.png"})) << c.script;
        EXPECT_NE(out.find("script: 1 FAILED"), std::string::npos) << out;
    }
}

TEST_F(ScriptPlayer, WithoutAShotFolderAShotGoesWhereTheGameStartedNotAmongItsContent) {
    ZCScriptPlayer player(&world);
    ASSERT_TRUE(player.loadText("shot a.png\n"));
    testing::internal::CaptureStdout();
    // Stops at the first shot; the captured output is dropped, as only the path matters here.
    for (int i = 0; i < 5 && world.shots.empty(); ++i) step(player);
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(world.shots, (std::vector<std::string>{resourcePaths().startFolder + "a.png"}));
}

TEST_F(ScriptPlayer, WaitSecondsCountsFrameTime) {
    ZCScriptPlayer player(&world);
    ASSERT_TRUE(player.loadText("wait 0.5\n"));
    int steps = 0;
    // Time here is the delta handed to step, not the clock, so the test runs at once. A wait that
    // never ended would leave the loop at 100 steps and fail the count.
    while (!player.isDone() && steps < 100) {
        step(player, 0.1f);
        ++steps;
    }
    EXPECT_EQ(steps, 7);  // the line starts, five steps of waiting, then the end
}

}  // namespace
