// The steps of a tutorial: their messages, their conditions, the undo and
// flash of a wrong move, their buttons and the manager that shows them.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/render/animation.h"
#include "engine/scene/events/event_dispatcher.h"
#include "engine/scene/gui/gui_image.h"
#include "game/app/tutorial/tutorial_manager.h"
#include "game/app/tutorial/tutorial_step.h"
#include "game/gameplay/element.h"
#include "tests/engine/core/resources/resource_fixture.h"
#include "tests/game/app/tutorial/screens_fixture.h"

namespace {

using Lines = std::vector<std::string>;
using Cells = void(const std::vector<gcElement*>*);

// The host records a command as "cmd " and its text, so this is the complete line that a
// taken-back move leaves in host.take().
const char* kUndo = "cmd gameplay::process::undo";

// Builds one list of messages: for "messages_start" and {"b", "0.5"} it gives <messages_start><m
// value="b" delay="0.5"/></messages_start>. The values go in unescaped, so they must not hold
// quotes or other XML marks.
std::string messages(const char* list, std::initializer_list<std::pair<const char*, const char*>> entries)
{
    std::string xml = std::string("<") + list + ">";
    for (const auto& [value, delay] : entries)
        xml += std::string("<m value=\"") + value + "\" delay=\"" + delay + "\"/>";
    return xml + "</" + list + ">";
}

// Builds the settings part of a step in the same way, also without escaping. A step file has just
// the keys passed here.
std::string params(std::initializer_list<std::pair<const char*, const char*>> entries)
{
    std::string xml = "<settings>";
    for (const auto& [key, value] : entries)
        xml += std::string("<param key=\"") + key + "\" value=\"" + value + "\"/>";
    return xml + "</settings>";
}

// The error image (id 7), the next button (1) and the start-game button (2).
const std::string kGui = "<GUI><IMAGE ID=\"7\" TEXTURE=\"gui e.png\"/><BUTTON5 ID=\"1\" TEXTURE=\"gui b.png\"/>"
                         "<BUTTON5 ID=\"2\" TEXTURE=\"gui b.png\"/></GUI>";
// The ids must match the controls in kGui: 7 is the image that flashes, 1 and 2 are the buttons.
// error_time is the length of one half of the flash, so there and back takes 1.0 second.
const std::string kFlash = params({{"error_time", "0.5"}, {"error_color_start", "FFFF0000"},
                                   {"error_color_end", "400000FF"}, {"error_id", "7"}, {"button_next", "1"},
                                   {"button_start_game", "2"}});

// Drives single steps without the game object. tutorial() writes and loads the steps, show() opens
// one, correct() and wrong() play moves, and the host records the commands that come out, which
// take() returns and empties.
class TutorialSteps : public screenstest::ScreensTest {
protected:
    void SetUp() override
    {
        ScreensTest::SetUp();
        // kGui names this picture for the error image, so it has to exist before a step is loaded.
        texture("e.png", 16, 16);
    }

    // Loads the steps as the tutorial "T", in order.
    void tutorial(const std::vector<std::string>& bodies)
    {
        // Files of new names each time: the repository keeps what it has read.
        static int generation = 0;
        // The first call writes T_step0_1.xml, the second T_step0_2.xml, while the window is named
        // T_step0 both times. A test that calls tutorial() again therefore clears the window
        // manager first.
        ++generation;
        std::vector<std::string> names;
        for (size_t i = 0; i < bodies.size(); ++i) {
            const std::string name = "T_step" + std::to_string(i);
            const std::string file = name + "_" + std::to_string(generation) + ".xml";
            writeWindow(file, screenstest::windowFile(kTutorialStepWindowType, name, bodies[i]));
            names.push_back(name);
        }
        for (size_t i = 0; i < names.size(); ++i)
            ASSERT_NE(load(names[i] + "_" + std::to_string(generation) + ".xml"), nullptr);
        // The list is put into the manager directly, so these tests need neither packs nor
        // build().
        gcTutorialManager::instance().steps["T"] = names;
    }
    // Null when the tutorial has no step of that index or the window is of another class.
    gcWindow_TutorialStep* step(int index)
    {
        return dynamic_cast<gcWindow_TutorialStep*>(manager->findWindow("T_step" + std::to_string(index)));
    }
    // All three must agree: the manager's window, its index and the window manager's open windows.
    // A step that is current but still waiting to open does not count as showing.
    bool showing(int index)
    {
        const gcTutorialManager& tutorials = gcTutorialManager::instance();
        return tutorials.currentWindow == step(index) && tutorials.currentStep == index &&
               manager->findOpenWindow("T_step" + std::to_string(index)) != nullptr;
    }
    void show(int index)
    {
        // Messages without a delay go out during showStep itself; the frame after it lets the
        // window open.
        gcTutorialManager::instance().showStep("T", index);
        frames(1);
    }

