// What the game object does when the purchase store, the advertising
// registry, the player manager, a game-centre service or the options tell it
// something.
#include "engine/core/platform/main_thread_queue.h"
#include "engine/core/platform/main_window.h"
#include "engine/core/property_map.h"
#include "engine/scene/windows/window.h"
#include "engine/scene/windows/window_confirm.h"
#include "game/app/game.h"
#include "game/app/gameplay_port.h"
#include "game/app/window_seams.h"
#include "game/progress/settings.h"

namespace {

const ZCPropertyMap& edition() { return ZCSettings::instance().editionConfig; }

// Searching backwards from position 0 can match only at the very start, so the rest of the text is
// not scanned.
bool startsWith(const std::string& text, const char* prefix) { return text.rfind(prefix, 0) == 0; }

void setGroupVolume(ZCGameContext* context, const char* group, float volume) {
    if (ZOR::ZC_SOUND_GROUP* found = context->soundLibrary.findGroup(group)) found->setVolume(volume);
}

}  // namespace

// --- Cursor ----------------------------------------------------------------

void gcGame::showGameCursor(bool gameCursor) {
    // The system cursor may only change on the main thread; the player
    // manager's first calls come from the loader.
    plat::runOnMainThread([this, gameCursor] {
        // The two cursors are kept opposite: when one shows, the other is hidden. The window's own
        // flag is set along with the system call so that both agree; the window may not exist yet
        // when the loader's first calls arrive.
        cursor.visible = gameCursor;
        if (gMainWindow) gMainWindow->systemCursor = !gameCursor;
        plat::showSystemCursor(!gameCursor);
    });
}

// --- Purchase store --------------------------------------------------------

void gcGame::onStoreRefresh() {
    if (ZCWindow* shop = context->windowManager.findWindow("Shop")) shop->refresh();
}

void gcGame::onPurchaseStarted() {
    // From here update and the input handlers stop at the overlay until onPurchaseFailed lowers
    // it. The success flag is cleared so that an earlier purchase cannot hide the failure of this
    // one.
    overlayShown = true;
    overlayAnimation.start();
    purchaseSucceededFlag = false;
}

// Bound to purchaseFinished, so it is the one place that takes the overlay down, whatever the
// outcome. A success reported earlier has set purchaseSucceededFlag, and then no failure window
// opens.
void gcGame::onPurchaseFailed(const ZCInAppProduct* product, bool flag) {
    overlayShown = false;
    overlayAnimation.playing = false;
    // For the second chance a false flag gives the level its offer back, since the player is still
    // waiting on that choice.
    if (product && !flag && product->name == "second_chance" && gameplay) gameplay->offerSecondChance();
    if (!purchaseSucceededFlag) context->windowManager.open("purchase_fail", 0);
}

void gcGame::onPurchaseSucceeded(const ZCInAppProduct* product) {
    // Only the pointer is kept, because the product may be applied later, when the player answers
    // the window. The product has to stay alive until then.
    lastPurchase = product;
    purchaseSucceededFlag = true;
    ZCWindow* window = context->windowManager.open("purchase_success", 0);
    if (auto* confirm = dynamic_cast<ZCWindow_Confirm*>(window)) {
        // With a confirm window the goods are handed over on its answer; without one there is no
        // such moment, hence the immediate applyPurchase in the other branch.
        confirm->onOwnerAnswer.userData = this;
        confirm->onOwnerAnswer.function = purchaseAnswered;
    } else {
        // Nothing would ever answer: the product is the player's at once.
        if (window) window->hide(1);
        applyPurchase();
    }
    refreshLoadedWindows();
    gcPlayer* player = currentPlayer();
    // Done once per profile: the first purchase of whatever kind marks it as a buyer. From then on
    // showBanners returns early and onAdEvent shows it no kind 0 ads.
    if (player && !player->inapp_bought) {
        player->inapp_bought = true;
        hideBanners();
    }
    saveAll();
}

// The answer is not looked at: the purchase is already made, so every way of closing the window
// grants it.
void gcGame::purchaseAnswered(void* self, int) { static_cast<gcGame*>(self)->applyPurchase(); }

