// The menu screens with the real game object as their host: a level starts
// from the level list with and without a bar to wait for.
#include <gtest/gtest.h>

#include <memory>

#include "game/app/game.h"
#include "game/app/screens/level_window.h"
#include "game/app/screens/sidebar_window.h"
#include "tests/game/app/game_fixture.h"
#include "tests/game/app/screens/screens_fixture.h"

namespace {

// Runs the level list and side bar against a real gcGame. The base fixture loads windows into its
// own manager, so SetUp moves them to the context's manager, which the game object works on; tests
// here use windows() and step() rather than the base fixture's manager.
class GameScreens : public screentest::ScreensTest {
protected:
    void SetUp() override
    {
        ScreensTest::SetUp();
        texture("b.png", 40, 10);
        texture("black.png", 4, 4, 0xFF000000);
        game = std::make_unique<gcGame>(&context());
        // The fake gameplay notes the path of each level it is told to load, which is how the
        // tests see that a level has started.
        game->gameplay = &gameplay;
        context().game = game.get();
        setScreenHost(nullptr);  // the game object itself
        context().playerManager.current = addPlayer("Ann");

        ZCPack& pack = context().packManager.packList(0).emplace_back();
        pack.property.setText("name", "pack01");
        pack.property.setBool("is_open", true);
        auto* level = new ZCLevel;
        level->property.setText("name", "pack01.001");
        level->property.setText("path", "pack01 001.xml");
        level->property.setBool("is_open", true);
        pack.levels.addItem(level);
        context().packManager.currentPack = &pack;

        const std::string timing = "_typeOpen=\"SH_MOMENTAL\" _typeClose=\"SH_MOMENTAL\"";
        levels = loadAs<gcWindow_Level>("levels.xml", "<window _type=\"GG_WINDOW_LEVEL\" _name=\"Levels\" " + timing +
                                                          "><GUI/></window>");
        sidebar = loadAs<gcWindow_Sidebar>("sidebar.xml", "<window _type=\"WindowSidebar\" _name=\"Sidebar\" " +
                                                              timing + "><GUI/></window>");
        for (const char* name : {"Level_Title", "Back"})
            loadSimple(name);
        loadFade();
        // Checked before the move, so a window of the wrong type stops the set-up here and not as
        // a null pointer in a test.
        ASSERT_TRUE(levels && sidebar);
        // The game object works on the context's own window manager.
        for (ZCWindow* window : manager.loaded) {
            // Both links are moved: the window's pointer to its manager and the manager's list of
            // windows.
            window->manager = &windows();
            windows().loaded.push_back(window);
        }
        // Emptied without clearing the windows, or two managers would hold the same ones at the
        // end.
        manager.loaded.clear();
    }

    // The windows go first, while the game object they may call still exists. The context then
    // forgets the game before it is destroyed, and the base fixture comes last.
    void TearDown() override
    {
        windows().clear();
        context().game = nullptr;
        game.reset();
        ScreensTest::TearDown();
    }

    ZCWindowManager& windows() { return context().windowManager; }
    // Moves the windows on by count updates of delta seconds each; no real time passes.
    void step(int count, float delta = 0.1f)
    {
        gFrameDelta = delta;
        for (int i = 0; i < count; ++i)
            windows().update();
    }
    bool shown(const char* name) { return windows().findOpenWindow(name) != nullptr; }

    // Calls the handler directly, without mouse or hit test. The list need not be open for that,
    // so tests open it first.
    void clickTheLevel()
    {
        ZCPack* pack = context().packManager.currentPack;
        levels->onItemClicked(pack->levelAt(0));
    }

    gametest::FakeGameplay gameplay;
    std::unique_ptr<gcGame> game;
    gcWindow_Level* levels = nullptr;
    gcWindow_Sidebar* sidebar = nullptr;
};

TEST_F(GameScreens, WithNoBarOpenTheLevelStartsAtOnceBehindTheFade)
{
    windows().open("Levels", 1);
    step(1);
    clickTheLevel();
    // Stops at the first update that loads the level, and gives up after 10 steps of 0.05 s, half
    // a second in all.
    for (int i = 0; i < 10 && gameplay.loaded.empty(); ++i)
        step(1, 0.05f);
    ASSERT_EQ(gameplay.loaded, std::vector<std::string>{"pack01 001.xml"});
    // One more second of game time lets the fade finish uncovering.
    step(10);
    EXPECT_FALSE(shown("Fade_Transition")) << "the fade uncovers the level";
    EXPECT_FALSE(shown("Levels"));
}

// With the bar open the start hangs on the bar's hidden callback. The callback must be taken off
// once used, or hiding the bar again later would start the level a second time.
TEST_F(GameScreens, WithTheSideBarOpenTheLevelStartsOnceItHasGone)
{
    windows().open("Levels", 1);
    windows().open("Sidebar", 1);
    step(1);
    clickTheLevel();
    for (int i = 0; i < 10 && gameplay.loaded.empty(); ++i)
        step(1, 0.05f);
    // The size is compared and not just non-empty, so a double start in the same update fails too.
    ASSERT_EQ(gameplay.loaded.size(), 1u);
    EXPECT_FALSE(shown("Sidebar"));
    EXPECT_FALSE(sidebar->onHiddenCallback);
    windows().open("Sidebar", 1);
    step(1);
    sidebar->hide(1);
    step(2);
    EXPECT_EQ(gameplay.loaded.size(), 1u) << "a later hide of the bar starts nothing";
}

}  // namespace
