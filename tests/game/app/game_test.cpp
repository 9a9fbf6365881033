// The game object: its command router, level start, hearts, trophies,
// purchases, saving and what a profile's change sets.
#include <gtest/gtest.h>

#include <pugixml.hpp>

#include <filesystem>

#include "engine/core/engine_globals.h"
#include "engine/scene/events/event_ids.h"
#include "engine/scene/windows/window_confirm.h"
#include "engine/scene/windows/window_simple.h"
#include "game/app/window_seams.h"
#include "game/progress/purchase_wrapper.h"
#include "game/progress/settings.h"
#include "game/progress/trophies.h"
#include "tests/game/app/game_fixture.h"

namespace fs = std::filesystem;

namespace {

using gametest::GameTest;

// A window that also implements the trophy queue interface and keeps the names it is given. A
// plain ZCWindow_Simple under the same name lacks that interface, which another test uses.
struct TrophyGetWindow : ZCWindow_Simple, gcTrophyPopupQueue {
    void addTrophy(ZOR::G_TROPHY* trophy) override { queue.push_back(trophy->name); }
    std::vector<std::string> queue;
};

TEST_F(GameTest, TheRouterHandsGameplayAndWindowCommandsOnAndDropsTheRest) {
    addWindow("X");
    addWindow("Y");
    // The first word is matched by case, so "Gameplay" is dropped. An empty part survives as a
    // token: "gameplay::::x" arrives as "[][x]". Extra parts after a window's name are ignored,
    // and an unknown name or verb opens nothing.
    const struct {
        const char* text;
        std::vector<std::string> gameplay;
        std::vector<std::string> open;
    } cases[] = {
        {"gameplay::pause", {"[pause]"}, {}},
        {"Gameplay::pause", {}, {}},
        {"gameplay::::x", {"[][x]"}, {}},
        {"gameplay::buy::error", {"[buy][error]"}, {}},
        {"windows::open::X", {}, {"X"}},
        {"windows::open::X::more", {}, {"X"}},
        {"windows::open::Nobody", {}, {}},
        {"windows::close::Y", {}, {}},
        {"windows::show::X", {}, {}},
        {"windows::open", {}, {}},
        {"windows", {}, {}},
        {"", {}, {}},
        {"sound::play", {}, {}},
    };
    for (const auto& c : cases) {
        gameplay.commands.clear();
        game->command(c.text);
        EXPECT_EQ(gameplay.commands, c.gameplay) << c.text;
        EXPECT_EQ(openNames(), c.open) << c.text;
        // X is closed again so that the next case starts with no window open.
        if (ZCWindow* x = context->windowManager.findOpenWindow("X")) x->hide(1);
        frames(1);
    }
    // In the table Y was never open when it was told to close; here the command has something to
    // act on.
    game->command("windows::open::Y");
    game->command("windows::close::Y");
    frames(1);
    EXPECT_FALSE(isOpen("Y"));
}

TEST_F(GameTest, TheFirstOrdinaryLevelAsksAboutTheTutorialAndEveryAnswerGoesOn) {
    addProfile("Ann");
    addWindow("GP_Tutorial_Question", true);
    addWindow("Tutorial");
    // Answers -1 and 0 lead to GP_Start, and 1 leads to the tutorial. With no GP_Start loaded,
    // answer -1 must resume the level, because nothing else would lift the pause that startLevel
    // commanded.
    const struct {
        int answer;
        bool hasStart;
        bool startOpens, tutorialOpens, resumed;
    } cases[] = {{-1, true, true, false, false}, {0, true, true, false, false}, {-1, false, false, false, true},
                 {1, true, false, true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "answer " << c.answer << (c.hasStart ? " with" : " without") << " GP_Start");
        if (c.hasStart && !context->windowManager.findWindow("GP_Start")) addWindow("GP_Start");
        if (!c.hasStart) {
            auto& loaded = context->windowManager.loaded;
            // The window was closed at the end of the previous case, so it can be deleted without
            // leaving a pointer in the open stack. The loop ends right after the erase because the
            // iterator is no longer valid.
            for (auto it = loaded.begin(); it != loaded.end(); ++it) {
                if ((*it)->name != "GP_Start") continue;
                delete *it;
                loaded.erase(it);
                break;
            }
        }
        gameplay.commands.clear();
        gameplay.resumes = 0;
        ASSERT_TRUE(game->startLevel("pack01.001"));
        EXPECT_EQ(gameplay.loaded.back(), context->packManager.currentPack->currentLevel->property.getText("path"));
        EXPECT_EQ(gameplay.commands, std::vector<std::string>{"[pause]"});
        EXPECT_TRUE(isOpen("GP_Tutorial_Question"));
        EXPECT_FALSE(isOpen("GP_Start")) << "the question comes first";
        game->onTutorialQuestionAnswer(c.answer);
        frames(1);
        EXPECT_EQ(isOpen("GP_Start"), c.startOpens);
        EXPECT_EQ(isOpen("Tutorial"), c.tutorialOpens);
        EXPECT_EQ(gameplay.resumes > 0, c.resumed) << "no GP_Start would leave the level paused";
        // openNames returns a copy, so windows can be hidden while looping over it. The queue is
        // emptied as well, or a waiting window could open in the next case.
        for (const std::string& name : openNames()) context->windowManager.findOpenWindow(name)->hide(1);
        context->windowManager.queue.clear();
        frames(1);
    }
}

TEST_F(GameTest, OtherLevelsStartWithGPStartTutorialsWithTheirStepsAndAFailedLoadGoesBackToTheLevels) {
    addProfile("Ann");
    addWindow("GP_Tutorial_Question", true);
    addWindow("GP_Start");
    addWindow("Levels");
    addWindow("Level_Title");

    ASSERT_TRUE(game->startLevel("pack01.002"));
    EXPECT_TRUE(isOpen("GP_Start"));
    EXPECT_FALSE(isOpen("GP_Tutorial_Question"));
    context->windowManager.findOpenWindow("GP_Start")->hide(1);
    // A window still waiting in the queue would otherwise appear during the checks that follow.
    context->windowManager.queue.clear();
    frames(1);

    ASSERT_TRUE(game->startLevel("tutorial01.001"));
    EXPECT_FALSE(isOpen("GP_Start")) << "a tutorial level shows its steps instead";
    EXPECT_FALSE(isOpen("GP_Tutorial_Question"));

    // From here on the recorder refuses to load. startLevel must report that and still leave the
    // Levels window open.
    gameplay.loads = false;
    EXPECT_FALSE(game->startLevel("pack01.002"));
    EXPECT_TRUE(isOpen("Levels")) << "never left on no screen";
    EXPECT_FALSE(game->startLevel("pack99.001"));
}

TEST_F(GameTest, ClosingTheLevelScreensCompletesAtOnceWithoutABarAndAfterTheFirstOpenBarHides) {
    struct Counter {
        int runs = 0;
        // The completion is passed as an object pointer and a plain function, so the function is
        // static and gets its counter back through the void pointer.
        static void run(void* self) { ++static_cast<Counter*>(self)->runs; }
    } counter;
    addWindow("Levels");
    game->closeLevelScreens(&counter, Counter::run);
    EXPECT_EQ(counter.runs, 1) << "no bar is open: the level would never start";

    ZCWindow* sidebar = addWindow("Sidebar");
    // The bar is given a real fade of 0.1 seconds in place of the instant close from addWindow, so
    // that there is something to wait for.
    sidebar->closeType = SH_FADE;
    sidebar->hideTime = 0.1f;
    context->windowManager.open("Sidebar", 1);
    frames(1);
    game->closeLevelScreens(&counter, Counter::run);
    EXPECT_EQ(counter.runs, 1) << "waits for the bar";
    gFrameDelta = 1.0f / 60.0f;
    // 30 frames of 1/60 second make half a second, well past the 0.1 second fade. The count goes
    // from 1 to 2, so the completion ran once for this call.
    frames(30);
    EXPECT_EQ(counter.runs, 2);
}

TEST_F(GameTest, AHeartIsTakenOnlyWithHeartsOnOutsideTheTutorialAndSavedOnlyWhenOneWentAway) {
    // Called although no file exists yet: saving writes nothing until the players were read, and
    // the cases below look for the written file.
    context->playerManager.load(saveFolder);
    gcPlayer* ann = addProfile("Ann");
    ASSERT_NE(ann, nullptr);
    // With hearts on, 3 becomes 2 and is saved. At 0 nothing is taken and nothing is written.
    // Hearts switched off, or a tutorial level, leave the 3 alone and write no file either.
    const struct {
        const char* heart;
        const char* level;
        int hearts;
        int after;
        bool saved;
    } cases[] = {{"1", "pack01.002", 3, 2, true}, {"1", "pack01.002", 0, 0, false},
                 {"0", "pack01.002", 3, 3, false}, {"1", "tutorial01.001", 3, 3, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.heart << " " << c.level << " " << c.hearts);
        // Removed before each case, so a file found afterwards was written by this case.
        fs::remove(saveFolder + "players.xml");
        setEdition("heart", c.heart);
        ASSERT_TRUE(context->packManager.selectLevel(c.level));
        ann->health.count = c.hearts;
        ann->health.stamps.clear();
        game->loseHeart();
        EXPECT_EQ(ann->health.count, c.after);
        EXPECT_EQ(fs::exists(saveFolder + "players.xml"), c.saved);
    }
}

TEST_F(GameTest, SavingWritesNothingUntilThePlayersWereReadAndThenThePackProgressFirst) {
    gcPlayer* ann = addProfile("Ann");
    game->saveAll();
    EXPECT_FALSE(fs::exists(saveFolder + "players.xml")) << "an early end must not empty the file";

    // The load returns false because there is no file, but it still counts as having read the
    // players, so the next saveAll may write.
    ASSERT_FALSE(context->playerManager.load(saveFolder)) << "no file yet";
    // levelAt counts from zero, so index 1 is the second level; the name check below guards
    // against the pack's order changing.
    ZCLevel& second = *context->packManager.findPack("pack01", 0)->levelAt(1);
    ASSERT_EQ(second.property.getText("name"), "pack01.002");
    second.property.setInt("stars", 2);
    game->saveAll();
    ASSERT_TRUE(fs::exists(saveFolder + "players.xml"));
    EXPECT_TRUE(fs::exists(saveFolder + "game.xml"));
    // The stars were set on the pack's level and not on the profile, so finding them in the
    // profile shows that saveAll copied them over.
    EXPECT_EQ(ann->levels["pack01.002"].getInt("stars"), 2) << "the packs' progress went in before the write";
    pugi::xml_document written;
    ASSERT_TRUE(written.load_file((saveFolder + "players.xml").c_str()));
    // Searches the whole tree by the name attribute, so the test does not depend on where in the
    // file the level is kept.
    EXPECT_NE(written.find_node([](pugi::xml_node n) { return std::string(n.attribute("name").value()) == "pack01.002"; }),
              pugi::xml_node());
}

TEST_F(GameTest, TwoTrophiesOfOneLevelQueueTwoPopUpsWithTheirBonusesAndTheLastOneChainsAllTrophies) {
    auto* popup = new TrophyGetWindow;
    addWindowObject(popup, "Trophy_Get");
    gcPlayer* ann = addProfile("Ann");
    const int moneyBefore = ann->statistic.getInt("money");
    // A run of five in each statistic reaches one hint trophy and one error trophy in the same
    // check. Each pays 100, which gives the 200 expected below.
    ann->statistic.setInt("without_hint_in_row_max", 5);
    ann->statistic.setInt("without_error_in_row_max", 5);
    game->checkTrophies();
    const std::vector<std::string> two = {"achievements_txt_hints01_no_name", "achievements_txt_noerrors01_name"};
    EXPECT_EQ(popup->queue, two);
    EXPECT_EQ(ann->statistic.getInt("money"), moneyBefore + 200);
    EXPECT_EQ(context->windowManager.queue.size(), 2u) << "one showing after another";

    // Every other trophy is already there: the last one brings the crown along.
    for (ZOR::G_TROPHY* trophy : context->trophies.trophies)
        trophy->achieved = trophy->name != "achievements_txt_alltrophies_name" &&
                           trophy->name != "achievements_txt_currency01_name";
    popup->queue.clear();
    ann->statistic.setInt("money_max", 600);
    const int before = ann->statistic.getInt("money");
    game->checkTrophies();
    EXPECT_EQ(popup->queue, (std::vector<std::string>{"achievements_txt_currency01_name", "achievements_txt_alltrophies_name"}));
    // The two bonuses add up to 550; the second is paid although its trophy was unlocked by the
    // first.
    EXPECT_EQ(ann->statistic.getInt("money"), before + 50 + 500);
}

TEST_F(GameTest, AStandInTrophyWindowShowsNothingButTheBonusStillCounts) {
    // This window has the right name but no trophy queue, so the game has nowhere to hand the
    // trophy and must leave the window closed.
    addWindow("Trophy_Get");
    gcPlayer* ann = addProfile("Ann");
    const int before = ann->statistic.getInt("money");
    game->onTrophyUnlocked("achievements_txt_noerrors01_name");
    EXPECT_EQ(ann->statistic.getInt("money"), before + 100);
    EXPECT_FALSE(isOpen("Trophy_Get"));
    // An unknown name has no expectation of its own: the call just has to return.
    game->onTrophyUnlocked("no such trophy");
}

TEST_F(GameTest, ANewProfileAfterADeletedOneGetsItsOwnTrophiesAndTheSameOneAgainKeepsThem) {
    gcPlayer* ann = addProfile("Ann");
    ZOR::G_TROPHY* stars = context->trophies.find("achievements_txt_stars03_name");
    ASSERT_NE(stars, nullptr);
    // Set by hand and not earned through statistics, so any recomputation for Ann would clear it.
    // That makes the flag show whether selecting her again recomputed anything.
    stars->achieved = true;
    context->playerManager.selectPlayer(ann);
    EXPECT_TRUE(stars->achieved) << "the same profile again: nothing recomputed";

    // Ann's profile is gone after this call. Bob's may be placed at the same address, so a change
    // of profile cannot be recognised by comparing pointers alone.
    context->playerManager.removePlayer(ann->name);
    addProfile("Bob");
    EXPECT_FALSE(stars->achieved) << "Bob never earned it, wherever his profile lives";
}

TEST_F(GameTest, EachBoughtProductDoesWhatItsNameSays) {
    gcPlayer* ann = addProfile("Ann");
    ASSERT_TRUE(context->packManager.selectLevel("pack01.002"));
    ZCInAppProduct product;
    // Only "error5" and "second_chance" send a command to the level; the others change the packs
    // or the profile, and an unknown name changes neither hearts nor life.
    const struct {
        const char* name;
        std::vector<std::string> commands;
    } cases[] = {{"pack03", {}}, {"life_refill", {}}, {"life6", {}}, {"error5", {"[buy][error]"}},
                 {"second_chance", {"[buy][secondchance]"}}, {"mystery", {}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Starting from two hearts makes the effects distinguishable: second_chance gives 3, life6
        // gives 6, and an unknown product leaves 2.
        ann->health.count = 2;
        ann->health.stamps.clear();
        const int lifeBefore = ann->itemCount("life");
        const int errorBefore = ann->itemCount("error");
        gameplay.commands.clear();
        product.name = c.name;
        // The game keeps only a pointer, and applyPurchase works from it, so the product must
        // outlive the call. The same object is renamed for each case.
        game->lastPurchase = &product;
        game->applyPurchase();
        EXPECT_EQ(gameplay.commands, c.commands);
        const std::string name = c.name;
        if (name == "pack03") {
            EXPECT_FALSE(context->packManager.findPack("pack03", 0)->property.getBool("is_lock"));
        }
        if (name == "life_refill") {
            // The "life" item count is the limit on hearts, so a refill means the two are equal.
            EXPECT_EQ(ann->health.count, ann->itemCount("life"));
        }
        if (name == "life6") {
            EXPECT_EQ(ann->itemCount("life"), 6) << "the next tier above " << lifeBefore;
            EXPECT_EQ(ann->health.count, 6);
            EXPECT_TRUE(context->trophies.find("achievements_txt_lives01_buy_name")->achieved);
        }
        if (name == "error5") {
            // One more "error" item is added, whatever the number in the product's name.
            EXPECT_EQ(ann->itemCount("error"), errorBefore + 1);
        }
        if (name == "second_chance") {
            EXPECT_EQ(ann->health.count, 3);
        }
        if (name == "mystery") {
            EXPECT_EQ(ann->health.count, 2);
            EXPECT_EQ(ann->itemCount("life"), lifeBefore);
        }
    }
}

// Adds an in-app store with a single product whose outcome the test chooses. The game points to
// the store, and GameTest::TearDown resets the game before this member is destroyed.
class GamePurchase : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        pugi::xml_document catalogue;
        ASSERT_TRUE(catalogue.load_string(
            R"(<inapp><item name="life_refill" product_id="p.refill" type="consumable"/></inapp>)"));
        ASSERT_TRUE(store.load(catalogue.document_element(), "", nullptr));
        store.delegate = game.get();
        game->inAppStore = &store;
        // The cast holds only while the store makes its test wrapper for this catalogue.
        // GamePurchase tests change the outcome through the same cast.
        static_cast<ZOR::ZC_IGP_WRAPPER_TEST*>(store.wrapper)->setOutcome(ZOR::PurchaseOutcome::Success);
        gFrameDelta = 1.0f / 60.0f;
    }
    ZCInAppStore store;
};

