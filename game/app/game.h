#pragma once
// The one object that ties the game together: it loads every game-wide
// description on the loader thread, runs the frames of the game mode, offers
// input first to the windows and then to the level, routes the command
// strings the screens, the tutorial and the level send, moves the player
// between the menus and a level, awards trophies and saves. It hears the
// purchase store, the advertising registry, the player manager and the event
// hub. Made once by the configuration's start-up and never deleted.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/render/animation.h"
#include "engine/core/render/cursor.h"
#include "engine/core/render/sprite.h"
#include "engine/scene/events/listener.h"
#include "game/gameplay/gameplay_services.h"
#include "game/progress/ad_registry.h"
#include "game/progress/game_context.h"
#include "game/progress/game_player.h"
#include "game/progress/in_app_store.h"
#include "game/progress/player_manager.h"

class gcGameplay;
class gcGameplayAdapter;
class gcGameplayPort;
class ZCProperty;
class ZCWindow;

// A game-centre service would call these when it is ready; none exists here.
class ZCGameCenter_Delegate {
public:
    virtual ~ZCGameCenter_Delegate() = default;
    virtual void gameCenterReady() = 0;
    virtual void gameCenterReadyAlt() = 0;
};

class gcGame : public ZOR::ZC_IGP_DELEGATE,
               public ZIAdDelegate,
               public ZIPlayerManagerDelegate,
               public ZOR::gListener,
               public ZCGameCenter_Delegate,
               public ZIGameObject,
               public gcGameplayServices {
public:
    explicit gcGame(ZCGameContext* context);
    gcGame(const gcGame&) = delete;
    gcGame& operator=(const gcGame&) = delete;
    ~gcGame() override;

    // The game object of the configuration's context, or null.
    static gcGame* fromContext();
    // The creator the configuration's start-up calls.
    static ZIGameObject* create(ZCGameContext* context);

    // Loader thread: every description the game needs; false when a step
    // failed or the loader was asked to stop.
    bool setup();
    bool loadPurchaseOverlay();
    int update();
    void draw();
    int onKeyDown(int code);
    int onKeyUp(int code);
    int onMouseMove();
    void command(const std::string& text);
    void windowCommand(const std::vector<std::string>& tokens);

    // Navigation.
    void startGame();
    void showLevels(bool immediately);
    void showTrophies();
    void showTutorials();
    void showScreenTitle(const std::string& screen);
    void leaveGameplay() override;
    void returnToLevelList() override;
    void closeMenuBars();
    // The completion runs once the first open bar has hidden, at once when
    // none of them is open.
    void closeLevelScreens(void* target, void (*completion)(void* target));

    bool startLevel(const std::string& levelKey);
    bool shouldOfferTutorial();
    void onTutorialQuestionAnswer(int answer);
    static void tutorialQuestionAnswered(void* self, int answer);

    gcPlayer* addPlayer(const ZOR::WString& name);
    void loseHeart() override;

    void checkTrophies() override;
    void onTrophyUnlocked(const std::string& trophyName) override;
    void refreshTrophyProgress(gcPlayer* player);
    bool allOtherTrophiesUnlocked() const;
    void submitScores();

    void showInterstitial(const std::string& placement);
    void showBanners();
    void hideBanners();
    void cacheQueuedAds();

    // Pack progress into the profile, players.xml, the per-user game.xml.
    void saveAll() override;
    bool loadScreens();
    void unloadScreens();
    void shutdown() override;

    // Purchase store.
    void productsUpdated() override { onStoreRefresh(); }
    void purchaseStarted() override { onPurchaseStarted(); }
    void purchaseFinished(const ZCInAppProduct* product, bool flag) override { onPurchaseFailed(product, flag); }
    void purchaseSucceeded(const ZCInAppProduct* product) override { onPurchaseSucceeded(product); }
    void onStoreRefresh();
    void onPurchaseStarted();
    void onPurchaseFailed(const ZCInAppProduct* product, bool flag);
    void onPurchaseSucceeded(const ZCInAppProduct* product);
    void applyPurchase();
    static void purchaseAnswered(void* self, int answer);
    const ZCStoreItem* findStoreItem(const std::string& itemName) const;

    // Advertising.
    void adReward(int amount, int) override { onAdReward(amount); }
    void fullscreenAdOpened(int) override { onFullscreenAdOpened(); }
    void adOpened(int) override { onAdOpened(); }
    void adClosed(int provider) override { onAdClosed(provider); }
    void adEvent(int provider, int kind, int) override { onAdEvent(provider, kind); }
    void offerwallChanged(int provider, int) override { onOfferwallChanged(provider); }
    void onAdReward(int amount);
    void onFullscreenAdOpened();
    void onAdOpened();
    void onAdClosed(int provider);
    void onAdEvent(int provider, int kind);
    void onOfferwallChanged(int provider);

    // Player manager.
    void currentPlayerChanged(ZCPlayerManager* manager, ZCPlayer* player) override;
    void playersLoaded(ZCPlayerManager* manager) override { onNoPlayer(manager); }
    void onPlayerSelected(ZCPlayerManager* manager, gcPlayer* player);
    void onNoPlayer(ZCPlayerManager* manager);

    // Game centre.
    void gameCenterReady() override { onGameCenterReady(); }
    void gameCenterReadyAlt() override { onGameCenterReady(); }
    void onGameCenterReady();

    // Options (event-hub ids 0 to 3).
    void applySoundsVolume();
    void applyMusicVolume();
    void applyFullscreen();
    void applySystemCursor();
    static void onPlayerPropertyChanged(void* self, const std::string& key, ZCProperty* property);

    // The running level's needs.
    void localizeLabels(ZOR::ZC_GUI_OBJECT* tree) override;
    void hideTutorialStep() override;
    void showTutorialStep(int step) override;
    void showNextTutorialStep() override;
    bool hasWindow(const std::string& name) override;
    bool isWindowOpen(const std::string& name) override;
    bool openWindow(const std::string& name) override;
    void openWindowQueued(const std::string& name) override;
    void hideWindow(const std::string& name) override;
    void onWindowShown(const std::string& name, Done shown) override;
    bool openConfirm(const std::string& name, float delay, Answer answer, Done closed,
                     const std::string& argument) override;
    void fadeTransition(Done done) override;
    void setLevelResult(const std::string& window, const gcLevelResult& result) override;
    void playSound(const std::string& name) override;
    float soundLength(const std::string& name) override;
    void setMusicVolume(float volume) override;
    std::string productPrice(const std::string& product) override;
    void buyProduct(const std::string& product) override;

    // The system cursor shown means the game's own is not drawn.
    void showGameCursor(bool gameCursor);

    // The level controller, owned, and how the game object asks it; tests
    // put a port of their own in its place.
    std::unique_ptr<gcGameplay> level;
    std::unique_ptr<gcGameplayAdapter> levelPort;
    gcGameplayPort* gameplay = nullptr;
    ZOR::ZC_CURSOR cursor;
    gcPlayer playerTemplate;
    ZOR::ZC_FONT_REGISTRY* fontRegistry;
    ZOR::ZC_STRING_TABLE* stringTable;
    ZCStoreItemList* storeItems;
    bool overlayShown = false;
    bool purchaseSucceededFlag = false;
    bool adsReady = false;
    bool interstitialPending = false;
    ZOR::G_ANIMATION overlayAnimation;
    ZOR::G_SPRITE overlayBackground;
    std::vector<int> interstitialProviders;
    std::vector<int> bannerProviders;
    const ZCInAppProduct* lastPurchase = nullptr;
    // What the finish windows show of the level just played, by window name.
    std::map<std::string, gcLevelResult> levelResults;

    ZCGameContext* context;
    // Cleared when the game never got past loading (closed meanwhile, or the
    // loader failed): what a half-made game holds must not replace the
    // player's files.
    bool savingAllowed = true;
    // The purchase wrapper and registries; tests hand in their own.
    ZCInAppStore* inAppStore;
    ZCAdRegistry* adRegistry;

private:
    bool stopRequested() const;
    gcPlayer* currentPlayer() const;
    int platform() const;
    bool desktop() const;
    bool levelActive() const;
    bool inTutorialPack() const;
    void openQueuedIfExists(const std::string& window);
    void openIfExists(const std::string& window, int immediately);
    void hideIfOpen(const std::string& window, int immediately);
    void refreshLoadedWindows();
    void refillHearts(gcPlayer* player);
    bool checkTrophy(const std::string& name, const ZOR::G_TROPHY_VALUE& sample, bool award);
    void releaseLoadedWindows(bool evenWhileAnimating);

    struct PendingConfirm {
        std::string name;
        float delay;
        Answer answer;
        Done closed;
        std::string argument;
    };
    void showDueConfirms(float delta);
    void makeLevel();

    std::vector<PendingConfirm> mPendingConfirms;
    std::map<ZCWindow*, Done> mShownOnce;
    Done mFadeDone;
    // The profile trophies were last refreshed for: its serial, never its
    // address, which a new profile may reuse.
    uint64_t mTrophyPlayerSerial = 0;
};
