// The tutorial's steps and the level screens as the game ships them: they
// load as their own kinds, every text is a string of the table, every
// picture is there, and the steps ask only for what their level can give.
#include <gtest/gtest.h>

#include <pugixml.hpp>

#include <set>

#include "engine/core/render/animation.h"
#include "engine/scene/windows/window_confirm.h"
#include "engine/scene/windows/window_widgets.h"
#include "game/app/screens/game_finish.h"
#include "game/app/screens/game_menu.h"
#include "game/app/screens/game_start.h"
#include "game/app/tutorial/tutorial_manager.h"
#include "game/app/tutorial/tutorial_step.h"
#include "game/gameplay/element_type.h"
#include "tests/engine/core/render/drawables_fixture.h"
#include "tests/game/app/tutorial/screens_fixture.h"

namespace {

// Runs the shipped files in the test's own context. The level XML and the string table are read
// straight from the source tree, while windows, pictures and fonts are copied and go through the
// resource packages as in the game.
class ShippedScreens : public screenstest::ScreensTest {
protected:
    void SetUp() override
    {
        ScreensTest::SetUp();
        // Everything is copied before the first mount, because a folder package lists its files at
        // that moment. "tutorial01" is copied only, as its pack is loaded by the pack manager.
        for (const char* folder :
             {"tutorial01", "data/share/level_screens", "data/share/windows", "data/share/gui", "data/share/font"})
            drawtest::copyGameResources(folder);
        for (const char* package : {"data/share/level_screens", "data/share/windows", "data/share/gui", "data/share/font"})
            mount(package);
        ASSERT_TRUE(strings.load_file((std::string(NONOGRAM_SOURCE_DIR) + "/Resources/data/en/strings.xml").c_str()));
        // Columns 1 and 2 of each sheet row hold the key and the text. They are set before the
        // rows are loaded.
        context->stringTable.keyColumn = 1;
        context->stringTable.valueColumn = 2;
        context->stringTable.loadRows(strings.child("Workbook").child("Worksheet").child("Table").child("Row"));
    }

    // Every label of the tree found its text in the table, and every image its picture.
    static void expectContent(ZOR::ZC_GUI_OBJECT* object, const std::string& window)
    {
        if (isTextLabel(object)) {
            const std::string text = wideToUtf8(labelText(object));
            EXPECT_EQ(text.find("_txt_"), std::string::npos) << window << ": no string for " << text;
        }
        if (ZOR::G_ANIMATION* picture = imageAnimation(object)) {
            // The texture has to be asked for first: only then can the default one tell that the
            // picture was not found.
            picture->acquireTexture();
            EXPECT_FALSE(picture->showsDefaultTexture()) << window << ": " << picture->textureName;
        }
        for (ZOR::ZC_GUI_OBJECT* child : object->children) expectContent(child, window);
    }

    // The level's cells, row by row: true for a picture cell.
    static std::vector<bool> pictureCells(const std::string& levelFile, int& columns)
    {
        pugi::xml_document level;
        EXPECT_TRUE(level.load_file((std::string(NONOGRAM_SOURCE_DIR) + "/Resources/" + levelFile).c_str()));
        int rows = 0;
        parseIntPair(level.child("level").child("settings").attribute("grid").value(), columns, rows);
        std::vector<bool> cells;
        for (pugi::xml_node cell : level.child("level").child("gElements").children("e"))
            cells.push_back(cell.attribute("type").as_int() == GEElement::SQUARE);
        EXPECT_EQ(cells.size(), size_t(columns * rows)) << levelFile;
        return cells;
    }

