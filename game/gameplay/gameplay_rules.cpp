// The rule book of the running level: what a mark earns or costs, hints and
// their flight, and the level's end, won or lost, with its second chance.
#include <algorithm>

#include "engine/core/engine_globals.h"
#include "engine/scene/bots/bot_curve.h"
#include "engine/scene/bots/tick_bot.h"
#include "engine/scene/events/event_dispatcher.h"
#include "game/gameplay/element.h"
#include "game/gameplay/elements_effect_bots.h"
#include "game/gameplay/gameplay.h"
#include "game/gameplay/gameplay_services.h"
#include "game/progress/level.h"
#include "game/progress/pack.h"
#include "game/gameplay/scoring_rules.h"
#include "game/progress/game_player.h"
#include "game/progress/settings.h"

namespace {

// Seconds before the restart and second-chance questions appear; the purchase question passes 0
// instead.
constexpr float kDialogDelay = 2.0f;
// Added to the sweep's own length, so that the finish window never opens over a running sweep.
constexpr float kFinishWindowPause = 3.0f;
// A ceiling, not a fixed level: a player whose music volume is 10 or lower keeps it through the
// win sound.
constexpr float kMusicDuckVolume = 10.0f;
// At most one particle is born a frame: the burst needs a little time.
constexpr float kFinishBurstTime = 0.3f;
const char* const kHintTrophy = "achievements_txt_hints01_name";

// Counts the cells whose `correct` is false, and 0 for a null list. Adding errors and taking them
// back both use it, so an undone command gives back what it cost as long as the cells' flags have
// not changed between.
int wrongCells(const std::vector<gcElement*>* cells) {
    if (cells == nullptr) return 0;
    return int(std::count_if(cells->begin(), cells->end(), [](const gcElement* cell) { return !cell->correct; }));
}

const ZCPropertyMap& edition() { return ZCSettings::instance().editionConfig; }

using HintQueue = ZOR::G_EFFECT_T<gcElement*>;

}  // namespace

// --- marks

void gcGameplay::onCellOpenedCorrect(gcElement* cell) {
    // A cell that is no picture cell only sounds: it pays nothing and cannot bring a hint.
    if (cell->type != GEElement::SQUARE) {
        if (services != nullptr) services->playSound("emptytileclick");
        return;
    }
    if (services != nullptr) services->playSound("fulltileclick");
    // levelMoney is the sum recordWin pays into the statistics; ambient.money runs beside it. An
    // ordinary coin raises both at once, a bonus does not.
    levelMoney += coinPerCell;
    ambient.money += coinPerCell;
    if (cell->bonus) startBonus(cell);
    earnHintIfDue();
}

// The stock, its maximum, the hints already earned and the completion decide together whether a
// hint is due. In the in-app edition the counters stay as they are, but the count is still shown.
void gcGameplay::earnHintIfDue() {
    if (!earnsHint(hintsAvailable, maxHints, hintsEarned, process.completion())) return;
    if (!inAppEdition) {
        ++hintsEarned;
        ++hintsAvailable;
    }
    showHintCount();
}

// Only pays and sounds. The error itself is counted per command in onCommandDoneWithErrors, so
// counting it here too would charge it twice.
void gcGameplay::onCellOpenedWrong(gcElement* cell) {
    if (services != nullptr) services->playSound("errorclick");
    // A picture cell crossed is still found, and pays.
    if (!isTutorial() && cell->type == GEElement::SQUARE) {
        levelMoney += coinPerCell;
        ambient.money += coinPerCell;
    }
}

void gcGameplay::onCommandDoneCorrect(const std::vector<gcElement*>*) {
    if (process.completion() >= 1.0f) finish(true);
}

// The errors are added before the outcome is asked, so that this command's own mistakes count
// against the allowance. A tutorial adds none, yet still asks, because a full board must be able
// to end it.
void gcGameplay::onCommandDoneWithErrors(const std::vector<gcElement*>* cells) {
    const bool tutorial = isTutorial();
    if (!tutorial) errors += wrongCells(cells);
    switch (outcomeAfterWrongCommand(errors, allowance, tutorial, process.completion() >= 1.0f)) {
    case gcLevelOutcome::LOST: finish(false); break;
    case gcLevelOutcome::WON: finish(true); break;
    case gcLevelOutcome::GOES_ON: break;
    }
}

