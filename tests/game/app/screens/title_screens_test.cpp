// The title, the greeting banner, the profiles and the extended
// confirmation: what each control does, the name check, the link's own hit
// test, and the texts drawn as they stand.
#include <gtest/gtest.h>

#include "engine/core/text/conversions.h"
#include "engine/core/text/font.h"
#include "engine/scene/gui/button5.h"
#include "engine/scene/gui/linebox.h"
#include "engine/scene/gui/listbox.h"
#include "engine/scene/windows/window_confirm.h"
#include "engine/scene/windows/window_editbox.h"
#include "game/app/screens/confirm_ex_window.h"
#include "game/app/screens/players_window.h"
#include "game/app/screens/title_top_window.h"
#include "game/app/screens/title_window.h"
#include "tests/game/app/screens/screens_fixture.h"

namespace {

using screentest::ScreensTest;

// The fragment has no space at either end, so the literals it is joined to must bring their own,
// or two attributes would run together.
const char* kFontAttributes = "FONT=\"data/share/font body.xml\" FONT_TEXTURE=\"data/share/font body.png\"";

// Builds the windows these tests share and keeps a plain pointer to each. SetUp loads them but
// does not open them, so a test opens what it needs or sends an event straight to the object. A
// test that calls manager.clear() loads its own windows afterwards and leaves these pointers
// alone.
class TitleScreens : public ScreensTest {
protected:
    void SetUp() override
    {
        // The base goes first because the calls below work on what it prepares; textures and
        // strings then come before the windows whose markup names them.
        ScreensTest::SetUp();
        texture("b.png", 40, 10);
        texture("line.png", 400, 40);
        texture("black.png", 4, 4, 0xFF000000);
        setStrings({{"title_txt_hello", "Hello!"},
                    {"title_txt_hello_profile", "Hello, %s!"},
                    {"title_txt_profile_change", "Not you? Change player"}});
        // SH_MOMENTAL keeps opening and closing down to a frame or so. The GUI is empty because
        // the tests call onGuiEvent with the control's id and need no real button here.
        title = loadAs<gcWindow_Title>("title.xml", "<window _type=\"GG_WINDOW_TITLE\" _name=\"Title\" "
                                                    "_typeOpen=\"SH_MOMENTAL\" _typeClose=\"SH_MOMENTAL\"><GUI/></window>");
        // With the window at 0 0 in pixels, the image's 400 100 is also its place on the screen,
        // and the link test computes from it. The shift has fractions on purpose: without them the
        // cut to whole pixels would not show. The two colours are the ones the link is expected to
        // switch between.
        top = loadAs<gcWindow_TitleTop>(
            "title_top.xml",
            "<window _type=\"GG_WINDOW_TITLE_TOP\" _name=\"Title_Top\" _typeOpen=\"SH_MOMENTAL\" "
            "_typeClose=\"SH_MOMENTAL\" _typePos=\"POS_IN_PIX\" _position=\"0 0\" _layer=\"25\">"
            "<GUI><IMAGE ID=\"1\" TEXTURE=\"gui b.png\"><POSITION>400 100</POSITION></IMAGE></GUI>"
            "<settings text_color_highlight=\"FFFFD040\" shift=\"0.5 0.75\">"
            "<font_med fntName=\"body\" fntColor=\"FFC0C0C0\"/><font_big fntName=\"big\"/></settings></window>");
        // MAX_ROW is 3 so that four profiles are enough to overflow the list.
        players = loadAs<gcWindow_Players>(
            "players.xml", std::string("<window _type=\"GG_WINDOW_PLAYERS\" _name=\"Players\" _typeOpen=\"SH_MOMENTAL\" "
                                       "_typeClose=\"SH_MOMENTAL\"><GUI>"
                                       "<LISTBOX ID=\"4\" LIST_TEXTURE=\"gui b.png\" PANEL_TEXTURE=\"gui b.png\" "
                                       "SLIDER12_TEXTURE=\"\" ") +
                               kFontAttributes +
                               " MAX_ROW=\"3\"/><BUTTON5 ID=\"5\" TEXTURE=\"gui b.png\"/>"
                               "<BUTTON5 ID=\"6\" TEXTURE=\"gui b.png\"/><BUTTON5 ID=\"8\" TEXTURE=\"gui b.png\"/>"
                               "</GUI></window>");
        // MAXLEN is 24, different from the limit the profiles window sets for a new name, so a
        // test can tell whether the box got its own limit back.
        entry = loadAs<ZCWindow_Editbox>(
            "entry.xml", std::string("<window _type=\"G_WINDOW_EDITBOX\" _name=\"Players_EditBox\" "
                                     "_typeOpen=\"SH_MOMENTAL\" _typeClose=\"SH_MOMENTAL\" _layer=\"50\" _modal=\"1\"><GUI>"
                                     "<LINEBOX ID=\"2\" TEXTURE=\"gui line.png\" ") +
                             kFontAttributes +
                             " MAXLEN=\"24\"/><BUTTON5 ID=\"3\" TEXTURE=\"gui b.png\"/>"
                             "<BUTTON5 ID=\"4\" TEXTURE=\"gui b.png\"/></GUI></window>");
        confirmDelete = loadAs<gcWindow_ConfirmEx>(
            "confirm_del.xml", std::string("<window _type=\"GG_WINDOW_CONFIRM_EX\" _name=\"Players_Confirm_Del\" "
                                           "_typeOpen=\"SH_MOMENTAL\" _typeClose=\"SH_MOMENTAL\" _layer=\"50\" "
                                           "_modal=\"1\" _typePos=\"POS_IN_PIX\" _position=\"512 300\">"
                                           "<GUI><WLABEL ID=\"2\" ") +
                                   kFontAttributes +
                                   " TEXT=\"Delete?\"/><BUTTON5 ID=\"3\" TEXTURE=\"gui b.png\"/></GUI>"
                                   "<settings font_extra_text=\"big\"/></window>");
        loadConfirm("Confirm_Exit");
        loadSimple("Options", 40);
        loadFade();
        // A fatal failure in SetUp keeps the test body from running, so the tests use these
        // pointers without checking them again.
        ASSERT_TRUE(title && top && players && entry && confirmDelete);
    }

