// The tutorial with the game object on the shipped Resources: a lesson from
// its level's start to its finish window by the player's moves, the last
// lesson out to the tutorial list, and step commands that ask for nothing.
#include <gtest/gtest.h>

#include "engine/core/engine_globals.h"
#include "engine/core/resources/repository.h"
#include "engine/scene/windows/window_registry.h"
#include "game/app/screens/game_finish.h"
#include "game/app/screens/game_menu.h"
#include "game/app/screens/game_start.h"
#include "game/app/tutorial/tutorial_manager.h"
#include "game/app/tutorial/tutorial_step.h"
#include "game/gameplay/element.h"
#include "game/progress/settings.h"
#include "tests/game/app/game_fixture.h"

namespace {

using Cells = void(const std::vector<gcElement*>*);

// Runs the tutorial manager, the window manager and the game object together over the shipped
// files. Tests start a level, send board events or clicks, let frames pass, and then read which
// step is open and which commands reached gameplay. The manager and the settings are singletons
// that outlive a test, so TearDown has to undo what SetUp puts into them.
class TutorialGame : public gametest::GameTest {
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        // Window types are looked up by name when a file is loaded, so both creators must be
        // registered before the loadWindow calls and before build() loads the steps.
        registerWindowType("TWindow_TutorialStep", createTutorialStepWindow);
        registerWindowType("TWindow_GameFinish", createGameFinishWindow);
        // Saved before it is overwritten on the next line, so that TearDown can give the settings
        // their own context back.
        previousContext_ = ZCSettings::instance().context;
        ZCSettings::instance().context = context;
        context->game = game.get();
        for (const char* package : {"data/share/level_screens", "data/share/windows", "data/share/gui", "data/share/font"})
            gRepository->mountPackage(package);
        for (const char* file : {"data/share/windows fade_transition.xml", "data/share/windows tutorial_finish.xml"})
            context->windowManager.loadWindow(file);
        addWindow("Tutorial");  // the tutorial list comes with the menus
        ASSERT_TRUE(gcTutorialManager::instance().build(&context->packManager, &context->windowManager, "_pc"));
        addProfile("Ann");
        // With this step, 20 frames make two thirds of a second and 40 make one and a third, which
        // is the time the tests below give windows to open, close or fade.
        gFrameDelta = 1.0f / 30.0f;
    }
    void TearDown() override
    {
        // The manager holds plain pointers to the step window and the window manager. They are
        // dropped before the base class tears down, so that the next test does not start with
        // pointers to windows that are gone.
        gcTutorialManager& tutorials = gcTutorialManager::instance();
        tutorials.steps.clear();
        tutorials.currentWindow = nullptr;
        tutorials.currentTutorial.clear();
        tutorials.windows = nullptr;
        ZCSettings::instance().context = previousContext_;
        GameTest::TearDown();
    }