TEST_F(GamePurchase, WhileAPurchaseRunsNothingElseMovesThenItsConfirmationAppliesTheProduct) {
    addWindow("purchase_success", true);
    addWindow("purchase_fail");
    gcPlayer* ann = addProfile("Ann");
    ann->health.count = 1;
    int heard = 0;
    // Counts deliveries of one event, to show that the event hub stands still during a purchase
    // and catches up afterwards.
    ZOR::gListener listener;
    listener.listen<void()>(ZOR::EV_GAMEPLAY_PAUSED, Closure<void()>{&heard, [](void* h) { ++*static_cast<int*>(h); }});
    context->eventHub.addListener(&listener);

    store.wrapper->purchase("p.refill");
    ASSERT_TRUE(game->overlayShown);
    // Posted while the overlay is up, so it stays in the queue; it is heard once, after the
    // purchase has ended.
    context->eventHub.post(ZOR::EV_GAMEPLAY_PAUSED, true);
    // 60 frames of 1/60 second make one second, during which the purchase is still running. The 70
    // frames after the checks bring the total to about 2.2 seconds, by which time it has finished.
    for (int frame = 0; frame < 60; ++frame) {
        game->onKeyDown(1);
        game->onKeyUp(1);
        game->onMouseMove();
        game->update();
    }
    EXPECT_EQ(gameplay.presses + gameplay.releases + gameplay.moves, 0) << "input waits";
    EXPECT_EQ(gameplay.updates, 0) << "the level's clock stands";
    EXPECT_EQ(heard, 0) << "queued events wait";
    frames(70);
    EXPECT_FALSE(game->overlayShown);
    EXPECT_TRUE(isOpen("purchase_success"));
    EXPECT_FALSE(isOpen("purchase_fail"));
    EXPECT_EQ(heard, 1);
    EXPECT_GT(gameplay.updates, 0);
    // The profile is marked as a buyer as soon as the purchase succeeds, while the product itself
    // waits for the confirmation to be answered.
    EXPECT_TRUE(ann->inapp_bought);
    EXPECT_EQ(ann->health.count, 1) << "applied by the answer";

    // Answering no is the stricter check: the product is already paid for, so the hearts must be
    // refilled all the same.
    static_cast<ZCWindow_Confirm*>(context->windowManager.findWindow("purchase_success"))->onGuiEvent(ZCWindow_Confirm::ID_NO);
    EXPECT_EQ(ann->health.count, ann->itemCount("life")) << "any answer applies it";
    // The listener is a local object, so it has to leave the hub before the test returns; the hub
    // would otherwise keep a pointer to it.
    context->eventHub.removeListener(&listener);
}

