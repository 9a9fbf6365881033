// The real program, driven by input scripts as a player drives it: start-up,
// the screens, levels won and lost, and what survives a restart.
#include <gtest/gtest.h>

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

}  // namespace
