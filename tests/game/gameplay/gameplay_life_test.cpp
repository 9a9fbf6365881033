// A level's life: loading, failing to load, pausing, restarting, closing,
// the hover events and the command language.
#include <gtest/gtest.h>

#include "game/gameplay/control_hint.h"
#include "tests/engine/core/resources/resource_fixture.h"
#include "tests/game/gameplay/gameplay_test.h"

namespace {

class GameplayLife : public GameplayTest {};

TEST_F(GameplayLife, ALoadWhileALevelRunsClosesItFirst) {
    writePacks({{"##..", "...."}, {"#.", "#.", "#."}});
    ASSERT_TRUE(play("pack01.001"));
    EXPECT_EQ(events->count(ZOR::EV_LEVEL_LOADED), 1);
    EXPECT_EQ(level("pack01", 0)->property.getInt("play_count"), 1);
    // The cell is empty in the picture, so a left click there is a mistake and leaves an error
    // that the next load has to clear.
    click(3, 1);
    step(10);
    ASSERT_EQ(gameplay->errors, 1);
    // Empties the record, so that the next take shows only what the second load asked of the
    // services.
    services.take();

    ASSERT_TRUE(play("pack01.002"));
    // Closing the running level shows in the services as a single call to hide the tutorial step.
    EXPECT_EQ(services.take(), "hide_step");
    EXPECT_EQ(gameplay->errors, 0);
    EXPECT_FLOAT_EQ(gameplay->levelTime, 0.0f);
    EXPECT_EQ(gameplay->levelMoney, 0);
    EXPECT_EQ(gameplay->hintsAvailable, 2) << "hints do not carry over";
    // Two columns by three rows, so none of the first level's eight cells is left.
    EXPECT_EQ(gameplay->process.list(LIST_ALL).size(), 6u);
    EXPECT_EQ(gameplay->allowance, 3);
    EXPECT_EQ(gameplay->ambient.errorPanel.allowance, 3);
    EXPECT_TRUE(gameplay->active);
}

// Each case spoils one thing in an otherwise good level file. Loading it over a running level must
// fail, name the file on stderr and leave neither the old board nor half of a new one, and a good
// level must load right afterwards.
TEST_F(GameplayLife, DamagedLevelFilesFailWithNothingLeftAndTheNextLoadIsWhole) {
    const std::string good = gameplaytest::levelXml({"#..", ".#."});
    struct Case {
        const char* what;
        const char* find;
        const char* replace;
    };
    // In the last case a cell is as wide as the largest 32-bit int, so three columns of them no
    // longer fit one.
    const Case cases[] = {
        {"no settings", "<settings ", "<setting "},
        {"no gElements", "<gElements>", "<elements>"},
        {"a cell too few", "<e type=\"101\"/></gElements>", "</gElements>"},
        {"no picture cell", "<e type=\"100\"/>", "<e type=\"101\"/>"},
        {"no selection sprite", "<selection_no>", "<selection_none>"},
        {"no grid", "grid=\"3 2\"", ""},
        {"a board too wide to measure", "elSize=\"30 30\"", "elSize=\"2147483647 30\""},
    };
    // Written before the packs mount their folders.
    for (const Case& c : cases) {
        std::string xml = good;
        // One replacement is enough except for the picture cells. The good level has two of those
        // and both must go, and the loop ends because the new text no longer contains the old.
        while (xml.find(c.find) != std::string::npos) {
            xml.replace(xml.find(c.find), std::string(c.find).size(), c.replace);
            if (std::string(c.what) != "no picture cell") break;
        }
        // The closing tag is renamed along with the opening one, so the file stays well-formed XML
        // and the load fails for the missing element, not in the parser. The lengths 11, 12 and 15
        // are those of the closing tags.
        if (std::string(c.find) == "<settings ") xml.replace(xml.find("</settings>"), 11, "</setting>");
        if (std::string(c.find) == "<gElements>") xml.replace(xml.find("</gElements>"), 12, "</elements>");
        if (std::string(c.find) == "<selection_no>") xml.replace(xml.find("</selection_no>"), 15, "</selection_none>");
        restest::writeFile("pack01/broken" + std::to_string(&c - cases) + ".xml", xml);
    }
    writePacks({{"#.", ".#"}, {"#"}});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string name = "pack01/broken" + std::to_string(&c - cases) + ".xml";
        // A whole level runs before each broken load, so the checks below also prove that its
        // cells and path are gone.
        ASSERT_TRUE(play("pack01.001"));
        testing::internal::CaptureStderr();
        // Cutting the seven characters of "pack01/" leaves "broken0.xml", which is joined to the
        // folder again with a space, as resource paths are written.
        EXPECT_FALSE(gameplay->loadLevel("pack01 " + name.substr(7)));
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_NE(said.find(name.substr(7)), std::string::npos) << said;
        EXPECT_FALSE(gameplay->active);
        EXPECT_TRUE(gameplay->levelPath.empty());
        EXPECT_TRUE(gameplay->process.list(LIST_ALL).empty());

        // This level has a single cell, so a size of 1 shows that nothing of the failed load was
        // added to it.
        ASSERT_TRUE(play("pack01.002"));
        EXPECT_EQ(gameplay->process.list(LIST_ALL).size(), 1u);
    }
    // A level file that is not there is a broken installation.
    EXPECT_EXIT(gameplay->loadLevel("pack01 missing.xml"), testing::ExitedWithCode(255), "pack01 missing.xml");
}

