// The options (live volumes, cancel and OK, the desktop and platform gates,
// the credits) and the help windows (closing, sections by the ids their
// files name, the way from the solving section to the tutorial list).
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/engine_globals.h"
#include "engine/core/platform/main_window.h"
#include "engine/scene/events/event_ids.h"
#include "engine/scene/gui/checkbox_interface.h"
#include "engine/scene/gui/gui_container.h"
#include "engine/scene/gui/simple_slider.h"
#include "game/app/screens/help_window.h"
#include "game/app/screens/options_window.h"
#include "game/progress/settings.h"
#include "tests/game/app/side/side_fixture.h"

namespace {

using sidetest::kBody;
using sidetest::SideTest;

// Fixture with one options window that holds the controls the tests address by id: buttons 3 to 6,
// the fullscreen box 7 with its label 11, the cursor box 8, and the sliders 9 for sounds and 10
// for music. A test may make a profile first, opens the window, then either moves the mouse or
// sends a control's id straight to onGuiEvent. Results are read from the player, the settings, the
// recorded events and the host's count of saves.
class Options : public SideTest {
protected:
    void SetUp() override
    {
        SideTest::SetUp();
        texture("box.png", 120, 20);
        texture("track.png", 200, 10);
        texture("runner.png", 20, 20);
        // SH_MOMENTAL for opening and closing keeps animation out of the tests, so a couple of
        // frames are enough after a close. The positions keep the controls apart, so a press at
        // one slider does not land on the other, 60 lower.
        options = loadAs<gcWindow_Options>(
            "options.xml",
            std::string("<window _type=\"GG_WINDOW_OPTIONS\" _name=\"Options\" _typeOpen=\"SH_MOMENTAL\" "
                        "_typeClose=\"SH_MOMENTAL\" _layer=\"40\"><GUI>"
                        "<BUTTON5 ID=\"3\" TEXTURE=\"gui b.png\"><POSITION>-150 200</POSITION></BUTTON5>"
                        "<BUTTON5 ID=\"4\" TEXTURE=\"gui b.png\"><POSITION>-50 200</POSITION></BUTTON5>"
                        "<BUTTON5 ID=\"5\" TEXTURE=\"gui b.png\"><POSITION>50 200</POSITION></BUTTON5>"
                        "<BUTTON5 ID=\"6\" TEXTURE=\"gui b.png\"><POSITION>150 200</POSITION></BUTTON5>"
                        "<CHECKBOX ID=\"7\" TEXTURE=\"gui box.png\"><POSITION>0 -100</POSITION></CHECKBOX>"
                        "<CHECKBOX ID=\"8\" TEXTURE=\"gui box.png\"><POSITION>0 -60</POSITION></CHECKBOX>"
                        "<SIMPLESLIDER ID=\"9\" PROGRESS=\"gui track.png\" RUNNER=\"gui runner.png\">"
                        "<POSITION>0 0</POSITION></SIMPLESLIDER>"
                        "<SIMPLESLIDER ID=\"10\" PROGRESS=\"gui track.png\" RUNNER=\"gui runner.png\">"
                        "<POSITION>0 60</POSITION></SIMPLESLIDER>"
                        "<WLABEL ID=\"11\" ") +
                kBody + " TEXT=\"Fullscreen\"/></GUI></window>");
        ASSERT_NE(options, nullptr);
    }

    // Gives null for an id that is absent or belongs to another class. The tests use the result
    // without checking it, so pass only ids that SetUp placed.
    ZOR::ZC_GUI_SIMPLE_SLIDER* slider(int id)
    {
        return dynamic_cast<ZOR::ZC_GUI_SIMPLE_SLIDER*>(options->gui->root->findChild(id));
    }
    ZOR::ZC_GUI_CHECKBOX_INTERFACE* box(int id)
    {
        return dynamic_cast<ZOR::ZC_GUI_CHECKBOX_INTERFACE*>(options->gui->root->findChild(id));
    }
    // Reads where the runner really is on the screen from its world transform, so a drag can start
    // on it without repeating the slider's layout arithmetic.
    float runnerX(int id)
    {
        ZOR::ZS_TRANSFORM3 world;
        slider(id)->runnerTransform.world(world);
        return world.positionX;
    }
    // Counts over everything heard since the list was last cleared, not since the last action.
    int count(int event) const { return int(std::count(heard.begin(), heard.end(), event)); }

