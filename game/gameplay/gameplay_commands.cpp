// The gameplay's command language: tokens joined by "::", the first naming
// the command. Unknown commands, and commands short of their tokens, do
// nothing: many come from data files.
#include "engine/core/text/conversions.h"
#include "engine/scene/events/event_dispatcher.h"
#include "game/gameplay/gameplay.h"
#include "game/gameplay/gameplay_services.h"
#include "game/progress/level.h"
#include "game/progress/pack.h"
#include "game/progress/game_player.h"

void gcGameplay::commandString(const std::string& text) {
    // "control::hint::visible::true" gives four tokens; command takes off "control" and hands the
    // other three to the controls.
    const std::vector<std::string> parts = splitByString(text, "::");
    command(Tokens(parts.begin(), parts.end()));
}

void gcGameplay::command(Tokens tokens) {
    if (tokens.empty()) return;
    // A copy, since pop_front destroys the string that front refers to. The tokens came by value,
    // so the caller's list is untouched.
    const std::string name = tokens.front();
    tokens.pop_front();
    if (name == "pause") {
        // Tested here because pause itself would also set the flag with no level running.
        if (active) pause();
    } else if (name == "resume") {
        resume();
    } else if (name == "close") {
        close();
    } else if (name == "restart") {
        restart();
    } else if (name == "buy") {
        commandBuy(tokens);
    } else if (name == "add_money") {
        const ZCLevel* level = currentGameLevel();
        gcPlayer* player = currentGamePlayer();
        // Pays during the level's first play only: loadLevel has already raised play_count to 1 by
        // then, and a replay makes it 2.
        if (!tokens.empty() && level != nullptr && player != nullptr && level->property.getInt("play_count") == 1)
            player->addStatistic("money", stringToInt(tokens.front()));
    } else if (name == "control") {
        controls.command(tokens);
    } else if (name == "ambient") {
        ambient.command(tokens);
    } else if (name == "process") {
        process.command(tokens);
    } else if (name == "tutorial") {
        if (!tokens.empty() && tokens.front() == "next_step" && services != nullptr) services->showNextTutorialStep();
    } else if (name == "max_hint") {
        // Changes the running level's copy; the next loadLevel goes back to baseMaxHints.
        if (!tokens.empty()) maxHints = stringToInt(tokens.front());
    }
}

void gcGameplay::commandBuy(const Tokens& tokens) {
    if (tokens.empty()) return;
    const std::string& item = tokens.front();
    // Sent before the item takes effect, and for items that none of the branches below knows.
    if (hub_ != nullptr) hub_->sendTextEvent(ZOR::EV_ITEM_BOUGHT, item);
    if (item == "refill_hint") {
        // 1 hint left becomes 5; in the in-app edition the number is only shown again.
        if (!inAppEdition) hintsAvailable += 4;
        showHintCount();
    } else if (item == "error") {
        if (const gcPlayer* player = currentGamePlayer()) {
            // Reads the player's count and adds nothing itself, so the purchase must already be in
            // that count when this runs.
            allowance = baseAllowance = player->itemCount("error");
            ambient.errorPanel.allowance = allowance;
        }
    } else if (item == "secondchance") {
        grantSecondChance();
    }
}
