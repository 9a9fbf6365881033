// The level start, pause and finish windows: tips, level numbers, hearts,
// confirmations, stars and where the next-level button leads.
#include <gtest/gtest.h>

#include "engine/core/engine_globals.h"
#include "engine/core/frame_timer.h"
#include "engine/core/render/animation.h"
#include "engine/scene/gui/button5.h"
#include "engine/scene/windows/window_confirm.h"
#include "engine/scene/windows/window_widgets.h"
#include "game/app/screens/game_finish.h"
#include "game/app/screens/game_menu.h"
#include "game/app/screens/game_start.h"
#include "game/app/tutorial/tutorial_manager.h"
#include "game/progress/game_player.h"
#include "tests/engine/core/resources/resource_fixture.h"
#include "tests/game/app/tutorial/screens_fixture.h"

namespace {

using Lines = std::vector<std::string>;

// The text goes into the attribute as it is, so it must hold no quote, ampersand or angle bracket.
std::string label(int id, const std::string& text)
{
    return "<WLABEL ID=\"" + std::to_string(id) +
           "\" FONT=\"data/share/font body.xml\" FONT_TEXTURE=\"data/share/font body.png\" TEXT=\"" + text + "\"/>";
}
std::string button(int id) { return "<BUTTON5 ID=\"" + std::to_string(id) + "\" TEXTURE=\"gui b.png\"/>"; }
std::string image(int id) { return "<IMAGE ID=\"" + std::to_string(id) + "\" TEXTURE=\"gui star.png\"/>"; }
// Gives the window's settings block, which goes beside the GUI element and not inside it. The
// entries keep their order, and keys and values are pasted in without escaping.
std::string params(const std::vector<std::pair<std::string, std::string>>& entries)
{
    std::string xml = "<settings>";
    for (const auto& [key, value] : entries) xml += "<param key=\"" + key + "\" value=\"" + value + "\"/>";
    return xml + "</settings>";
}

// Writes a pack the pack manager can load: one level element in pages.xml for each level file,
// numbered from 001. The fixed "00" prefix gives three-digit names only up to nine levels.
void writePack(const std::string& folder, int levels)
{
    restest::writeFile(folder + "/main/pack.xml", "<pack size=\"200 180\"><property/></pack>");
    std::string pages = "<pages cols=\"4\" rows=\"1\" pos=\"0 0\">";
    for (int i = 1; i <= levels; ++i) {
        pages += "<level size=\"10 10\"><property/></level>";
        restest::writeFile(folder + "/00" + std::to_string(i) + ".xml", "<level/>");
    }
    restest::writeFile(folder + "/main/pages.xml", pages + "</pages>");
}

// Two small packs stand for the two kinds of level: "packx" with three ordinary ones and
// "tutorialx" with two tutorials. Each test starts on packx.001 with 250 money and three hearts,
// and selects another level where it needs one.
class LevelScreens : public screenstest::ScreensTest {
protected:
    void SetUp() override
    {
        // The base comes first: it makes the context and the window manager that the lines below
        // fill.
        ScreensTest::SetUp();
        useGameFonts();
        // Twice as wide as high, so that the picture has two square halves. An animated star shows
        // the right one, u from 0.5 to 1.
        texture("star.png", 64, 32);
        writePack("packx", 3);
        writePack("tutorialx", 2);
        // The pack files have to be on disk by now, and the player follows only if the packs were
        // found: a failed assertion leaves SetUp here.
        ASSERT_TRUE(context->packManager.loadPacks(nullptr, "pack.xml"));
        player = new gcPlayer;
        context->playerManager.players.push_back(player);
        context->playerManager.current = player;
        player->statistic.setInt("money", 250);
        player->health.count = 3;
        select("packx.001");
    }
    // A failed assertion in a helper returns from the helper only, so the test itself goes on with
    // the level selected before.
    void select(const std::string& level) { ASSERT_TRUE(context->packManager.selectLevel(level)); }
    // Writes and loads a window whose file is named after it. The result is null when the window
    // did not load or was built as another type than Window, so a wrong type registration shows up
    // as a null pointer.
    template <typename Window>
    Window* window(const std::string& name, const std::string& type, const std::string& children)
    {
        writeWindow(name + ".xml", screenstest::windowFile(type, name, children));
        return dynamic_cast<Window*>(load(name + ".xml"));
    }
    // Loads all five questions that the pause and finish windows can ask. The screens find them by
    // name, so a test that leaves this out sees what the buttons do without them.
    void confirmations()
    {
        for (const char* name : {"Confirm_Restart_Level", "Confirm_Restart_Level_Tutor", "Confirm_Close_Lvl",
                                 "Confirm_Close_Lvl_Tutor", "Confirm_Restart_In_Finish"}) {
            writeWindow(std::string(name) + ".xml", screenstest::confirmFile(name));
            load(std::string(name) + ".xml");
        }
    }
    // Answers the open confirmation of that name.
    void answer(const std::string& name, int id)
    {
        ZCWindow* confirm = manager->findOpenWindow(name);
        ASSERT_NE(confirm, nullptr) << name;
        confirm->onGuiEvent(id);
        // Gives the confirmation and the screen behind it time to close, since callers look for
        // open windows right afterwards.
        frames(3);
    }
    // The id must belong to a label of the window: the found child is used without a check.
    static std::string text(ZCWindow* window, int id) { return wideToUtf8(labelText(window->gui->root->findChild(id))); }

