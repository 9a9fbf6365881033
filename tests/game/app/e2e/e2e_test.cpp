// The real program, driven by input scripts as a player drives it: start-up,
// the screens, levels won and lost, and what survives a restart.
#include <gtest/gtest.h>

#include <filesystem>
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

TEST(EndToEnd, AScriptLineNotUnderstoodIsReportedWithItsNumberAndTheRunCloses) {
    const std::string folder = freshRunFolder("bad-script");
    const ScriptRun run = runScript(folder, "wait-mode 1\nshot ../escape.png\n", homeOf(folder), 60.0);
    EXPECT_EQ(run.program.status, 148) << describe(run);
    EXPECT_NE(run.program.err.find("script: 2 not understood"), std::string::npos) << describe(run);
    EXPECT_FALSE(run.done);
}

bool startsWithByteOrderMark(const std::string& bytes) { return bytes.rfind("\xEF\xBB\xBF", 0) == 0; }

// One player's first day and three restarts of the game on the same save
// folder, each as its own run of the program.
class EndToEndRuns : public ::testing::Test {
protected:
    static std::string runA() {
        const std::string folder = freshRunFolder("A");
        lastA = runScript(folder,
                          "wait-mode 1 60\n"
                          "wait-open Title\n"
                          "expect-open Title_Top\n"
                          "shot a01-title.png\n"
                          "click Title 1\n"
                          "wait-open Players_EditBox\n"
                          "shot a02-name.png\n"
                          "type Ann\n"
                          // The OK button follows the text when the pointer is released.
                          "click Players_EditBox 2\n"
                          "shot a03-typed.png\n"
                          "click Players_EditBox 3\n"
                          "wait-closed Players_EditBox\n"
                          "wait-open Packs\n"
                          "expect-open Sidebar\n"
                          "expect-not-open Title\n"
                          "shot a04-packs.png\n"
                          "close\n",
                          homeOf(folder));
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
        for (const char* shot : {"a01-title.png", "a02-name.png", "a03-typed.png", "a04-packs.png"})
            expectScreenShot(lastA, shot);
    }
    const std::string saves = saveFolderOf(homeOf(a));
    const std::string players = readFile(saves + "/players.xml");
    ASSERT_FALSE(players.empty()) << "run A saved no players.xml";
    EXPECT_TRUE(startsWithByteOrderMark(players));
    EXPECT_NE(players.find("<Players current=\"Ann\">"), std::string::npos) << players;
    EXPECT_NE(players.find("<player name=\"Ann\""), std::string::npos) << players;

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
                                      "shot b01-packs.png\n"
                                      "close\n",
                                      homeOf(a));
        expectPlayedThrough(b);
        expectScreenShot(b, "b01-packs.png");
        EXPECT_EQ(b.program.out.find("script: opened Players_EditBox"), std::string::npos) << describe(b);
        const std::string after = readFile(saves + "/players.xml");
        EXPECT_NE(after.find("<Players current=\"Ann\">"), std::string::npos) << after;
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