    // Gives the current step's name if its window is really open. An empty string stands for two
    // cases: no current step, or a current step whose window is not open.
    std::string showing() const
    {
        const gcWindow_TutorialStep* step = gcTutorialManager::instance().currentWindow;
        return step && isOpen(step->name) ? step->name : "";
    }
    // A click on a control of the current step, as the window hands it on.
    void clickStep(int id)
    {
        // ASSERT leaves this helper alone; the calling test carries on and fails at its next check
        // of the step.
        ASSERT_NE(gcTutorialManager::instance().currentWindow, nullptr);
        gcTutorialManager::instance().currentWindow->onGuiEvent(id);
        frames(20);
    }
    // Sends an open command's event over cells given as (column, row); the element's constructor
    // takes the row first, hence the swap. The elements belong to this call and stay alive through
    // the frames that follow the event, but not beyond them.
    void opened(int event, const std::vector<std::pair<int, int>>& positions)
    {
        std::vector<std::unique_ptr<gcElement>> owned;
        std::vector<gcElement*> cells;
        for (const auto& [column, row] : positions) {
            owned.push_back(std::make_unique<gcElement>(GEElement::SQUARE, row, column));
            cells.push_back(owned.back().get());
        }
        context->eventHub.send<Cells>(event, &cells);
        frames(20);
    }
    // The five cells of one row, columns 0 to 4: row(2) gives (0,2), (1,2), (2,2), (3,2), (4,2).
    // Row 0 is the same set that the second step's command unblocks as "0 0|1 0|2 0|3 0|4 0".
    static std::vector<std::pair<int, int>> row(int r)
    {
        std::vector<std::pair<int, int>> cells;
        for (int c = 0; c < 5; ++c) cells.push_back({c, r});
        return cells;
    }
    // What gameplay does when the level is won: the result goes to the
    // window through the game object.
    void win(int errors = 0)
    {
        auto* finish = dynamic_cast<gcWindow_GameFinish*>(context->windowManager.findWindow("Tutorial_Finish"));
        ASSERT_NE(finish, nullptr);
        // The result is handed over before the window opens, so the window already has it when it
        // is shown. findWindow above also finds a window that is closed, which is the case here.
        game->setLevelResult("Tutorial_Finish", {30.0f, errors, 0, 5});
        EXPECT_EQ(finish->levelResult.errors, errors);
        context->eventHub.post(ZOR::EV_FINISH_WINDOW_OPENED);
        context->windowManager.openQueued("Tutorial_Finish");
        frames(40);
    }
    // Looks for the whole recorded text, with each token in brackets. The list keeps growing over
    // a test, so a caller clears it first when it wants to know whether a command came after a
    // certain move.
    bool sent(const std::string& command) const
    {
        return std::find(gameplay.commands.begin(), gameplay.commands.end(), command) != gameplay.commands.end();
    }

    ZCGameContext* previousContext_ = nullptr;  // the settings' own
};

TEST_F(TutorialGame, TheLessonsArePlayedToTheirFinishAndTheLastLeadsToTheTutorialList)
{
    ASSERT_TRUE(game->startLevel("tutorial01.001"));
    frames(20);
    EXPECT_EQ(showing(), "Tut1_01");
    EXPECT_TRUE(sent("[process][is_block][true]"));
    clickStep(1);
    EXPECT_EQ(showing(), "Tut1_02");
    EXPECT_TRUE(sent("[process][block][0 0|1 0|2 0|3 0|4 0][false]"));
    // Cleared so that the undo found next can only come from the wrong move that follows.
    gameplay.commands.clear();
    opened(ZOR::EV_OPEN_COMMAND_WRONG, {{0, 0}});
    EXPECT_TRUE(sent("[process][undo]")) << "a wrong move is taken back";
    // All five cells arrive in one event, which fulfils the step at once and brings up the third.
    opened(ZOR::EV_OPEN_COMMAND_CORRECT, row(0));
    EXPECT_EQ(showing(), "Tut1_03");
    win();
    EXPECT_EQ(showing(), "") << "the lesson's last step goes when the level is won";
    ASSERT_TRUE(isOpen("Tutorial_Finish"));

    // The finish window's next button: the next lesson.
    context->windowManager.findOpenWindow("Tutorial_Finish")->onGuiEvent(gcWindow_GameFinish::ID_NEXT);
    frames(20);
    // The last file loaded shows that the next button really started level 002, and not just its
    // first step window.
    EXPECT_EQ(gameplay.loaded.back().find("002.xml") != std::string::npos, true) << gameplay.loaded.back();
    EXPECT_EQ(showing(), "Tut2_01");
    EXPECT_FALSE(isOpen("Tutorial_Finish"));
    clickStep(1);
    // The click has led from the first step to the second; opening the whole of row 2 then leads
    // to the third.
    opened(ZOR::EV_OPEN_COMMAND_CORRECT, row(2));
    EXPECT_EQ(showing(), "Tut2_03");
    win(1);
    EXPECT_EQ(context->windowManager.findWindow("Tutorial_Finish")->gui->root->findChild(22)->visible, true)
        << "two stars for one error";
    context->windowManager.findOpenWindow("Tutorial_Finish")->onGuiEvent(gcWindow_GameFinish::ID_NEXT);
    frames(20);

    EXPECT_EQ(showing(), "Tut3_01");
    clickStep(1);
    EXPECT_EQ(showing(), "Tut3_02");
    // The commands sent so far are dropped, because an earlier undo would satisfy the check below.
    gameplay.commands.clear();
    opened(ZOR::EV_OPEN_COMMAND_CORRECT, {{2, 0}});
    EXPECT_TRUE(sent("[process][undo]")) << "the step asks for the hint, not for a move";
    context->eventHub.post(ZOR::EV_HINT_APPLIED, true);
    frames(2);
    EXPECT_EQ(showing(), "Tut3_03");
    gameplay.commands.clear();
    // The same kind of correct move was undone one step earlier. Now that the hint has been
    // applied and the step has changed, it must stand, and the list was cleared so that the
    // earlier undo cannot be found.
    opened(ZOR::EV_OPEN_COMMAND_CORRECT, {{2, 1}});
    EXPECT_FALSE(sent("[process][undo]")) << "the hint's own cell stays open";
    clickStep(1);
    EXPECT_EQ(showing(), "Tut3_04");
    win();
    EXPECT_EQ(showing(), "Tut3_05") << "the tutorial's last step comes with the finish window";
    ASSERT_TRUE(isOpen("Tutorial_Finish"));

    context->windowManager.findOpenWindow("Tutorial_Finish")->onGuiEvent(gcWindow_GameFinish::ID_NEXT);
    // More frames than after the other lessons: the fade has to cover the screen, let the windows
    // change behind it and be gone again, as the last check demands.
    frames(60);
    EXPECT_TRUE(isOpen("Tutorial")) << "after the last lesson, back to the lessons";
    EXPECT_FALSE(isOpen("Tutorial_Finish"));
    EXPECT_FALSE(isOpen("Fade_Transition"));
}