    // An open command's event over the cells (column, row).
    void opened(int id, std::initializer_list<std::pair<int, int>> positions)
    {
        std::vector<std::unique_ptr<gcElement>> owned;
        std::vector<gcElement*> cells;
        for (const auto& [column, row] : positions) {
            owned.push_back(std::make_unique<gcElement>(GEElement::SQUARE, row, column));
            cells.push_back(owned.back().get());
        }
        // The elements die when this call returns, with no frame run in between. Whatever a step
        // does later, such as the undo in its next update, cannot rest on these pointers.
        context->eventHub.send<Cells>(id, &cells);
    }
    void correct(std::initializer_list<std::pair<int, int>> positions) { opened(ZOR::EV_OPEN_COMMAND_CORRECT, positions); }
    void wrong(std::initializer_list<std::pair<int, int>> positions) { opened(ZOR::EV_OPEN_COMMAND_WRONG, positions); }

    ZOR::ZC_GUI_IMAGE* errorImage(int index) { return step(index)->errorImage; }
    // Reads the colour off a corner of the image's mesh, which is where the flash ends up. It
    // needs a step whose settings name an error image.
    ZOR::ZS_COLOR errorColour(int index) { return errorImage(index)->animation->mesh.vertices[0].color; }
};

TEST_F(TutorialSteps, StartMessagesGoAtOnceOrAfterTheirDelayEndMessagesAllAtOnce)
{
    tutorial({messages("messages_start", {{"a", "0"}, {"b", "0.5"}, {"c", "0"}}) +
              messages("messages_end", {{"x", "2"}, {"y", "0"}})});
    gcTutorialManager::instance().showStep("T", 0);
    // Nothing has been updated yet, so "a" and "c" went out in showStep, and "b" did not hold back
    // the "c" behind it.
    EXPECT_EQ(host.take(), (Lines{"cmd a", "cmd c"}));
    // Four frames make 0.4 seconds, short of the 0.5 that "b" waits; two more make 0.6 and release
    // it.
    frames(4, 0.1f);
    EXPECT_TRUE(host.take().empty());
    frames(2, 0.1f);
    EXPECT_EQ(host.take(), (Lines{"cmd b"}));
    frames(10, 0.1f);
    EXPECT_TRUE(host.take().empty()) << "each delayed message goes once";

    gcTutorialManager::instance().showStep("T", 1);
    // The delay of 2 on "x" has no effect, since the end messages go out together as the step is
    // left.
    EXPECT_EQ(host.take(), (Lines{"cmd x", "cmd y"})) << "index past the end: the step hides";
    frames(1);
    EXPECT_EQ(gcTutorialManager::instance().currentWindow, nullptr);
    EXPECT_EQ(manager->findOpenWindow("T_step0"), nullptr);
}

TEST_F(TutorialSteps, ShowingTheCurrentStepAgainDropsItsDelayedMessagesAndStartsOver)
{
    tutorial({messages("messages_start", {{"a", "0"}, {"b", "0.5"}}) + messages("messages_end", {{"x", "0"}})});
    show(0);
    frames(3, 0.1f);
    host.take();
    gcTutorialManager::instance().showStep("T", 0);
    // Showing the same step again first ends it, hence "x", and then starts it, hence "a".
    EXPECT_EQ(host.take(), (Lines{"cmd x", "cmd a"}));
    // At this point 0.6 seconds have passed since the first showing but 0.3 since the second. A
    // "b" left over from the first would go out here; the new one is due only after the next three
    // frames.
    frames(3, 0.1f);
    EXPECT_TRUE(host.take().empty()) << "the first showing's delayed message is gone";
    frames(3, 0.1f);
    EXPECT_EQ(host.take(), (Lines{"cmd b"}));
    EXPECT_TRUE(showing(0));
}

TEST_F(TutorialSteps, FinishCellsAdvanceOnceAllAreOpenedWrongMovesAreTakenBackAndFlash)
{
    struct Case {
        const char* name;
        std::vector<std::vector<std::pair<int, int>>> correctCommands;  // a wrong command after the first
        bool advances;
    };
    // The first case shows that cells add up over several commands. The second has them in reverse
    // order with a foreign cell among them. The third opens (1,2) instead of (2,1), which would
    // pass if column and row were mixed up.
    const Case cases[] = {
        {"two commands", {{{1, 1}}, {{2, 1}}}, true},
        {"one command", {{{2, 1}, {1, 1}, {0, 0}}}, true},
        {"one cell missing", {{{1, 1}}, {{1, 2}}}, false},
    };
    // The second step is empty, so nothing but the first step's condition can move the tutorial
    // on.
    tutorial({"<finish><elements value=\"1 1|2 1\"/></finish>" + kGui + kFlash, ""});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        show(0);
        host.take();
        EXPECT_FALSE(errorImage(0)->visible) << "hidden until a wrong move";
        for (size_t i = 0; i < c.correctCommands.size(); ++i) {
            std::vector<gcElement*> cells;
            std::vector<std::unique_ptr<gcElement>> owned;
            for (const auto& [column, row] : c.correctCommands[i]) {
                owned.push_back(std::make_unique<gcElement>(GEElement::SQUARE, row, column));
                cells.push_back(owned.back().get());
            }
            context->eventHub.send<Cells>(ZOR::EV_OPEN_COMMAND_CORRECT, &cells);
            // Skipped when the first command has already finished the step, as in the second case.
            // In the others the wrong move falls between the commands, so the first case also
            // shows that it does not wipe out the cells opened before it.
            if (i == 0 && !showing(1)) {
                wrong({{5, 5}});
                EXPECT_TRUE(host.take().empty()) << "the undo waits for the step's update";
                frames(1);
                EXPECT_EQ(host.take(), (Lines{kUndo}));
                EXPECT_TRUE(errorImage(0)->visible);
            }
        }
        EXPECT_EQ(showing(1), c.advances);
        EXPECT_EQ(showing(0), !c.advances);
        // An index past the end hides whichever step is up, so the next case starts with a fresh
        // showing and a hidden error image.
        gcTutorialManager::instance().showStep("T", 5);
        frames(3);
    }
}