    gcPlayer* player = nullptr;
};

// The tip comes from one step of a linear generator in 32-bit arithmetic, seeded with the timer's
// value, so a given time always draws the same tip.
TEST_F(LevelScreens, TheTipIsAStepOfTheGeneratorOverAllButTheLastEntry)
{
    struct Case {
        uint32_t now;
        size_t entries;
        int index;
    };
    // The remainder is taken by the entry count less one, which keeps the last entry out. With 7
    // and five entries, 7 * 1664525 + 1013904223 = 1025555898, and that modulo 4 is 2. A single
    // entry would divide by zero, so it gives 0 directly, and no entries give -1. The case of
    // 4000000000 runs over 32 bits, and the unsigned product wraps in the expected value too.
    const Case cases[] = {
        {12345, 0, -1},
        {12345, 1, 0},
        {0, 3, int(1013904223u % 2)},
        {1, 3, int((1664525u + 1013904223u) % 2)},
        {4000000000u, 3, int((4000000000u * 1664525u + 1013904223u) % 2)},
        {7, 5, int((7u * 1664525u + 1013904223u) % 4)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.now) + " over " + std::to_string(c.entries));
        EXPECT_EQ(gcWindow_GameStart::tipIndex(c.now, c.entries), c.index);
    }
}

TEST_F(LevelScreens, TheStartWindowPausesShowsNumberAndTipAndResumesIntoTheTutorial)
{
    ZOR::ZC_FRAME_TIMER timer;
    // The global points at a local of this test, so it has to be cleared before the test ends.
    gFrameTimer = &timer;
    timer.now = 1;  // index 0 of two candidates
    auto* start = window<gcWindow_GameStart>(
        "GP_Start", kGameStartWindowType,
        "<GUI>" + button(1) + label(2, "Level %d") + label(3, "none") + "</GUI>" +
            params({{"0", "tip_a"}, {"1", "tip_b"}, {"2", "tip_never"}}));
    ASSERT_NE(start, nullptr);
    // Selected after the window was loaded: the number has to be read when the window opens, not
    // when its file is parsed.
    select("packx.002");
    manager->open("GP_Start", 1);
    EXPECT_EQ(host.take(), Lines{"cmd gameplay::pause"});
    EXPECT_EQ(text(start, 2), "Level 2");
    EXPECT_EQ(text(start, 3), "tip_a");
    // 1013904223 is odd, so time 0 draws index 1 of the two candidates, where time 1 gave an even
    // sum and index 0.
    timer.now = 0;
    start->hide(1);
    frames(2);
    // Drops what closing the window recorded, so that the later checks see only their own lines.
    host.take();
    select("packx.003");
    manager->open("GP_Start", 1);
    // Had the window taken its format from the label again, it would have found "Level 2" without
    // a placeholder and kept showing 2.
    EXPECT_EQ(text(start, 2), "Level 3") << "the first text stays the format";
    EXPECT_EQ(text(start, 3), "tip_b");
    host.take();
    click(start, 1);
    frames(2);
    EXPECT_EQ(manager->findOpenWindow("GP_Start"), nullptr);
    // The resume command comes once the window has closed, so it is read after the frames and not
    // right after the click.
    EXPECT_EQ(host.take(), Lines{"cmd gameplay::resume"});
    gFrameTimer = nullptr;

    // No tips: the label keeps its text.
    auto* bare = window<gcWindow_GameStart>("GP_Start2", kGameStartWindowType, "<GUI>" + label(3, "kept") + "</GUI>");
    manager->open("GP_Start2", 1);
    EXPECT_EQ(text(bare, 3), "kept");
}