TEST_F(TutorialGame, TheStartGameButtonFadesToTheFirstOrdinaryLevel)
{
    ASSERT_TRUE(game->startLevel("tutorial01.003"));
    // Steps count from zero, so 4 is the fifth step, Tut3_05. Going there directly spares the test
    // the lesson and its finish window.
    gcTutorialManager::instance().showStep("tutorial01.003", 4);
    frames(20);
    ASSERT_EQ(showing(), "Tut3_05");
    clickStep(2);
    frames(40);
    EXPECT_NE(gameplay.loaded.back().find("pack01"), std::string::npos) << gameplay.loaded.back();
    // Leaving by this button must end the tutorial as well: a current step or tutorial name left
    // behind would carry over into the ordinary level.
    EXPECT_EQ(gcTutorialManager::instance().currentWindow, nullptr);
    EXPECT_TRUE(gcTutorialManager::instance().currentTutorial.empty());
    EXPECT_FALSE(isOpen("Fade_Transition"));
}

TEST_F(TutorialGame, StepCommandsThatAskForNothingDoNothing)
{
    ASSERT_TRUE(game->startLevel("tutorial01.001"));
    frames(20);
    ASSERT_EQ(showing(), "Tut1_01");
    // The open windows are noted before the commands, so that any window opened or closed by one
    // of them shows up as a difference.
    const std::vector<std::string> before = openNames();
    gameplay.commands.clear();
    // Several entries name windows that exist: "Tutorial" was added in SetUp and Tut1_01 is open.
    // A parser that skipped the leading "nonsense", ignored case or took "shut" for "close" would
    // visibly change the screen.
    for (const char* command : {"", "::", "windows", "windows::open", "windows::open::", "windows::open::Nobody",
                                "windows::close::Nobody", "windows::shut::Tut1_01", "windows::close", "tutorial",
                                "nonsense::windows::open::Tutorial", "WINDOWS::open::Tutorial", "gameplay::"}) {
        SCOPED_TRACE(command);
        game->command(command);
        frames(2);
        EXPECT_EQ(openNames(), before);
        EXPECT_EQ(showing(), "Tut1_01");
    }
    // The recorded entry is an empty string because each token adds its own brackets and
    // "gameplay::" has none after the target.
    EXPECT_EQ(gameplay.commands, std::vector<std::string>{""}) << "only the \"gameplay\" command reaches gameplay, with no tokens";
}

}  // namespace
