// Which files of a tutorial folder are steps, and building the steps of
// every tutorial level from the pack folders.
#include <gtest/gtest.h>

#include "game/app/tutorial/tutorial_manager.h"
#include "game/app/tutorial/tutorial_step.h"
#include "tests/engine/core/resources/resource_fixture.h"
#include "tests/game/app/tutorial/screens_fixture.h"

namespace {

// The cases pin how a name is judged. "01_pc.a_b.xml" stays because the postfix runs from the
// first "_" to the next ".", and later underscores do not count. "01_pcx.xml" goes because the
// postfix must match whole, not as a prefix. "a.b_pc.xml" goes although it holds "_pc", since a
// dot stands before the underscore.
TEST(TutorialFilter, KeepsNamesWithoutPostfixOrWithTheEditionsOwn)
{
    struct Case {
        const char* name;
        bool kept;
    };
    const Case cases[] = {
        {"01.xml", true},
        {"01_pc.xml", true},
        {"01_pc", true},
        {"_pc", true},
        {"01_pc.a_b.xml", true},
        {"01_ios.xml", false},
        {"01_pcx.xml", false},
        {"a.b_pc.xml", false},
        // The folder's "_" and "." say nothing: only the file's own name counts.
        {"tutorial_a/tutorial/001 01_pc.xml", true},
        {"tutorial_a/tutorial/0.1 01.xml", true},
        {"tutorial_a/tutorial/001 01_ios.xml", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The list holds one name, so its size after filtering is the verdict: 1 for kept, 0 for
        // dropped.
        EXPECT_EQ(filterTutorialWindows({c.name}, "_pc").size(), c.kept ? 1u : 0u);
    }
    // "03.xml" stays ahead of "01_pc.xml", so the filter does not sort. The order of the steps has
    // to come from the list it is given.
    EXPECT_EQ(filterTutorialWindows({"03.xml", "01_pc.xml", "02_ios.xml", "02.xml"}, "_pc"),
              (std::vector<std::string>{"03.xml", "01_pc.xml", "02.xml"}))
        << "kept in their order";
}

// The name given here is the window's own name, and that is what the steps list holds, not the
// name of the file around it.
std::string stepFile(const std::string& name) { return screenstest::windowFile(kTutorialStepWindowType, name, ""); }

class TutorialBuild : public screenstest::ScreensTest {
protected:
    // Writes a pack with one page entry and one level file per level, numbered from 001. The "00"
    // in front gives three digits for one to nine levels. It has to run before build(), which
    // loads the packs from these files.
    void writeTutorialPack(const std::string& folder, int levels)
    {
        restest::writeFile(folder + "/main/pack.xml", "<pack size=\"200 180\"><property/></pack>");
        std::string pages = "<pages cols=\"4\" rows=\"2\" pos=\"512 400\">";
        for (int i = 1; i <= levels; ++i) {
            pages += "<level size=\"160 160\"><property/></level>";
            restest::writeFile(folder + "/00" + std::to_string(i) + ".xml", "<level/>");
        }
        restest::writeFile(folder + "/main/pages.xml", pages + "</pages>");
    }
    // The packs are loaded first because the tutorial manager finds its levels through the pack
    // manager. A failed ASSERT leaves this helper, not the test that called it.
    void build()
    {
        ASSERT_TRUE(context->packManager.loadPacks(nullptr, "pack.xml"));
        EXPECT_TRUE(gcTutorialManager::instance().build(&context->packManager, manager, "_pc"));
    }
};

TEST_F(TutorialBuild, StepsFollowTheSortedListingOfTheirLevelsFolder)
{
    // Two levels, but steps are written for 001 alone, so the single entry expected below also
    // shows that level 002 adds no empty list.
    writeTutorialPack("tutorialx", 2);
    // Written out of order: the listing, not the writing, decides.
    restest::writeFile("tutorialx/tutorial/001/03_pc.xml", stepFile("X1_c"));
    restest::writeFile("tutorialx/tutorial/001/01.xml", stepFile("X1_a"));
    restest::writeFile("tutorialx/tutorial/001/02_ios.xml", stepFile("X1_ios"));
    restest::writeFile("tutorialx/tutorial/001/02.xml", stepFile("X1_b"));
    build();
    const auto& steps = gcTutorialManager::instance().steps;
    ASSERT_EQ(steps.size(), 1u) << "a level without a folder has no steps";
    // The key is the pack folder and the level joined by a dot. File 03_pc.xml was written first
    // and still comes last, and 02_ios.xml leaves no gap.
    EXPECT_EQ(steps.at("tutorialx.001"), (std::vector<std::string>{"X1_a", "X1_b", "X1_c"}));
    EXPECT_EQ(manager->findWindow("X1_ios"), nullptr) << "dropped files are not even loaded";
    EXPECT_NE(dynamic_cast<gcWindow_TutorialStep*>(manager->findWindow("X1_b")), nullptr);
}

TEST_F(TutorialBuild, AKeptFileThatIsNoStepEndsTheProgramNamingIt)
{
    writeTutorialPack("tutorialx", 1);
    restest::writeFile("tutorialx/tutorial/001/01.xml", stepFile("X1_a"));
    restest::writeFile("tutorialx/tutorial/001/02.xml", screenstest::confirmFile("NotAStep"));
    // EXPECT_EXIT runs build() in a child process, so the exit ends that process and the test run
    // goes on. The pattern is searched for in what the child writes to stderr; 01.xml is a valid
    // step, so the message has to name the second file.
    EXPECT_EXIT(build(), ::testing::ExitedWithCode(255), "02.xml");
}

}  // namespace
