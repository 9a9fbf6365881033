// The game object's moves between the menus and a level, the level start,
// hearts, trophies, advertising placements, saving and the menu windows
// around the run.
#include <algorithm>
#include <random>

#include "engine/core/render/sprite.h"
#include "engine/core/resources/repository.h"
#include "engine/scene/windows/window.h"
#include "game/app/game.h"
#include "game/app/gameplay_adapter.h"
#include "game/app/gameplay_port.h"
#include "game/app/tutorial/tutorial_manager.h"
#include "game/app/window_seams.h"
#include "game/progress/settings.h"

namespace {

const ZCPropertyMap& edition() { return ZCSettings::instance().editionConfig; }

// Checked with a bool that allOtherTrophiesUnlocked works out; that test leaves this name out, as
// the trophy would otherwise wait for itself.
constexpr const char* kAllTrophies = "achievements_txt_alltrophies_name";

// One engine, seeded at the first shuffle and kept for the whole run, so successive shuffles carry
// on one sequence instead of starting over.
std::mt19937& shuffler() {
    static std::mt19937 engine{std::random_device{}()};
    return engine;
}

// Takes ids off the end until a registered provider is found; answers it.
ZIAdWrapper* takeRegisteredProvider(std::vector<int>& ids, const ZCAdRegistry* registry) {
    // The list is the caller's own and shrinks with each try, so the next call goes on with the
    // ids that are left. Callers refill an emptied list, which makes the providers take turns.
    while (!ids.empty()) {
        const int id = ids.back();
        ids.pop_back();
        if (ZIAdWrapper* provider = registry ? registry->find(id) : nullptr) return provider;
    }
    return nullptr;
}

// The cast finds the queue on whatever window class carries it. False, also for a null window,
// means nothing was queued and the pop-up must not be opened.
bool trophyPopupQueue(ZCWindow* window, ZOR::G_TROPHY* trophy) {
    auto* queue = dynamic_cast<gcTrophyPopupQueue*>(window);
    if (!queue) return false;
    queue->addTrophy(trophy);
    return true;
}

uint32_t statisticUnsigned(const gcPlayer* player, const char* key) {
    return static_cast<uint32_t>(player->statistic.getInt(key));
}

}  // namespace

// For windows that a window set may lack: an unknown name is passed over here, before the manager
// is asked to open it.
void gcGame::openIfExists(const std::string& window, int immediately) {
    if (context->windowManager.findWindow(window)) context->windowManager.open(window, immediately);
}

void gcGame::openQueuedIfExists(const std::string& window) {
    if (context->windowManager.findWindow(window)) context->windowManager.openQueued(window);
}

void gcGame::hideIfOpen(const std::string& window, int immediately) {
    if (ZCWindow* open = context->windowManager.findOpenWindow(window)) open->hide(immediately);
}

void gcGame::refreshLoadedWindows() {
    for (ZCWindow* window : context->windowManager.loaded) window->refresh();
}

// --- Navigation ------------------------------------------------------------

void gcGame::startGame() {
    // The order of the steps matters: the other screens are hidden, then the level is closed and
    // the bars come up, and only then does the pack list open with its title.
    showInterstitial("start_game");
    showScreenTitle("Packs");
    leaveGameplay();
    context->windowManager.open("Pack_Title", 1);
    context->windowManager.open("Packs", 1);
}

void gcGame::showLevels(bool immediately) {
    showScreenTitle("Levels");
    leaveGameplay();
    context->windowManager.open("Level_Title", immediately ? 1 : 0);
    context->windowManager.open("Levels", immediately ? 1 : 0);
}

void gcGame::showTrophies() {
    showScreenTitle("Trophy");
    leaveGameplay();
    context->windowManager.open("Trophy", 0);
}

void gcGame::showTutorials() {
    showScreenTitle("Tutorial");
    leaveGameplay();
    context->windowManager.open("Tutorial", 0);
}

