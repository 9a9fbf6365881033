/*
 * Runs a puzzle level from load to close. Settings and effects are read once and then serve the
 * levels that follow; loadLevel fills levelSettings, the board, the decoration and the counters,
 * and show takes the textures that hide gives back. While active is set and paused is not, update
 * steps the parts and the pointer methods pass presses, moves and releases to the controls first
 * and the board second. Closing, restarting and a failed load go through resetLevelState, which
 * cuts running flights before the board's cells go away.
 */
#include "game/gameplay/gameplay.h"

#include <cstdio>
#include <pugixml.hpp>

#include "engine/core/engine_globals.h"
#include "engine/core/platform/input.h"
#include "engine/core/resources/repository.h"
#include "engine/core/resources/resource_item.h"
#include "engine/core/text/conversions.h"
#include "engine/scene/events/event_dispatcher.h"
#include "game/gameplay/control_buttons.h"
#include "game/gameplay/control_hint.h"
#include "game/gameplay/element.h"
#include "game/gameplay/gameplay_files.h"
#include "game/gameplay/gameplay_services.h"
#include "game/progress/level.h"
#include "game/progress/pack.h"
#include "game/gameplay/open_command.h"
#include "game/gameplay/tool_choice.h"
#include "game/progress/game_player.h"
#include "game/progress/settings.h"

namespace {

// Null when the settings hold no context; fonts and the current player and pack pass that null on,
// so callers test for it.
ZCGameContext* context() { return ZCSettings::instance().context; }

const ZOR::ZC_FONT_REGISTRY* fonts() { return context() ? &context()->fontRegistry : nullptr; }

}  // namespace

// The cast gives null both when no player is current and when the current one is not a gcPlayer;
// loadLevel refuses to start in either case.
gcPlayer* currentGamePlayer() {
    return context() ? dynamic_cast<gcPlayer*>(context()->playerManager.current) : nullptr;
}

ZCPack* currentGamePack() { return context() ? context()->packManager.currentPack : nullptr; }

ZCLevel* currentGameLevel() {
    ZCPack* pack = currentGamePack();
    return pack ? pack->currentLevel : nullptr;
}

// The board and the decoration keep a pointer to levelSettings rather than a copy, so what
// loadLevel reads into it later reaches them without being handed over again.
gcGameplay::gcGameplay(ZOR::ZC_EVENT_DISPATCHER* hub, gcGameplayServices* gameServices)
    : process(&levelSettings, hub),
      ambient(&levelSettings, hub),
      controls(hub, Closure<void()>::bind<&gcGameplay::useHint>(this)),
      services(gameServices),
      hub_(hub) {
    inAppEdition = ZCSettings::instance().editionConfig.getInt("inapp") != 0;
    controls.setDelegate(this);
    controls.setServices(services);
    using CellEvent = void(gcElement*);
    using CellsEvent = void(gcCellList);
    listen<CellEvent>(ZOR::EV_CELL_OPENED_CORRECT, Closure<CellEvent>::bind<&gcGameplay::onCellOpenedCorrect>(this));
    listen<CellEvent>(ZOR::EV_CELL_OPENED_WRONG, Closure<CellEvent>::bind<&gcGameplay::onCellOpenedWrong>(this));
    listen<CellsEvent>(ZOR::EV_OPEN_COMMAND_CORRECT, Closure<CellsEvent>::bind<&gcGameplay::onCommandDoneCorrect>(this));
    listen<CellsEvent>(ZOR::EV_OPEN_COMMAND_WRONG,
                       Closure<CellsEvent>::bind<&gcGameplay::onCommandDoneWithErrors>(this));
    listen<CellsEvent>(ZOR::EV_CELLS_TAKEN_BACK, Closure<CellsEvent>::bind<&gcGameplay::onCellsTakenBack>(this));
    // Registered last, after the board and its parts, which the rules rely on.
    if (hub_ != nullptr) hub_->addListener(this);
}

gcGameplay::~gcGameplay() {
    // Unhooked before the teardown, so that nothing posted while the parts are cleared comes back
    // to a half-destroyed object.
    if (hub_ != nullptr) hub_->removeListener(this);
    clearFlights();
    bots.clear();
}

// --- configuration