void gcGame::refillHearts(gcPlayer* player) {
    player->health.stamps.clear();
    // addHeart answers false once no more hearts fit, which ends the loop.
    while (player->health.addHeart()) {
    }
    player->health.update();
}

// Grants lastPurchase to the current profile, chosen by product name. The order of the tests
// counts: "life_refill" also begins with "life", so the exact name has to be tested before the
// prefix, or a refill would be treated as a store item. The shop is refreshed at the end even when
// nothing was granted.
void gcGame::applyPurchase() {
    gcPlayer* player = currentPlayer();
    const ZCInAppProduct* product = lastPurchase;
    if (product && player) {
        const std::string& name = product->name;
        if (startsWith(name, "pack")) {
            for (ZCPack& pack : context->packManager.packList(PACK_GROUP_ORDINARY)) {
                // Several packs may carry the same product name, so the loop does not stop at the
                // first match.
                if (pack.property.getText("inapp") != name) continue;
                pack.property.setBool("is_lock", false);
                // firstLevel needs a level to exist, so an empty pack is only unlocked.
                if (edition().getInt("unlock_pack_immediately") != 0 && pack.levelCount() > 0)
                    pack.firstLevel().property.setBool("is_open", true);
            }
        } else if (name == "life_refill") {
            refillHearts(player);
        } else if (startsWith(name, "life")) {
            if (const ZCStoreItem* item = findStoreItem("life")) {
                // The store value replaces the count and is not added: with 3 owned and a value of
                // 5 the profile ends with 5. A negative value leaves the count alone, but the
                // hearts are still refilled.
                if (item->value() >= 0) player->items["life"] = item->value();
                refillHearts(player);
                ZOR::G_TROPHY_VALUE sample;
                // Read after the assignment, so the trophy is judged by the new count.
                sample.intValue = player->itemCount("life");
                checkTrophy("achievements_txt_lives01_buy_name", sample, true);
            }
        } else if (startsWith(name, "error")) {
            if (const ZCStoreItem* item = findStoreItem("error")) {
                if (item->value() >= 0) player->items["error"] = item->value();
                // Sent after the count is stored, so the level finds the new value in the profile
                // when it handles the command.
                command("gameplay::buy::error");
            }
        } else if (name == "second_chance") {
            command("gameplay::buy::secondchance");
            // One heart only, in contrast to the full refill of the life products.
            player->health.addHeart();
        }
    }
    onStoreRefresh();
}

const ZCStoreItem* gcGame::findStoreItem(const std::string& itemName) const {
    gcPlayer* player = currentPlayer();
    if (!player) return nullptr;
    // The count already owned takes part in the search, so the item found can change after each
    // purchase.
    return storeItems->findItem(itemName, player->itemCount(itemName));
}

// --- Advertising -----------------------------------------------------------

void gcGame::onAdReward(int amount) {
    // Without a profile there is nowhere to book the money, and the reward is dropped.
    gcPlayer* player = currentPlayer();
    if (!player) return;
    player->addStatistic("money", amount);
    saveAll();
}

void gcGame::onFullscreenAdOpened() {
    // Only the groups are silenced; the volumes stored in the profile stay as they are, so
    // onAdClosed can bring the sound back from them.
    hideBanners();
    setGroupVolume(context, "music", 0.0f);
    setGroupVolume(context, "sounds", 0.0f);
}

void gcGame::onAdOpened() { hideBanners(); }

// Undoes what opening an ad did: the level goes on, the banners return and the volumes are applied
// again. The provider's wrapper hears of the closing before showBanners asks for the next ad.
void gcGame::onAdClosed(int provider) {
    if (gameplay) gameplay->resume();
    if (ZIAdWrapper* wrapper = adRegistry->find(provider)) wrapper->adClosed();
    showBanners();
    cacheQueuedAds();
    ZCSettings::instance().applyPlayerVolumes();
}

