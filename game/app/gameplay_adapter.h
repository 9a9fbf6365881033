/*
 * Forwards the game object's calls on the abstract port to a concrete gcGameplay, so the caller
 * depends only on the port. The adapter keeps no state besides the level pointer, and most calls
 * pass straight through.
 */
#pragma once
// The level controller as the game object asks of it.
#include "game/app/gameplay_port.h"
#include "game/gameplay/gameplay.h"

class gcGameplayAdapter : public gcGameplayPort {
public:
    // The pointer is neither checked nor owned: it must be non-null and outlive the adapter.
    explicit gcGameplayAdapter(gcGameplay* level) : level_(level) {}

    bool isActive() const override { return level_->active; }
    bool isPaused() const override { return level_->paused; }
    bool isInputBlocked() const override { return level_->inputBlocked; }
    bool isFinished() const override { return level_->finished; }
    float completion() const override { return level_->process.completion(); }
    bool isHintRefillAvailable() const override { return level_->isHintRefillAvailable(); }
    // The level gets a temporary copy built from the range, so the caller's tokens stay untouched.
    void command(const std::vector<std::string>& tokens) override {
        level_->command(gcGameplay::Tokens(tokens.begin(), tokens.end()));
    }
    void update() override { level_->update(); }
    void draw() override { level_->draw(); }
    void mouseDown(int code) override { level_->mouseDown(code); }
    void mouseUp(int code) override { level_->mouseUp(code); }
    void mouseMove() override { level_->mouseMove(); }
    bool loadLevel(const std::string& path) override { return level_->loadLevel(path); }
    void show() override { level_->show(); }
    void hide() override { level_->hide(); }
    void close() override { level_->close(); }
    void resume() override { level_->resume(); }
    void offerSecondChance() override { level_->offerSecondChance(); }
    // All three loads run in this order even when the controls fail, but only the controls decide
    // the result.
    bool loadFiles() override {
        level_->loadSettings();
        const bool controls = level_->loadControls();
        level_->loadEffects();
        return controls;
    }

private:
    gcGameplay* level_;
};