void gcGameplay::loadSettings() {
    // The loader never gives null, as a missing file ends the process. It takes one use of the
    // document, which the release at the end gives back; the attributes must be read before that.
    pugi::xml_document* document = loadGameplayFile("settings");
    const pugi::xml_node root = document->document_element();
    baseCoinPerCell = stringToInt(root.attribute("sunime_one").value());
    baseCoinPerBonus = stringToInt(root.attribute("sunime_bonus").value());
    uint32_t most = 0;
    parseUInt(root.attribute("max_hints").value(), most);
    baseMaxHints = int(most);
    ZOR::ZC_RESOURCE_ITEM::releaseXml(document);
}

void gcGameplay::loadEffects() {
    pugi::xml_document* document = loadGameplayFile("effects");
    const pugi::xml_node root = document->document_element();
    levelSettings.loadEffects(root, fonts());
    const pugi::xml_node fly = root.child("hint_fly");
    deflection1 = stringToInt(fly.attribute("deflection1").value());
    deflection2 = stringToInt(fly.attribute("deflection2").value());
    flightTime = stringToFloat(fly.attribute("speed").value());
    finishParticles.loadXml(fly.child("particles_finish"));
    followParticles.loadXml(fly.child("particles_follow"));

    const auto hint = levelSettings.effects.find("hint");
    // Points into the settings' effect map instead of holding a copy, so the entry must stay in
    // the map as long as this pointer is used. It stays null without a "hint" effect, which is why
    // its uses are guarded.
    hintAnimation = hint != levelSettings.effects.end() ? &hint->second : nullptr;
    if (hintAnimation) hintAnimation->mesh.setColor(0x00FFFFFF);

    const pugi::xml_node bonus = root.child("bonus_effect");
    const ZOR::G_ANIMATION* coin = levelSettings.effect("money");
    // The template is filled only when both the bonus node and the "money" animation exist.
    if (bonus && coin != nullptr)
        bonusTemplate.load(bonus, *coin, fonts(), context() ? &context()->stringTable : nullptr);
    ZOR::ZC_RESOURCE_ITEM::releaseXml(document);
}

bool gcGameplay::loadControls() { return controls.load(); }

// --- a level

bool gcGameplay::loadLevel(const std::string& path) {
    // A path left from an earlier level means that level may still run. Closing it here also puts
    // the counters back to zero before the new values are added.
    if (!levelPath.empty()) close();
    finished = false;
    inputBlocked = false;
    gcPlayer* player = currentGamePlayer();
    // Leaves before the path is stored, but after the earlier level was closed: without a player
    // no level remains loaded.
    if (player == nullptr) return false;

    pugi::xml_document* document = getResourceXml(path);
    if (document == nullptr) fatalLoadError(path);
    levelPath = path;
    allowance = baseAllowance;
    maxHints = baseMaxHints;
    coinPerCell = baseCoinPerCell;
    coinPerBonus = baseCoinPerBonus;

    const pugi::xml_node root = document->document_element();
    const char* fault = nullptr;
    // The chain stops at the first part that fails and names it. The settings go first because the
    // board and the decoration work from the same levelSettings object.
    if (!levelSettings.load(root.child("settings"))) fault = "its \"settings\" are missing or incomplete";
    else if (!process.load(root.child("gElements"))) fault = "its \"gElements\" do not fill the grid with a picture, or the numbers file is incomplete";
    else if (!ambient.load(fonts())) fault = "the board decoration file is incomplete";
    if (fault != nullptr) {
        ZOR::ZC_RESOURCE_ITEM::releaseXml(document);
        std::fprintf(stderr, "level %s not loaded: %s\n", path.c_str(), fault);
        // Nothing of a half-built level may stay for the next one to add to.
        resetLevelState();
        return false;
    }

    ZCPack* pack = currentGamePack();
    boardBackground.setTextureName(pack ? pack->property.getText("background") : std::string());
    // The player's count of "error" items replaces the value copied above, and the base value with
    // it.
    allowance = baseAllowance = player->itemCount("error");
    ambient.errorPanel.allowance = allowance;
    // Added to a counter that a reset has set to zero: a tutorial starts with 1 hint, another
    // level with 3 if the player owns 3 "hint_start" items. The in-app edition adds nothing here.
    if (!inAppEdition) hintsAvailable += isTutorial() ? 1 : player->itemCount("hint_start");
    showHintCount();
    commandString("control::hint::visible::true");
    commandString("control::store::visible::true");
    commandString("control::reset_selection::visible::true");
    active = true;
    paused = false;
    ZOR::ZC_RESOURCE_ITEM::releaseXml(document);
    // Reached only by a successful load, so a failed one is not counted; a restart is, since it
    // loads the level again.
    if (ZCLevel* level = currentGameLevel())
        level->property.setInt("play_count", level->property.getInt("play_count") + 1);
    if (isTutorial()) commandString("process::is_block::true");
    // Posted last, when the level is active and its counters are set, so listeners find it ready.
    if (hub_ != nullptr) hub_->post(ZOR::EV_LEVEL_LOADED);
    return true;
}

