// The trophy screen (items that follow unlocks and profile changes, an item
// naming no trophy, a missing page file) and the trophy pop-up (unlock
// order, bonus pattern, texts drawn as they stand, when it resumes a level).
#include <gtest/gtest.h>

#include <pugixml.hpp>

#include "engine/core/text/conversions.h"
#include "engine/scene/gui/gui_container.h"
#include "engine/scene/gui/gui_image.h"
#include "engine/scene/gui/wlabel.h"
#include "game/app/screens/trophy_get_window.h"
#include "game/app/screens/trophy_window.h"
#include "game/progress/trophies.h"
#include "tests/game/app/side/side_fixture.h"

namespace {

using sidetest::kBody;
using sidetest::SideTest;

// Id 0 is the picture of a trophy not yet earned and 1 the earned one; 2, 3 and 4 are title,
// description and bonus. The design texts are there to be overwritten, so they remain only where
// the name matches no trophy.
std::string trophyItem(const std::string& trophy)
{
    return "<item size=\"300 80\"><property><param key=\"trophy\" value=\"" + trophy +
           "\"/></property><GUI>"
           "<IMAGE ID=\"0\" TEXTURE=\"gui pic.png\"/><IMAGE ID=\"1\" TEXTURE=\"gui pic.png\"/>"
           "<WLABEL ID=\"2\" " + std::string(kBody) + " TEXT=\"design title\"/>"
           "<WLABEL ID=\"3\" " + kBody + " TEXT=\"design text\"/><WLABEL ID=\"4\" " + kBody + " TEXT=\"0\"/>"
           "</GUI></item>";
}

class Trophies : public SideTest {
protected:
    void SetUp() override
    {
        SideTest::SetUp();
        texture("open.png", 16, 16);
        texture("closed.png", 16, 16);
        // The first title holds percent signs on purpose: a text passed through formatting would
        // come out changed.
        setStrings({{"t1", "First %d 100%"}, {"t1_desc", "Solve one"}, {"t2", "Second"}, {"t2_desc", "Solve two"},
                    {"t3", "Third"}, {"t3_desc", "Solve three"}});
        pugi::xml_document list;
        std::string xml = "<trophies>";
        // Makes t1 to t3 with bonuses of 10, 20 and 30, so a bonus tells which trophy it belongs
        // to. The condition is met by a sample whose boolValue is true.
        for (int i = 1; i <= 3; ++i)
            xml += "<trophy name=\"t" + std::to_string(i) + "\" desc=\"t" + std::to_string(i) +
                   "_desc\" image_open=\"gui open.png\" image_close=\"gui closed.png\" bonus=\"" +
                   std::to_string(10 * i) + "\"><condition value_type=\"bool\" value=\"true\" operator=\"==\"/></trophy>";
        xml += "</trophies>";
        ASSERT_TRUE(list.load_string(xml.c_str()));
        context().trophies.loadXml(list.child("trophies"));
        // Four items at two to a page. The last one, "nope", names nothing in the trophy list.
        writeFile("win/trophy_pages.xml", "<pages cols=\"1\" rows=\"2\">" + trophyItem("t1") + trophyItem("t2") +
                                              trophyItem("t3") + trophyItem("nope") + "</pages>");
        screen = loadAs<gcWindow_Trophy>(
            "trophy.xml", "<window _type=\"GG_WINDOW_TROPHY\" _name=\"Trophy\" _typeOpen=\"SH_MOMENTAL\" "
                          "_typeClose=\"SH_MOMENTAL\"><pages file=\"win trophy_pages.xml\" gui=\"5\"/><GUI>"
                          "<PAGE_NUMBER ID=\"5\" FILE=\"gui pic.png\"/></GUI></window>");
        loadSimple("Trophy_Title", 25);
        // Layer 60 puts the pop-up above Shop at 40 and GP_Menu at 30. Its bonus label holds the
        // pattern "+%d", into which the number is put.
        popup = loadAs<gcWindow_TrophyGet>(
            "trophy_get.xml",
            std::string("<window _type=\"GG_WINDOW_TROPHY_GET\" _name=\"Trophy_Get\" _typeOpen=\"SH_MOMENTAL\" "
                        "_typeClose=\"SH_MOMENTAL\" _layer=\"60\"><GUI><BUTTON5 ID=\"1\" TEXTURE=\"gui b.png\"/>"
                        "<IMAGE ID=\"2\" TEXTURE=\"gui pic.png\"/><WLABEL ID=\"3\" ") +
                kBody + " TEXT=\"+%d\"/></GUI><settings><fontTitle fntName=\"big\" shift=\"0 -60\"/>"
                        "<fontDescription fntName=\"body\" shift=\"0 -20\"/></settings></window>");
        loadSimple("Shop", 40);
        loadSimple("GP_Menu", 30);
        ASSERT_TRUE(screen && popup);
        makePlayer();
    }

