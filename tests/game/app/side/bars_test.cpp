// The hearts bar (count, countdown read once a second, the full text, the
// explanation a click opens and closes) and the money bar (stars and money
// at each show, missing labels).
#include <gtest/gtest.h>

#include "engine/core/text/conversions.h"
#include "engine/scene/gui/gui_container.h"
#include "engine/scene/gui/wlabel.h"
#include "game/app/screens/bar_windows.h"
#include "tests/game/app/side/side_fixture.h"

namespace {

using sidetest::kBody;
using sidetest::SideTest;

// Loads the hearts bar for each test but not the FeedBack_Heart window, so the click test can
// first see what happens without it.
class Bars : public SideTest {
protected:
    void SetUp() override
    {
        SideTest::SetUp();
        setStrings({{"heart_txt_full", "All hearts"}});
        hearts = loadAs<gcWindow_BarHealth>(
            "heart.xml", std::string("<window _type=\"GG_WINDOW_HEALTH\" _name=\"Heart\" _typeOpen=\"SH_MOMENTAL\" "
                                     "_typeClose=\"SH_MOMENTAL\" _layer=\"20\"><GUI><WLABEL ID=\"1\" ") +
                             kBody + " TEXT=\"-\"/><WLABEL ID=\"2\" " + kBody +
                             " TEXT=\"heart_txt_full\"><POSITION>0 30</POSITION></WLABEL>"
                             "<BUTTON5 ID=\"3\" TEXTURE=\"gui b.png\"><POSITION>100 0</POSITION></BUTTON5></GUI></window>");
        ASSERT_NE(hearts, nullptr);
    }
    // A missing label reads as "(none)", so a table can expect its absence like any other text.
    ZOR::WString text(ZOR::ZC_GUI_WLABEL* label) { return label ? label->text : u"(none)"; }

    gcWindow_BarHealth* hearts = nullptr;
};

TEST_F(Bars, TheHeartsBarCountsDownOnceASecondAndNamesFullHearts)
{
    gcPlayer* player = makePlayer(0, 3, 5);
    // 125.4 seconds is 2 times 60 plus 5, shown as 02:05 without the fraction.
    player->health.countdown = 125.4;
    openNow("Heart");
    EXPECT_EQ(text(hearts->countLabel), u"3");
    EXPECT_EQ(text(hearts->countdownLabel), u"02:05");

    player->health.countdown = 124.4;
    // Seven frames are still within the second and eleven are past it, so the new value must
    // appear between the two checks.
    frames(7);
    EXPECT_EQ(text(hearts->countdownLabel), u"02:05") << "read once a second";
    frames(4);
    EXPECT_EQ(text(hearts->countdownLabel), u"02:04");

    player->health.count = 5;
    player->health.countdown = 0;
    frames(10);
    EXPECT_EQ(text(hearts->countLabel), u"5");
    EXPECT_EQ(text(hearts->countdownLabel), u"All hearts") << "the design text's translation, not 00:00";
}

TEST_F(Bars, WithoutAProfileTheDesignTextsStay)
{
    // The text is taken as loading left it and compared later. Twelve frames go past the
    // once-a-second read, so a bar that wrote something without a player would be caught.
    const ZOR::WString loaded = text(hearts->countdownLabel);
    openNow("Heart");
    frames(12);
    EXPECT_EQ(text(hearts->countLabel), u"-");
    EXPECT_EQ(text(hearts->countdownLabel), loaded);
}

TEST_F(Bars, AClickOpensTheExplanationWhichClosesAsSoonAsItIsOpen)
{
    makePlayer(0, 3, 5);
    openNow("Heart");
    // Sends the button's event straight to the window; further down the click goes through the
    // real button, which covers the way from control to window too.
    hearts->onGuiEvent(3);
    frames(2);
    EXPECT_FALSE(isOpen("FeedBack_Heart")) << "no explanation window: nothing";

    // A real fade is used here because the window must be seen open for a while before it closes
    // by itself.
    load("feedback.xml", "<window _type=\"G_WINDOW_SIMPLE\" _name=\"FeedBack_Heart\" _typeOpen=\"SH_FADE\" "
                         "_typeClose=\"SH_FADE\" _timeShow=\"0.3\" _timeHide=\"0.3\" _layer=\"70\"><GUI/></window>");
    click(hearts->gui->root->findChild(3));
    EXPECT_TRUE(isOpen("FeedBack_Heart"));
    frames(4);
    ZCWindow* feedback = manager.findWindow("FeedBack_Heart");
    EXPECT_FALSE(feedback->onShownCallback) << "its shown stage has come and gone";
    frames(4);
    EXPECT_FALSE(isOpen("FeedBack_Heart"));
    EXPECT_EQ(text(hearts->countLabel), u"3");
}

TEST_F(Bars, TheMoneyBarShowsWhatItHasLabelsFor)
{
    struct Case {
        const char* gui;
        const char* stars;
        const char* money;
    } cases[] = {
        {"<WLABEL ID=\"1\" %s TEXT=\"s\"/><WLABEL ID=\"2\" %s TEXT=\"m\"/>", "0", "42"},
        {"<WLABEL ID=\"2\" %s TEXT=\"m\"/>", "(none)", "42"},
        {"<WLABEL ID=\"1\" %s TEXT=\"s\"/><IMAGE ID=\"2\" TEXTURE=\"gui pic.png\"/>", "0", "(none)"},
    };
    makePlayer(42);
    int index = 0;
    for (const Case& c : cases) {
        std::string gui = c.gui;
        // Puts the font attributes in place of each %s until none is left, which requires that
        // kBody contains no %s itself.
        for (size_t at; (at = gui.find("%s")) != std::string::npos;)
            gui.replace(at, 2, kBody);
        // A name for each case keeps the bars apart, as the earlier ones stay loaded and open.
        const std::string name = "Sumie" + std::to_string(index++);
        auto* bar = dynamic_cast<gcWindow_BarMoney*>(loadWindow("GG_WINDOW_SUNIME", name, gui));
        ASSERT_NE(bar, nullptr);
        openNow(name);
        EXPECT_EQ(text(bar->starsLabel), utf8ToWide(c.stars)) << name;
        EXPECT_EQ(text(bar->moneyLabel), utf8ToWide(c.money)) << name;
    }
}

}  // namespace