// Loading takes no textures, so this must follow it. Each texture taken here is given back in
// hide, including those of bonuses still in flight.
void gcGameplay::show() {
    boardBackground.acquireTexture();
    boardBackground.setHotSpot(0);
    boardBackground.transform()->positionX = 0.0f;
    boardBackground.transform()->positionY = 0.0f;
    ambient.show();
    controls.show();
    levelSettings.acquireTextures();
    process.prepareCellSkins(fonts());
    if (hintAnimation) hintAnimation->acquireTexture();
    finishParticles.acquireTexture();
    followParticles.acquireTexture();
    for (GG_EFFECT_BONUS* effect : bonusEffects) effect->acquireTextures();
}

void gcGameplay::hide() {
    boardBackground.releaseTexture();
    ambient.hide();
    controls.hide();
    levelSettings.releaseTextures();
    process.resetCellTextures();
    if (hintAnimation) hintAnimation->releaseTexture();
    finishParticles.releaseTexture();
    followParticles.releaseTexture();
    for (GG_EFFECT_BONUS* effect : bonusEffects) effect->releaseTextures();
}

int gcGameplay::update() {
    // Stepped before the check, so these timers go on while the level is paused or over. The
    // level's time, added below it, stands still then.
    bots.update();
    if (!active || paused) return -1;
    levelTime += gFrameDelta;
    ambient.update();
    controls.update();
    process.update();
    ZOR::stepEffects(effects);
    if (hintAnimation) {
        hintAnimation->update();
        const ZOR::ZS_TRANSFORM3* at = hintAnimation->transform();
        // The trail's source area is moved after the hint animation's own step, so that it uses
        // this frame's position.
        followParticles.system.centreAreaOn(at->positionX, at->positionY);
    }
    finishParticles.system.update();
    followParticles.system.update();
    // A copy: a bonus that ends is taken out of the list meanwhile.
    const std::vector<GG_EFFECT_BONUS*> running = bonusEffects;
    for (GG_EFFECT_BONUS* effect : running) effect->update();
    return 0;
}

void gcGameplay::draw() {
    // Only an inactive level is skipped; a paused one is still drawn. Later calls paint over
    // earlier ones, so the effects and bonuses lie on top of the board and controls.
    if (!active) return;
    boardBackground.draw();
    ambient.drawUnder();
    process.draw();
    ambient.draw();
    controls.draw();
    drawEffects();
    for (GG_EFFECT_BONUS* effect : bonusEffects) effect->draw();
}

void gcGameplay::drawEffects() {
    if (hintAnimation) hintAnimation->draw();
    finishParticles.system.draw();
    followParticles.system.draw();
}

// --- the pointer

GEElement::Type gcGameplay::selectedTool() const {
    return controls.isSquareTool() ? GEElement::SQUARE : GEElement::CROSS;
}

// The leading colons reach the free function; without them the name would find this one-argument
// method and hide it.
GEElement::Type gcGameplay::toolForButton(int code) const { return ::toolForButton(selectedTool(), code); }

GEElement::Type gcGameplay::dragTool() const {
    if (gInput == nullptr) return selectedTool();
    return ::dragTool(selectedTool(), int8_t(gInput->keys[1]), int8_t(gInput->keys[2]));
}

int gcGameplay::mouseDown(int code) {
    if (!active || paused || inputBlocked) return 0;
    // The key state is read as a signed byte and must be above 0 to count as held: 1 does, while
    // 200 becomes -56 and does not.
    const bool bothHeld = gInput != nullptr && int8_t(gInput->keys[1]) > 0 && int8_t(gInput->keys[2]) > 0;
    // Pressing both buttons cancels a selection. If there was one to reset, neither the controls
    // nor the board sees this press; otherwise it goes on as a normal one.
    if (bothHeld && process.resetSelection(false)) return -109;
    controls.mouseDown(code);
    // The tool is looked up after the controls have had the press, so a tool changed by it already
    // applies.
    if (code == 1 || code == 2) process.mouseDown(toolForButton(code));
    return 0;
}