    // The edit box as a player leaves it: the text typed, the pointer
    // released somewhere, which runs the name check.
    void typeName(const std::u16string& name)
    {
        entry->line->setText(name);
        entry->onMouseUp(1);
    }

    // Call it after typeName: the state shows the result of the last name check, DISABLED for a
    // name already taken and NORMAL for a free one.
    int okState() const { return entry->okButton->state; }

    gcWindow_Title* title = nullptr;
    gcWindow_TitleTop* top = nullptr;
    gcWindow_Players* players = nullptr;
    ZCWindow_Editbox* entry = nullptr;
    gcWindow_ConfirmEx* confirmDelete = nullptr;
};

TEST_F(TitleScreens, PlayWithoutPlayerRefusesATakenNameAndFadesANewOneIntoThePacks)
{
    // addPlayer puts Ann in the list without making her current. Play therefore still asks for a
    // name, and hers is there to be refused.
    addPlayer("Ann");
    manager.open("Title", 1);
    frames(1);
    title->onGuiEvent(gcWindow_Title::ID_PLAY);
    ASSERT_TRUE(isOpen("Players_EditBox"));

    typeName(u"Ann");
    EXPECT_EQ(okState(), ZOR::ZC_GUI_BUTTON5::DISABLED);
    typeName(u"Bob");
    EXPECT_EQ(okState(), ZOR::ZC_GUI_BUTTON5::NORMAL);
    entry->onGuiEvent(ZCWindow_Editbox::ID_OK);

    // A name given on the way into the game makes that player current although Ann was there
    // before, unlike the New button of the profiles window, which leaves the current player as it
    // was.
    ASSERT_NE(context().playerManager.current, nullptr);
    EXPECT_EQ(context().playerManager.current->name, u"Bob");
    EXPECT_EQ(host.saves, 1);
    EXPECT_TRUE(isOpen("Fade_Transition"));
    EXPECT_EQ(host.count("startGame"), 0) << "the change waits for the fade to cover the screen";
    // These five frames take the fade to full cover, where the game is started and the title
    // windows close behind it; the next five let the fade leave the screen.
    frames(5);
    EXPECT_EQ(host.count("startGame"), 1);
    EXPECT_FALSE(isOpen("Title"));
    EXPECT_FALSE(isOpen("Title_Top"));
    frames(5);
    EXPECT_FALSE(isOpen("Fade_Transition"));
    // findWindow also returns a closed window, so the fade can still be looked at here. A callback
    // left on it would run again the next time the same window is shown.
    EXPECT_FALSE(manager.findWindow("Fade_Transition")->onShownCallback);
}

TEST_F(TitleScreens, OptionsWithoutPlayerCreatesOneFirstAndCancelCreatesNone)
{
    title->onGuiEvent(gcWindow_Title::ID_OPTIONS);
    // The name is a valid one, so it is the cancel alone that keeps the player from being created.
    typeName(u"Cleo");
    entry->onGuiEvent(ZCWindow_Editbox::ID_CANCEL);
    EXPECT_EQ(context().playerManager.players.size(), 0u);
    EXPECT_FALSE(isOpen("Options"));

    // Gives the cancelled edit box a frame to finish closing before it is asked for again. The
    // same name is then accepted, which shows that the cancelled attempt left nothing behind.
    frames(1);
    title->onGuiEvent(gcWindow_Title::ID_OPTIONS);
    typeName(u"Cleo");
    entry->onGuiEvent(ZCWindow_Editbox::ID_OK);
    EXPECT_TRUE(isOpen("Options"));
    EXPECT_EQ(host.saves, 1);
    ASSERT_NE(context().playerManager.current, nullptr);
}

TEST_F(TitleScreens, ExitAnsweredNoKeepsTheTitleAndYesEndsTheLoop)
{
    struct Case {
        int answerId;
        bool running;
    };
    // Both answers close the question, but Yes only clears the running flag: the title stays open
    // in either case. The flag is set again at the start of each pass so that one answer cannot
    // pass on the result of the other.
    for (const Case& c : {Case{ZCWindow_Confirm::ID_NO, true}, Case{ZCWindow_Confirm::ID_YES, false}}) {
        appState.running = true;
        manager.open("Title", 1);
        frames(1);
        title->onGuiEvent(gcWindow_Title::ID_EXIT);
        ZCWindow* confirm = manager.findOpenWindow("Confirm_Exit");
        ASSERT_NE(confirm, nullptr);
        confirm->onGuiEvent(c.answerId);
        frames(1);
        EXPECT_EQ(appState.running, c.running) << c.answerId;
        EXPECT_TRUE(isOpen("Title"));
    }
}

TEST_F(TitleScreens, TheGreetingFollowsTheCurrentPlayerAndDrawsTheNameAsItStands)
{
    // The name carries two printf conversions, which must come out as plain characters. Ann is in
    // the list but not current, so the first greeting is still the one without a name.
    gcPlayer* ann = addPlayer("Ann%s%n");
    manager.open("Title", 1);
    frames(1);
    ASSERT_TRUE(isOpen("Title_Top"));
    top->refresh();
    EXPECT_EQ(top->greeting, u"Hello!");
    context().playerManager.current = ann;
    top->refresh();
    // The greeting keeps its %s after refresh; the name is put in only when the text is drawn.
    EXPECT_EQ(top->greeting, u"Hello, %s!");
    top->draw();
    ASSERT_NE(top->bigFont.font, nullptr);
    // The font's buffer is read up to its first zero, and only the start is compared: 7 characters
    // of "Hello, ", 7 of "Ann%s%n" and the closing mark make 15. The second line, 22 characters
    // long, is checked in the same way.
    const std::u16string drawn(top->bigFont.font->text.data());
    EXPECT_EQ(drawn.substr(0, 15), u"Hello, Ann%s%n!");
    EXPECT_EQ(std::u16string(top->mediumFont.font->text.data()).substr(0, 22), u"Not you? Change player");
}

TEST_F(TitleScreens, ANameOrATranslationFromOutsideIsDrawnSafely)
{
    struct Case {
        std::string name;
        const char* greeting;  // the translation of "title_txt_hello_profile"
    };
    // A very long name, a name made of one three-byte character and a bare percent sign, and a
    // translation whose conversions do not fit a single text argument. The texts drawn are not
    // compared: a case passes when the stored name matches and draw returns.
    const Case cases[] = {
        {std::string(200, 'W'), "Hello, %s!"},
        {"\xE4\xB8\xAD%", "Hello, %s!"},  // a glyph the fonts lack
        {"Ann", "%d %s %n %x"},          // conversions the one argument does not match
    };
    for (const Case& c : cases) {
        // The table is emptied so that a case sees its own translation and nothing of the one
        // before. The player must be current before refresh, which reads the name from there.
        context().stringTable.clear();
        setStrings({{"title_txt_hello_profile", c.greeting}, {"title_txt_profile_change", "Change"}});
        context().playerManager.current = addPlayer(c.name);
        top->refresh();
        top->loadResources();
        EXPECT_EQ(top->playerName, utf8ToWide(c.name));
        top->draw();  // neither reads past what it was given nor takes the name as a format
    }
}

TEST_F(TitleScreens, MissingWindowsAndControlsMakeTheirActionsDoNothing)
{
    // Takes away the edit box, the options and the exit question that the title's actions look up
    // by name. The two windows loaded next have an empty GUI, so the profiles window has no list
    // or buttons either.
    manager.clear();
    auto* bare = loadAs<gcWindow_Players>("bare.xml", "<window _type=\"GG_WINDOW_PLAYERS\" _name=\"Players\"><GUI/></window>");
    auto* lonely = loadAs<gcWindow_Title>("lonely.xml", "<window _type=\"GG_WINDOW_TITLE\" _name=\"Title\"><GUI/></window>");
    ASSERT_TRUE(bare && lonely);
    addPlayer("Ann");
    manager.open("Players", 1);
    for (int id : {gcWindow_Players::ID_NEW, gcWindow_Players::ID_DELETE, gcWindow_Players::ID_CHOOSE})
        bare->onGuiEvent(id);
    for (int id : {gcWindow_Title::ID_PLAY, gcWindow_Title::ID_OPTIONS, gcWindow_Title::ID_EXIT})
        lonely->onGuiEvent(id);  // no edit box, options or exit question: nothing opens
    frames(2);
    EXPECT_EQ(context().playerManager.current, nullptr);
    EXPECT_EQ(host.saves, 0);
    EXPECT_TRUE(appState.running);
    // A window of another kind where the edit box should be is no edit box.
    loadSimple("Players_EditBox");
    lonely->onGuiEvent(gcWindow_Title::ID_PLAY);
    EXPECT_FALSE(isOpen("Players_EditBox"));
}

TEST_F(TitleScreens, TheLinkLightsInsideItsTruncatedBoundsOnly)
{
    manager.open("Title", 1);
    frames(1);
    ASSERT_NE(top->anchor, nullptr);
    ASSERT_GT(top->linkHalfWidth, 0);
    // Anchor at 400 100, shift 0.5 0.75: the bounds 400.5 +- w and
    // 100.75 + 0.7h +- h (+ the big line below) are cut to whole pixels.
    const float w = top->linkHalfWidth, h = top->halfLineHeight;
    // The big line's height is added to the lower edge only, so the clickable area reaches further
    // below the link than above it. With h 10 and big 20, linkY is 107.75, upper is 97 and lower
    // is 137.
    const float big = static_cast<float>(top->bigFont.font->lineHeight);
    const int left = static_cast<int>(400.5f - w), right = static_cast<int>(400.5f + w);
    const float linkY = 100.75f + 0.7f * h;
    const int upper = static_cast<int>(linkY - h), lower = static_cast<int>(linkY + h + big);
    struct Case {
        int x, y;
        bool lit;
    };
    // The edges themselves do not count. If w were 60, left would be 340 and right 460, and the
    // link would light from x 341 to 459. The three lit points come first, so the fourth also
    // shows that the link goes dark again.
    const Case cases[] = {
        {400, upper + 1, true},  {left + 1, lower - 1, true}, {right - 1, upper + 1, true},
        {left, upper + 1, false}, {right, upper + 1, false},   {400, upper, false},
        {400, lower, false},      {100, 600, false},
    };
    for (const Case& c : cases) {
        // Placing the pointer changes nothing by itself; onMouseMove runs the hit test and updates
        // both the flag and the colour.
        moveTo(c.x, c.y);
        top->onMouseMove();
        EXPECT_EQ(top->linkHighlighted(), c.lit) << c.x << " " << c.y;
        EXPECT_EQ(top->linkColor, c.lit ? 0xFFFFD040u : 0xFFC0C0C0u);
    }

    // The last case left the pointer off the link, so it is put back on before the clicks.
    moveTo(400, upper + 1);
    top->onMouseMove();
    top->onMouseUp(2);
    EXPECT_FALSE(isOpen("Players_EditBox")) << "only the left button follows the link";
    top->onMouseUp(1);
    EXPECT_TRUE(isOpen("Players_EditBox")) << "no player yet: a name first";
    entry->onGuiEvent(ZCWindow_Editbox::ID_CANCEL);
    frames(1);

    context().playerManager.current = addPlayer("Ann");
    // The pointer has not moved and the link is still lit, so the same click now leads to the
    // profiles simply because there is a current player.
    top->onMouseUp(1);
    EXPECT_TRUE(isOpen("Players"));

    // Losing activation must darken the link by itself, since no mouse move follows and the
    // pointer still rests on it.
    top->onDeactivated();
    EXPECT_FALSE(top->linkHighlighted());
    EXPECT_EQ(top->linkColor, 0xFFC0C0C0u);
}

TEST_F(TitleScreens, TheListHoldsAtMostMaxRowNamesAndTheButtonsFollowTheSelection)
{
    for (const char* name : {"Ann", "Ben", "Cleo", "Dan"})
        addPlayer(name);
    manager.open("Players", 1);
    // Four profiles exist but only the first three, in the order they were added, get a row. The
    // full list is also why the New button is disabled.
    ASSERT_EQ(players->list->rows.size(), 3u);
    EXPECT_EQ(players->list->rows[2], u"Cleo");
    EXPECT_EQ(*players->list->getSelectedText(), u"Ann") << "no current player: the first row";
    EXPECT_EQ(players->newButton->state, ZOR::ZC_GUI_BUTTON5::DISABLED);
    EXPECT_EQ(players->deleteButton->state, ZOR::ZC_GUI_BUTTON5::NORMAL);

    // A selection of -1 means no row is chosen. Writing the field does not refresh the buttons, so
    // updateButtons is called by hand.
    players->list->selection = -1;
    players->updateButtons();
    EXPECT_EQ(players->deleteButton->state, ZOR::ZC_GUI_BUTTON5::DISABLED);
    EXPECT_EQ(shownFrame(*players->deleteButton->quad, 5), 4) << "the disabled look is the fifth frame";
    // The events go to the window directly, past the disabled buttons, so the handlers themselves
    // have to notice that nothing is selected.
    players->onGuiEvent(gcWindow_Players::ID_DELETE);
    players->onGuiEvent(gcWindow_Players::ID_CHOOSE);
    EXPECT_FALSE(isOpen("Players_Confirm_Del"));
    EXPECT_EQ(context().playerManager.current, nullptr);
}

TEST_F(TitleScreens, NewPlayerIsHeldToFifteenCharactersThereOnlyAndSaved)
{
    addPlayer("Ann");
    manager.open("Players", 1);
    players->onGuiEvent(gcWindow_Players::ID_NEW);
    ASSERT_TRUE(isOpen("Players_EditBox"));
    // The shorter limit is lent to the shared edit box for this one use and must be taken back
    // when it closes, or names asked for elsewhere would be cut as well.
    EXPECT_EQ(entry->line->maxCharacters, gcWindow_Players::kNameLength);
    typeName(u"Ann");
    EXPECT_EQ(okState(), ZOR::ZC_GUI_BUTTON5::DISABLED);
    typeName(u"Ben");
    entry->onGuiEvent(ZCWindow_Editbox::ID_OK);
    EXPECT_EQ(entry->line->maxCharacters, 24) << "the box's own limit again";
    ASSERT_EQ(players->list->rows.size(), 2u);
    EXPECT_EQ(*players->list->getSelectedText(), u"Ben");
    EXPECT_EQ(context().playerManager.current, nullptr) << "only the first player ever becomes current";
    EXPECT_EQ(host.saves, 1);
}

TEST_F(TitleScreens, DeletingTheCurrentPlayerLeavesNoneAndTheGreetingSaysHello)
{
    context().playerManager.current = addPlayer("Ann");
    addPlayer("Ben");
    manager.open("Title", 1);
    frames(1);
    // Puts Ann's name into the greeting first. The test does not call refresh again, so the
    // "Hello!" checked below has to come from the deletion.
    top->refresh();
    manager.open("Players", 1);
    frames(1);
    EXPECT_EQ(*players->list->getSelectedText(), u"Ann");

    players->onGuiEvent(gcWindow_Players::ID_DELETE);
    ASSERT_TRUE(isOpen("Players_Confirm_Del"));
    EXPECT_EQ(confirmDelete->extraText, u"Ann");
    confirmDelete->onGuiEvent(ZCWindow_Confirm::ID_YES);

    EXPECT_EQ(context().playerManager.current, nullptr);
    ASSERT_EQ(players->list->rows.size(), 1u);
    // The selection moves on to the row that remains, which is what lets the Choose event below
    // pick Ben without a click in the list.
    EXPECT_EQ(*players->list->getSelectedText(), u"Ben");
    EXPECT_EQ(top->greeting, u"Hello!");
    EXPECT_TRUE(top->playerName.empty());
    EXPECT_EQ(host.saves, 1);

    frames(1);
    players->onGuiEvent(gcWindow_Players::ID_CHOOSE);
    ASSERT_NE(context().playerManager.current, nullptr);
    EXPECT_EQ(context().playerManager.current->name, u"Ben");
    EXPECT_EQ(host.saves, 1) << "choosing does not save";
    frames(2);
    EXPECT_FALSE(isOpen("Players"));
    EXPECT_TRUE(isOpen("Title")) << "the title comes back once the profiles have gone";
}

TEST_F(TitleScreens, TheExtraLineIsDrawnAsItStandsCentredOnTheWindow)
{
    for (const std::u16string text : {u"Ann%", u"%s%n"}) {
        confirmDelete->setExtraText(text);
        manager.open("Players_Confirm_Del", 1);
        frames(1);
        ASSERT_NE(confirmDelete->extraFont, nullptr);
        // Eight zeros wipe out what an earlier draw left, and both texts are four characters long,
        // so they fit with their end mark.
        confirmDelete->extraFont->text.assign(8, 0);
        confirmDelete->draw();
        EXPECT_EQ(std::u16string(confirmDelete->extraFont->text.data()), text);
        EXPECT_EQ(confirmDelete->extraFont->hotSpot, 4);
        // The expected x is read from the window's own transform, so the check holds wherever the
        // window is placed.
        EXPECT_FLOAT_EQ(confirmDelete->extraFont->transform.positionX, confirmDelete->windowTransform->positionX);
        confirmDelete->onGuiEvent(ZCWindow_Confirm::ID_NO);
        frames(1);
    }
}

TEST_F(TitleScreens, WithoutTheExtraFontNoLineIsDrawn)
{
    int file = 0;
    // The two ways to be without the font: no settings at all, and a font name that is not known.
    for (const char* settings : {"", "<settings font_extra_text=\"no_such_font\"/>"}) {
        // Each pass loads from a file name of its own, confirm_plain1.xml and then
        // confirm_plain2.xml. The window name stays Plain, so the manager is cleared at the end of
        // a pass.
        auto* confirm = loadAs<gcWindow_ConfirmEx>(
            "confirm_plain" + std::to_string(++file) + ".xml", std::string("<window _type=\"GG_WINDOW_CONFIRM_EX\" _name=\"Plain\" "
                                             "_typeOpen=\"SH_MOMENTAL\" _typeClose=\"SH_MOMENTAL\"><GUI/>") +
                                     settings + "</window>");
        ASSERT_NE(confirm, nullptr);
        confirm->setExtraText(u"Ann");
        manager.open("Plain", 1);
        frames(1);
        EXPECT_EQ(confirm->extraFont, nullptr);
        // Forgets what opening the window drew, so that only the draw below is counted. The flush
        // after it sends on what was queued; without it an empty list would prove nothing.
        device->draws.clear();
        confirm->draw();
        renderer.flush();
        EXPECT_TRUE(device->draws.empty()) << settings;
        manager.clear();
    }
}

}  // namespace