// Reverses the addition in onCommandDoneWithErrors and needs the same tutorial test, or a
// tutorial's count would sink below zero.
void gcGameplay::onCellsTakenBack(const std::vector<gcElement*>* cells) {
    if (!isTutorial()) errors -= wrongCells(cells);
}

// --- bonus cells

void gcGameplay::startBonus(gcElement* cell) {
    // The level's total takes the bonus at once, so a win during the flight still records it;
    // ambient.money waits for onBonusArrived.
    levelMoney += coinPerBonus;
    const gcBonusFlight flight =
        startBonusFlight(bonusTemplate, *cell, gcBonusCallback::bind<&gcGameplay::onBonusArrived>(this),
                         gcBonusCallback::bind<&gcGameplay::onBonusRemoved>(this));
    if (flight.queue != nullptr) effects.push_back(flight.queue);
    if (flight.effect != nullptr) bonusEffects.push_back(flight.effect);
}

void gcGameplay::onBonusArrived(GG_EFFECT_BONUS* effect) {
    ambient.money += coinPerBonus;
    if (effect != nullptr) effect->setText(coinPerBonus);
}

// Deletes an effect only while it is still listed, so a second call with the same pointer finds
// nothing and does not delete it again.
void gcGameplay::onBonusRemoved(GG_EFFECT_BONUS* effect) {
    const auto found = std::find(bonusEffects.begin(), bonusEffects.end(), effect);
    if (found == bonusEffects.end()) return;
    bonusEffects.erase(found);
    delete effect;
}

// --- hints

void gcGameplay::useHint() {
    gcElement* cell = process.randomHintCell();
    if (cell == nullptr) {
        // The button has slid out already: bring the count back.
        showHintCount();
        return;
    }
    if (hub_ != nullptr) hub_->post(ZOR::EV_HINT_STARTED);
    // Input stays blocked during the flight; applyHint lifts the block when the hint lands.
    inputBlocked = true;

    auto* queue = new HintQueue;
    queue->pushStage(HintQueue::Callback::bind<&gcGameplay::applyHint>(this), cell);
    const float cx = cell->transform.positionX, cy = cell->transform.positionY;
    if (hintAnimation != nullptr) {
        // The previous landing set the colour to 0x00FFFFFF, so it has to be put back before each
        // flight.
        hintAnimation->mesh.setColor(0xFFFFFFFF);
        ZOR::ZS_TRANSFORM3* at = hintAnimation->transform();
        // The flight moves this very transform, so its resting place is remembered on the first
        // hint. Without that, the next hint would set out from the last cell it reached.
        if (!hintStartKnown) {
            hintStartKnown = true;
            hintStartX = at->positionX;
            hintStartY = at->positionY;
        }
        at->positionX = hintStartX;
        at->positionY = hintStartY;
        const float sx = hintStartX, sy = hintStartY;
        // The two control points lie at 33% and 66% of the straight way, each moved vertically by
        // its deflection. From x 100 to x 400 they stand at 199 and 298; from y 0 to y 200 with
        // deflection1 at -50, the first has y 16.
        queue->stages.back().add(new ZOR::ZC_BOT_MOVE_CUBEBEZIER(
            at, sx + (cx - sx) * 0.33f, sy + (cy - sy) * 0.33f + float(deflection1), 0.0f, sx + (cx - sx) * 0.66f,
            sy + (cy - sy) * 0.66f + float(deflection2), 0.0f, cx, cy, 0.0f, flightTime, 0.0f, 0.0f));
        hintAnimation->start();
    } else {
        // With no animation to move, a plain tick of the same flightTime takes the mover's place
        // in the stage.
        queue->stages.back().add(new ZCBot_Tick(0.0f, flightTime));
    }
    effects.push_back(queue);
    followParticles.system.emitting = true;
    followParticles.system.emissionTimeLeft = 0.0f;

    // The hint is spent at launch, not on landing, and the test for zero keeps the stock from
    // going negative. hintsUsed later decides whether the streak without hints goes on.
    if (!inAppEdition && hintsAvailable != 0) {
        ++hintsUsed;
        --hintsAvailable;
    }
    showHintCount();
}

