/*
 * Builds the game object, loads its descriptions, and runs its frames and input. create hands out
 * one object for the process and points it at the current context; setup then loads step by step
 * and gives up at the first step that fails. After that update, draw and the input handlers work
 * on the same three things: the window manager, the level behind the gameplay pointer, and the
 * purchase overlay. While overlayShown is set, update moves only the store wrapper and the overlay
 * animation, and input is swallowed. The gameplay pointer may be null, so code here tests it
 * before use.
 */
#include "game/app/game.h"

#include <pugixml.hpp>

#include <cstdio>

#include "engine/core/engine.h"
#include "engine/core/platform/input.h"
#include "engine/core/resources/repository.h"
#include "engine/core/resources/resource_item.h"
#include "engine/core/text/conversions.h"
#include "engine/core/threads.h"
#include "engine/scene/events/event_ids.h"
#include "engine/scene/windows/window.h"
#include "game/app/gameplay_adapter.h"
#include "game/app/gameplay_port.h"
#include "game/app/tutorial/tutorial_manager.h"
#include "game/app/window_factory.h"
#include "game/progress/purchase_wrapper.h"
#include "game/progress/settings.h"

namespace {

constexpr const char* kSoundList = "data/share/main/other sound.xml";
constexpr const char* kFontList = "data/share/font fonts.xml";
constexpr const char* kCursor = "data/share/main/other gCursor.xml";
constexpr const char* kOverlayFile = "data data.xml";

const ZCPropertyMap& edition() { return ZCSettings::instance().editionConfig; }

// A required description: missing or not XML ends the program with its name.
pugi::xml_document* requiredXml(const std::string& resourceName) {
    pugi::xml_document* document = getResourceXml(resourceName);
    if (!document) fatalLoadError(resourceName);
    // The caller owes a releaseXml for the document once it has copied out what it needs.
    return document;
}

// Answers false so that a step of setup can report its name and leave in one statement, as in
// return failStep("fonts").
bool failStep(const char* step) {
    std::fprintf(stderr, "Loading the game failed at: %s\n", step);
    return false;
}

}  // namespace

// The first three members point into the context and not at copies, so a change of context has to
// repoint them; create does that. The store and the ad registry are process-wide singletons and
// stay as they are.
gcGame::gcGame(ZCGameContext* gameContext)
    : fontRegistry(&gameContext->fontRegistry),
      stringTable(&gameContext->stringTable),
      storeItems(&gameContext->storeItems),
      context(gameContext),
      inAppStore(&ZCInAppStore::instance()),
      adRegistry(&ZCAdRegistry::instance()) {
    // These four bindings are made once, here. A later context needs only addListener, because the
    // bindings belong to this object and not to a hub.
    listen<void()>(ZOR::EV_SYSTEM_CURSOR_CHANGED, Closure<void()>::bind<&gcGame::applySystemCursor>(this));
    listen<void()>(ZOR::EV_FULLSCREEN_CHANGED, Closure<void()>::bind<&gcGame::applyFullscreen>(this));
    listen<void()>(ZOR::EV_MUSIC_VOLUME_CHANGED, Closure<void()>::bind<&gcGame::applyMusicVolume>(this));
    listen<void()>(ZOR::EV_SOUNDS_VOLUME_CHANGED, Closure<void()>::bind<&gcGame::applySoundsVolume>(this));
    context->eventHub.addListener(this);
    context->windowManager.fallback = createGameWindow;
    makeLevel();
}

void gcGame::makeLevel() {
    // The adapter is built from the level's raw pointer, so it goes before the level it points to
    // and is made again after it. The new controller gets the current context's hub, which is why
    // create calls this again for a new context.
    levelPort.reset();
    level = std::make_unique<gcGameplay>(&context->eventHub, this);
    levelPort = std::make_unique<gcGameplayAdapter>(level.get());
    gameplay = levelPort.get();
}

// Nothing calls it in the game: the object outlives the context.
gcGame::~gcGame() {
    // The same order as in makeLevel: first the plain pointer, then the adapter, then the level
    // the adapter was built on.
    gameplay = nullptr;
    levelPort.reset();
    level.reset();
    delete cursor.sprite;
    cursor.sprite = nullptr;
}

gcGame* gcGame::fromContext() {
    ZCGameContext* context = ZCSettings::instance().context;
    // Null when no context is set, when it has no game object, or when that object is of another
    // class.
    return context ? dynamic_cast<gcGame*>(context->game) : nullptr;
}

ZIGameObject* gcGame::create(ZCGameContext* context) {
    // Made once for the process; a later start-up (tests run several) finds
    // it again and points it at the new context.
    static gcGame* made = nullptr;
    if (!made) {
        made = new gcGame(context);
    } else if (made->context != context) {
        // Everything that reaches into the old context is replaced: the pointers, the hub the
        // object listens to, the window fallback and the level with its hub. A call with the
        // context already in use skips all this and returns the object unchanged.
        made->context = context;
        made->fontRegistry = &context->fontRegistry;
        made->stringTable = &context->stringTable;
        made->storeItems = &context->storeItems;
        context->eventHub.addListener(made);
        context->windowManager.fallback = createGameWindow;
        made->makeLevel();
    }
    return made;
}