TEST_F(GamePurchase, AFailedPurchaseOpensPurchaseFailAndAMissingConfirmationAppliesAtOnce) {
    addWindow("purchase_fail");
    gcPlayer* ann = addProfile("Ann");
    ann->health.count = 1;
    static_cast<ZOR::ZC_IGP_WRAPPER_TEST*>(store.wrapper)->setOutcome(ZOR::PurchaseOutcome::Fail);
    store.wrapper->purchase("p.refill");
    // 130 frames at 1/60 second are about 2.2 seconds, enough for the purchase to finish and its
    // window to open.
    frames(130);
    EXPECT_FALSE(game->overlayShown);
    EXPECT_TRUE(isOpen("purchase_fail"));
    EXPECT_EQ(ann->health.count, 1);

    // No purchase_success window was added in this test, so the second, successful purchase has
    // nobody to ask and must refill the hearts by itself.
    static_cast<ZOR::ZC_IGP_WRAPPER_TEST*>(store.wrapper)->setOutcome(ZOR::PurchaseOutcome::Success);
    store.wrapper->purchase("p.refill");
    frames(130);
    EXPECT_EQ(ann->health.count, ann->itemCount("life")) << "no confirmation to wait for";
}

TEST_F(GameTest, WithoutAProfileTheGamesOwnCursorShowsWhateverTheTemplateSays) {
    // Without a profile the cursor is drawn for both template settings. With one, the profile's
    // own game_cursor decides, so only the last case hides it.
    const struct {
        bool profile;
        bool gameCursor;
        bool drawn;
    } cases[] = {{false, true, true}, {false, false, true}, {true, true, true}, {true, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.profile << " " << c.gameCursor);
        context->playerManager.current = nullptr;
        game->playerTemplate.game_cursor = c.gameCursor;
        if (c.profile) {
            // The flag becomes part of the name, "P1" or "P0", because addProfile refuses a name
            // that is already in use.
            gcPlayer* player = addProfile("P" + std::to_string(c.gameCursor));
            player->game_cursor = c.gameCursor;
            context->playerManager.selectPlayer(player);
            game->applySystemCursor();
        } else {
            game->onNoPlayer(&context->playerManager);
        }
        EXPECT_EQ(game->cursor.visible, c.drawn);
    }
}