void gcGameplay::applyHint(gcElement* cell) {
    // Unblocked before the cell is opened: if that ends the level, the block set by the ending
    // must stay in force.
    inputBlocked = false;
    if (hintAnimation != nullptr) {
        const ZOR::ZS_TRANSFORM3* at = hintAnimation->transform();
        // The burst is centred where the flight ended; without an animation its area is left where
        // it was.
        finishParticles.system.centreAreaOn(at->positionX, at->positionY);
        hintAnimation->mesh.setColor(0x00FFFFFF);
    }
    finishParticles.system.emitting = true;
    finishParticles.system.emissionTimeLeft = kFinishBurstTime;
    followParticles.system.emitting = false;

    process.openCell({cell->column, cell->row});
    if (gcPlayer* player = currentGamePlayer()) {
        player->addStatistic("hint_use", 1);
        ZCGameContext* context = ZCSettings::instance().context;
        if (context != nullptr) {
            // Read after the addition, so this hint is included. The sample carries one count in
            // every form: after three hints it holds 3 as int, as uint and as float, and true,
            // with the uint form marked as the value's type.
            const int32_t used = player->statistic.getInt("hint_use");
            ZOR::G_TROPHY_VALUE sample;
            sample.name = kHintTrophy;
            sample.intValue = used;
            sample.uintValue = uint32_t(used);
            sample.floatValue = float(used);
            sample.boolValue = used != 0;
            sample.valueType = ZOR::TROPHY_UINT;
            if (context->trophies.check(kHintTrophy, sample) && services != nullptr)
                services->onTrophyUnlocked(kHintTrophy);
        }
    }
    if (hub_ != nullptr) hub_->post(ZOR::EV_HINT_APPLIED, true);
    process.dropSelection();
}

// A refill needs both an empty stock and at least one "hint_start" item in the profile.
bool gcGameplay::isHintRefillAvailable() const {
    const gcPlayer* player = currentGamePlayer();
    return player != nullptr && hintsAvailable == 0 && player->itemCount("hint_start") > 0;
}

// --- the level's end

void gcGameplay::finish(bool won) {
    // Several paths can report the end, so only the first counts; a second would pay the win or
    // take a heart again. grantSecondChance clears the flag to let the level end once more.
    if (finished) return;
    finished = true;
    if (hub_ != nullptr) hub_->post(ZOR::EV_LEVEL_FINISHED);
    if (won) onLevelWon();
    else onLevelLost();
}

void gcGameplay::onLevelWon() {
    inputBlocked = true;
    const float sweepTime = levelSettings.settings.getFloat("end_level_time");
    process.startElementsEffect(EFFECT_LINE, process.list(LIST_FILLED), "end_level", sweepTime, 0.0f, 0.0f);
    // Only the window waits: with an "end_level_time" of 1.5 it opens after 4.5 seconds. The win
    // itself is recorded and saved below, without waiting for it.
    auto* tick = new ZCBot_Tick(0.0f, sweepTime + kFinishWindowPause);
    tick->callback = Closure<void()>::bind<&gcGameplay::openFinishWindow>(this);
    bots.add(tick);

    gcPlayer* player = currentGamePlayer();
    // The music is lowered for the length of the win sound. The profile's own volume is not
    // changed here, which is what lets restoreMusic read it back.
    if (player != nullptr && player->music_volume > kMusicDuckVolume && services != nullptr) {
        services->setMusicVolume(kMusicDuckVolume);
        auto* restore = new ZCBot_Tick(0.0f, services->soundLength("levelwin"));
        restore->callback = Closure<void()>::bind<&gcGameplay::restoreMusic>(this);
        bots.add(restore);
    }
    if (services != nullptr) services->playSound("levelwin");

    ZCPack* pack = currentGamePack();
    ZCLevel* level = currentGameLevel();
    // Must come before openPackProgress, which reads the packs' star total: the stars just won
    // have to be stored in the level by then.
    if (player != nullptr) recordWin(player, pack, level);
    if (pack != nullptr && level != nullptr) openPackProgress(pack, level);

    if (services != nullptr) {
        // Handed over and saved last, when the statistics, stars and opened levels are all in
        // place.
        const gcLevelResult result{levelTime, errors, hintsUsed, levelMoney};
        services->setLevelResult(isTutorial() ? "Tutorial_Finish" : "GP_Finish", result);
        services->saveAll();
    }
}