// Hides every menu screen but the named one, together with its title. The name must be from the
// second column: "Levels" keeps Level_Title and Levels and hides the other six windows, while
// "Level_Title" would match no pair and hide all eight.
void gcGame::showScreenTitle(const std::string& screen) {
    static const char* const kPairs[][2] = {
        {"Pack_Title", "Packs"}, {"Level_Title", "Levels"}, {"Tutorial_Title", "Tutorial"}, {"Trophy_Title", "Trophy"}};
    for (const auto& pair : kPairs) {
        if (screen == pair[1]) continue;
        hideIfOpen(pair[0], 0);
        hideIfOpen(pair[1], 0);
    }
}

// Common to every way into a menu. It may be called with no level running: closing is then
// skipped, and the banners and bars are still brought up.
void gcGame::leaveGameplay() {
    if (levelActive()) {
        // Closing goes through the command route, hiding straight to the controller. There is no
        // null check here, so levelActive() may only be true while gameplay is set.
        command("gameplay::close");
        gameplay->hide();
    }
    showBanners();
    context->windowManager.open("Back", 1);
    context->windowManager.open("Sidebar", 1);
    for (const char* bar : {"Sumie", "Stars", "Heart"}) openIfExists(bar, 1);
}

void gcGame::returnToLevelList() {
    // Decided by the pack still selected, so call this before the selection changes. With no pack
    // the ordinary level list opens.
    const ZCPack* pack = context->packManager.currentPack;
    if (pack != nullptr && pack->isTutorial()) showTutorials();
    else showLevels(true);
}

void gcGame::closeMenuBars() {
    for (const char* window : {"Back", "Sumie", "Stars", "Heart", "Sidebar"}) hideIfOpen(window, 1);
}

// Hides the level screens and bars, then calls completion(target) once: from the hidden callback
// of one bar if that bar is still on its way out, otherwise before returning. The target must
// therefore stay alive until the bar has gone.
void gcGame::closeLevelScreens(void* target, void (*completion)(void* target)) {
    for (const char* window : {"Back", "Level_Title", "Levels"}) hideIfOpen(window, 1);
    ZCWindow* firstOpen = nullptr;
    for (const char* bar : {"Sumie", "Stars", "Heart", "Sidebar"}) {
        ZCWindow* open = context->windowManager.findOpenWindow(bar);
        if (!open) continue;
        // Only the first open bar carries the completion, so it cannot run once per bar. With
        // Sumie closed and Stars and Sidebar open, Stars carries it.
        if (!firstOpen) firstOpen = open;
        open->hide(1);
    }
    if (!completion) return;
    // Asked after hide(1), because a bar may already be closed by then and its callback would come
    // too late. Setting the callback replaces one the bar had before.
    if (firstOpen && !firstOpen->isClosed() && firstOpen->isShown()) {
        firstOpen->onHiddenCallback.userData = target;
        firstOpen->onHiddenCallback.function = completion;
        return;
    }
    // No bar to wait for (or it is gone already): the level would never
    // start if the completion waited.
    completion(target);
}

// --- Level start -----------------------------------------------------------

bool gcGame::startLevel(const std::string& levelKey) {
    ZCPackManager& packs = context->packManager;
    // Selecting comes first: the pack and level read below are the ones it leaves current.
    const bool selected = packs.selectLevel(levelKey);
    ZCPack* pack = packs.currentPack;
    ZCLevel* level = pack ? pack->currentLevel : nullptr;
    // The tests run left to right, so the level and the controller are known to exist before the
    // path is read and loaded. A failed load ends here too, before anything of the level is shown.
    if (!selected || !level || !gameplay || !gameplay->loadLevel(level->property.getText("path"))) {
        // The level screens may already be gone: never leave the player on none.
        showLevels(true);
        return false;
    }
    gameplay->show();
    if (edition().getInt("gameplay_ad") == 0) hideBanners();
    // Windows still queued from the menus would otherwise open over the level. It has to happen
    // before GP_Start is queued below, or that window would be dropped as well.
    context->windowManager.queue.clear();
    // The level is already loaded and shown, so it is paused under the question. The return skips
    // the start window and the sound; onTutorialQuestionAnswer makes up for both if the player
    // stays.
    if (shouldOfferTutorial() && context->windowManager.findWindow("GP_Tutorial_Question")) {
        command("gameplay::pause");
        context->windowManager.openConfirm("GP_Tutorial_Question", this, tutorialQuestionAnswered);
        return true;
    }
    // A tutorial level begins with its own first step, found by the level's name, in place of the
    // start window.
    if (pack->isTutorial()) {
        gcTutorialManager::instance().showStep(level->property.getText("name"), 0);
    } else {
        openQueuedIfExists("GP_Start");
    }
    context->soundLibrary.play("levelshow");
    return true;
}