// The format is text from the string table, so it may ask for more than the single number there
// is. A plain printf would then read arguments that were not passed.
TEST_F(LevelScreens, ALevelNumberFormatFromTheStringsPrintsOnlyWhatItWasGiven)
{
    select("packx.002");
    struct Case {
        const char* format;
        const char* shown;
    };
    // The number counts for the first placeholder only, and a placeholder that cannot show it
    // prints nothing. So "%d/%d" ends after the slash, and in "%s%s%s%d" the %d comes too late. %n
    // is not a placeholder here: it loses its percent sign and leaves the letter, which makes "n%"
    // of "%f%n%%".
    const Case cases[] = {{"No. %d", "No. 2"}, {"%s!", "!"}, {"%d/%d", "2/"}, {"%s%s%s%d", ""}, {"%f%n%%", "n%"}};
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.format);
        // Each case loads a window of its own, GP_Start_1 and so on, because the manager looks
        // windows up by name and a shown label no longer holds its format.
        const std::string name = "GP_Start_" + std::to_string(++n);
        auto* start = window<gcWindow_GameStart>(name, kGameStartWindowType, "<GUI>" + label(2, c.format) + "</GUI>");
        manager->open(name, 1);
        EXPECT_EQ(text(start, 2), c.shown);
    }
}

TEST_F(LevelScreens, TheStartWindowHandsOverToTheLevelsFirstTutorialStep)
{
    select("tutorialx.001");
    window<gcWindow_GameStart>("GP_Start", kGameStartWindowType, "");
    writeWindow("step.xml", screenstest::windowFile("TWindow_TutorialStep", "Step1", ""));
    load("step.xml");
    // The steps are entered by hand under the level's key, in place of building them from a pack.
    // The value lists the names of the step windows in order.
    gcTutorialManager::instance().steps["tutorialx.001"] = {"Step1"};
    manager->open("GP_Start", 1);
    // No button is clicked: hiding the start window is enough to bring up the first step.
    manager->findWindow("GP_Start")->hide(1);
    frames(2);
    EXPECT_NE(manager->findOpenWindow("Step1"), nullptr);
    EXPECT_EQ(gcTutorialManager::instance().currentTutorial, "tutorialx.001");
}