    // The index follows the order in the page file: 0 to 2 are t1 to t3 and 3 is "nope".
    gcPagesItem_Trophy* item(int index) { return dynamic_cast<gcPagesItem_Trophy*>(screen->pages.items[size_t(index)]); }
    // Also checks that exactly one of the two pictures is visible, so a false result means that
    // the not-earned picture is really showing.
    bool earnedShown(int index)
    {
        ZOR::ZC_GUI_OBJECT* root = item(index)->gui->root;
        EXPECT_NE(root->findChild(0)->visible, root->findChild(1)->visible);
        return root->findChild(1)->visible;
    }
    ZOR::WString label(int index, int id)
    {
        return dynamic_cast<ZOR::ZC_GUI_WLABEL*>(item(index)->gui->root->findChild(id))->text;
    }
    // Unlocks through the trophy list's own check, which has to report success. award() goes past
    // this check and only hands the trophy to the pop-up.
    void unlock(const std::string& name)
    {
        ZOR::G_TROPHY_VALUE sample;
        sample.boolValue = true;
        ASSERT_TRUE(context().trophies.check(name, sample));
    }
    // What the game object does with an unlocked trophy.
    void award(const std::string& name)
    {
        // The trophy is queued before the window is asked for, so the pop-up has something to show
        // when it opens.
        popup->addTrophy(context().trophies.find(name));
        manager.openQueued("Trophy_Get");
    }

    gcWindow_Trophy* screen = nullptr;
    gcWindow_TrophyGet* popup = nullptr;
};

TEST_F(Trophies, ItemsFollowUnlocksWhileTheScreenIsClosed)
{
    openNow("Trophy");
    EXPECT_TRUE(isOpen("Trophy_Title"));
    EXPECT_EQ(label(0, 2), u"First %d 100%");
    EXPECT_EQ(label(0, 3), u"Solve one");
    EXPECT_EQ(label(1, 4), u"20");
    EXPECT_FALSE(earnedShown(0));
    screen->hide(1);
    frames(2);

    // The screen is closed and nobody refreshes it, so the picture can change only because the
    // unlock itself reaches the item.
    unlock("t1");
    EXPECT_TRUE(earnedShown(0)) << "without a refresh";
    EXPECT_FALSE(earnedShown(1));
    openNow("Trophy");
    EXPECT_TRUE(earnedShown(0));
}

TEST_F(Trophies, AnotherProfileAndAnUnknownTrophyShowWhatTheyHave)
{
    openNow("Trophy");
    // The game recomputes the trophies for the new profile, then refreshes.
    context().trophies.find("t2")->achieved = true;
    // The flag above was written directly and not through check(), so the items change only with
    // this refresh.
    screen->refresh();
    EXPECT_FALSE(earnedShown(0));
    EXPECT_TRUE(earnedShown(1));

    EXPECT_FALSE(earnedShown(3)) << "names no trophy: the not-earned picture";
    EXPECT_EQ(label(3, 2), u"design title");
    EXPECT_EQ(label(3, 3), u"design text");
}

TEST_F(Trophies, AMissingPageFileIsTheLoadingError)
{
    // In this style the child process starts the test program again and runs just this test, so
    // the exit ends the child and leaves the other tests alone. The last argument of EXPECT_EXIT
    // is matched against what the child writes to stderr.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(loadWindow("GG_WINDOW_TROPHY", "Broken", "", "<pages file=\"win absent.xml\"/>"),
                ::testing::ExitedWithCode(255), "absent.xml");
}