TEST_F(GameplayLife, WithoutAPlayerNothingLoads) {
    writePacks({{"#"}});
    // The packs are in place and the level can be selected, so only the absent player can make
    // play fail.
    context->playerManager.current = nullptr;
    EXPECT_FALSE(play("pack01.001"));
    EXPECT_FALSE(gameplay->active);
    EXPECT_EQ(events->count(ZOR::EV_LEVEL_LOADED), 0);
}

TEST_F(GameplayLife, PauseResumeRestartAndClose) {
    writePacks({{"#.#", "..."}});
    ASSERT_TRUE(play("pack01.001"));
    // Resuming a level that isn't paused and pausing one that already is must send no event, so
    // one pause is counted and no resume.
    gameplay->resume();
    gameplay->pause();
    gameplay->pause();
    hub().flush();
    EXPECT_EQ(events->count(ZOR::EV_GAMEPLAY_PAUSED), 1);
    EXPECT_EQ(events->count(ZOR::EV_GAMEPLAY_RESUMED), 0);
    const float before = gameplay->levelTime;
    EXPECT_EQ(gameplay->update(), -1);
    EXPECT_FLOAT_EQ(gameplay->levelTime, before) << "time stands still while paused";
    gameplay->commandString("resume");
    hub().flush();
    EXPECT_EQ(events->count(ZOR::EV_GAMEPLAY_RESUMED), 1);

    // The first click hits an empty cell and costs an error, the second opens a picture cell. The
    // restart has both to undo.
    click(1, 0);
    click(0, 0);
    step(5);
    ASSERT_EQ(gameplay->errors, 1);
    services.take();
    gameplay->commandString("restart");
    EXPECT_EQ(services.take(), "step:0");
    EXPECT_EQ(gameplay->errors, 0);
    EXPECT_EQ(gameplay->levelMoney, 0);
    EXPECT_EQ(gameplay->hintsAvailable, 2);
    EXPECT_TRUE(gameplay->process.list(LIST_FILLED_AND_OPENED).empty());
    // A restart counts as another play of the level.
    EXPECT_EQ(level("pack01", 0)->property.getInt("play_count"), 2);
    EXPECT_TRUE(gameplay->active);

    gameplay->commandString("close");
    EXPECT_FALSE(gameplay->active);
    EXPECT_EQ(gameplay->update(), -1);
    EXPECT_FALSE(gameplay->close()) << "nothing to close";
    // The level is closed by now, so the count must stay at the one pause from the start of the
    // test.
    gameplay->commandString("pause");
    hub().flush();
    EXPECT_EQ(events->count(ZOR::EV_GAMEPLAY_PAUSED), 1) << "no pause without a level";
}

TEST_F(GameplayLife, ARestartMidFlightDropsTheFlights) {
    writePacks({{"#.#", "#.."}});
    ASSERT_TRUE(play("pack01.001"));
    gameplay->useHint();
    // Three frames are enough to start the hint's flight but not to land it, so the restart
    // catches it in the air.
    step(3);
    ASSERT_FALSE(gameplay->effects.empty());
    gameplay->pause();
    gameplay->restart();
    EXPECT_TRUE(gameplay->effects.empty());
    EXPECT_TRUE(gameplay->bonusEffects.empty());
    EXPECT_FALSE(gameplay->inputBlocked);
    gameplay->resume();
    // Runs past the time the old flight would have landed, with ten frames to spare. A flight that
    // outlived the restart would open a cell by then.
    step(int(gameplay->flightTime / kFrame) + 10);
    EXPECT_TRUE(gameplay->process.list(LIST_FILLED_AND_OPENED).empty()) << "no landing on the new board";
}