    gcWindow_Options* options = nullptr;
};

// Plays a whole drag through the manager: hover, press, four moves, one far move, release. The
// volume has to follow during the drag, not just when the button is let go.
TEST_F(Options, DraggingTheSoundsRunnerAppliesEveryStepAndEndsAtFull)
{
    gcPlayer* player = makePlayer();
    player->sound_volume = 0.5f;
    player->music_volume = 0.25f;
    openNow("Options");
    EXPECT_FLOAT_EQ(slider(9)->value, 0.5f);
    EXPECT_FLOAT_EQ(slider(10)->value, 0.25f);

    // Slider 9 sits at height 0 from the centre, and half of the 768 high screen is 384.
    const int y = 384;
    // Taken once, before the press. Later moves are measured from this start and not from the
    // runner, which has moved: steps 1 to 4 go to x + 10, 20, 30 and 40.
    int x = int(runnerX(9));
    moveTo(x, y);
    manager.onMouseMove();
    press(1);
    manager.onMouseDown(1);
    // Without a hold on the runner the moves below would mean nothing, so the test stops here if
    // the press missed.
    ASSERT_TRUE(slider(9)->dragging);
    float last = player->sound_volume;
    for (int step = 1; step <= 4; ++step) {
        moveTo(x + 10 * step, y);
        manager.onMouseMove();
        EXPECT_GT(player->sound_volume, last) << "step " << step;
        EXPECT_FLOAT_EQ(player->sound_volume, slider(9)->value);
        // Exactly one event for each move: after the third move the count is 3.
        EXPECT_EQ(count(ZOR::EV_SOUNDS_VOLUME_CHANGED), step);
        last = player->sound_volume;
    }
    // The track is 200 wide and the runner began at the middle, so 300 further is beyond its end.
    // The value must stop at 1 and not run past it.
    moveTo(x + 300, y);
    manager.onMouseMove();
    release(1);
    manager.onMouseUp(1);
    EXPECT_FLOAT_EQ(player->sound_volume, 1.0f);
    // The music slider was never touched, so its volume and its event count show that the two
    // sliders do not affect each other.
    EXPECT_FLOAT_EQ(player->music_volume, 0.25f);
    EXPECT_EQ(count(ZOR::EV_MUSIC_VOLUME_CHANGED), 0);
}

// Two rounds on the same window. In the first, cancel has to restore what was there at opening:
// music 0.3, the game cursor on, fullscreen off. In the second, OK keeps the new volume and saves
// it.
TEST_F(Options, CancelPutsTheShownValuesBackAndAppliesThemOkSaves)
{
    gcPlayer* player = makePlayer();
    player->music_volume = 0.3f;
    player->game_cursor = true;
    openNow("Options");
    slider(10)->value = 0.9f;
    // Setting a control from code is not a player's action, so the id that a drag or a click would
    // send is passed on by hand.
    options->onGuiEvent(gcWindow_Options::MUSIC);
    box(8)->setChecked(false, true);
    options->onGuiEvent(gcWindow_Options::CURSOR);
    box(7)->setChecked(true, true);
    options->onGuiEvent(gcWindow_Options::FULLSCREEN);
    EXPECT_FLOAT_EQ(player->music_volume, 0.9f) << "applied at once";
    EXPECT_FALSE(player->game_cursor);
    EXPECT_TRUE(ZCSettings::instance().gameConfig.getBool("fullscreen"));
    // Drops the events of the changes themselves, leaving just those that cancel raises.
    heard.clear();

    options->onGuiEvent(gcWindow_Options::CANCEL);
    frames(2);
    EXPECT_FALSE(isOpen("Options"));
    EXPECT_FLOAT_EQ(player->music_volume, 0.3f);
    EXPECT_TRUE(player->game_cursor);
    EXPECT_FALSE(ZCSettings::instance().gameConfig.getBool("fullscreen"));
    // Cancel announces all four settings in this fixed order, including the sounds volume, which
    // was not changed in this round.
    EXPECT_EQ(heard, (std::vector<int>{ZOR::EV_SOUNDS_VOLUME_CHANGED, ZOR::EV_MUSIC_VOLUME_CHANGED,
                                       ZOR::EV_FULLSCREEN_CHANGED, ZOR::EV_SYSTEM_CURSOR_CHANGED}));
    // Nothing was written while the controls were tried out, so cancel has no saved file to undo.
    EXPECT_EQ(host.saves, 0);

    // Opening again starts from the restored 0.3.
    openNow("Options");
    slider(10)->value = 0.6f;
    options->onGuiEvent(gcWindow_Options::MUSIC);
    heard.clear();
    options->onGuiEvent(gcWindow_Options::OK);
    frames(2);
    EXPECT_EQ(host.saves, 1);
    EXPECT_FALSE(isOpen("Options"));
    EXPECT_FLOAT_EQ(player->music_volume, 0.6f);
    // OK raises no event, because the new volume was already applied and announced when the slider
    // changed.
    EXPECT_TRUE(heard.empty());
}

// Three cases in turn: a desktop large enough for fullscreen, a small one, and a mobile platform.
// The sizes are set before the window opens, since that is when it decides what to show.
TEST_F(Options, TheDesktopAndThePlatformDecideWhatCanBeChosen)
{
    ZCSettings& settings = ZCSettings::instance();
    gcPlayer* player = makePlayer();
    player->game_cursor = false;
    settings.gameConfig.setBool("fullscreen", true);

    openNow("Options");
    EXPECT_TRUE(box(7)->isChecked()) << "1280x1024: the stored choice";
    EXPECT_FALSE(box(8)->isChecked());
    options->onGuiEvent(gcWindow_Options::OK);
    frames(2);

    // 1280x1024 offers the choice and 800x600 does not. The test pins these two sizes and leaves
    // the exact limit open.
    gDesktopWidth = 800;
    gDesktopHeight = 600;
    openNow("Options");
    EXPECT_FALSE(box(7)->visible);
    EXPECT_FALSE(box(7)->enabled);
    // The caption is a separate control, so it has to be hidden along with its box.
    EXPECT_FALSE(options->gui->root->findChild(11)->visible);
    // A hidden box reads as unchecked, but that must not reach the stored setting: the player's
    // choice has to survive a session on a small screen.
    EXPECT_TRUE(settings.gameConfig.getBool("fullscreen")) << "the setting is kept";
    options->onGuiEvent(gcWindow_Options::CANCEL);
    frames(2);

    // A mobile platform keeps the boxes as the file left them, and cancel
    // restores the volumes alone.
    settings.editionConfig.setText("platform", "ios");
    // This window has the two boxes and no sliders, so it also shows that opening and reverting
    // work when those controls are absent.
    gcWindow_Options* fresh = loadAs<gcWindow_Options>(
        "options_mobile.xml", "<window _type=\"GG_WINDOW_OPTIONS\" _name=\"Options_Mobile\" _typeOpen=\"SH_MOMENTAL\" "
                              "_typeClose=\"SH_MOMENTAL\"><GUI><CHECKBOX ID=\"7\" TEXTURE=\"gui box.png\"/>"
                              "<CHECKBOX ID=\"8\" TEXTURE=\"gui box.png\"/></GUI></window>");
    ASSERT_NE(fresh, nullptr);
    // The value at opening, which revert must bring back.
    player->sound_volume = 0.2f;
    openNow("Options_Mobile");
    auto* full = dynamic_cast<ZOR::ZC_GUI_CHECKBOX_INTERFACE*>(fresh->gui->root->findChild(7));
    auto* cursor = dynamic_cast<ZOR::ZC_GUI_CHECKBOX_INTERFACE*>(fresh->gui->root->findChild(8));
    // Stored are fullscreen on and game cursor off. The boxes show the opposite of both, so
    // neither was filled from the stored values.
    EXPECT_FALSE(full->isChecked());
    EXPECT_TRUE(cursor->isChecked());
    player->sound_volume = 0.7f;
    player->game_cursor = true;
    // Called directly, so the window stays open. The sound goes from 0.7 back to 0.2, while the
    // cursor keeps the true set after opening, although it was false then.
    fresh->revert();
    EXPECT_FLOAT_EQ(player->sound_volume, 0.2f);
    EXPECT_TRUE(player->game_cursor) << "not restored on a mobile platform";
}

// No makePlayer here, so there is no current profile while the controls report their ids.
TEST_F(Options, WithoutAProfileTheControlsDoNothingAndOkStillSaves)
{
    openNow("Options");
    slider(9)->value = 0.9f;
    for (int id : {7, 8, 9, 10, 4})
        options->onGuiEvent(id);
    EXPECT_TRUE(heard.empty());
    // Opened once more before OK, since one of the ids sent above may have closed it.
    openNow("Options");
    options->onGuiEvent(gcWindow_Options::OK);
    // One save in total, so none of the five ids sent before OK saved anything.
    EXPECT_EQ(host.saves, 1);
}

TEST_F(Options, OnlyTheCreditsCloseButtonClosesThem)
{
    makePlayer();
    openNow("Options");
    // Sent while no Credits window is loaded: the button must then do nothing instead of failing.
    options->onGuiEvent(gcWindow_Options::CREDITS);
    EXPECT_FALSE(isOpen("Credits")) << "no credits window: nothing";

    // Layer 45 lies above the options' 40. The second button is 60 lower, so each click reaches
    // just the button it is meant for.
    ZCWindow* credits = loadSimple("Credits", 45, "<BUTTON5 ID=\"1\" TEXTURE=\"gui b.png\"/>"
                                                   "<BUTTON5 ID=\"2\" TEXTURE=\"gui b.png\"><POSITION>0 60</POSITION></BUTTON5>");
    options->onGuiEvent(gcWindow_Options::CREDITS);
    frames(2);
    ASSERT_TRUE(isOpen("Credits"));
    // A button with an id other than 1 must leave the credits open.
    click(credits->gui->root->findChild(2));
    frames(2);
    EXPECT_TRUE(isOpen("Credits"));
    click(credits->gui->root->findChild(1));
    frames(2);
    EXPECT_FALSE(isOpen("Credits"));
    // Closing the credits returns to the options beneath them, which were never closed.
    EXPECT_TRUE(isOpen("Options"));
}

// ---------------------------------------------------------------------------

class Help : public SideTest {
protected:
    // Loads four help windows on one shared pages file with two pages, the second of them empty,
    // plus the windows the routes lead to. Resource names put a space between folder and file, so
    // "win help_pages.xml" is the file written as win/help_pages.xml.
    void SetUp() override
    {
        SideTest::SetUp();
        writeFile("win/help_pages.xml", "<pages cols=\"1\" rows=\"1\"><page size=\"300 200\"><GUI>"
                                        "<IMAGE ID=\"1\" TEXTURE=\"gui pic.png\"/></GUI></page>"
                                        "<page size=\"300 200\"/></pages>");
        const std::string pages = "<pages file=\"win help_pages.xml\" gui=\"20\"/>";
        const std::string number = "<PAGE_NUMBER ID=\"20\" FILE=\"gui pic.png\"><POSITION>0 150</POSITION></PAGE_NUMBER>";
        help = loadWindow("GG_WINDOW_HELP", "Help_Plain", number + "<BUTTON5 ID=\"2\" TEXTURE=\"gui b.png\"/>", pages);
        // Routes are data: each param gives the id of the button that leads somewhere. This window
        // names 3, 4 and 5, so 2 and 6 have no meaning in it.
        menu = loadWindow("TWindow_HelpEx", "Help", "", pages +
                                  "<settings><param key=\"gui_solving\" value=\"3\"/><param key=\"gui_gameplay\" value=\"4\"/>"
                                  "<param key=\"gui_close\" value=\"5\"/></settings>");
        solving = loadWindow("TWindow_HelpEx", "Help_Solving", "", pages);
        gameplay = loadWindow("TWindow_HelpEx", "Help_Gameplay", "", pages);
        loadSimple("Options", 40);
        loadSimple("GP_Menu", 30);
        loadSimple("Title", 10);
        // The fade takes 0.2 s each way, unlike the instant windows, so that the test can look at
        // the screen before, during and after it.
        load("fade.xml", "<window _type=\"G_WINDOW_SIMPLE\" _name=\"Fade_Transition\" _typeOpen=\"SH_FADE\" "
                         "_typeClose=\"SH_FADE\" _timeShow=\"0.2\" _timeHide=\"0.2\" _layer=\"100\" _modal=\"1\"><GUI/></window>");
        ASSERT_TRUE(dynamic_cast<gcWindow_Help*>(help) && dynamic_cast<gcWindow_HelpEx*>(menu) &&
                    dynamic_cast<gcWindow_HelpEx*>(solving));
    }