bool gcGame::stopRequested() const { return ZOR::threadStopRequested(); }

// Null without a selected profile, so callers test the answer before they touch hearts, items or
// statistics.
gcPlayer* gcGame::currentPlayer() const { return dynamic_cast<gcPlayer*>(context->playerManager.current); }

int gcGame::platform() const { return platformCode(edition().getText("platform")); }

// Codes 0 and 1 count as desktop. The answer decides whether the game draws its own cursor and
// whether the title windows are loaded ahead.
bool gcGame::desktop() const { return platform() == 0 || platform() == 1; }

bool gcGame::levelActive() const { return gameplay && gameplay->isActive(); }

bool gcGame::inTutorialPack() const {
    const ZCPack* pack = context->packManager.currentPack;
    return pack && pack->isTutorial();
}

// The order matters. The player template, packs, sounds and trophies come before the player
// manager, because its callbacks copy the template, restore progress into the packs, set group
// volumes and refresh trophies. Each early return leaves the finished steps in place; the caller
// sees only false.
bool gcGame::setup() {
    // Between the steps the loader may be told to stop (the window closed).
    {
        pugi::xml_document* document = requiredXml(edition().getText("player"));
        playerTemplate.readXml(document->document_element());
        ZOR::ZC_RESOURCE_ITEM::releaseXml(document);
    }
    if (stopRequested()) return failStep("stopped");
    if (!context->packManager.loadPacks(stringTable, edition().getText("pack_item"))) return failStep("packs");
    if (stopRequested()) return failStep("stopped");
    {
        pugi::xml_document* document = requiredXml(kSoundList);
        context->soundLibrary.loadXml(document->child("sound"));
        for (const char* group : {"music", "sounds"}) {
            // A group missing from the sound list is skipped and does not fail the step.
            if (ZOR::ZC_SOUND_GROUP* found = context->soundLibrary.findGroup(group)) found->loadSounds();
        }
        ZOR::ZC_RESOURCE_ITEM::releaseXml(document);
    }
    if (stopRequested()) return failStep("stopped");
    if (!context->trophies.load(edition().getText("trophies"))) return failStep("trophies");
    if (!fontRegistry->loadXml(kFontList)) return failStep("fonts");
    if (stopRequested()) return failStep("stopped");

    // The delegate must be set before load, or the calls that pick a profile or create the default
    // one would reach nobody.
    context->playerManager.delegate = this;
    context->playerManager.load(ZCSettings::instance().saveFolder());
    if (stopRequested()) return failStep("stopped");

    // An empty "inapp" entry means this edition sells nothing. loadPurchaseOverlay and shutdown
    // test the same entry, so the three must agree.
    if (!edition().getText("inapp").empty()) {
        pugi::xml_document* document = requiredXml(edition().getText("inapp"));
        inAppStore->load(document->document_element(), ZCSettings::instance().gameConfig.getText("app_key"), nullptr);
        inAppStore->delegate = this;
        ZOR::ZC_RESOURCE_ITEM::releaseXml(document);
    }
    if (!edition().getText("ad").empty()) {
        pugi::xml_document* document = requiredXml(edition().getText("ad"));
        adRegistry->delegate = this;
        adRegistry->load(document->child("ad"));
        ZOR::ZC_RESOURCE_ITEM::releaseXml(document);
        cacheQueuedAds();
    }
    gcTutorialManager::instance().build(&context->packManager, &context->windowManager,
                                        edition().getText("tutorial_postfix"));
    {
        pugi::xml_document* document = requiredXml(edition().getText("store"));
        storeItems->load(document->document_element());
        ZOR::ZC_RESOURCE_ITEM::releaseXml(document);
    }
    if (!edition().getText("leaderboard").empty()) context->leaderboards.load(edition().getText("leaderboard"));
    if (stopRequested()) return failStep("stopped");

    // Mobile platforms skip the cursor file, so cursor.sprite may stay null and its users have to
    // test it.
    if (!ZCSettings::instance().isMobilePlatform() && !cursor.load(kCursor)) return failStep("cursor");
    if (!context->windowManager.loadWindowList(edition().getText("scenes"))) return failStep("windows");
    if (stopRequested()) return failStep("stopped");
    if (!loadPurchaseOverlay()) return failStep("purchase overlay");
    if (gameplay && !gameplay->loadFiles()) return failStep("gameplay controls");
    // A stop that arrives during the last step still turns a finished load into false, so the game
    // is not started while it is being closed.
    return !stopRequested() || failStep("stopped");
}