TEST_F(LevelScreens, HeartsAreTakenByThePauseMenusLeaveAndRestartOnly)
{
    confirmations();
    window<gcWindow_GameMenu>("GP_Menu", kGameMenuWindowType, "<GUI>" + button(2) + button(3) + "</GUI>");
    // Loaded for the manager, which opens it by name in the last case.
    auto* finish = window<gcWindow_GameFinish>("GP_Finish", kGameFinishWindowType, "<GUI>" + button(2) + "</GUI>");
    struct Case {
        const char* name;
        const char* screen;
        int button;
        const char* confirm;
        int answerId;
        Lines expected;
    };
    // The expected lines are compared in order, so the heart must go before the level is left or
    // restarted. An empty list means that the answer changes nothing and the screen stays open,
    // which the loop relies on.
    const Case cases[] = {
        {"menu leave, yes", "GP_Menu", 3, "Confirm_Close_Lvl", ZCWindow_Confirm::ID_YES, {"heart", "levels"}},
        {"menu leave, no", "GP_Menu", 3, "Confirm_Close_Lvl", ZCWindow_Confirm::ID_NO, {}},
        {"menu restart, yes", "GP_Menu", 2, "Confirm_Restart_Level", ZCWindow_Confirm::ID_YES,
         {"heart", "cmd gameplay::restart"}},
        {"menu restart, cancel", "GP_Menu", 2, "Confirm_Restart_Level", ZCWindow_Confirm::ID_CANCEL, {}},
        {"finish restart, yes", "GP_Finish", 2, "Confirm_Restart_In_Finish", ZCWindow_Confirm::ID_YES,
         {"cmd gameplay::restart"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ZCWindow* screen = manager->open(c.screen, 1);
        frames(1);
        // Opening a screen records its pause command. It is dropped here, so what remains comes
        // from the click and the answer.
        host.take();
        click(screen, c.button);
        answer(c.confirm, c.answerId);
        EXPECT_EQ(host.take(), c.expected);
        EXPECT_EQ(manager->findOpenWindow(c.screen) != nullptr, c.expected.empty()) << "a yes closes the screen";
        // After a no or cancel the screen is still open, and the next case has to open it afresh.
        if (manager->findOpenWindow(c.screen)) screen->hide(1);
    }
    (void)finish;

    select("tutorialx.001");
    ZCWindow* menu = manager->open("GP_Menu", 1);
    click(menu, 3);
    EXPECT_NE(manager->findOpenWindow("Confirm_Close_Lvl_Tutor"), nullptr) << "a tutorial asks its own question";
    // The no keeps the menu open, so its restart button can be tried next.
    answer("Confirm_Close_Lvl_Tutor", ZCWindow_Confirm::ID_NO);
    click(menu, 2);
    EXPECT_NE(manager->findOpenWindow("Confirm_Restart_Level_Tutor"), nullptr);
}

// No confirmation and no fade window is loaded here, and the windows have no controls at all. The
// clicks still arrive, since they go to the window as bare ids.
TEST_F(LevelScreens, WithoutItsConfirmationOrFadeAButtonDoesNothingOrGoesAtOnce)
{
    ZCWindow* menu = window<gcWindow_GameMenu>("GP_Menu", kGameMenuWindowType, "");
    manager->open("GP_Menu", 1);
    host.take();
    // Leave and restart need a yes, and with no window to ask for it neither may take a heart or
    // send a command.
    click(menu, 2);
    click(menu, 3);
    click(menu, 4);
    click(menu, 5);
    EXPECT_TRUE(host.take().empty());
    ZCWindow* finish = window<gcWindow_GameFinish>("GP_Finish", kGameFinishWindowType, "");
    manager->open("GP_Finish", 1);
    host.take();
    click(finish, 3);
    EXPECT_EQ(host.take(), Lines{"levels"}) << "no fade: back to the levels at once";
    frames(2);
    EXPECT_EQ(manager->findOpenWindow("GP_Finish"), nullptr);
}

// The button is off in just one combination: the heart switch is on, the level is an ordinary one
// and no hearts are left. A tutorial level or a switch set to 0 keeps it on with zero hearts.
TEST_F(LevelScreens, ThePauseMenuOffersRestartWithoutHeartsOnlyWhereHeartsDoNotCount)
{
    auto* menu = window<gcWindow_GameMenu>("GP_Menu", kGameMenuWindowType, "<GUI>" + button(2) + "</GUI>");
    auto* restart = dynamic_cast<ZOR::ZC_GUI_BUTTON5*>(menu->gui->root->findChild(2));
    ASSERT_NE(restart, nullptr);
    struct Case {
        int heartSwitch;
        const char* level;
        int hearts;
        bool enabled;
    };
    const Case cases[] = {
        {1, "packx.001", 0, false}, {1, "packx.001", 1, true},     {0, "packx.001", 0, true},
        {1, "tutorialx.001", 0, true}, {0, "tutorialx.001", 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.level) + " hearts " + std::to_string(c.hearts) + " switch " +
                     std::to_string(c.heartSwitch));
        // The switch, the level and the hearts are set before the menu opens, because the same
        // window is reused for each case and has to work out its button anew each time.
        ZCSettings::instance().editionConfig.setInt("heart", c.heartSwitch);
        select(c.level);
        player->health.count = c.hearts;
        manager->open("GP_Menu", 1);
        EXPECT_EQ(restart->enabled, c.enabled);
        // The flag and the drawn state are separate fields, so both are checked: one alone could
        // leave a button that looks wrong for what it does.
        EXPECT_EQ(restart->state, c.enabled ? int(ZOR::ZC_GUI_BUTTON5::NORMAL) : int(ZOR::ZC_GUI_BUTTON5::DISABLED));
        menu->hide(1);
        frames(2);
    }
}

class FinishScreen : public LevelScreens {
protected:
    // Builds a finish window with result labels 4 to 10, of which 9 is the level number's format,
    // the result pictures 21 to 23 and the star sprites 31 to 33. Without threeSprites image 33 is
    // missing while the settings still name it.
    gcWindow_GameFinish* finishWindow(bool threeSprites = true)
    {
        std::string gui = "<GUI>";
        for (int id = 4; id <= 10; ++id) gui += label(id, id == 9 ? "No. %d" : "-");
        for (int id : {21, 22, 23, 31, 32}) gui += image(id);
        if (threeSprites) gui += image(33);
        gui += button(1) + button(3) + "</GUI>";
        return window<gcWindow_GameFinish>(
            "GP_Finish", kGameFinishWindowType,
            gui + params({{"star_one", "31"}, {"star_two", "32"}, {"star_three", "33"}, {"star_image_1", "21"},
                          {"star_image_2", "22"}, {"star_image_3", "23"}, {"star_time", "0.5"},
                          {"star_amplitude", "0.2"}, {"star_frequency", "3"}, {"star_decay", "2"}}));
    }
    bool visible(ZCWindow* window, int id) { return window->gui->root->findChild(id)->visible; }
};

TEST_F(FinishScreen, TheResultFillsTheLabelsAndPicksTheStarImage)
{
    gcWindow_GameFinish* finish = finishWindow();
    ASSERT_NE(finish, nullptr);
    select("packx.002");
    // 75 seconds show as 01:15. The second field is the error count and lands in label 6, while
    // the third goes to label 5 and the fourth to label 7.
    finish->setResult({75.0f, 1, 2, 40});
    EXPECT_EQ(text(finish, 4), "01:15");
    EXPECT_EQ(text(finish, 5), "2");
    EXPECT_EQ(text(finish, 6), "1");
    EXPECT_EQ(text(finish, 7), "40");
    // A level without a best time is shown as if its time were 9999 seconds.
    EXPECT_EQ(text(finish, 8), wideToUtf8(formatTime(9999.0f))) << "no best time yet";
    EXPECT_EQ(text(finish, 9), "No. 2");
    EXPECT_EQ(text(finish, 10), "250");
    // Changed after setResult, so the label can show 290 only if opening the window reads the
    // money again.
    player->statistic.setInt("money", 290);
    manager->open("GP_Finish", 1);
    EXPECT_EQ(text(finish, 10), "290") << "read again as the window shows";
    EXPECT_EQ(host.take(), Lines{"cmd gameplay::pause"});
}

// Every finish earns at least one star: no errors give three, one error gives two, and five errors
// still give one.
TEST_F(FinishScreen, StarsAnimateOneAfterAnotherByTheErrorCount)
{
    struct Case {
        int errors;
        int image;
        int stars;
    };
    const Case cases[] = {{0, 23, 3}, {1, 22, 2}, {5, 21, 1}};
    gcWindow_GameFinish* finish = finishWindow();
    for (const Case& c : cases) {
        SCOPED_TRACE("errors " + std::to_string(c.errors));
        // The result is set before the window opens. It picks one of the three pictures and hides
        // all star sprites, so a star seen later was shown by the animation, even when the case
        // before left it visible.
        finish->setResult({10.0f, c.errors, 0, 0});
        for (int id : {21, 22, 23}) EXPECT_EQ(visible(finish, id), id == c.image);
        for (int id : {31, 32, 33}) EXPECT_FALSE(visible(finish, id));
        manager->open("GP_Finish", 1);
        // A very short first frame starts the animation without using up a noticeable part of the
        // first star's time.
        frames(1, 0.01f);
        // Holds the frame in which each star was first seen, with -1 for one that never appeared.
        std::vector<int> shownAt(3, -1);
        for (int frame = 0; frame < 40; ++frame) {
            for (int i = 0; i < 3; ++i)
                if (shownAt[size_t(i)] < 0 && visible(finish, 31 + i)) shownAt[size_t(i)] = frame;
            frames(1, 0.1f);
        }
        for (int i = 0; i < 3; ++i) {
            if (i < c.stars) {
                // With a star time of 0.5 and frames of 0.1 seconds, a star takes five frames, so
                // the three are due near frames 0, 5 and 10. One frame of tolerance covers the
                // short first frame and float rounding.
                EXPECT_NEAR(shownAt[size_t(i)], 5 * i, 1) << "star " << i << " after i star times";
                const ZOR::ZS_VERTEX* v = imageAnimation(finish->starSprites[size_t(i)])->mesh.vertices;
                EXPECT_FLOAT_EQ(v[0].u, 0.5f);
                EXPECT_FLOAT_EQ(v[1].u, 1.0f);
            } else {
                EXPECT_EQ(shownAt[size_t(i)], -1) << "star " << i;
            }
        }
        finish->hide(1);
        frames(1);
    }
}

// With a sprite missing, the stars are given up as a whole: no animation runs, and the sprites
// that do exist keep their full texture in place of its right half. The result picture is still
// chosen.
TEST_F(FinishScreen, FewerThanThreeStarSpritesAnimateNone)
{
    gcWindow_GameFinish* finish = finishWindow(false);
    EXPECT_TRUE(finish->starSprites.empty());
    finish->setResult({1.0f, 0, 0, 0});
    manager->open("GP_Finish", 1);
    frames(2, 0.1f);
    EXPECT_TRUE(finish->windowBots.isEmpty());
    EXPECT_FLOAT_EQ(imageAnimation(finish->gui->root->findChild(31))->mesh.vertices[1].u, 1.0f);
    EXPECT_FLOAT_EQ(imageAnimation(finish->gui->root->findChild(31))->mesh.vertices[0].u, 0.0f) << "its whole texture";
    EXPECT_TRUE(visible(finish, 23));
}

TEST_F(FinishScreen, NextLevelStartsTheFollowingOneOrFadesOutOfAFinishedPack)
{
    writeWindow("fade.xml", screenstest::fadeFile());
    load("fade.xml");
    gcWindow_GameFinish* finish = finishWindow();
    struct Case {
        const char* level;
        Lines atOnce;
        Lines afterFade;
    };
    // A level with a successor starts it at once. The last one of a pack goes through the fade
    // first, then to the packs or, for a tutorial pack, to the tutorials.
    const Case cases[] = {
        {"packx.002", {"start packx.003"}, {}},
        {"packx.003", {}, {"packs"}},
        {"tutorialx.001", {"start tutorialx.002"}, {}},
        {"tutorialx.002", {}, {"tutorials"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        select(c.level);
        manager->open("GP_Finish", 1);
        host.take();
        click(finish, 1);
        EXPECT_EQ(host.take(), c.atOnce);
        // 40 frames of 1/60 second are about 0.67 seconds, longer than fading in and out at 0.25
        // seconds each, so the fade window has to be gone as well.
        frames(40);
        EXPECT_EQ(host.take(), c.afterFade);
        EXPECT_EQ(manager->findOpenWindow("GP_Finish"), nullptr);
        EXPECT_EQ(manager->findOpenWindow("Fade_Transition"), nullptr);
    }
}

}  // namespace
