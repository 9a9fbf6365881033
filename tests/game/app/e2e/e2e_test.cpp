// The real program, driven by input scripts as a player drives it: start-up,
// the screens, levels won and lost, and what survives a restart.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <iterator>
#include <vector>

#include <pugixml.hpp>
#include <string>

#include "tests/game/app/e2e/e2e_checks.h"
#include "tests/game/app/e2e/e2e_runner.h"

namespace {

using namespace e2etest;

std::string describe(const ScriptRun& run) {
    std::string text = "status " + std::to_string(run.program.status) + " in " + run.folder + "\n";
    for (const std::string& failure : run.failures) text += failure + "\n";
    return text + run.program.out.substr(run.program.out.size() > 3000 ? run.program.out.size() - 3000 : 0) +
           "\n--- stderr\n" + run.program.err.substr(0, 3000);
}

// The run ended normally, the script went to its end, and nothing failed.
void expectPlayedThrough(const ScriptRun& run) {
    EXPECT_EQ(run.program.status, 148) << describe(run);  // 100500, as Linux keeps it
    EXPECT_TRUE(run.failures.empty()) << describe(run);
    EXPECT_TRUE(run.done) << describe(run);
}

void expectScreenShot(const ScriptRun& run, const std::string& file) {
    const ShotFacts facts = shotFacts(run.folder + "/" + file);
    ASSERT_TRUE(facts.read) << file << " was not written: " << describe(run);
    EXPECT_EQ(facts.width, 1024) << file;
    EXPECT_EQ(facts.height, 768) << file;
    EXPECT_GT(facts.colours, 1) << file << " is of one colour";
}

TEST(EndToEnd, LoadingHandsOverAfterItsFadeAndACloseEndsTheRun) {
    const std::string folder = freshRunFolder("start");
    const ScriptRun run = runScript(folder,
                                    "wait-mode 1 60\n"
                                    "wait-closed Fade_Transition\n"
                                    "shot handed-over.png\n"
                                    "wait 0.2\n"
                                    "close\n",
                                    homeOf(folder));
    expectPlayedThrough(run);
    expectScreenShot(run, "handed-over.png");
    EXPECT_NE(run.program.out.find("script: opened Fade_Transition\n"), std::string::npos) << describe(run);
}

TEST(EndToEnd, AScriptLineNotUnderstoodOrAScriptNotReadIsReportedAndTheRunCloses) {
    const std::string folder = freshRunFolder("bad-script");
    const ScriptRun run = runScript(folder, "wait-mode 1\nshot ../escape.png\n", homeOf(folder), 60.0);
    EXPECT_EQ(run.program.status, 148) << describe(run);
    EXPECT_NE(run.program.err.find("script: 2 not understood"), std::string::npos) << describe(run);
    EXPECT_FALSE(run.done);

    // A script that is not there at all is reported the same way.
    const std::string missing = freshRunFolder("missing-script");
    const programtest::ProgramResult unread = programtest::runProgram(
        NONOGRAM_SOURCE_DIR,
        {"SDL_VIDEODRIVER=offscreen", "ALSOFT_DRIVERS=null", "XDG_DATA_HOME=" + homeOf(missing),
         "NONOGRAM_INPUT_SCRIPT=" + missing + "/no-such-script.txt"},
        60.0);
    EXPECT_EQ(unread.status, 148) << unread.err;
    EXPECT_NE(unread.err.find("no-such-script.txt cannot be read"), std::string::npos) << unread.err;
}

struct Cell {
    int row;
    int column;
};

// The picture cells of a shipped level, row by row.
std::vector<Cell> pictureCells(const std::string& level) {
    pugi::xml_document document;
    document.load_file((std::string(NONOGRAM_SOURCE_DIR) + "/Resources/" + level).c_str());
    pugi::xml_node root = document.document_element();
    int columns = 0, rows = 0;
    std::sscanf(root.child("settings").attribute("grid").value(), "%d %d", &columns, &rows);
    std::vector<Cell> cells;
    int index = 0;
    for (pugi::xml_node e : root.child("gElements").children("e")) {
        if (std::string(e.attribute("type").value()) == "100") cells.push_back({index / columns, index % columns});
        ++index;
    }
    return cells;
}

// What a saved profile holds, read back from players.xml.
struct SavedPlayer {
    bool found = false;
    int hearts = 0;
    int stamps = 0;  // the moments hearts were lost, each refilled in turn
    bool refilling = false;
    double countdown = 0.0;
    double musicVolume = 0.0;
    bool passedTutorial = false;
    int mistakes = 0;
    int money = 0;
};

SavedPlayer savedPlayer(const std::string& players, const char* name) {
    SavedPlayer saved;
    pugi::xml_document document;
    if (!document.load_string(players.c_str())) return saved;
    const pugi::xml_node player = document.child("Players").find_child_by_attribute("player", "name", name);
    if (!player) return saved;
    saved.found = true;
    const pugi::xml_node health = player.child("health");
    saved.hearts = health.attribute("count").as_int();
    const auto stamps = health.children("lost_name");
    saved.stamps = static_cast<int>(std::distance(stamps.begin(), stamps.end()));
    saved.refilling = health.attribute("increment").as_bool();
    saved.countdown = health.attribute("countdown").as_double();
    saved.musicVolume = player.attribute("music_volume").as_double();
    saved.passedTutorial = player.attribute("passed_tutorial").as_bool();
    saved.mistakes =
        player.child("playeritems").find_child_by_attribute("item", "name", "error").attribute("count").as_int();
    saved.money =
        player.child("statistic").find_child_by_attribute("param", "key", "money").attribute("value").as_int();
    return saved;
}

// The script line that clicks one cell, with the right button for a cross.
std::string clickCell(const Cell& cell, bool right = false) {
    return "click-cell " + std::to_string(cell.row) + " " + std::to_string(cell.column) + (right ? " right\n" : "\n");
}

bool startsWithByteOrderMark(const std::string& bytes) { return bytes.rfind("\xEF\xBB\xBF", 0) == 0; }

// One player's first day and three restarts of the game on the same save
// folder, each as its own run of the program.
class EndToEndRuns : public ::testing::Test {
protected:
    static std::string runA() {
        const std::string folder = freshRunFolder("A");
        std::string script =
            "wait-mode 1 60\n"
            "wait-open Title\n"
            "expect-open Title_Top\n"
            "shot a01-title.png\n"
            "click Title 1\n"
            "wait-open Players_EditBox\n"
            "shot a02-name.png\n"
            "type Ann\n"
            "shot a03-typed.png\n"
            "click Players_EditBox 3\n"
            "wait-closed Players_EditBox\n"
            "wait-open Packs\n"
            "expect-open Sidebar\n"
            "expect-not-open Title\n"
            "wait-closed Fade_Transition\n"
            "shot a04-packs.png\n"
            "click-item Packs 0\n"
            "wait-open Levels\n"
            "shot a05-levels.png\n"
            "click-item Levels 0\n"
            "wait-open GP_Tutorial_Question\n"
            "shot a06-question.png\n"
            "click GP_Tutorial_Question 4\n"
            "wait-open GP_Start\n"
            "shot a07-start.png\n"
            "click GP_Start 1\n"
            "wait-closed GP_Start\n"
            "shot a08-board.png\n";
        // Level 1 without an error: every picture cell, once.
        for (const Cell& cell : pictureCells("pack01/001.xml"))
            script += clickCell(cell);
        script +=
            // The best time under a minute earns a trophy; its pop-up comes first.
            "wait-open Trophy_Get 20\n"
            "shot a09-trophy.png\n"
            "click Trophy_Get 1\n"
            "wait-closed Trophy_Get\n"
            "wait-open GP_Finish 20\n"
            "shot a10-finish.png\n"
            "click GP_Finish 3\n"
            "wait-open Levels\n"
            "wait-closed Fade_Transition\n"
            // Level 2 lost: crosses on picture cells until the mistakes run out.
            "click-item Levels 1\n"
            "wait-open GP_Start\n"
            "click GP_Start 1\n"
            "wait-closed GP_Start\n";
        const std::vector<Cell> second = pictureCells("pack01/002.xml");
        for (size_t i = 0; i < 3; ++i)
            script += clickCell(second[i], true);
        script +=
            "wait-open Confirm_Restart_Finish\n"
            "shot a11-lost.png\n"
            "click Confirm_Restart_Finish 4\n"
            "wait-closed Confirm_Restart_Finish\n"
            "wait-open Levels\n"
            "wait-closed Fade_Transition\n"
            "shot a12-levels-after.png\n"
            // The shop: the first tier of mistakes, its price off the money bar.
            "expect-label Sumie 2 126\n"
            "click Sidebar 6\n"
            "wait-open Shop\n"
            "shot a13-shop.png\n"
            "click-item Shop 3 1\n"
            "expect-label Sumie 2 6\n"
            "click Shop 1\n"
            "wait-closed Shop\n"
            "click Sidebar 3\n"
            "wait-open Trophy\n"
            "wait-closed Fade_Transition\n"
            "shot a14-trophies.png\n"
            // Options: the music slider dragged from its 0.8 to near a quarter.
            "click Sidebar 4\n"
            "wait-open Options\n"
            "shot a15-options.png\n"
            "move 629 303\n"
            "press 629 303\n"
            "move 590 303\n"
            "move 550 303\n"
            "move 520 303\n"
            "release 520 303\n"
            "click Options 3\n"
            "wait-closed Options\n"
            // The side bar's back: from the trophies to the title.
            "click Sidebar 5\n"
            "wait-open Title\n"
            "wait-closed Fade_Transition\n"
            // The greeting's link: Bob is made, then deleted through the confirmation.
            "click Title_Top 1\n"
            "wait-open Players\n"
            "shot a16-players.png\n"
            "click Players 5\n"
            "wait-open Players_EditBox\n"
            "type Bob\n"
            "click Players_EditBox 3\n"
            "wait-closed Players_EditBox\n"
            "click Players 6\n"
            "wait-open Players_Confirm_Del\n"
            "shot a17-delete.png\n"
            "click Players_Confirm_Del 3\n"
            "wait-closed Players_Confirm_Del\n"
            "click Players 8\n"
            "wait-closed Players\n"
            "wait-open Title\n"
            // The three lessons of tutorial01, from the side bar's tutorial list.
            "click Title 1\n"
            "wait-open Packs\n"
            "wait-closed Fade_Transition\n"
            "click Sidebar 8\n"
            "wait-open Tutorial\n"
            "wait-closed Fade_Transition\n"
            "shot a18-tutorials.png\n"
            "click-item Tutorial 0\n"
            "wait-open Levels\n"
            "wait-closed Fade_Transition\n"
            "click-item Levels 0\n"
            "wait-open Tut1_01\n"
            "shot a19-lesson1.png\n"
            "click Tut1_01 1\n"
            "wait-open Tut1_02\n";
        // Lesson 1: the top row, then the rest.
        for (const Cell& cell : pictureCells("tutorial01/001.xml")) {
            script += clickCell(cell);
            if (cell.row == 0 && cell.column == 4) script += "wait-open Tut1_03\n";
        }
        script +=
            "wait-open Tutorial_Finish 20\n"
            "shot a20-lesson-learnt.png\n"
            "click Tutorial_Finish 1\n"
            "wait-open Tut2_01\n"
            "click Tut2_01 1\n"
            "wait-open Tut2_02\n";
        // Lesson 2: the middle row, then the corners and the edges' middles.
        const std::vector<Cell> lesson2 = pictureCells("tutorial01/002.xml");
        for (const Cell& cell : lesson2)
            if (cell.row == 2) script += clickCell(cell);
        script += "wait-open Tut2_03\n";
        for (const Cell& cell : lesson2)
            if (cell.row != 2) script += clickCell(cell);
        script +=
            "wait-open Tutorial_Finish 20\n"
            "click Tutorial_Finish 1\n"
            // Lesson 3: a mistake that costs nothing, the hint button, the rest.
            "wait-open Tut3_01\n"
            "click-cell 0 0\n"
            "click Tut3_01 1\n"
            "wait-open Tut3_02\n"
            "move 930 710\n"
            "press 930 710\n"
            "release 930 710\n"
            "wait-open Tut3_03 20\n"
            "shot a21-hinted.png\n"
            "click Tut3_03 1\n"
            "wait-open Tut3_04\n";
        for (const Cell& cell : pictureCells("tutorial01/003.xml"))
            if (cell.row != 2 || cell.column != 2)  // the hint's cell
                script += clickCell(cell);
        script +=
            // Every lesson starred: the graduate's trophy, then the finish.
            "wait-open Trophy_Get 20\n"
            "shot a22-graduate.png\n"
            "click Trophy_Get 1\n"
            "wait-closed Trophy_Get\n"
            "wait-open Tutorial_Finish 20\n"
            "expect-open Tut3_05\n"
            "shot a23-tutorial-done.png\n"
            "click Tutorial_Finish 1\n"
            "wait-open Tutorial\n"
            "wait-closed Fade_Transition\n"
            "click Sidebar 5\n"
            "wait-open Title\n"
            "wait-closed Fade_Transition\n"
            // Exit: no, then yes.
            "click Title 3\n"
            "wait-open Confirm_Exit\n"
            "shot a24-exit.png\n"
            "click Confirm_Exit 4\n"
            "wait-closed Confirm_Exit\n"
            "expect-open Title\n"
            "click Title 3\n"
            "wait-open Confirm_Exit\n"
            "click Confirm_Exit 3\n";
        lastA = runScript(folder, script, homeOf(folder));
        return folder;
    }
    static ScriptRun lastA;
};

ScriptRun EndToEndRuns::lastA;

TEST_F(EndToEndRuns, AThroughD) {
    // A: a new player names herself and reaches the packs.
    const std::string a = runA();
    {
        SCOPED_TRACE("run A");
        expectPlayedThrough(lastA);
        for (const char* shot :
             {"a01-title.png", "a02-name.png", "a03-typed.png", "a04-packs.png", "a05-levels.png", "a06-question.png",
              "a07-start.png", "a08-board.png", "a09-trophy.png", "a10-finish.png", "a11-lost.png",
              "a12-levels-after.png", "a13-shop.png", "a14-trophies.png", "a15-options.png", "a16-players.png",
              "a17-delete.png", "a18-tutorials.png", "a19-lesson1.png", "a20-lesson-learnt.png", "a21-hinted.png",
              "a22-graduate.png", "a23-tutorial-done.png", "a24-exit.png"})
            expectScreenShot(lastA, shot);
    }
    const std::string saves = saveFolderOf(homeOf(a));
    const std::string players = readFile(saves + "/players.xml");
    ASSERT_FALSE(players.empty()) << "run A saved no players.xml";
    EXPECT_TRUE(startsWithByteOrderMark(players));
    EXPECT_NE(players.find("<Players current=\"Ann\">"), std::string::npos) << players;
    EXPECT_NE(players.find("<player name=\"Ann\""), std::string::npos) << players;
    EXPECT_EQ(players.find("<player name=\"Bob\""), std::string::npos) << "Bob was not deleted";
    auto levelRecord = [&](const std::string& name) {
        const size_t at = players.find("<level name=\"" + name + "\">");
        return at == std::string::npos ? std::string() : players.substr(at, players.find("</level>", at) - at);
    };
    EXPECT_NE(levelRecord("pack01.001").find("<param key=\"stars\" value=\"3\" />"), std::string::npos)
        << levelRecord("pack01.001");
    EXPECT_NE(levelRecord("pack01.002").find("<param key=\"is_open\" value=\"1\" />"), std::string::npos)
        << levelRecord("pack01.002");
    const SavedPlayer ann = savedPlayer(players, "Ann");
    ASSERT_TRUE(ann.found) << players;
    // One heart went with the lost level, and its refill is counting down.
    EXPECT_EQ(ann.hearts, 4);
    EXPECT_EQ(ann.stamps, 1);
    EXPECT_TRUE(ann.refilling);
    EXPECT_GT(ann.countdown, 0.0);
    EXPECT_GT(ann.musicVolume, 0.05);
    EXPECT_LT(ann.musicVolume, 0.5) << "the music slider's drag was not kept";
    EXPECT_TRUE(ann.passedTutorial);
    EXPECT_EQ(ann.mistakes, 4) << "the shop's extra mistake";
    // No money at the start. A win pays one per picture cell and ten for its
    // bonus cell: level 1 gives 16 + 10, the lessons 20 + 10, 11 + 10 and
    // 13 + 10. The best time under a minute earns 100, every lesson starred
    // 50, and the extra mistake costs 120.
    EXPECT_EQ(ann.money, (16 + 10) + 100 - 120 + (20 + 10) + (11 + 10) + (13 + 10) + 50) << players;

    // B: the same folder again: play goes straight to the packs.
    {
        SCOPED_TRACE("run B");
        const std::string folder = freshRunFolder("B");
        const ScriptRun b = runScript(folder,
                                      "wait-mode 1 60\n"
                                      "wait-open Title\n"
                                      "click Title 1\n"
                                      "wait-open Packs\n"
                                      "expect-not-open Players_EditBox\n"
                                      "wait-closed Fade_Transition\n"
                                      "shot b01-packs.png\n"
                                      "click-item Packs 0\n"
                                      "wait-open Levels\n"
                                      "click-item Levels 1\n"
                                      "wait-open GP_Start\n"
                                      "expect-not-open GP_Tutorial_Question\n"
                                      "shot b02-start.png\n"
                                      "close\n",
                                      homeOf(a));
        expectPlayedThrough(b);
        expectScreenShot(b, "b01-packs.png");
        expectScreenShot(b, "b02-start.png");
        EXPECT_EQ(b.program.out.find("script: opened Players_EditBox"), std::string::npos) << describe(b);
        // The close saved what A left: the same stars, hearts and money.
        const std::string after = readFile(saves + "/players.xml");
        EXPECT_NE(after.find("<Players current=\"Ann\">"), std::string::npos) << after;
        EXPECT_NE(after.find("<param key=\"stars\" value=\"3\" />"), std::string::npos) << after;
        const SavedPlayer annAfter = savedPlayer(after, "Ann");
        EXPECT_EQ(annAfter.hearts, ann.hearts) << after;
        EXPECT_EQ(annAfter.stamps, ann.stamps) << after;
        EXPECT_EQ(annAfter.money, ann.money) << after;
    }

    // C: players.xml cut in half: it is kept aside as it was, and the game
    // starts with no profile.
    {
        SCOPED_TRACE("run C");
        const std::string folder = freshRunFolder("C");
        const std::string cSaves = saveFolderOf(homeOf(folder));
        std::filesystem::create_directories(cSaves);
        const std::string half = players.substr(0, players.size() / 2);
        ASSERT_TRUE(writeFile(cSaves + "/players.xml", half));
        const ScriptRun c = runScript(folder,
                                      "wait-mode 1 60\n"
                                      "wait-open Title\n"
                                      "click Title 1\n"
                                      "wait-open Players_EditBox\n"
                                      "shot c01-name.png\n"
                                      "close\n",
                                      homeOf(folder));
        expectPlayedThrough(c);
        int kept = 0;
        for (const auto& entry : std::filesystem::directory_iterator(cSaves)) {
            const std::string name = entry.path().filename().string();
            if (name.rfind("players.xml.damaged-", 0) != 0) continue;
            ++kept;
            EXPECT_EQ(readFile(entry.path().string()), half) << name;
        }
        EXPECT_EQ(kept, 1);
    }

    // D: closed in the first loading frame: nothing of the player's is
    // written over.
    {
        SCOPED_TRACE("run D");
        const std::string folder = freshRunFolder("D");
        const std::string dSaves = saveFolderOf(homeOf(folder));
        std::filesystem::create_directories(dSaves);
        ASSERT_TRUE(writeFile(dSaves + "/players.xml", players));
        const ScriptRun d = runScript(folder, "close\n", homeOf(folder));
        expectPlayedThrough(d);
        EXPECT_EQ(d.program.out.find("script: 1 ok close"), 0u) << describe(d);  // before any window opened
        EXPECT_EQ(readFile(dSaves + "/players.xml"), players);
    }
}

}  // namespace