    // A member, so the nodes passed to the string table stay valid for the whole test.
    pugi::xml_document strings;
};

TEST_F(ShippedScreens, TheTutorialsStepsAskOnlyForWhatTheirLevelGives)
{
    ASSERT_TRUE(context->packManager.loadPacks(&context->stringTable, "pack.xml"));
    gcTutorialManager& tutorials = gcTutorialManager::instance();
    // Needs the packs loaded above, since the steps are gathered from the tutorial levels in them.
    ASSERT_TRUE(tutorials.build(&context->packManager, manager, "_pc"));
    const std::map<std::string, size_t> counts = {{"tutorial01.001", 3}, {"tutorial01.002", 3}, {"tutorial01.003", 5}};
    ASSERT_EQ(tutorials.steps.size(), counts.size());
    // One set for all tutorials together: windows are found by name, so a name used twice would
    // lead both steps to one window.
    std::set<std::string> names;
    for (const auto& [tutorial, steps] : tutorials.steps) {
        SCOPED_TRACE(tutorial);
        EXPECT_EQ(steps.size(), counts.at(tutorial));
        int columns = 0;
        // The part after the dot names the level file: "tutorial01.002" is read from
        // tutorial01/002.xml.
        const std::vector<bool> cells = pictureCells("tutorial01/" + tutorial.substr(tutorial.find('.') + 1) + ".xml", columns);
        for (size_t i = 0; i < steps.size(); ++i) {
            EXPECT_TRUE(names.insert(steps[i]).second) << "window names are unique: " << steps[i];
            auto* step = dynamic_cast<gcWindow_TutorialStep*>(manager->findWindow(steps[i]));
            ASSERT_NE(step, nullptr) << steps[i];
            expectContent(step->gui->root, steps[i]);
            for (const ZOR::ZS_POINT& p : step->finishElements) {
                // In a grid of 5 columns the point 2, 1 is entry 7. A negative row turns into a
                // huge unsigned index, which the size check below rejects before the cell is read.
                const size_t at = size_t(p.y * columns + p.x);
                EXPECT_TRUE(p.x >= 0 && p.x < columns && at < cells.size() && cells[at])
                    << steps[i] << ": " << p.x << " " << p.y << " is no picture cell";
            }
            for (const auto* list : {&step->messagesStart, &step->messagesEnd})
                for (const gcWindow_TutorialStep::Message& message : *list)
                    EXPECT_TRUE(message.command.rfind("gameplay::", 0) == 0 || message.command.rfind("windows::", 0) == 0)
                        << steps[i] << ": " << message.command;
            // The check works both ways: a step without a goal on the board and without a button
            // could not be left, and a button on a step with a goal would let the player skip it.
            const bool waitsForAButton = step->finishActions.empty() && !step->hasFinishElements;
            EXPECT_EQ(waitsForAButton, step->settings.has("button_next") || step->settings.has("button_start_game"))
                << steps[i] << ": a step that waits for nothing on the board has a button, and only it";
            EXPECT_NE(step->errorImage, nullptr) << steps[i];
            // The first step of a tutorial has none before it. The rule below concerns only a step
            // whose single finish action is the hint.
            auto* before = i > 0 ? dynamic_cast<gcWindow_TutorialStep*>(manager->findWindow(steps[i - 1])) : nullptr;
            if (before && before->finishActions == std::vector<std::string>{"use_hint"}) {
                EXPECT_TRUE(waitsForAButton) << "the hint's own cell opens after the hint: the next step must not take it back";
            }
        }
    }
    auto* last = dynamic_cast<gcWindow_TutorialStep*>(manager->findWindow(tutorials.steps.at("tutorial01.003").back()));
    EXPECT_TRUE(last->settings.has("button_start_game"));
}

TEST_F(ShippedScreens, TheLevelScreensAndConfirmationsLoadAsTheirKinds)
{
    struct Case {
        const char* file;
        const char* name;
    };
    // The order matters: the last loop of this test takes everything from the fifth entry on as a
    // confirmation.
    const Case cases[] = {
        {"gp_start.xml", "GP_Start"},
        {"gp_menu.xml", "GP_Menu"},
        {"gp_finish.xml", "GP_Finish"},
        {"tutorial_finish.xml", "Tutorial_Finish"},
        {"confirm_restart_level.xml", "Confirm_Restart_Level"},
        {"confirm_restart_level_tutor.xml", "Confirm_Restart_Level_Tutor"},
        {"confirm_close_lvl.xml", "Confirm_Close_Lvl"},
        {"confirm_close_lvl_tutor.xml", "Confirm_Close_Lvl_Tutor"},
        {"confirm_restart_in_finish.xml", "Confirm_Restart_In_Finish"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        // The package and the file are given as one string with a space between them.
        ZCWindow* window = manager->loadWindow(std::string("data/share/windows ") + c.file);
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->name, c.name);
        expectContent(window->gui->root, c.name);
    }
    auto* start = dynamic_cast<gcWindow_GameStart*>(manager->findWindow("GP_Start"));
    ASSERT_NE(start, nullptr);
    EXPECT_GE(start->settings.size(), 2u) << "tips to draw from";
    // The lookup gives back the key when it has no entry, so a tip that comes back unchanged is
    // missing from the table.
    for (const auto& [key, tip] : start->settings.entries())
        EXPECT_NE(context->stringTable.lookup(tip.text()), tip.text()) << "tip " << key;
    EXPECT_NE(dynamic_cast<gcWindow_GameMenu*>(manager->findWindow("GP_Menu")), nullptr);
    // Both finish windows are of one class, so the tutorial's must also have its three star
    // sprites and all ten numbered controls.
    for (const char* name : {"GP_Finish", "Tutorial_Finish"}) {
        auto* finish = dynamic_cast<gcWindow_GameFinish*>(manager->findWindow(name));
        ASSERT_NE(finish, nullptr) << name;
        EXPECT_EQ(finish->starSprites.size(), 3u) << name;
        for (int id = 1; id <= 10; ++id) EXPECT_NE(finish->gui->root->findChild(id), nullptr) << name << " control " << id;
    }
    for (size_t i = 4; i < std::size(cases); ++i) {
        auto* confirm = dynamic_cast<ZCWindow_Confirm*>(manager->findWindow(cases[i].name));
        ASSERT_NE(confirm, nullptr) << cases[i].name;
        EXPECT_NE(confirm->messageLabel, nullptr);
    }
}

}  // namespace