TEST_F(TutorialSteps, TheFlashRunsThereAndBackThenTheImageStays)
{
    tutorial({"<finish><elements value=\"1 1\"/></finish>" + kGui + kFlash});
    show(0);
    wrong({{0, 0}});
    // A frame of no length runs the step's update, which starts the flash, without moving it on,
    // so the start colour can be read exactly.
    frames(1, 0.0f);
    EXPECT_EQ(errorColour(0), 0xFFFF0000u) << "the flash begins at its start colour";
    // Halfway through the first half of 0.5 seconds, so the colour must lie between the two ends.
    frames(1, 0.25f);
    const ZOR::ZS_COLOR halfway = errorColour(0);
    EXPECT_NE(halfway, 0xFFFF0000u);
    EXPECT_NE(halfway, 0x400000FFu);
    // The total is now 0.55 seconds, past the first half, yet the colour is exactly the end
    // colour: the flash stops on it before turning back.
    frames(1, 0.3f);
    EXPECT_EQ(errorColour(0), 0x400000FFu) << "the end colour after one half";
    // Another 1.2 seconds, well over the 0.5 that the way back takes.
    frames(4, 0.3f);
    EXPECT_EQ(errorColour(0), 0xFFFF0000u) << "and back to the start";
    EXPECT_TRUE(errorImage(0)->visible);
    show(0);
    EXPECT_TRUE(errorImage(0)->visible) << "shown again as the same step: the image stays";
}