TEST_F(GameplayLife, TheHoverIsToldOnceOnEnteringAndOnceOnLeaving) {
    writePacks({{"#.", ".#"}});
    ASSERT_TRUE(play("pack01.001"));
    const gcLevelSettings& s = gameplay->levelSettings;
    const int left = int(s.cellOriginX), top = int(s.cellOriginY);
    // The cursor starts left of the board, moves over three points from its left edge inwards and
    // leaves past the right edge. The further points inside and outside must not repeat an event.
    const int path[][2] = {{left - 5, top + 5}, {left, top + 5}, {left + 10, top + 10}, {left + 20, top + 20},
                           {left + s.boardSize.x + 1, top + 5}, {left + s.boardSize.x + 9, top + 5}};
    for (const auto& at : path) {
        input->moveMouse(at[0], at[1]);
        gameplay->mouseMove();
    }
    EXPECT_EQ(events->count(ZOR::EV_BOARD_HOVER_ENTER), 1);
    EXPECT_EQ(events->count(ZOR::EV_BOARD_HOVER_LEAVE), 1);
}

TEST_F(GameplayLife, BothButtonsHeldDropTheSelection) {
    writePacks({{"###", "..."}});
    ASSERT_TRUE(play("pack01.001"));
    cursorOn(0, 0);
    gameplay->mouseMove();
    input->keyDown(1);
    gameplay->mouseDown(1);
    input->advanceFrame();
    cursorOn(2, 0);
    gameplay->mouseMove();
    // The left button was never released, so both are down when the right one is pressed. The
    // press must be refused and the selection begun on the first cell given up.
    input->keyDown(2);
    EXPECT_EQ(gameplay->mouseDown(2), -109);
    EXPECT_FALSE(gameplay->process.isSelecting());
}

TEST_F(GameplayLife, TheCommandLanguage) {
    writePacks({{"##########"}});
    ASSERT_TRUE(play("pack01.001"));
    // Short and unknown commands do nothing, and crash nothing.
    for (const char* command : {"", "buy", "max_hint", "add_money", "control", "control::hint", "control::is_block",
                                "control::hint::visible", "ambient", "ambient::errors", "process", "process::fill",
                                "tutorial", "tutorial::other", "nothing::at::all", "Pause"}) {
        // Names the command in a failure message, since the same checks run for all of them.
        // "Pause" is in the list because commands are case-sensitive.
        SCOPED_TRACE(command);
        gameplay->commandString(command);
        EXPECT_TRUE(gameplay->active);
        EXPECT_FALSE(gameplay->paused);
        EXPECT_EQ(gameplay->hintsAvailable, 2);
        EXPECT_EQ(gameplay->maxHints, 4);
    }
    // Nothing was taken earlier in this test, so this answer also shows that the ignored commands
    // asked nothing more of the services.
    EXPECT_EQ(services.take(), "localize");

    gameplay->commandString("tutorial::next_step");
    EXPECT_EQ(services.take(), "next_step");

    gameplay->commandString("add_money::50");
    EXPECT_EQ(player->statistic.getInt("money"), 50) << "the first play pays";
    // The restart makes this the level's second play, and the same command then leaves the money
    // at 50.
    gameplay->restart();
    gameplay->commandString("add_money::50");
    EXPECT_EQ(player->statistic.getInt("money"), 50) << "the second does not";

    gameplay->commandString("buy::refill_hint");
    // The refill adds four hints to the two at hand.
    EXPECT_EQ(gameplay->hintsAvailable, 6);
    gameplay->inAppEdition = true;
    gameplay->commandString("buy::refill_hint");
    EXPECT_EQ(gameplay->hintsAvailable, 6) << "an in-app edition hears the event only";
    EXPECT_EQ(events->boughtItems, (std::vector<std::string>{"refill_hint", "refill_hint"}));
    gameplay->inAppEdition = false;

    // The player's item is raised first, because buying reads the new allowance from it and passes
    // it on to the error panel.
    player->items["error"] = 5;
    gameplay->commandString("buy::error");
    EXPECT_EQ(gameplay->allowance, 5);
    EXPECT_EQ(gameplay->ambient.errorPanel.allowance, 5);
    gameplay->commandString("buy::shield");
    EXPECT_EQ(events->boughtItems.back(), "shield");

    gameplay->commandString("max_hint::0");
    // Nine of the ten picture cells are opened. The last one stays shut so that the level isn't
    // won in the middle of the test.
    for (int column = 0; column < 9; ++column) click(column, 0);
    EXPECT_EQ(gameplay->hintsEarned, 0) << "no hints are earned any more";
    gameplay->restart();
    EXPECT_EQ(gameplay->maxHints, 4) << "the next load takes the settings file's value";

    // The value may be written as a word or as a number: "false" here and "0" below both hide
    // their part.
    gameplay->commandString("control::hint::visible::false");
    EXPECT_FALSE(gameplay->controls.hint->visible);
    gameplay->commandString("ambient::errors::is_visible::0");
    EXPECT_FALSE(gameplay->ambient.errorPanel.visible);
}

}  // namespace