// True only for the first level of the first ordinary pack, and only while no tutorial pack has
// any stars. Pack and level are compared by address, so both must be the objects held by the pack
// manager, not copies.
bool gcGame::shouldOfferTutorial() {
    ZCPackManager& packs = context->packManager;
    const ZCPack* pack = packs.currentPack;
    if (!pack || pack->isTutorial()) return false;
    ZCPackManager::Packs& ordinary = packs.packList(PACK_GROUP_ORDINARY);
    if (ordinary.empty() || &ordinary.front() != pack) return false;
    if (!pack->currentLevel || pack->levelCount() == 0 || pack->levelAt(0) != pack->currentLevel) return false;
    for (const ZCPack& tutorial : packs.packList(PACK_GROUP_TUTORIAL)) {
        // One tutorial pack with a fraction of 0.1 is enough to stop the offer, even if all the
        // others stand at 0.
        if (!(tutorial.starredFraction() == 0.0f)) return false;
    }
    return true;
}

// A plain function for the confirm window's callback; self is the game object that startLevel
// passed to openConfirm.
void gcGame::tutorialQuestionAnswered(void* self, int answer) { static_cast<gcGame*>(self)->onTutorialQuestionAnswer(answer); }

void gcGame::onTutorialQuestionAnswer(int answer) {
    // Answer 1 leaves the paused level, which showTutorials closes through leaveGameplay. Any
    // other answer goes on with the level.
    if (answer == 1) {
        showTutorials();
        return;
    }
    if (context->windowManager.findWindow("GP_Start")) {
        context->windowManager.openQueued("GP_Start");
    } else if (gameplay) {
        // Only "GP_Start" would resume the level the question paused.
        gameplay->resume();
    }
    context->soundLibrary.play("levelshow");
}

// --- Profiles and hearts ---------------------------------------------------

gcPlayer* gcGame::addPlayer(const ZOR::WString& name) {
    ZCPlayerManager& manager = context->playerManager;
    // Names are unique among the profiles: a taken name gives null and changes nothing.
    if (manager.findPlayer(name)) return nullptr;
    auto* player = new gcPlayer(playerTemplate);
    player->name = name;
    manager.players.push_back(player);
    // The very first profile becomes the current one at once; later ones leave the selection
    // alone.
    if (manager.players.size() == 1) manager.selectPlayer(player);
    return player;
}

void gcGame::loseHeart() {
    gcPlayer* player = currentPlayer();
    // Hearts are not counted in an edition with "heart" at 0, without a player, or in a tutorial
    // pack.
    if (edition().getInt("heart") == 0 || !player || inTutorialPack()) return;
    // Saved at once when a heart was really taken, so that ending the program does not bring it
    // back.
    if (player->health.loseHeart()) saveAll();
}

// --- Trophies --------------------------------------------------------------

bool gcGame::checkTrophy(const std::string& name, const ZOR::G_TROPHY_VALUE& sample, bool award) {
    // With award false the trophy is checked without bonus or pop-up.
    if (!context->trophies.check(name, sample)) return false;
    if (award) onTrophyUnlocked(name);
    return true;
}