int gcGameplay::mouseMove() {
    if (!active || paused) return -1;
    controls.mouseMove();
    if (gMousePos != nullptr) {
        const float x = float(gMousePos->x), y = float(gMousePos->y);
        const gcLevelSettings& s = levelSettings;
        // Both edges count as inside: with an origin of 100 and a width of 300, x from 100 to 400
        // is over the board.
        setBoardHover(s.cellOriginX <= x && x <= s.cellOriginX + float(s.boardSize.x) && s.cellOriginY <= y &&
                      y <= s.cellOriginY + float(s.boardSize.y));
    }
    process.mouseMove(dragTool());
    return -1;
}

// Any other key let go mid-drag must not commit the line as picture cells.
int gcGameplay::mouseUp(int code) {
    if (!active || paused || inputBlocked) return 0;
    controls.mouseUp(code);
    if (code == 1 || code == 2) process.mouseUp(toolForButton(code), false);
    return 0;
}

void gcGameplay::setBoardHover(bool over) {
    // Called on each move, but an event goes out only when the pointer crosses the border.
    if (over == hovered) return;
    hovered = over;
    if (hub_ != nullptr) hub_->post(over ? ZOR::EV_BOARD_HOVER_ENTER : ZOR::EV_BOARD_HOVER_LEAVE);
}

void gcGameplay::onControlAction(int controlId) {
    if (controlId == CONTROL_RESET_SELECTION) process.resetSelection(false);
}

// --- pause, restart, close, leave

void gcGameplay::pause() {
    if (paused) return;
    paused = true;
    if (hub_ != nullptr) hub_->post(ZOR::EV_GAMEPLAY_PAUSED, true);
}

void gcGameplay::resume() {
    if (!active || !paused) return;
    paused = false;
    if (hub_ != nullptr) hub_->post(ZOR::EV_GAMEPLAY_RESUMED, true);
}

bool gcGameplay::close() {
    if (!active) return false;
    resetLevelState();
    if (services != nullptr) services->hideTutorialStep();
    return true;
}

// Leaves finished and paused alone, as loadLevel sets them. The emptied path tells the next load
// that there is nothing to close.
void gcGameplay::resetLevelState() {
    active = false;
    levelPath.clear();
    errors = 0;
    levelMoney = 0;
    levelTime = 0.0f;
    hintsEarned = 0;
    hintsAvailable = 0;
    hintsUsed = 0;
    // Flights first: they point at cells the board is about to delete.
    clearFlights();
    process.clear();
    ambient.reset();
    bots.clear();
}

void gcGameplay::clearFlights() {
    ZOR::clearEffects(effects);
    // The list owns its effects, so they are deleted before it is emptied.
    for (GG_EFFECT_BONUS* effect : bonusEffects) delete effect;
    bonusEffects.clear();
    if (hintAnimation) hintAnimation->mesh.setColor(0x00FFFFFF);
    followParticles.system.emitting = false;
    // A block on the input must not outlast the flights cut here, or presses and releases would
    // stay ignored.
    inputBlocked = false;
}

void gcGameplay::restart() {
    // A copy, because the reset empties levelPath. Hiding before the load gives the old textures
    // back, so that show takes them afresh.
    const std::string path = levelPath;
    resetLevelState();
    hide();
    loadLevel(path);
    show();
    if (services != nullptr) services->showTutorialStep(0);
}

// A restart wins over the shop and works without services. The shop is reached only in the in-app
// edition; otherwise toShop is ignored and the level list follows.
void gcGameplay::leave(bool restartLevel, bool toShop) {
    if (restartLevel) {
        restart();
        return;
    }
    if (services == nullptr) return;
    if (inAppEdition && toShop) services->fadeTransition(Closure<void()>::bind<&gcGameplay::goToShop>(this));
    else services->fadeTransition(Closure<void()>::bind<&gcGameplay::goToLevels>(this));
}

void gcGameplay::goToLevels() {
    if (services != nullptr) services->returnToLevelList();
}

void gcGameplay::goToShop() {
    if (services == nullptr) return;
    // The level is left first, so the shop window opens over the list.
    services->returnToLevelList();
    services->openWindow("Shop");
}

bool gcGameplay::isTutorial() const {
    const ZCPack* pack = currentGamePack();
    return pack != nullptr && pack->isTutorial();
}

void gcGameplay::showHintCount() { controls.setHintCount(hintsAvailable); }