void gcGameplay::recordWin(gcPlayer* player, ZCPack*, ZCLevel* level) {
    // A tutorial leaves the streaks and the best time alone, but its money and stars below are
    // still recorded.
    if (!isTutorial()) {
        if (hintsUsed == 0) player->addStatistic("without_hint_in_row", 1);
        else player->resetStatistic("without_hint_in_row");
        if (errors == 0) player->addStatistic("without_error_in_row", 1);
        else player->resetStatistic("without_error_in_row");
        player->resetStatistic("fail_level_in_row");
        if (levelTime < player->statistic.getFloat("level_time_min"))
            player->statistic.setFloat("level_time_min", levelTime);
    }
    player->addStatistic("money", levelMoney);
    if (level == nullptr) return;
    // A replay never lowers the stars: with 3 stored and 2 earned now, 3 remain.
    const int stars = std::max(level->property.getInt("stars"), starsForErrors(errors));
    level->property.setInt("stars", stars);
    if (levelTime < level->property.getFloat("time")) level->property.setFloat("time", levelTime);
}

// Opens what the win gives access to. The next level of the same pack opens in either mode;
// further packs open by finishing a pack's last level or by the total of stars, as
// "pack_logic_stars" chooses.
void gcGameplay::openPackProgress(ZCPack* pack, ZCLevel* level) {
    // Level numbers are compared with the count, so they run from 1: number 20 in a pack of 20 is
    // the last, and nextLevel is then not asked for.
    const bool last = level->property.getUInt("number") == pack->levelCount();
    if (!last) pack->nextLevel().property.setBool("is_open", true);
    ZCGameContext* context = ZCSettings::instance().context;
    if (context == nullptr) return;
    ZCPackManager& packs = context->packManager;
    const bool free = edition().getBool("free");
    if (edition().getInt("pack_logic_stars") == 0) {
        if (!last || !packs.hasNextPack()) return;
        ZCPack& next = packs.nextPack();
        next.property.setBool("is_open", true);
        // A free edition opens packs too but leaves their "is_lock" as it is.
        if (!free) next.property.setBool("is_lock", false);
        next.firstLevel().property.setBool("is_open", true);
        return;
    }
    const int total = int(packs.totalStars());
    // Each ordinary pack is asked, not just the next one, since one win may carry the total past
    // more than one threshold.
    for (ZCPack& each : packs.packList(PACK_GROUP_ORDINARY))
        if (each.openIfEnoughStars(total) && !free) each.property.setBool("is_lock", false);
}

void gcGameplay::openFinishWindow() {
    if (services != nullptr) services->checkTrophies();
    if (hub_ != nullptr) hub_->post(ZOR::EV_FINISH_WINDOW_OPENED);
    // Has to be the same name that onLevelWon gave to setLevelResult, or the window would open
    // without this level's result.
    const char* name = isTutorial() ? "Tutorial_Finish" : "GP_Finish";
    if (services != nullptr && services->hasWindow(name)) services->openWindowQueued(name);
}

void gcGameplay::restoreMusic() {
    const gcPlayer* player = currentGamePlayer();
    // Takes the volume from the profile at this moment, so a change made while the win sound
    // played is respected.
    if (player != nullptr && services != nullptr) services->setMusicVolume(player->music_volume);
}