// Runs the current player's figures past the trophies and awards what they earn. The one sample is
// reused, so the member a trophy reads must be set just before its check.
void gcGame::checkTrophies() {
    gcPlayer* player = currentPlayer();
    if (!player) return;
    ZCPackManager& packs = context->packManager;
    ZOR::G_TROPHY_VALUE sample;

    // Every tutorial pack must be full: fractions of 1.0 and 0.9 leave the flag false. With no
    // tutorial packs it stays true.
    bool tutorialsDone = true;
    for (const ZCPack& tutorial : packs.packList(PACK_GROUP_TUTORIAL))
        tutorialsDone = tutorialsDone && tutorial.starredFraction() >= 1.0f;
    if (tutorialsDone) {
        sample.boolValue = true;
        checkTrophy("achievements_txt_training01_name", sample, true);
        // Kept on the player because refreshTrophyProgress reads this flag instead of looking at
        // the tutorial packs again.
        player->passed_tutorial = true;
    }
    // The trophy's key is built from the pack's name, so renaming a pack breaks the link to its
    // trophy.
    for (const ZCPack& pack : packs.packList(PACK_GROUP_ORDINARY)) {
        sample.floatValue = pack.starredFraction();
        checkTrophy("achievements_txt_" + pack.name() + "_name", sample, true);
    }
    sample.uintValue = statisticUnsigned(player, "without_hint_in_row_max");
    checkTrophy("achievements_txt_hints01_no_name", sample, true);
    sample.uintValue = statisticUnsigned(player, "without_error_in_row_max");
    checkTrophy("achievements_txt_noerrors01_name", sample, true);
    sample.floatValue = player->statistic.getFloat("level_time_min");
    checkTrophy("achievements_txt_intime01_name", sample, true);
    sample.uintValue = packs.totalPerfectLevels();
    for (const char* name : {"achievements_txt_stars01_name", "achievements_txt_stars02_name", "achievements_txt_stars03_name"})
        checkTrophy(name, sample, true);
    sample.uintValue = statisticUnsigned(player, "money_max");
    for (const char* name :
         {"achievements_txt_currency01_name", "achievements_txt_currency02_name", "achievements_txt_currency03_name"})
        checkTrophy(name, sample, true);
    submitScores();
}

void gcGame::onTrophyUnlocked(const std::string& trophyName) {
    ZOR::G_TROPHY* trophy = context->trophies.find(trophyName);
    if (!trophy) return;
    // Paid before the window is looked for, so the bonus does not depend on there being a pop-up.
    if (gcPlayer* player = currentPlayer()) player->addStatistic("money", trophy->bonus);
    submitScores();
    ZCWindow* window = context->windowManager.findWindow("Trophy_Get");
    // The pop-up queue belongs to the trophy-earned window; a stand-in has none.
    if (!window || !trophyPopupQueue(window, trophy)) return;
    context->windowManager.openQueued("Trophy_Get");
    ZOR::G_TROPHY* all = context->trophies.find(kAllTrophies);
    // This trophy may have been the last one needed. The check can come back into this method for
    // the all-trophies entry itself; once that is achieved it is not checked again, which ends the
    // recursion.
    if (all && !all->achieved) {
        ZOR::G_TROPHY_VALUE sample;
        sample.boolValue = allOtherTrophiesUnlocked();
        checkTrophy(kAllTrophies, sample, true);
    }
}

