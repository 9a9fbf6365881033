// The board's script commands: what each starts or changes, and that a
// command short of its tokens, or off the grid, does nothing.
#include <gtest/gtest.h>

#include "tests/game/gameplay/board_test.h"

namespace {

class Script : public BoardTest {
protected:
    void SetUp() override {
        BoardTest::SetUp();
        // Four frames at 8 a second: half a second a play.
        ZOR::G_ANIMATION flash;
        flash.frameCount = 4;
        flash.fps = 8.0f;
        flash.loop = false;
        settings.effects["flash"] = flash;
        ASSERT_TRUE(loadLevel({"##.##", "#....", "..#.."}));
        log->lines.clear();
    }
    // Everything a command can change, as text.
    std::string state() {
        // The number of effects is part of the text so that looking up an unknown name cannot add
        // an entry unnoticed.
        std::string text = "bots " + std::to_string(process->effectBots.count()) + " selected " +
                           std::to_string(process->list(LIST_SELECTED).size()) + " commands " +
                           std::to_string(process->history.count()) + " effects " +
                           std::to_string(settings.effects.size());
        for (const gcElement* c : process->list(LIST_ALL))
            text += std::string(" ") + (c->blocked ? "b" : "") + (c->bonus ? "$" : "") + (c->opened ? "o" : "") + ".";
        return text;
    }
    int playing() const {
        int count = 0;
        for (const gcElement* c : process->list(LIST_ALL)) count += c->effectAnimation.playing ? 1 : 0;
        return count;
    }
};

TEST_F(Script, ShortUnknownAndOffGridCommandsDoNothing) {
    // After the kind of effect comes a list, and the list "cell" takes one more token, its points.
    // Then "cell" and "random" effects want three numbers before the effect name, "line" effects
    // two. The grid is five by three, so "5 0" is just one column past its end.
    const std::vector<gcProcess::Tokens> cases = {
        {},
        {"explode"},
        {"effect_start"},
        {"effect_start", "random"},
        {"effect_start", "random", "all", "1", "0", "0.1"},      // no effect name
        {"effect_start", "cell", "cell", "0 0", "1", "0", "0"},  // no effect name
        {"effect_start", "line", "cell", "0 0", "1"},
        {"effect_start", "random", "everything", "1", "0", "0.1", "flash"},  // no such list
        {"effect_start", "random", "all", "1", "0", "0.1", "no_such_effect"},
        {"effect_start", "line", "filled_and_opened", "1", "0", "flash"},    // nothing found yet
        {"effect_start", "line", "cell", "9 9|-1 0", "1", "0", "flash"},     // only points off the grid
        {"fill", "0 0", "4 0", "1"},
        {"fill", "0 0", "9 0", "1", "0"},
        {"selection", "-1 0", "2 0", "1", "0"},
        {"fill", "zero", "2 0", "1", "0"},
        {"make_bonus"},
        {"make_bonus", "5 0"},
        {"make_bonus", "0 -1"},
        {"block"},
        {"block", "0 0|1 0"},
        {"block", "7 7", "true"},
        {"is_block"},
        {"undo"},
    };
    const std::string before = state();
    for (const gcProcess::Tokens& tokens : cases) {
        process->command(tokens);
        std::string text;
        for (const std::string& token : tokens) text += token + "::";
        EXPECT_EQ(state(), before) << text;
    }
}

TEST_F(Script, EffectsStartOnTheNamedListAndEndTogether) {
    process->command({"effect_start", "cell", "filled", "0", "0", "0.5", "flash"});
    process->command({"effect_start", "random", "all", "0", "0", "0.25", "flash"});
    // The point 9 9 is off the grid and is dropped; the two points left are enough to start the
    // bot.
    process->command({"effect_start", "line", "cell", "0 0|1 0|9 9", "1", "0", "flash"});
    EXPECT_EQ(process->effectBots.count(), 3u);
    step(3);
    // The picture has six filled cells and the random pick may be one of them, so six is all that
    // is certain.
    EXPECT_GE(playing(), 6) << "every picture cell and a random one";
    // No update follows before the checks: the bots and the animations must end within the command
    // itself.
    process->command({"effect_end"});
    EXPECT_EQ(process->effectBots.count(), 0u);
    EXPECT_EQ(playing(), 0) << "finishing stops the cells' effects";
}

TEST_F(Script, BlockingAndBonusCommandsMarkTheCellsTheyName) {
    // The point 8 8 is skipped without spoiling the other two.
    process->command({"block", "0 0|4 2|8 8", "true", "flash"});
    EXPECT_TRUE(cell(0, 0)->blocked && cell(4, 2)->blocked);
    EXPECT_FALSE(cell(1, 0)->blocked);
    EXPECT_EQ(process->effectBots.count(), 1u) << "the named effect plays once on those cells";
    step(2);
    EXPECT_EQ(playing(), 2);
    step(8);
    // Ten frames of 1/16 s have passed since the command, two more than the half second that one
    // play takes.
    EXPECT_EQ(playing(), 0);
    EXPECT_EQ(process->effectBots.count(), 0u);

    process->command({"is_block", "1"});
    for (const gcElement* c : process->list(LIST_ALL)) EXPECT_TRUE(c->blocked);
    // An unknown effect name does not keep the cells from being unblocked; it just starts no bot.
    process->command({"is_block", "false", "no_such_effect"});
    for (const gcElement* c : process->list(LIST_ALL)) EXPECT_FALSE(c->blocked);
    EXPECT_EQ(process->effectBots.count(), 0u);

    process->command({"make_bonus", "2 2"});
    EXPECT_TRUE(cell(2, 2)->bonus);
}

TEST_F(Script, AFillDragsOneCellAPeriodAndReleasesOnTheLast) {
    // Period 0.25 s: four frames of 1/16 s.
    process->command({"fill", "0 0", "4 0", "1", "0"});
    // One entry per frame, read before its step. The press comes in the first update and the next
    // cells in the fifth and ninth, so the cell n columns along is reached in update 1 + 4n: the
    // last one in update 17, the release in update 21.
    const char* expected[] = {"", "0,0", "0,0", "0,0", "0,0", "0,0 1,0", "0,0 1,0", "0,0 1,0", "0,0 1,0", "0,0 1,0 2,0"};
    for (const char* selected : expected) {
        EXPECT_EQ(cells(LIST_SELECTED), selected);
        step();
    }
    // The loop has run ten updates; these seven make 17.
    step(7);
    EXPECT_EQ(cells(LIST_SELECTED), "0,0 1,0 2,0 3,0 4,0");
    step(3);
    EXPECT_EQ(cells(LIST_SELECTED), "0,0 1,0 2,0 3,0 4,0") << "a period on the last cell";
    step();
    EXPECT_EQ(cells(LIST_SELECTED), "") << "released on the fifth period";
    EXPECT_EQ(process->history.count(), 1u);
    // The first update starts the openings left by the release, the second opens the cells.
    step(2);
    EXPECT_EQ(opened(), "0,0 1,0 2,0 3,0 4,0");
    EXPECT_EQ(process->effectBots.count(), 0u);
}

TEST_F(Script, DragsSnapToTheRowAndASelectionIsNotReleased) {
    // Three columns against one row make a line along row 0, so it ends on 3,0 and not on 3,1.
    process->command({"selection", "0 0", "3 1", "0.5", "0", "cross"});
    step(40);
    EXPECT_EQ(cells(LIST_SELECTED), "0,0 1,0 2,0 3,0");
    EXPECT_EQ(process->currentTool(), GEElement::CROSS);
    EXPECT_EQ(process->history.count(), 0u);
    EXPECT_EQ(process->effectBots.count(), 0u);

    // The same cell at both ends: pressed, then released a whole time later.
    process->command({"fill", "2 2", "2 2", "0.5", "0"});
    // With no cell to walk to, the period is the whole 0.5 s, eight frames: pressed in update 1,
    // released in update 9. The press also replaces the row that the selection above left
    // standing.
    step(8);
    EXPECT_EQ(cells(LIST_SELECTED), "2,2");
    step(1);
    EXPECT_EQ(cells(LIST_SELECTED), "");
    EXPECT_EQ(process->history.count(), 1u);
}

TEST_F(Script, ADemonstrationDragPassesBlockedCells) {
    process->command({"is_block", "true"});
    // Two cells to walk in 0.125 s make a period of one frame: the release comes in the fourth
    // update and the cells are open by the sixth, well within the twelve below.
    process->command({"fill", "0 1", "2 1", "0.125", "0"});
    step(12);
    EXPECT_EQ(opened(), "0,1 1,1 2,1");
}

TEST_F(Script, MissingNumbersFileEndsTheGameNamingIt) {
    ZCSettings::instance().gameplayConfig.setText("numbers", "gameplay missing.xml");
    // EXPECT_EXIT runs the load in a child process, so the exit does not end the test run. The
    // pattern is matched against stderr and asks for the setting's key; the file name, with a
    // space in place of the dot, would not match.
    EXPECT_EXIT(loadLevel({"#"}), ::testing::ExitedWithCode(255), "gameplay\\.numbers");
}

}  // namespace