TEST_F(GameTest, WithDefaultPlayerSetAnEmptyListGetsAProfileNamedPlayer) {
    setEdition("default_player", "1");
    // Called directly, as the player manager would call its delegate when it has no profile to
    // select.
    game->onNoPlayer(&context->playerManager);
    ASSERT_NE(context->playerManager.current, nullptr);
    EXPECT_EQ(context->playerManager.current->nameUtf8(), "player");
    EXPECT_EQ(context->playerManager.players.size(), 1u);
    EXPECT_EQ(addProfile("player"), nullptr) << "names are unique";
}

}  // namespace

namespace {

TEST_F(GameTest, TheLevelsConfirmationsWaitTheirDelayAndAnswerTheirOwner) {
    addWindow("Confirm_Restart_Finish", true);
    // Both callbacks receive this object as a void pointer, since lambdas without captures are all
    // that Answer and Done are given here.
    struct Heard {
        std::vector<int> answers;
        int closed = 0;
    } heard;
    gFrameDelta = 1.0f / 60.0f;
    // An unknown window is reported by the return value, and the empty callbacks are not needed
    // for that.
    EXPECT_FALSE(game->openConfirm("Nobody", 0.0f, {}, {}, ""));
    ASSERT_TRUE(game->openConfirm(
        "Confirm_Restart_Finish", 0.5f,
        gcGameplayServices::Answer{&heard, [](void* h, int a) { static_cast<Heard*>(h)->answers.push_back(a); }},
        gcGameplayServices::Done{&heard, [](void* h) { ++static_cast<Heard*>(h)->closed; }}, ""));
    // The delay of 0.5 seconds is 30 frames at 1/60 second: after 20 frames the window must still
    // be closed, and after 35 it must be open.
    frames(20);
    EXPECT_FALSE(isOpen("Confirm_Restart_Finish")) << "not before its delay";
    frames(15);
    ASSERT_TRUE(isOpen("Confirm_Restart_Finish"));
    static_cast<ZCWindow_Confirm*>(context->windowManager.findWindow("Confirm_Restart_Finish"))
        ->onGuiEvent(ZCWindow_Confirm::ID_NO);
    frames(2);
    // ID_NO reaches the owner as -1, once, and the closing callback also runs once.
    EXPECT_EQ(heard.answers, std::vector<int>{-1});
    EXPECT_EQ(heard.closed, 1);
}

TEST_F(GameTest, AFadeRunsItsCompletionOnceItCoversTheScreenOrAtOnceWithoutOne) {
    int done = 0;
    const gcGameplayServices::Done count{&done, [](void* d) { ++*static_cast<int*>(d); }};
    // With no fade window loaded there is nothing to wait for, so the completion runs inside the
    // call; otherwise the caller's change of screen would never happen.
    game->fadeTransition(count);
    EXPECT_EQ(done, 1) << "no fade window";
    addWindow("Fade_Transition");
    game->fadeTransition(count);
    frames(3);
    EXPECT_EQ(done, 2);
    frames(3);
    EXPECT_FALSE(isOpen("Fade_Transition")) << "it goes once it has covered the change";
    // Opened by hand without a new completion: the earlier one must have been dropped after it
    // ran, so the count stays at 2.
    context->windowManager.open("Fade_Transition", 0);
    frames(3);
    EXPECT_EQ(done, 2) << "once";
}

}  // namespace

