// What marks earn and cost, hints, and the level's end, won or lost.
#include <gtest/gtest.h>

#include "game/gameplay/ambient.h"
#include "game/gameplay/control_hint.h"
#include "game/gameplay/scoring_rules.h"
#include "tests/game/gameplay/gameplay_test.h"

namespace {

// Pure rule functions, checked with plain values and no running level, so a failure here points at
// the rule itself and not at the gameplay that calls it.
TEST(ScoringRules, StarsHintStepsAndTheOutcomeOfAWrongCommand) {
    EXPECT_EQ(starsForErrors(0), 3);
    EXPECT_EQ(starsForErrors(1), 2);
    EXPECT_EQ(starsForErrors(2), 1);
    // Stars bottom out at one: past two errors, more of them cost nothing further, so a won level
    // keeps at least one star.
    EXPECT_EQ(starsForErrors(9), 1);

    // One call of earnsHint: the hints in hand, the most that may be held, the hints earned so far
    // in this level, the completion as a fraction, and the expected answer.
    struct HintCase {
        int available, most, earned;
        float completion;
        bool earns;
    };
    // Each hint already earned moves the next step up by 0.2, and the step must be passed, not
    // just reached. With one earned the step is 0.4, so 0.4 earns nothing and 0.41 does. Holding
    // the most allowed blocks earning at any completion (4 of 4 at 0.9), and so does a limit of 0.
    const HintCase hints[] = {
        {0, 4, 0, 0.2f, false}, {0, 4, 0, 0.21f, true}, {1, 4, 1, 0.4f, false}, {1, 4, 1, 0.41f, true},
        {4, 4, 0, 0.9f, false}, {0, 0, 0, 1.0f, false}, {0, 4, 3, 0.81f, true},  {0, 4, 4, 1.0f, false},
    };
    for (const HintCase& c : hints)
        EXPECT_EQ(earnsHint(c.available, c.most, c.earned, c.completion), c.earns)
            << c.available << " of " << c.most << ", earned " << c.earned << ", at " << c.completion;

    using O = gcLevelOutcome;
    // The arguments are errors, allowance, tutorial and picture complete. Three errors of three
    // lose although the picture is complete; at two of three the completion decides between
    // winning and going on.
    EXPECT_EQ(outcomeAfterWrongCommand(3, 3, false, true), O::LOST) << "the loss is tested first";
    EXPECT_EQ(outcomeAfterWrongCommand(2, 3, false, true), O::WON);
    EXPECT_EQ(outcomeAfterWrongCommand(2, 3, false, false), O::GOES_ON);
    EXPECT_EQ(outcomeAfterWrongCommand(0, 3, true, true), O::GOES_ON) << "a tutorial is not won by a wrong mark";
    EXPECT_EQ(outcomeAfterWrongCommand(0, 0, true, false), O::LOST) << "allowance 0 loses a tutorial too";
}

class GameplayRules : public GameplayTest {};

// Follows one level through a loss: errors add up over two commands, the third ends it, and the
// dialog's answer starts it again.
TEST_F(GameplayRules, ErrorsCountPerCommandAndTheAllowanceLoses) {
    writePacks({{"##...", "#####"}});
    ASSERT_TRUE(play("pack01.001"));
    // Errors are counted by wrong cell and not by stroke: this one drag covers two picture cells
    // with crosses, so it adds two errors and plays the error sound twice.
    drag(0, 1, 1, 1, 2);  // crosses on two picture cells
    EXPECT_EQ(gameplay->errors, 2);
    EXPECT_FALSE(gameplay->finished);
    EXPECT_EQ(services.soundCount("errorclick"), 2);
    EXPECT_EQ(gameplay->levelMoney, 2) << "a crossed picture cell still pays";

    click(2, 0);  // a square on an empty cell
    EXPECT_EQ(gameplay->errors, 3);
    EXPECT_TRUE(gameplay->finished);
    EXPECT_TRUE(gameplay->inputBlocked);
    EXPECT_EQ(events->count(ZOR::EV_LEVEL_FINISHED), 1);
    EXPECT_EQ(services.soundCount("levelloose"), 1);
    EXPECT_TRUE(services.called("heart"));
    EXPECT_TRUE(services.called("confirm:Confirm_Restart_Finish"));
    EXPECT_FLOAT_EQ(services.lastDelay, 2.0f);
    EXPECT_EQ(player->statistic.getInt("fail_level_in_row"), 1);
    // The two coins gathered in levelMoney stay with the level; the profile's total is untouched
    // by a loss.
    EXPECT_EQ(player->statistic.getInt("money"), 0) << "a lost level pays nothing";
    EXPECT_FALSE(services.called("save"));

    // The dialog's closing pauses; "yes" restarts the level afresh.
    services.closed();
    EXPECT_TRUE(gameplay->paused);
    services.answer(1);
    EXPECT_FALSE(gameplay->finished);
    EXPECT_EQ(gameplay->errors, 0);
    // The board is rebuilt and not added to: two rows of five give 10 cells again, where leftovers
    // of the lost round would give more.
    EXPECT_EQ(gameplay->process.list(LIST_ALL).size(), 10u);
}

// The cross on the single picture cell is wrong, yet the cell still opens and brings completion to
// 1. With an allowance of 1 the same command meets both the losing and the winning condition, and
// the loss must take precedence.
TEST_F(GameplayRules, TheLastAllowedErrorLosesEvenWhenItFindsTheLastPictureCell) {
    player->items["error"] = 1;
    writePacks({{"#."}});
    ASSERT_TRUE(play("pack01.001"));
    click(0, 0, 2);
    EXPECT_GE(gameplay->process.completion(), 1.0f);
    EXPECT_TRUE(gameplay->finished);
    EXPECT_FALSE(services.called("result:GP_Finish"));
    EXPECT_EQ(services.soundCount("levelloose"), 1);
}

TEST_F(GameplayRules, TutorialsCountNoErrorsAndAreNotWonByAWrongMark) {
    writePacks({{"#"}}, {"##.."});
    ASSERT_TRUE(play("tutorial01.001"));
    ASSERT_TRUE(gameplay->isTutorial());
    EXPECT_EQ(gameplay->hintsAvailable, 1) << "one hint in a tutorial, whatever hint_start says";
    // Columns 0 and 1 are right and column 2 is wrong, so the command as a whole is wrong. The
    // picture is complete after it, but the tutorial goes on until a command with no wrong cell
    // follows, here the cross on column 3.
    drag(0, 0, 2, 0);  // the third cell is empty: a wrong square that completes the picture
    EXPECT_EQ(gameplay->errors, 0);
    EXPECT_FALSE(gameplay->finished);
    click(3, 0, 2);  // a right cross
    EXPECT_TRUE(gameplay->finished);
    EXPECT_TRUE(services.called("result:Tutorial_Finish"));
    EXPECT_EQ(player->statistic.getInt("without_error_in_row"), 0) << "tutorials leave the streaks alone";
}

// Ten picture cells make each cell worth 0.1 of completion, so the steps fall on known cells.
TEST_F(GameplayRules, HintsAreEarnedPastEachStepOnePerCell) {
    // Completion passes 0.2, 0.4, 0.6 and 0.8 at the 3rd, 5th, 7th and 9th
    // cell: the rule must already see the cell just found.
    struct Case {
        // The hints held at the start, and one digit for each found cell giving the hints earned
        // up to then. Starting with 4 earns none, because the player already holds the most
        // allowed.
        int startHints;
        const char* earnedAfterEachCell;
    };
    for (const Case& c : {Case{0, "0011223344"}, Case{4, "0000000000"}}) {
        SCOPED_TRACE(c.startHints);
        player->items["hint_start"] = c.startHints;
        // The running level is closed before the packs it was played from are cleared, and the new
        // hint count is set before play() so that the level starts with it.
        gameplay->close();
        context->packManager.clear();
        writePacks({{"##########"}});
        ASSERT_TRUE(play("pack01.001"));
        std::string earned;
        // Stops at nine of the ten cells: the tenth would complete the picture and end the level.
        // The expected text is cut to nine digits to match.
        for (int column = 0; column < 9; ++column) {
            click(column, 0);
            earned += char('0' + gameplay->hintsEarned);
        }
        EXPECT_EQ(earned, std::string(c.earnedAfterEachCell).substr(0, 9));
        EXPECT_EQ(gameplay->hintsAvailable, c.startHints + gameplay->hintsEarned);
        EXPECT_EQ(gameplay->controls.hint->count, gameplay->hintsAvailable);
    }
}

TEST_F(GameplayRules, StarsByErrorsNeverLowerOnAReplayAndTheBestTimeStays) {
    // The first level has one picture cell and three empty cells beside it, room for the errors of
    // each play. The second level is there to be opened by the win.
    writePacks({{"#...", "...."}, {"#"}});
    struct Play {
        int errors;
        int frames;
        int storedStars;
    };
    // A replay with more errors and more time keeps the better record.
    const Play plays[] = {{1, 4, 2}, {0, 10, 3}, {2, 2, 3}};
    float best = ZCLevel::kNoTime;
    for (const Play& p : plays) {
        SCOPED_TRACE(p.errors);
        ASSERT_TRUE(play("pack01.001"));
        step(p.frames);
        // The errors come first, on columns 1 and 2, because the click on column 0 completes the
        // picture and ends the level.
        for (int e = 0; e < p.errors; ++e) click(1 + e, 0);
        click(0, 0);
        ASSERT_TRUE(gameplay->finished);
        EXPECT_EQ(level("pack01", 0)->property.getInt("stars"), p.storedStars);
        best = std::min(best, gameplay->levelTime);
        EXPECT_FLOAT_EQ(level("pack01", 0)->property.getFloat("time"), best);
        EXPECT_TRUE(level("pack01", 1)->property.getBool("is_open"));
    }
    EXPECT_EQ(player->statistic.getInt("money"), 3) << "one coin a win";
    // The streak goes 0, 1, 0 over the three plays: the last one, with errors, resets it, while
    // the maximum keeps the 1 of the flawless play.
    EXPECT_EQ(player->statistic.getInt("without_error_in_row"), 0);
    EXPECT_EQ(player->statistic.getInt("without_error_in_row_max"), 1);
    EXPECT_FLOAT_EQ(player->statistic.getFloat("level_time_min"), best);
}

TEST_F(GameplayRules, AWinDucksTheMusicSavesAndOpensTheFinishWindowAfterTheSweep) {
    services.windows = {"GP_Finish"};
    writePacks({{"#."}});
    ASSERT_TRUE(play("pack01.001"));
    // Drops the calls recorded while the level was starting, so that the next take() holds just
    // what the win caused.
    services.take();
    click(0, 0);
    ASSERT_TRUE(gameplay->finished);
    // The order matters here: the music is lowered first, then the result is handed over, and the
    // save comes last.
    EXPECT_EQ(services.take(), "music:10 result:GP_Finish save");
    EXPECT_EQ(services.result.errors, 0);
    EXPECT_EQ(services.result.money, 1);
    const float sweep = gameplay->levelSettings.settings.getFloat("end_level_time");
    const int framesToWindow = int((sweep + 3.0f) / kFrame);
    step(int(services.jingleLength / kFrame) + 2);
    EXPECT_EQ(services.take(), "music:" + std::to_string(int(player->music_volume)));
    // Together with the step before, this makes framesToWindow + 2 - 4 frames, two short of the
    // window's opening, so nothing may be recorded yet. The four frames that follow end two past
    // it.
    step(framesToWindow - int(services.jingleLength / kFrame) - 4);
    EXPECT_EQ(services.take(), "");
    step(4);
    EXPECT_EQ(services.take(), "trophies queue:GP_Finish");
    EXPECT_EQ(events->count(ZOR::EV_FINISH_WINDOW_OPENED), 1);
}

// pack01 has a single level, so winning it finishes the pack. Without the star logic any win opens
// pack02; with it, one error leaves 2 stars of the 3 asked for and pack02 stays closed. In the
// free edition the pack opens but remains locked.
TEST_F(GameplayRules, TheLastLevelOfAPackOpensTheNextPackByThePackLogic) {
    struct Case {
        int starLogic;
        bool free;
        int errors;
        bool nextOpen;
        bool nextLocked;
    };
    // pack02 asks for 3 stars under the star logic.
    const Case cases[] = {
        {0, false, 2, true, false},
        {0, true, 0, true, true},
        {1, false, 1, false, true},
        {1, false, 0, true, false},
        {1, true, 0, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "stars " << c.starLogic << " free " << c.free << " errors " << c.errors);
        gameplay->close();
        context->packManager.clear();
        // The switches are set before writePacks loads the packs, so that loading and winning both
        // run under the values of the case.
        ZCSettings::instance().editionConfig.setInt("pack_logic_stars", c.starLogic);
        ZCSettings::instance().editionConfig.setInt("free", c.free);
        writePacks({{"#..."}});
        ASSERT_TRUE(play("pack01.001"));
        for (int e = 0; e < c.errors; ++e) click(1 + e, 0);
        click(0, 0);
        ASSERT_TRUE(gameplay->finished);
        // Looked up afresh in each round, as the packs of the round before were cleared.
        ZCPack* next = pack("pack02");
        EXPECT_EQ(next->property.getBool("is_open"), c.nextOpen);
        EXPECT_EQ(next->property.getBool("is_lock"), c.nextLocked);
        EXPECT_EQ(next->firstLevel().property.getBool("is_open"), c.nextOpen);
    }
}

// The cross loses the level by the allowance of 1 but also completes the picture. Once the
// purchase takes the errors back to 0, nothing stands against the win, and it comes without
// another mark.
TEST_F(GameplayRules, ASecondChanceEmptiesThePanelAndWinsAtOnceWhenComplete) {
    services.windows = {"Confirm_SecondChance"};
    player->items["error"] = 1;
    writePacks({{"#."}});
    ASSERT_TRUE(play("pack01.001"));
    click(0, 0, 2);
    ASSERT_TRUE(gameplay->finished);
    EXPECT_TRUE(services.called("confirm:Confirm_SecondChance"));
    EXPECT_FALSE(services.called("confirm:Confirm_Restart_Finish"));
    // Gives the error mark time to appear on the panel; otherwise the later check for 0 shown
    // marks would prove nothing.
    step(40);
    EXPECT_GT(gameplay->ambient.errorPanel.shownMarks(), 0);

    gameplay->commandString("buy::secondchance");
    EXPECT_EQ(events->boughtItems, std::vector<std::string>{"secondchance"});
    EXPECT_EQ(gameplay->errors, 0);
    EXPECT_EQ(gameplay->ambient.errorPanel.shownMarks(), 0);
    EXPECT_TRUE(gameplay->finished) << "complete already: won at once";
    EXPECT_TRUE(services.called("result:GP_Finish"));
}

// Walks through the dialogs by their answers: -1 asks to buy, 0 leaves. In the buying dialog, 1
// returns to the offer while there is no price and starts the purchase once there is one.
TEST_F(GameplayRules, TheSecondChanceOffersItsAnswers) {
    services.windows = {"Confirm_SecondChance"};
    player->items["error"] = 1;
    writePacks({{"#.", ".#"}});
    ASSERT_TRUE(play("pack01.001"));
    click(1, 0);
    ASSERT_TRUE(gameplay->finished);
    services.take();

    services.answer(-1);  // buy, with no such product: offered again
    EXPECT_EQ(services.take(), "confirm:Confirm_SecondChanceBuy");
    services.answer(1);
    EXPECT_EQ(services.take(), "confirm:Confirm_SecondChance");
    services.secondChancePrice = "0.99";
    services.answer(-1);
    EXPECT_EQ(services.take(), "confirm:Confirm_SecondChanceBuy(0.99)");
    services.answer(1);
    EXPECT_EQ(services.take(), "buy:second_chance");

    // Clears the old answer before the offer is made again, so that the 0 below can only reach the
    // newly opened dialog.
    services.answer = {};
    gameplay->offerSecondChance();
    services.take();
    services.answer(0);  // leave for the level list through the fade
    EXPECT_EQ(services.take(), "fade");
    // The level list waits for the end of the fade: the answer alone records the fade and nothing
    // more.
    services.fadeDone();
    EXPECT_EQ(services.take(), "level_list");
}

// The dialog about empty health needs both the heart switch and an ordinary level. With the switch
// off, or in a tutorial, the usual restart dialog comes even at 0 hearts.
TEST_F(GameplayRules, WithNoHeartLeftTheLossAsksOnlyWhereHeartsCount) {
    player->health.count = 0;
    struct Case {
        int heartSwitch;
        const char* levelKey;
        int allowance;  // a tutorial counts no errors: only allowance 0 loses it
        const char* dialog;
    };
    const Case cases[] = {
        {1, "pack01.001", 1, "confirm:confirm_restart_health_is_empty"},
        {0, "pack01.001", 1, "confirm:Confirm_Restart_Finish"},
        {1, "tutorial01.001", 0, "confirm:Confirm_Restart_Finish"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dialog);
        // In the tutorial case errors stay at 0, and 0 of 0 already meets the allowance, so the
        // wrong square loses there too.
        player->items["error"] = c.allowance;
        gameplay->close();
        context->packManager.clear();
        ZCSettings::instance().editionConfig.setInt("heart", c.heartSwitch);
        writePacks({{"#."}}, {"#."});
        ASSERT_TRUE(play(c.levelKey));
        services.take();
        click(1, 0);  // a square on the empty cell
        ASSERT_TRUE(gameplay->finished);
        EXPECT_TRUE(services.called(c.dialog)) << services.take();
    }
}

TEST_F(GameplayRules, AHintFliesToAPictureCellAndOpensItOnLanding) {
    writePacks({{"#.#", "..."}});
    ASSERT_TRUE(play("pack01.001"));
    ASSERT_EQ(gameplay->hintsAvailable, 2);
    gameplay->useHint();
    EXPECT_EQ(events->count(ZOR::EV_HINT_STARTED), 1);
    EXPECT_TRUE(gameplay->inputBlocked);
    // The hint is spent when it takes off, not when it lands.
    EXPECT_EQ(gameplay->hintsAvailable, 1);
    EXPECT_EQ(gameplay->hintsUsed, 1);
    EXPECT_EQ(gameplay->mouseDown(1), 0) << "no press while it flies";
    // The division drops a part of a frame, so a few more are added to be past the landing;
    // settle() then lets the cell finish opening.
    step(int(gameplay->flightTime / kFrame) + 3);
    settle();
    EXPECT_FALSE(gameplay->inputBlocked);
    EXPECT_EQ(gameplay->process.list(LIST_FILLED_AND_OPENED).size(), 1u);
    EXPECT_EQ(player->statistic.getInt("hint_use"), 1);
    EXPECT_EQ(events->count(ZOR::EV_HINT_APPLIED), 1);
    EXPECT_TRUE(gameplay->finishParticles.system.emitting);
    EXPECT_EQ(gameplay->hintAnimation->mesh.vertices[0].color, 0x00FFFFFFu);

    // The second lands on the last picture cell and wins.
    gameplay->useHint();
    step(int(gameplay->flightTime / kFrame) + 3);
    settle();
    EXPECT_TRUE(gameplay->finished);
    EXPECT_EQ(player->statistic.getInt("without_hint_in_row"), 0);
}

// Blocking every cell leaves the hint no target. It must then not be spent, and input must stay
// open.
TEST_F(GameplayRules, AHintWithNoCellLeftShowsTheCountAgain) {
    writePacks({{"#."}});
    ASSERT_TRUE(play("pack01.001"));
    for (gcElement* c : gameplay->process.list(LIST_ALL)) c->blocked = true;
    // A false count on the control: reading 2 afterwards proves that useHint() wrote the true
    // number back, and not that it was left alone.
    gameplay->controls.hint->count = 0;
    gameplay->useHint();
    EXPECT_EQ(events->count(ZOR::EV_HINT_STARTED), 0);
    EXPECT_EQ(gameplay->hintsAvailable, 2);
    EXPECT_EQ(gameplay->controls.hint->count, 2);
    EXPECT_FALSE(gameplay->inputBlocked);
}

}  // namespace