// The achieved flags sit in the context's one list, not with each player, so a change of player
// means working them out again. The serial keeps this to once per change.
void gcGame::refreshTrophyProgress(gcPlayer* player) {
    if (!player || player->serial == mTrophyPlayerSerial) return;
    mTrophyPlayerSerial = player->serial;
    ZOR::G_TROPHY_LIST& trophies = context->trophies;
    // Cleared first, or the new player would inherit the trophies of the one before.
    for (ZOR::G_TROPHY* trophy : trophies.trophies) trophy->achieved = false;
    ZCPackManager& packs = context->packManager;
    ZOR::G_TROPHY_VALUE sample;
    for (const ZCPack& pack : packs.packList(PACK_GROUP_ORDINARY)) {
        sample.floatValue = pack.starredFraction();
        // Asks the list directly instead of checkTrophy, here and below: these trophies were
        // earned earlier and must not pay their bonus or pop up again.
        trophies.check("achievements_txt_" + pack.name() + "_name", sample);
    }
    sample.boolValue = player->passed_tutorial;
    trophies.check("achievements_txt_training01_name", sample);
    sample.uintValue = statisticUnsigned(player, "without_hint_in_row_max");
    trophies.check("achievements_txt_hints01_no_name", sample);
    sample.uintValue = statisticUnsigned(player, "without_error_in_row_max");
    trophies.check("achievements_txt_noerrors01_name", sample);
    sample.uintValue = statisticUnsigned(player, "hint_use");
    trophies.check("achievements_txt_hints01_name", sample);
    sample.floatValue = player->statistic.getFloat("level_time_min");
    trophies.check("achievements_txt_intime01_name", sample);
    sample.intValue = player->itemCount("life");
    trophies.check("achievements_txt_lives01_buy_name", sample);
    sample.uintValue = packs.totalPerfectLevels();
    for (const char* name : {"achievements_txt_stars01_name", "achievements_txt_stars02_name", "achievements_txt_stars03_name"})
        trophies.check(name, sample);
    sample.uintValue = statisticUnsigned(player, "money_max");
    for (const char* name :
         {"achievements_txt_currency01_name", "achievements_txt_currency02_name", "achievements_txt_currency03_name"})
        trophies.check(name, sample);
    // Has to come last, since it reads the achieved flags that the checks above have just set.
    sample.boolValue = allOtherTrophiesUnlocked();
    trophies.check(kAllTrophies, sample);
}

bool gcGame::allOtherTrophiesUnlocked() const {
    for (const ZOR::G_TROPHY* trophy : context->trophies.trophies) {
        if (trophy->name != kAllTrophies && !trophy->achieved) return false;
    }
    return true;
}

void gcGame::submitScores() {
    gcPlayer* player = currentPlayer();
    if (!player) return;
    // No game-centre service exists: the ids and values are all there is.
    const std::string scoreId = context->leaderboards.leaderboardId("Score");
    const std::string starsId = context->leaderboards.leaderboardId("Stars");
    (void)scoreId;
    (void)starsId;
}

// --- Advertising -----------------------------------------------------------

void gcGame::showInterstitial(const std::string& placement) {
    // Only the wish for an advert is noted, not which placement asked for it.
    if (!adsReady) {
        interstitialPending = true;
        return;
    }
    if (placement == "start_game") {
        if (adRegistry->find(AD_CHARTBOOST)) interstitialProviders.push_back(AD_CHARTBOOST);
    } else {
        gcPlayer* player = currentPlayer();
        // Refilled only when empty: with all three registered, the ids last for three such calls
        // before any provider gets a second turn.
        if (edition().getInt("free") != 0 && player && !player->inapp_bought && interstitialProviders.empty()) {
            for (int id : {AD_CHARTBOOST, AD_ADMOB, AD_IAD_FULLSCREEN})
                if (adRegistry->find(id)) interstitialProviders.push_back(id);
        }
    }
    if (interstitialProviders.empty()) return;
    std::shuffle(interstitialProviders.begin(), interstitialProviders.end(), shuffler());
    if (ZIAdWrapper* provider = takeRegisteredProvider(interstitialProviders, adRegistry)) provider->cacheAd(2, placement);
}

void gcGame::showBanners() {
    gcPlayer* player = currentPlayer();
    if (player && player->inapp_bought) return;
    // Takes down the banner of either provider first, so that two never stand at the same time.
    hideBanners();
    if (bannerProviders.empty()) {
        if (adRegistry->find(AD_ADMOB)) bannerProviders.push_back(AD_ADMOB);
        std::shuffle(bannerProviders.begin(), bannerProviders.end(), shuffler());
        // Added after the shuffle so that it stays at the end, where takeRegisteredProvider
        // starts. With both registered, the first call takes AD_IAD, the second AD_ADMOB, and the
        // third fills the list again.
        if (platform() == 2) bannerProviders.push_back(AD_IAD);
    }
    if (ZIAdWrapper* provider = takeRegisteredProvider(bannerProviders, adRegistry)) provider->cacheAd(0, "");
}