TEST_F(TutorialSteps, ActionsAdvanceOnTheirOwnEventsAndTakeBackEveryOpenCommand)
{
    struct Case {
        const char* action;
        int event;
        const char* item;  // for a purchase
        bool undoesCorrectCommands;
    };
    // Each action waits for its own event. For "buy::hint" the part after "::" is the item, which
    // must match the event's text. "level_did_complete" leaves correct moves alone, because the
    // player has to play the level to finish it.
    const Case cases[] = {
        {"use_reset", ZOR::EV_SELECTION_CLEARED, nullptr, true},
        {"use_hint", ZOR::EV_HINT_APPLIED, nullptr, true},
        {"use_store", ZOR::EV_STORE_OPENED, nullptr, true},
        {"close_store", ZOR::EV_STORE_CLOSED, nullptr, true},
        {"buy::hint", ZOR::EV_ITEM_BOUGHT, "hint", true},
        {"level_did_complete", ZOR::EV_FINISH_WINDOW_OPENED, nullptr, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        // Each case loads windows of the same names again, so those of the case before must go
        // first.
        manager->clear();
        gcTutorialManager::instance().currentWindow = nullptr;
        // The step after waits only for its button.
        tutorial({std::string("<finish><action value=\"") + c.action + "\"/></finish>" + kGui + kFlash,
                  params({{"button_next", "1"}})});
        show(0);
        host.take();
        correct({{1, 1}});
        frames(1);
        EXPECT_EQ(host.take(), c.undoesCorrectCommands ? Lines{kUndo} : Lines{});
        wrong({{1, 1}});
        frames(1);
        EXPECT_EQ(host.take(), Lines{kUndo}) << "a wrong move is always taken back";
        // Events that are not the step's own.
        context->eventHub.post(c.event == ZOR::EV_HINT_APPLIED ? ZOR::EV_STORE_OPENED : ZOR::EV_HINT_APPLIED);
        // In the "buy::hint" case this is the right event with the wrong item, so the step has to
        // compare the text and not just the event.
        context->eventHub.sendTextEvent(ZOR::EV_ITEM_BOUGHT, "life");
        EXPECT_TRUE(showing(0));
        if (c.item)
            context->eventHub.sendTextEvent(c.event, c.item);
        else
            context->eventHub.post(c.event, c.event == ZOR::EV_HINT_APPLIED);
        frames(1);
        EXPECT_TRUE(showing(1));
        // The hint's own cell opens a frame after the hint applied: the next step leaves it open.
        correct({{2, 2}});
        frames(1);
        // The new step has neither finish elements nor an action, so it leaves a correct move
        // alone. If the old step still acted on the hub, an undo would turn up here.
        EXPECT_TRUE(host.take().empty());
        click(step(1), 1);
        EXPECT_EQ(gcTutorialManager::instance().currentWindow, nullptr) << "past the last step";
    }
}

TEST_F(TutorialSteps, AStepWithoutElementsIgnoresTheBoardAndWaitsForItsButtons)
{
    // The two steps are opposites: the first has the controls but no settings that name them, the
    // second has the setting but no controls.
    tutorial({kGui, params({{"button_next", "1"}})});
    show(0);
    gcWindow_TutorialStep* first = step(0);
    EXPECT_TRUE(first->messagesStart.empty() && first->messagesEnd.empty() && first->finishActions.empty());
    EXPECT_FALSE(first->hasFinishElements);
    EXPECT_FALSE(first->isInStack());
    // The image with id 7 is there, but without an error_id setting the step does not take it as
    // its own.
    EXPECT_EQ(first->errorImage, nullptr);
    correct({{0, 0}});
    wrong({{0, 0}});
    frames(2);
    EXPECT_TRUE(host.take().empty());
    click(first, 1);
    EXPECT_TRUE(showing(0)) << "no button_next key: the click does nothing";
    gcTutorialManager::instance().currentStep = 1;
    gcTutorialManager::instance().showStep("T", 1);
    click(step(1), 1);
    EXPECT_EQ(gcTutorialManager::instance().currentWindow, nullptr);
}

TEST_F(TutorialSteps, AStepInTheStackWaitsBehindQueuedWindows)
{
    writeWindow("queued.xml", screenstest::windowFile("TEST_SIMPLE", "Queued", ""));
    load("queued.xml");
    // Without this key a step opens beside other windows; with it, the step takes its place in the
    // queue behind them.
    tutorial({params({{"is_in_stack", "1"}})});
    manager->openQueued("Queued");
    frames(1);
    gcTutorialManager::instance().showStep("T", 0);
    frames(2);
    EXPECT_EQ(manager->findOpenWindow("T_step0"), nullptr);
    EXPECT_TRUE(step(0)->isInStack());
    manager->findWindow("Queued")->hide(1);
    frames(2);
    EXPECT_TRUE(showing(0));

    // Left while still waiting (the level closed): it never shows.
    gcTutorialManager::instance().hideStep();
    frames(2);
    manager->openQueued("Queued");
    gcTutorialManager::instance().showStep("T", 0);
    // The step is current but its window has not opened yet, so hiding it must also take it out of
    // the queue. Otherwise it would come up as soon as "Queued" is gone.
    gcTutorialManager::instance().hideStep();
    manager->findWindow("Queued")->hide(1);
    frames(4);
    EXPECT_EQ(manager->findOpenWindow("T_step0"), nullptr);
}

TEST_F(TutorialSteps, AStepLeavesTheHubWhenItHidesAndWhenItIsDestroyedWhileShown)
{
    tutorial({"<finish><elements value=\"1 1\"/></finish>", ""});
    show(0);
    gcWindow_TutorialStep* first = step(0);
    EXPECT_TRUE(context->eventHub.isListening(first));
    correct({{1, 1}});
    EXPECT_TRUE(showing(1));
    // The first step still listens while it hides. If it acted on the cell a second time, the
    // manager would move on past step 1.
    correct({{1, 1}});
    EXPECT_TRUE(showing(1)) << "a hiding step hears the hub until it has gone, but does nothing";
    frames(2);
    EXPECT_FALSE(context->eventHub.isListening(first));
    // Destroys step 1 while it is showing. It has to leave the hub and clear the manager's pointer
    // as it goes, or the two events below would reach a window that no longer exists.
    manager->clear();
    EXPECT_EQ(gcTutorialManager::instance().currentWindow, nullptr);
    correct({{1, 1}});
    wrong({{1, 1}});
    EXPECT_TRUE(host.take().empty());
}

TEST_F(TutorialSteps, StartGameFadesToTheFirstOrdinaryLevelAndEndsTheTutorial)
{
    // The run without a pack comes first, before the pack files are written. In both runs the
    // tutorial has to end and the fade has to clear; the start command is the one difference.
    for (bool withPack : {false, true}) {
        SCOPED_TRACE(withPack ? "an ordinary pack" : "no ordinary pack");
        manager->clear();
        context->packManager.clear();
        if (withPack) {
            restest::writeFile("packx/main/pack.xml", "<pack size=\"200 180\"><property/></pack>");
            restest::writeFile("packx/main/pages.xml",
                               "<pages cols=\"1\" rows=\"1\" pos=\"0 0\"><level size=\"10 10\"><property/></level></pages>");
            restest::writeFile("packx/001.xml", "<level/>");
            ASSERT_TRUE(context->packManager.loadPacks(nullptr, "pack.xml"));
        }
        writeWindow("fade.xml", screenstest::fadeFile());
        // The fade window is loaded in each run because clear() has removed it along with the
        // steps.
        load("fade.xml");
        tutorial({kGui + kFlash});
        show(0);
        host.take();
        click(step(0), 2);
        EXPECT_TRUE(host.take().empty()) << "nothing before the fade covers the screen";
        // The first 30 frames take the fade to full cover, where the level starts and the step
        // goes; the next 30 let it clear and close.
        frames(30);
        EXPECT_EQ(host.take(), withPack ? Lines{"start packx.001"} : Lines{});
        EXPECT_EQ(gcTutorialManager::instance().currentWindow, nullptr);
        EXPECT_TRUE(gcTutorialManager::instance().currentTutorial.empty());
        EXPECT_EQ(manager->findOpenWindow("T_step0"), nullptr);
        frames(30);
        EXPECT_EQ(manager->findOpenWindow("Fade_Transition"), nullptr);
    }
}

}  // namespace
