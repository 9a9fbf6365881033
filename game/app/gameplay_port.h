#pragma once
// What the game object asks of the level controller. The controller itself
// comes with level play; until it takes this place the game runs its menus
// with no level (every call is skipped while the port is null).
#include <string>
#include <vector>

class gcGameplayPort {
public:
    virtual ~gcGameplayPort() = default;

    virtual bool isActive() const = 0;
    virtual bool isPaused() const = 0;
    virtual bool isInputBlocked() const = 0;
    // The level has ended, won or lost.
    virtual bool isFinished() const = 0;
    // Opened picture cells over all picture cells of the board.
    virtual float completion() const = 0;
    // A hint refill bought now would give the level more hints.
    virtual bool isHintRefillAvailable() const { return false; }

    // The tokens after "gameplay".
    virtual void command(const std::vector<std::string>& tokens) = 0;
    virtual void update() = 0;
    virtual void draw() = 0;
    virtual void mouseDown(int code) = 0;
    // The controls' and then the board's release, while a level runs unpaused.
    virtual void mouseUp(int code) = 0;
    virtual void mouseMove() = 0;

    virtual bool loadLevel(const std::string& path) = 0;
    virtual void show() = 0;
    virtual void hide() = 0;
    virtual void close() = 0;
    virtual void resume() = 0;
    virtual void offerSecondChance() = 0;
    // The settings, the controls and the effects of the gameplay file; false
    // when the controls could not be loaded, which fails the set-up.
    virtual bool loadFiles() = 0;
};