#include "game/app/app_hooks.h"
#include "game/app/loader_screen.h"

namespace {

// The application hooks reach the game through the settings' context.
class GameHooks : public GameTest {
protected:
    // The hooks take no game argument and find it through the shared settings, so the context is
    // installed there and the game is set on it. Both sound groups start at 0.8, which makes
    // muting to 0 visible.
    void SetUp() override {
        GameTest::SetUp();
        previous_ = ZCSettings::instance().context;
        ZCSettings::instance().context = context;
        context->game = game.get();
        for (const char* group : {"music", "sounds"}) {
            context->soundLibrary.groups[group] = std::make_unique<ZOR::ZC_SOUND_GROUP>();
            context->soundLibrary.groups[group]->volume = 0.8f;
        }
    }
    // The settings get their old context back before the base class deletes this one; in the other
    // order they would hold a dangling pointer.
    void TearDown() override {
        gAppMode = 0;
        ZCSettings::instance().context = previous_;
        GameTest::TearDown();
    }
    // Works only for the groups made in SetUp, "music" and "sounds", because the result of
    // findGroup is used unchecked.
    float volume(const char* group) { return context->soundLibrary.findGroup(group)->volume; }
    ZCGameContext* previous_ = nullptr;
};

TEST_F(GameHooks, LosingFocusPausesOnlyARunningUnfinishedLevelAndAlwaysSavesAndMutesInTheGame) {
    context->playerManager.load(saveFolder);
    addProfile("Ann");
    addWindow("GP_Menu");
    // Only the first case opens the menu and pauses. A completion of 1.0 counts as solved even
    // with finished false. While loading, in mode 0, the hook answers 1 and neither saves nor
    // mutes, although the level is marked active.
    const struct {
        const char* name;
        int mode;
        bool active, paused, finished;
        float done;
        bool menu, saved;
        int answer;
    } cases[] = {
        {"playing", 1, true, false, false, 0.5f, true, true, 0},
        {"paused", 1, true, true, false, 0.5f, false, true, 0},
        {"solved", 1, true, false, false, 1.0f, false, true, 0},
        {"lost", 1, true, false, true, 0.5f, false, true, 0},
        {"menus", 1, false, false, false, 0.0f, false, true, 0},
        {"loading", 0, true, false, false, 0.5f, false, false, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove(saveFolder + "players.xml");
        // Set back to 0.8 because the previous case may have muted it, and deactivation has to be
        // seen for each case by itself.
        context->soundLibrary.findGroup("music")->volume = 0.8f;
        gAppMode = c.mode;
        gameplay.active = c.active;
        gameplay.paused = c.paused;
        gameplay.finished = c.finished;
        gameplay.done = c.done;
        gameplay.commands.clear();
        EXPECT_EQ(onAppDeactivate(0), c.answer);
        EXPECT_EQ(isOpen("GP_Menu"), c.menu);
        // The level is sent a command exactly when the menu is opened.
        EXPECT_EQ(gameplay.commands.empty(), !c.menu);
        EXPECT_EQ(fs::exists(saveFolder + "players.xml"), c.saved);
        EXPECT_FLOAT_EQ(volume("music"), c.mode == 1 ? 0.0f : 0.8f);
        if (ZCWindow* menu = context->windowManager.findOpenWindow("GP_Menu")) menu->hide(1);
        frames(1);
    }
    gAppMode = 1;
    EXPECT_EQ(onAppActivate(0), 0);
    EXPECT_FLOAT_EQ(volume("music"), 0.8f) << "the profile's volumes come back";
}

TEST_F(GameHooks, ThePlatformDecidesTheFirstScreenAfterLoading) {
    for (const char* name : {"Title", "Pack_Title", "Packs", "Back", "Sidebar"}) addWindow(name);
    // "A" and "i" skip the title and go to the packs; an empty platform, "PC" and "o" stop at the
    // title.
    const struct {
        const char* platform;
        bool title;
    } cases[] = {{"", true}, {"PC", true}, {"o", true}, {"A", false}, {"i", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.platform);
        setEdition("platform", c.platform);
        onLoadingFinished();
        frames(1);
        EXPECT_EQ(isOpen("Title"), c.title);
        EXPECT_EQ(isOpen("Packs"), !c.title) << "straight to the packs";
        // Closes what this case opened, so that the next call of onLoadingFinished starts with no
        // window open.
        for (const std::string& name : openNames()) context->windowManager.findOpenWindow(name)->hide(1);
        frames(1);
    }
    EXPECT_TRUE(context->soundLibrary.enabled);
    EXPECT_FLOAT_EQ(context->soundLibrary.period, 2.5f);
}

TEST_F(GameHooks, WhileLoadingAKeyPressSkipsOneSplashAndReleasesAndMovesDoNothing) {
    ZCWindowManager windows(nullptr, nullptr);
    auto* screen = new gcLoaderScreen(&windows);
    // The splash count comes from the shipped loading screen; the index checks below rely on there
    // being a second splash to move to.
    ASSERT_EQ(screen->splashes.size(), 2u) << "the shipped loading screen";
    gLoaderScreen = screen;
    // In mode 0 input belongs to the loading screen, so the key press moves splashIndex from 0 to
    // 1 and the level sees no press.
    gAppMode = 0;
    onAppKeyUp(65);
    onAppMouseMove(0);
    EXPECT_EQ(screen->splashIndex, 0);
    onAppKeyDown(1);
    EXPECT_EQ(screen->splashIndex, 1);
    EXPECT_EQ(gameplay.presses, 0);
    // Cleared before the delete, so the global never points to a destroyed screen.
    gLoaderScreen = nullptr;
    delete screen;
}

}  // namespace