void gcGameplay::onLevelLost() {
    if (services != nullptr) services->playSound("levelloose");
    if (gcPlayer* player = currentGamePlayer()) {
        player->addStatistic("fail_level_in_row", 1);
        player->resetStatistic("without_error_in_row");
        player->resetStatistic("without_hint_in_row");
    }
    // The heart goes before any question is asked, so that noHeartLeft judges by what remains
    // after this loss.
    if (services != nullptr) services->loseHeart();
    if (!offerSecondChance()) askRestart();
}

// Only where hearts count at all: with them off, or in a tutorial, a
// profile without hearts must still be able to play again.
bool gcGameplay::noHeartLeft() const {
    const gcPlayer* player = currentGamePlayer();
    return edition().getBool("heart") && !isTutorial() && player != nullptr && player->health.count < 1;
}

// Asks whether to play again, or, when the hearts have run out, puts the question for an empty
// profile with its own answer handler.
void gcGameplay::askRestart() {
    if (services == nullptr) return;
    inputBlocked = true;
    const Closure<void()> closed = Closure<void()>::bind<&gcGameplay::onDialogClosed>(this);
    if (noHeartLeft())
        services->openConfirm("confirm_restart_health_is_empty", kDialogDelay,
                              Closure<void(int)>::bind<&gcGameplay::onHealthEmptyAnswer>(this), closed, "");
    else
        services->openConfirm("Confirm_Restart_Finish", kDialogDelay,
                              Closure<void(int)>::bind<&gcGameplay::onRestartAnswer>(this), closed, "");
}

// Returns false when the window does not exist or could not be opened; onLevelLost then falls back
// on askRestart.
bool gcGameplay::offerSecondChance() {
    if (services == nullptr || !services->hasWindow("Confirm_SecondChance")) return false;
    inputBlocked = true;
    return services->openConfirm("Confirm_SecondChance", kDialogDelay,
                                 Closure<void(int)>::bind<&gcGameplay::onSecondChanceAnswer>(this),
                                 Closure<void()>::bind<&gcGameplay::onDialogClosed>(this), "");
}

// Shared by the restart and second-chance questions; the purchase question passes an empty
// closure, so closing it does not pause.
void gcGameplay::onDialogClosed() { pause(); }

// Only yes (1) passes true; no (-1) and cancel (0) lead to the same call.
void gcGameplay::onRestartAnswer(int answer) { leave(answer == 1, false); }

void gcGameplay::onHealthEmptyAnswer(int answer) { leave(false, answer == 1); }

// Three ways on: yes restarts the level, no leads to the offer to buy a second chance, and cancel
// leaves.
void gcGameplay::onSecondChanceAnswer(int answer) {
    if (answer == 1) {
        // A restart needs a heart where hearts count, so a profile without one is sent to
        // askRestart, which then shows the empty-hearts question.
        if (noHeartLeft()) askRestart();
        else restart();
    } else if (answer == -1) {
        const std::string price = services->productPrice("second_chance");
        services->openConfirm("Confirm_SecondChanceBuy", 0.0f,
                              Closure<void(int)>::bind<&gcGameplay::onSecondChanceBuyAnswer>(this), {}, price);
    } else {
        leave(false, false);
    }
}

void gcGameplay::onSecondChanceBuyAnswer(int answer) {
    // An empty price means the store has no such product, so nothing is bought. That case and
    // every answer but yes go back to the second-chance question.
    if (answer == 1 && !services->productPrice("second_chance").empty()) services->buyProduct("second_chance");
    else offerSecondChance();
}

void gcGameplay::grantSecondChance() {
    // Cleared first, because the finish call at the end would otherwise return at once.
    finished = false;
    inputBlocked = false;
    ambient.errorPanel.clear();
    ambient.errorPanel.scheduledMarks = 0;
    resume();
    // Must precede the completion test: the last mistake may also have filled the board, and the
    // win that follows takes its stars from this count.
    errors = 0;
    if (process.completion() >= 1.0f) finish(true);
}
