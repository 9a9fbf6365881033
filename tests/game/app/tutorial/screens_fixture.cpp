/*
 * Sets up and takes down the surroundings in which the screens are tested. The file functions
 * return window XML, writeWindow stores such text in the "screens" folder, and load mounts that
 * folder again if something was written before the manager reads the window. SetUp puts the test's
 * own context, window manager and recording host into process-wide settings and globals, and
 * TearDown takes them out again. After loading, frames moves everything on: each pass updates the
 * windows and then flushes the event hub.
 */
#include "tests/game/app/tutorial/screens_fixture.h"

#include "engine/core/engine_globals.h"
#include "engine/core/resources/repository.h"
#include "engine/scene/windows/window.h"
#include "engine/scene/windows/window_registry.h"
#include "engine/scene/windows/window_simple.h"
#include "game/app/screens/game_finish.h"
#include "game/app/screens/game_menu.h"
#include "game/app/screens/game_start.h"
#include "game/app/tutorial/tutorial_manager.h"
#include "game/app/tutorial/tutorial_step.h"
#include "tests/engine/core/resources/resource_fixture.h"

namespace screenstest {

// Children are pasted in as markup, so the caller passes whole elements such as GUI and settings,
// or an empty string for a bare window.
std::string windowFile(const std::string& type, const std::string& name, const std::string& children)
{
    return "<window _type=\"" + type + "\" _name=\"" + name +
           "\" _typeOpen=\"SH_MOMENTAL\" _typeClose=\"SH_MOMENTAL\">" + children + "</window>";
}

std::string confirmFile(const std::string& name)
{
    return windowFile("G_WINDOW_CONFIRM", name,
                      "<GUI><BUTTON5 ID=\"3\" TEXTURE=\"gui b.png\"/><BUTTON5 ID=\"4\" TEXTURE=\"gui b.png\"/>"
                      "<BUTTON5 ID=\"5\" TEXTURE=\"gui b.png\"/></GUI>");
}

// Written out here because windowFile opens and closes at once, while this window has to take
// time: 0.25 seconds, which tests count in frames.
std::string fadeFile()
{
    return "<window _type=\"TEST_SIMPLE\" _name=\"Fade_Transition\" _typeOpen=\"SH_FADE\" _typeClose=\"SH_FADE\" "
           "_timeShow=\"0.25\" _modal=\"1\"/>";
}

void ScreensTest::SetUp()
{
    WidgetTest::SetUp();
    texture("b.png", 40, 8);
    registerWindowType("TWindow_TutorialStep", createTutorialStepWindow);
    registerWindowType("TWindow_GameStart", createGameStartWindow);
    registerWindowType("TWindow_GameMenu", createGameMenuWindow);
    registerWindowType("TWindow_GameFinish", createGameFinishWindow);
    // The cast makes the lambda return the base pointer, as a window factory is expected to.
    registerWindowType("TEST_SIMPLE", [] { return static_cast<ZCWindow*>(new ZCWindow_Simple); });
    ZCSettings& settings = ZCSettings::instance();
    context = new ZCGameContext;
    previousContext_ = settings.context;
    settings.context = context;
    // Set anew for every test, so one that flips the heart switch does not affect the next.
    settings.editionConfig.setInt("heart", 1);
    settings.editionConfig.setInt("free", 0);
    // The manager keeps a pointer to the string table inside the context, which fixes the order of
    // deletion in TearDown.
    manager = new ZCWindowManager(nullptr, &context->stringTable);
    previousHost_ = gLevelScreenHost;
    gLevelScreenHost = &host;
    setScreenHost(&host);
    gcTutorialManager& tutorials = gcTutorialManager::instance();
    // The tutorial manager is a singleton and may still hold the steps and position of an earlier
    // test.
    tutorials.steps.clear();
    tutorials.currentTutorial.clear();
    tutorials.currentStep = 0;
    tutorials.currentWindow = nullptr;
    tutorials.windows = manager;
}

void ScreensTest::TearDown()
{
    gcTutorialManager& tutorials = gcTutorialManager::instance();
    tutorials.steps.clear();
    tutorials.currentWindow = nullptr;
    // The singleton outlives this test, so its pointers are cleared before the manager they lead
    // to is deleted.
    tutorials.windows = nullptr;
    gLevelScreenHost = previousHost_;
    setScreenHost(nullptr);
    // Goes before the context, whose string table it was given.
    delete manager;
    ZCSettings& settings = ZCSettings::instance();
    settings.context = previousContext_;
    delete context;
    WidgetTest::TearDown();
}

void ScreensTest::writeWindow(const std::string& file, const std::string& xml)
{
    restest::writeFile("screens/" + file, xml);
    written_ = true;
}

ZCWindow* ScreensTest::load(const std::string& file)
{
    // A folder package lists its files when it is mounted; mounting again
    // takes the new ones (-110: nothing changed).
    if (written_) {
        const int mounted = gRepository->mount("screens");
        EXPECT_TRUE(mounted == 1 || mounted == -110) << mounted;
        written_ = false;
    }
    return manager->loadWindow("screens " + file);
}

void ScreensTest::frames(int count, float delta)
{
    gFrameDelta = delta;
    for (int i = 0; i < count; ++i) {
        manager->update();
        // Flushed after the update, so events the windows post while updating are delivered within
        // the same frame.
        context->eventHub.flush();
    }
}

}  // namespace screenstest
