#pragma once
// The controller of the puzzle level: it loads the gameplay configuration
// once, loads a level from its file, shows, steps and draws the board with
// its decoration and controls, gates the pointer, pauses, restarts and
// closes the level, and keeps the level's counters: time, errors, hints and
// money. Its rules (what a mark earns or costs, hints, the level's end) and
// its command language have files of their own.
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/render/animation.h"
#include "engine/core/render/sprite.h"
#include "engine/scene/bots/bot_list.h"
#include "engine/scene/bots/effects/effect_queue.h"
#include "engine/scene/bots/effects/particles.h"
#include "engine/scene/events/listener.h"
#include "game/gameplay/ambient.h"
#include "game/gameplay/bonus_effect.h"
#include "game/gameplay/control_map.h"
#include "game/gameplay/element_type.h"
#include "game/gameplay/level_settings.h"
#include "game/gameplay/process.h"

class gcElement;
class gcGameplayServices;
class gcPlayer;
class ZCLevel;
class ZCPack;

namespace pugi {
class xml_node;
}

class gcGameplay : public gcControl_Delegate, public ZOR::gListener {
public:
    using Tokens = std::deque<std::string>;

    // Every part of the level hears and sends its events through `hub`;
    // `services` may be null. Both must outlive the gameplay.
    gcGameplay(ZOR::ZC_EVENT_DISPATCHER* hub, gcGameplayServices* services);
    ~gcGameplay() override;
    gcGameplay(const gcGameplay&) = delete;
    gcGameplay& operator=(const gcGameplay&) = delete;

    // --- once, at start-up (the loader thread: no texture is taken)
    void loadSettings();
    void loadEffects();
    bool loadControls();

    // --- a level
    // False, with nothing of the level kept, without a current player or
    // when the file's parts do not hold together; a missing file ends the
    // process through the loading-error box.
    bool loadLevel(const std::string& path);
    void show();
    void hide();
    // -1 when no level runs or it is paused, else 0.
    int update();
    void draw();
    int mouseDown(int code);
    int mouseMove();
    // A release: the controls, then the board for the two mouse buttons only.
    int mouseUp(int code);
    void pause();
    void resume();
    void restart();
    bool close();
    void leave(bool restartLevel, bool toShop);
    void resetLevelState();

    // --- the command language
    void command(Tokens tokens);
    void commandString(const std::string& text);

    // --- scoring and the level's end
    void useHint();
    void applyHint(gcElement* cell);
    void finish(bool won);
    void grantSecondChance();
    bool offerSecondChance();
    bool isHintRefillAvailable() const;

    void onControlAction(int controlId) override;
    GEElement::Type selectedTool() const;
    GEElement::Type toolForButton(int code) const;
    GEElement::Type dragTool() const;
    void setBoardHover(bool over);
    // The current pack belongs to the tutorial group.
    bool isTutorial() const;

    // --- configuration
    int baseAllowance = 6;
    int baseMaxHints = 4;
    int baseCoinPerCell = 0;
    int baseCoinPerBonus = 0;
    // --- the running level's copies
    int allowance = 0;
    int maxHints = 0;
    int coinPerCell = 0;
    int coinPerBonus = 0;
    std::string levelPath;
    bool inAppEdition = false;
    // --- counters
    float levelTime = 0.0f;
    int errors = 0;
    int hintsEarned = 0;
    int hintsAvailable = 0;
    int hintsUsed = 0;
    int levelMoney = 0;

    gcLevelSettings levelSettings;
    ZOR::ZC_BOT_LIST bots;          // end-of-level timers
    ZOR::EffectQueues effects;      // hint flights
    // The board, its decoration and the controls hear the level's events
    // before the gameplay does: the rules read what they have already seen.
    gcProcess process;
    gcAmbient ambient;
    gcControlMap controls;
    ZOR::G_SPRITE boardBackground;
    bool hovered = false;
    bool active = false;
    bool paused = false;
    bool finished = false;
    bool inputBlocked = false;
    ZOR::G_PARTICLES finishParticles;
    ZOR::G_PARTICLES followParticles;
    GG_EFFECT_BONUS bonusTemplate;
    int deflection1 = 0;
    int deflection2 = 0;
    float flightTime = 0.0f;
    std::vector<GG_EFFECT_BONUS*> bonusEffects;  // owned

    ZOR::G_ANIMATION* hintAnimation = nullptr;  // the effect "hint", when loaded
    bool hintStartKnown = false;
    float hintStartX = 0.0f, hintStartY = 0.0f;

    gcGameplayServices* services;

private:
    // The counters of a level from its start.
    void onCellOpenedCorrect(gcElement* cell);
    void onCellOpenedWrong(gcElement* cell);
    void onCommandDoneCorrect(const std::vector<gcElement*>* cells);
    void onCommandDoneWithErrors(const std::vector<gcElement*>* cells);
    void onCellsTakenBack(const std::vector<gcElement*>* cells);
    void earnHintIfDue();
    void startBonus(gcElement* cell);
    void onBonusArrived(GG_EFFECT_BONUS* effect);
    void onBonusRemoved(GG_EFFECT_BONUS* effect);
    void clearFlights();
    void drawEffects();

    void onLevelWon();
    void onLevelLost();
    void recordWin(gcPlayer* player, ZCPack* pack, ZCLevel* level);
    void openPackProgress(ZCPack* pack, ZCLevel* level);
    void openFinishWindow();
    void restoreMusic();
    void askRestart();
    void onSecondChanceAnswer(int answer);
    void onSecondChanceBuyAnswer(int answer);
    void onRestartAnswer(int answer);
    void onHealthEmptyAnswer(int answer);
    void onDialogClosed();
    void goToLevels();
    void goToShop();
    bool noHeartLeft() const;

    void commandBuy(const Tokens& tokens);
    void showHintCount();

    ZOR::ZC_EVENT_DISPATCHER* hub_;
};

// The profile playing now, or null.
gcPlayer* currentGamePlayer();
ZCPack* currentGamePack();
ZCLevel* currentGameLevel();