TEST_F(Trophies, TrophiesEarnedTogetherPopUpInTheOrderTheyWereEarned)
{
    // All three are awarded before any frame runs, so they wait together and the pop-up has to
    // work through them one by one.
    for (const char* name : {"t1", "t2", "t3"})
        award(name);
    std::vector<std::u16string> titles, bonuses;
    for (int shown = 0; shown < 3; ++shown) {
        frames(2);
        ASSERT_TRUE(isOpen("Trophy_Get")) << shown;
        // The texts are collected while the pop-up is open, because the next trophy replaces them.
        titles.push_back(popup->title);
        bonuses.push_back(popup->bonusLabel->text);
        popup->onGuiEvent(gcWindow_TrophyGet::CLOSE);
        frames(2);
    }
    EXPECT_EQ(titles, (std::vector<std::u16string>{u"First %d 100%", u"Second", u"Third"}));
    EXPECT_EQ(bonuses, (std::vector<std::u16string>{u"+10", u"+20", u"+30"}));
    // The label's text is overwritten by "+10" at the first showing, so the pattern has to be kept
    // apart; otherwise the second trophy would find no place for its 20.
    EXPECT_EQ(popup->bonusPattern, u"+%d");
    EXPECT_EQ(popup->description, u"Solve three");
    EXPECT_TRUE(popup->pending.empty());
    EXPECT_FALSE(isOpen("Trophy_Get"));
    // One pause for each showing and no resume, since no level is active in this test.
    EXPECT_EQ(host.commands, std::vector<std::string>(3, "gameplay::pause"));
}

// Each row opens the pop-up over nothing or over one other window and closes it again. A resume is
// expected only in the first row, where a level is active and nothing lies beneath.
TEST_F(Trophies, ClosingThePopUpResumesOnlyALevelNothingElseCovers)
{
    struct Case {
        bool level;
        const char* under;
        bool resumes;
    } cases[] = {{true, nullptr, true}, {true, "Shop", false}, {true, "GP_Menu", false}, {false, nullptr, false}};
    for (const Case& c : cases) {
        host.levelActive = c.level;
        host.commands.clear();
        if (c.under)
            openNow(c.under);
        award("t1");
        frames(2);
        popup->onGuiEvent(gcWindow_TrophyGet::CLOSE);
        frames(2);
        // The pop-up's commands come after the clear above, so a resume would be the last one. The
        // empty check guards back().
        const bool resumed = !host.commands.empty() && host.commands.back() == "gameplay::resume";
        EXPECT_EQ(resumed, c.resumes) << "level " << c.level << " under " << (c.under ? c.under : "nothing");
        // The window beneath is closed again so that the next row starts with nothing open.
        if (c.under)
            manager.findOpenWindow(c.under)->hide(1);
        frames(2);
    }
}

TEST_F(Trophies, ThePopUpDrawsItsTextsAsTheyStand)
{
    award("t1");
    frames(2);
    // The settings name a separate font for each text, "big" and "body". That matters below, where
    // each font is asked for the text it drew last.
    ASSERT_NE(popup->titleFont.font, nullptr);
    ASSERT_NE(popup->descriptionFont.font, nullptr);
    EXPECT_FLOAT_EQ(popup->titleOffset.y, -60.0f);
    manager.draw();
    // Building the string from data() reads up to the terminating zero, so anything the buffer
    // holds after it is left out.
    EXPECT_EQ(std::u16string(popup->titleFont.font->text.data()), u"First %d 100%");
    EXPECT_EQ(std::u16string(popup->descriptionFont.font->text.data()), u"Solve one");
}

}  // namespace
