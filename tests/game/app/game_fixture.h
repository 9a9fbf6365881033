/*
 * Declares the base fixture for tests of the game object and the recorder that takes the place of
 * the level controller. The game calls the recorder through the gcGameplayPort interface; tests
 * set its flags to choose what the game sees and read its counters and lists to learn what the
 * game asked for. A test normally adds the windows it needs by name, acts on the game, runs some
 * frames and then looks at the open windows and the recorder.
 */
#pragma once
// The game object on the shipped packs, trophies and store, with windows
// made by hand, a level controller that records what it is asked, and a
// recording in-app store.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/windows/window.h"
#include "game/app/game.h"
#include "game/app/gameplay_port.h"

namespace gametest {

struct FakeGameplay : gcGameplayPort {
    bool isActive() const override { return active; }
    bool isPaused() const override { return paused; }
    bool isInputBlocked() const override { return false; }
    bool isFinished() const override { return finished; }
    float completion() const override { return done; }
    void command(const std::vector<std::string>& tokens) override {
        // Each token gets its own brackets, so {"buy", "error"} becomes "[buy][error]" and an
        // empty token still shows as "[]".
        std::string joined;
        for (const std::string& token : tokens) joined += "[" + token + "]";
        commands.push_back(joined);
        // The pause command really pauses the recorder, and resume() lifts it, so the game sees a
        // consistent state between calls.
        if (!tokens.empty() && tokens[0] == "pause") paused = true;
    }
    void update() override { ++updates; }
    void draw() override {}
    void mouseDown(int) override { ++presses; }
    void mouseUp(int) override { ++releases; }
    void mouseMove() override { ++moves; }
    bool loadLevel(const std::string& path) override {
        // The path is recorded even when the load is set to fail.
        loaded.push_back(path);
        if (loads) active = true;
        return loads;
    }
    void show() override {}
    void hide() override { active = false; }
    void close() override { active = false; }
    void resume() override {
        paused = false;
        ++resumes;
    }
    void offerSecondChance() override { ++secondChanceOffers; }
    bool loadFiles() override { return true; }

    bool active = false, paused = false, finished = false, loads = true;
    float done = 0.0f;
    int updates = 0, presses = 0, releases = 0, moves = 0, resumes = 0, secondChanceOffers = 0;
    std::vector<std::string> commands, loaded;
};

class GameTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // A window of that name that opens and closes at once; a confirmation
    // when asked.
    ZCWindow* addWindow(const std::string& name, bool confirmation = false);
    void addWindowObject(ZCWindow* window, const std::string& name);
    bool isOpen(const std::string& name) const;
    std::vector<std::string> openNames() const;
    void frames(int count);
    gcPlayer* addProfile(const std::string& name);
    void setEdition(const std::string& key, const std::string& value);

    ZCGameContext* context = nullptr;
    std::unique_ptr<gcGame> game;
    // The game keeps a pointer to this member, which would be destroyed before game; TearDown
    // therefore resets the game first.
    FakeGameplay gameplay;
    // Ends in a separator: tests append file names to it directly.
    std::string saveFolder;
};

}  // namespace gametest