// True also when the edition has no store, since there is nothing to load. A missing file or a
// missing "purchase" node answers false, and setup then reports the step. Both paths after the
// file was opened release the document.
bool gcGame::loadPurchaseOverlay() {
    if (edition().getText("inapp").empty()) return true;
    pugi::xml_document* document = getResourceXml(kOverlayFile);
    if (!document) return false;
    const pugi::xml_node purchase = document->document_element().child("purchase");
    if (!purchase) {
        ZOR::ZC_RESOURCE_ITEM::releaseXml(document);
        return false;
    }
    overlayAnimation.loadXml(purchase.child("animation"));
    overlayBackground.loadXml(purchase.child("background"));
    overlayBackground.acquireTexture();
    overlayAnimation.acquireTexture();
    ZOR::ZC_RESOURCE_ITEM::releaseXml(document);
    return true;
}

// The first part names the receiver and the rest goes on without it: "gameplay::buy::error"
// reaches the level as {"buy", "error"}. Text for another receiver, or for a level that does not
// exist, is dropped without a message.
void gcGame::command(const std::string& text) {
    if (text.empty()) return;
    std::vector<std::string> tokens = splitByString(text, "::");
    if (tokens.empty()) return;
    const std::string receiver = tokens.front();
    tokens.erase(tokens.begin());
    if (receiver == "gameplay") {
        if (gameplay) gameplay->command(tokens);
    } else if (receiver == "windows") {
        windowCommand(tokens);
    }
}

// Receives what follows "windows::", so "windows::open::Shop" arrives as {"open", "Shop"}. Parts
// after the second are ignored, and closing a window that is not open does nothing.
void gcGame::windowCommand(const std::vector<std::string>& tokens) {
    // A step file that gives less than a verb and a name asks for nothing.
    if (tokens.size() < 2) return;
    ZCWindowManager& windows = context->windowManager;
    if (tokens[0] == "open") {
        windows.open(tokens[1], 0);
    } else if (tokens[0] == "close") {
        if (ZCWindow* window = windows.findOpenWindow(tokens[1])) window->hide(0);
    }
}

int gcGame::update() {
    // The stand-in store completes a purchase through this update, so it runs
    // with or without a profile: a purchase must never leave the overlay up.
    if (inAppStore && inAppStore->wrapper) inAppStore->wrapper->update();
    // The level, the windows, the pending confirms, the heart countdown and the hub all stand
    // still under the overlay. The test comes after the wrapper's update, so a purchase that ends
    // in that call lets the same frame go on normally.
    if (overlayShown) {
        overlayAnimation.update();
        return 1;
    }
    if (gameplay) gameplay->update();
    showDueConfirms(gFrameDelta);
    context->windowManager.update();
    if (gcPlayer* player = currentPlayer()) {
        gcHealth& health = player->health;
        // The countdown runs only for a selected profile whose health has increment set, and it
        // loses the frame delta each frame. With 0.01 left and a delta of 0.016 it falls to -0.006
        // and a heart is added in this frame.
        if (health.increment) {
            health.countdown -= gFrameDelta;
            if (health.countdown <= 0.0) health.addHeart();
        }
    }
    // Flushed last, after the level and the windows have had their turn in this frame.
    context->eventHub.flush();
    return 1;
}

// Painted from back to front: level, windows, purchase overlay, cursor. The cursor comes last so
// that nothing covers it.
void gcGame::draw() {
    if (levelActive()) gameplay->draw();
    context->windowManager.draw();
    if (overlayShown) {
        overlayBackground.draw();
        overlayAnimation.draw();
        // Told after the overlay's drawing calls, in every frame that shows it, so the wrapper
        // knows the overlay has been on its way to the screen.
        if (inAppStore && inAppStore->wrapper) inAppStore->wrapper->overlayShown();
    }
    if (desktop() && cursor.visible && cursor.sprite && gMousePos)
        cursor.draw(static_cast<float>(gMousePos->x), static_cast<float>(gMousePos->y));
}

// The code goes to the windows and the level as a mouse button. Both get it, since the windows'
// handling gives no answer that would stop it here. Under the purchase overlay the press is
// reported as handled and goes nowhere.
int gcGame::onKeyDown(int code) {
    if (overlayShown) return 1;
    context->windowManager.onMouseDown(code);
    if (gameplay) gameplay->mouseDown(code);
    return 1;
}

int gcGame::onKeyUp(int code) {
    if (overlayShown) return 1;
    context->windowManager.onMouseUp(code);
    // A release reaches the level only while it is active, not paused and not blocking input. The
    // test follows the windows' turn, so a release that makes a window pause the level is no
    // longer passed on.
    if (gameplay && gameplay->isActive() && !gameplay->isPaused() && !gameplay->isInputBlocked())
        gameplay->mouseUp(code);
    return 1;
}

int gcGame::onMouseMove() {
    if (overlayShown) return 1;
    context->windowManager.onMouseMove();
    if (gameplay) gameplay->mouseMove();
    return 1;
}