    ZCWindow* help = nullptr;
    ZCWindow* menu = nullptr;
    ZCWindow* solving = nullptr;
    ZCWindow* gameplay = nullptr;
};

TEST_F(Help, ThePlainHelpTurnsItsPagesAndClosesOnTwo)
{
    auto* plain = dynamic_cast<gcWindow_Help*>(help);
    EXPECT_EQ(plain->pages.items.size(), 2u);
    // The pages find their number display through gui="20", which is the id of the PAGE_NUMBER
    // control.
    EXPECT_NE(plain->pages.pageNumber, nullptr);
    openNow("Help_Plain");
    // An id the window does not handle must leave it open.
    plain->onGuiEvent(1);
    frames(2);
    EXPECT_TRUE(isOpen("Help_Plain"));
    plain->onGuiEvent(gcWindow_Help::CLOSE);
    frames(2);
    EXPECT_FALSE(isOpen("Help_Plain"));
}

TEST_F(Help, SectionsFollowTheIdsTheFileNamesAndNoOthers)
{
    struct Case {
        int id;
        // Id 5 is the file's gui_close and leads to the options. Id 2 closes the plain help but is
        // not named by this file, so here it does nothing. The two cases that leave Help open come
        // last, so the earlier ones start without it.
        const char* opens;  // null: the help stays
    } cases[] = {{3, "Help_Solving"}, {4, "Help_Gameplay"}, {5, "Options"}, {2, nullptr}, {6, nullptr}};
    for (const Case& c : cases) {
        openNow("Help");
        menu->onGuiEvent(c.id);
        frames(2);
        EXPECT_EQ(isOpen("Help"), c.opens == nullptr) << c.id;
        if (c.opens) {
            EXPECT_TRUE(isOpen(c.opens)) << c.id;
            // Hides the target so that the next case cannot pass because of a window left from
            // this one.
            manager.findOpenWindow(c.opens)->hide(1);
            frames(2);
        }
    }
}

// The same click on a page is tried in two sections. In the gameplay section it changes nothing.
// In the solving section it starts the fade, the tutorial command runs once the fade is complete,
// and then the fade goes away.
TEST_F(Help, APageOfTheSolvingSectionFadesToTheTutorialList)
{
    openNow("Title");
    openNow("GP_Menu");
    openNow("Help_Gameplay");
    // The centre of the screen, inside the 300 by 200 page.
    clickAt(512, 384);
    frames(5);
    EXPECT_FALSE(isOpen("Fade_Transition")) << "only the solving section leads away";
    EXPECT_TRUE(isOpen("Help_Gameplay"));
    manager.findOpenWindow("Help_Gameplay")->hide(1);
    frames(2);

    openNow("Help_Solving");
    clickAt(512, 384);
    EXPECT_TRUE(isOpen("Fade_Transition"));
    EXPECT_TRUE(host.commands.empty()) << "nothing happens before the fade covers the screen";
    // Enough frames for the fade to finish showing. The command must have been given exactly once
    // by now.
    frames(3);
    EXPECT_EQ(host.commands, std::vector<std::string>{"showTutorials"});
    frames(6);
    // The menu and the title below are closed as well, so the tutorial list does not come up on
    // top of them.
    EXPECT_FALSE(isOpen("GP_Menu"));
    EXPECT_FALSE(isOpen("Title"));
    EXPECT_FALSE(isOpen("Help_Solving"));
    EXPECT_FALSE(isOpen("Fade_Transition"));
    // Other transitions can use the same fade window. A callback left on it would give the
    // tutorial command again the next time the fade is shown.
    EXPECT_FALSE(manager.findWindow("Fade_Transition")->onShownCallback) << "the fade is left as it was";
}

}  // namespace