// Second half of showing an ad. The kinds are those given to cacheAd: showBanners asks with 0 and
// showInterstitial with 2, and the event with the same number leads to showAd here. The rules are
// tested again because a level may have started or a purchase been made in between.
void gcGame::onAdEvent(int provider, int kind) {
    gcPlayer* player = currentPlayer();
    const bool bought = player && player->inapp_bought;
    ZIAdWrapper* wrapper = adRegistry->find(provider);
    if (!wrapper) return;
    if (kind == 0) {
        if (bought) return;
        if (levelActive() && edition().getInt("gameplay_ad") == 0) return;
        wrapper->showAd(0, "");
    } else if (kind == 2) {
        // A buyer still gets kind 2 from AD_CHARTBOOST. That matches showInterstitial, which
        // queues this provider for "start_game" without asking about purchases.
        if (bought && provider != AD_CHARTBOOST) return;
        if (levelActive()) return;
        wrapper->showAd(2, "");
    }
}

void gcGame::onOfferwallChanged(int provider) {
    // The cast covers two cases at once: no such window, and a window of a class that keeps no
    // pending list.
    if (auto* wall = dynamic_cast<gcOfferwallPending*>(context->windowManager.findWindow("Offerwall")))
        wall->addPending(provider);
}

// --- Player manager --------------------------------------------------------

void gcGame::currentPlayerChanged(ZCPlayerManager* manager, ZCPlayer* player) {
    // A profile of another class becomes null here, and onPlayerSelected then ignores it.
    onPlayerSelected(manager, dynamic_cast<gcPlayer*>(player));
}

void gcGame::onPlayerSelected(ZCPlayerManager*, gcPlayer* player) {
    if (!player) return;
    if (desktop()) showGameCursor(player->game_cursor);
    ZCSettings::instance().applyDisplayMode();
    setGroupVolume(context, "music", player->music_volume);
    setGroupVolume(context, "sounds", player->sound_volume);
    // Progress has to be in the packs before the trophies are refreshed, because those read the
    // packs' starred fractions. The windows follow last so that they show both.
    context->packManager.restoreProgress(player);
    refreshTrophyProgress(player);
    // From now on each change the statistics report is passed to the event hub through
    // onPlayerPropertyChanged.
    player->statistic.setListener(onPlayerPropertyChanged, this);
    refreshLoadedWindows();
}

void gcGame::onNoPlayer(ZCPlayerManager* manager) {
    // addPlayer selects the first profile it adds, so after this line there can be a current
    // player, and the next test then skips the defaults below.
    if (edition().getInt("default_player") != 0 && manager->players.empty()) addPlayer(utf8ToWide("player"));
    if (manager->current) return;
    // Without a profile the game's own cursor is the pointer, whatever the
    // template says: the hand-over hides the system one.
    if (!ZCSettings::instance().isMobilePlatform()) showGameCursor(true);
    setGroupVolume(context, "music", playerTemplate.music_volume);
    setGroupVolume(context, "sounds", playerTemplate.sound_volume);
}

// --- Game centre -----------------------------------------------------------

void gcGame::onGameCenterReady() {
    adsReady = true;
    // The pending flag remembers only that something was asked for too early, not which placement,
    // so the request is repeated as "start_game".
    if (interstitialPending) showInterstitial("start_game");
}

// --- Options ---------------------------------------------------------------

void gcGame::applySoundsVolume() {
    gcPlayer* player = currentPlayer();
    // Without a profile the template supplies the volume, as it does in onNoPlayer.
    setGroupVolume(context, "sounds", player ? player->sound_volume : playerTemplate.sound_volume);
}

void gcGame::applyMusicVolume() {
    gcPlayer* player = currentPlayer();
    setGroupVolume(context, "music", player ? player->music_volume : playerTemplate.music_volume);
}

void gcGame::applyFullscreen() { ZCSettings::instance().applyDisplayMode(); }

void gcGame::applySystemCursor() {
    if (!desktop()) return;
    gcPlayer* player = currentPlayer();
    // Without a profile the game's own cursor is used, in agreement with onNoPlayer.
    showGameCursor(!player || player->game_cursor);
}

void gcGame::onPlayerPropertyChanged(void* self, const std::string& key, ZCProperty* property) {
    static_cast<gcGame*>(self)->context->eventHub.sendTextPropertyEvent(key, property);
}