void gcGame::hideBanners() {
    for (int id : {AD_ADMOB, AD_IAD})
        if (ZIAdWrapper* provider = adRegistry->find(id)) provider->hideAd(0, "");
}

void gcGame::cacheQueuedAds() {
    if (ZIAdWrapper* provider = adRegistry->find(AD_ADCOLONY)) provider->cacheQueuedAd("");
}

// --- Saving and the run ----------------------------------------------------

void gcGame::saveAll() {
    if (!savingAllowed) return;
    // Without a current player only the pack progress is left out; the profiles and the user
    // settings are still saved.
    if (gcPlayer* player = currentPlayer()) context->packManager.saveProgress(player);
    // The player manager itself writes nothing until players.xml was read
    // (or found missing) in this run, so an early end never empties it.
    context->playerManager.save(ZCSettings::instance().saveFolder());
    ZCSettings::instance().saveUserSettings();
}

void gcGame::releaseLoadedWindows(bool evenWhileAnimating) {
    for (ZCWindow* window : context->windowManager.loaded) {
        if (!window->loaded) continue;
        // An animating window is still being drawn, so it is only marked for unloading later,
        // unless the caller cannot wait.
        if (window->isAnimating() && !evenWhileAnimating) {
            window->unloadPending = true;
            continue;
        }
        window->unloadResources();
    }
    // Comes after the loop because the windows have to let go of their resources before the
    // repository can find them unused.
    if (gRepository) gRepository->releaseUnused();
}

// Frees what is loaded before loading the menus, so both sets need not be held together. Names
// without a window are skipped, and the answer is always true.
bool gcGame::loadScreens() {
    releaseLoadedWindows(false);
    ZCWindowManager& windows = context->windowManager;
    if (desktop()) {
        if (cursor.sprite) cursor.sprite->acquireTexture();
        for (const char* name : {"Title", "Title_Top"})
            if (ZCWindow* window = windows.findWindow(name)) window->loadResources();
    }
    for (const char* name : {"Options", "Confirm_Exit", "Players", "Packs", "Sidebar", "Trophy", "Levels"})
        if (ZCWindow* window = windows.findWindow(name)) window->loadResources();
    return true;
}

// Uses the same window names as loadScreens; a window added to one list belongs in the other too.
// The cursor's texture is released in shutdown instead.
void gcGame::unloadScreens() {
    ZCWindowManager& windows = context->windowManager;
    if (desktop()) {
        for (const char* name : {"Title", "Title_Top"}) windows.unloadWindow(name);
    }
    for (const char* name : {"Options", "Confirm_Exit", "Players", "Packs", "Sidebar", "Trophy", "Levels"})
        windows.unloadWindow(name);
}

void gcGame::shutdown() {
    if (desktop() && cursor.sprite) cursor.sprite->releaseTexture();
    if (gameplay) {
        // The level ends first, while the windows, fonts and sounds it may use are still there.
        gameplay->close();
        gameplay->hide();
    }
    unloadScreens();
    // True, because no later frame will come to unload a window that was only marked.
    releaseLoadedWindows(true);
    fontRegistry->releaseTextures();
    if (!edition().getText("inapp").empty()) {
        overlayBackground.releaseTexture();
        overlayAnimation.releaseTexture();
    }
    for (const char* name : {"music", "sounds"}) {
        if (ZOR::ZC_SOUND_GROUP* group = context->soundLibrary.findGroup(name)) {
            group->releaseSounds();
            group->clear();
        }
    }
    // After the level has closed, so that whatever closing changed is saved, and while the context
    // with packs and players still exists.
    saveAll();
    // The level controller listens to the context's hub, which goes with the
    // context right after this.
    gameplay = nullptr;
    // By now gameplay is null, so code that tests it skips the controller while its owners let go,
    // the port before the level.
    levelPort.reset();
    level.reset();
}
