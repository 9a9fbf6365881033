// Windows from their files: the window list, re-localised labels, broken
// content, and the confirmation window.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/text/localisation.h"
#include "engine/scene/gui/wlabel.h"
#include "engine/core/render/quad.h"
#include "engine/core/text/font_mesh.h"
#include "engine/scene/gui/button5.h"
#include "engine/scene/gui/linebox.h"
#include "engine/scene/pages/pages.h"
#include "engine/scene/windows/window_confirm.h"
#include "engine/scene/windows/window_editbox.h"
#include "engine/scene/windows/window_manager.h"
#include "tests/engine/scene/gui/widget_fixture.h"
#include "tests/engine/scene/windows/window_fixture.h"

namespace {

// Follows windows from their XML to the answers they give. SetUp registers a recording window type
// and writes the common files; a test may add its own, then mounts them and loads them through the
// manager, which localises the labels with the string table. The confirmation and edit box tests
// open a window, run an update so that it is shown, send it GUI events or keys, and read back
// answers, text and colours. The screen test is about ownership: which grids live on once the
// manager is cleared.
const char* kConfirmFile = R"(<window _type="G_WINDOW_CONFIRM" _name="Confirm" _typeOpen="SH_MOMENTAL"
        _typeClose="SH_MOMENTAL" _modal="1">
    <GUI>
        <WLABEL ID="2" FONT="data/share/font body.xml" FONT_TEXTURE="data/share/font body.png" TEXT="ask_delete"/>
        <BUTTON5 ID="3" TEXTURE="windows yes.png"/>
        <BUTTON5 ID="4" TEXTURE="windows no.png"/>
        <BUTTON5 ID="5" TEXTURE="windows cancel.png"/>
    </GUI>
</window>)";

// A string table that answers from a fixed list.
struct Strings : ZOR::ZC_STRING_TABLE {
    std::string lookup(const std::string& key) const override
    {
        if (key == "ask_delete")
            return "Delete %s for %d coins?";
        if (key == "title")
            return "Nonogram";
        // An unknown key comes back unchanged, which is why a label whose text is no key keeps
        // that text.
        return key;
    }
};

class WindowFiles : public WidgetTest {
protected:
    void SetUp() override
    {
        WidgetTest::SetUp();
        // The type has to be known before a list is loaded, since windows/plain.xml names it as
        // its _type.
        wintest::registerRecordingWindow();
        restest::writeFile("windows/confirm.xml", kConfirmFile);
        restest::writeFile("windows/plain.xml", std::string("<window _type=\"") + wintest::kRecordingType +
                                                    "\" _name=\"Plain\"><GUI><WLABEL ID=\"7\" FONT=\"f.xml\" FONT_TEXTURE=\"f.png\" TEXT=\"title\"/>"
                                                    "<PANEL ID=\"8\" TEXTURE=\"p.png\"><CONTEXT><WLABEL ID=\"9\" "
                                                    "FONT=\"f.xml\" FONT_TEXTURE=\"f.png\" TEXT=\"untranslated\"/></CONTEXT></PANEL></GUI></window>");
        restest::writeFile("windows/list.xml",
                           R"(<windows><w file="windows confirm.xml"/><any file="windows plain.xml"/></windows>)");
    }

    // Mounting is kept out of SetUp so that a test can write further files into the directory
    // first.
    void mountWindows() { mount("windows"); }

    static std::u16string text(ZCWindow* window, int id)
    {
        auto* label = dynamic_cast<ZOR::ZC_GUI_WLABEL*>(window->gui->root->findChild(id));
        // A missing ID and a widget that is no label both end in a null cast and give "(none)", so
        // a comparison fails with a readable text instead of a crash.
        return label ? label->text : u"(none)";
    }

    // The manager holds a pointer to the strings. Members are destroyed in reverse order, so
    // declaring the strings first lets them outlive it.
    Strings strings;
    ZCWindowManager manager{nullptr, &strings};
};

TEST_F(WindowFiles, LoadsEveryWindowOfTheListAndLocalisesItsLabels)
{
    mountWindows();
    std::vector<std::string> sounds;
    // The callback is set before the list is loaded, because the test expects each loaded window
    // to have received it by then.
    manager.onSound = {&sounds, [](void* list, const std::string& name) {
                           static_cast<std::vector<std::string>*>(list)->push_back(name);
                       }};
    EXPECT_EQ(manager.loadWindowList("windows list.xml"), 1);
    ASSERT_EQ(manager.loaded.size(), 2u);
    ZCWindow* plain = manager.findWindow("Plain");
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->manager, &manager);
    EXPECT_TRUE(static_cast<bool>(plain->onSoundCallback)) << "the manager's sound callback";
    EXPECT_EQ(text(plain, 7), u"Nonogram");
    EXPECT_EQ(text(plain, 9), u"untranslated") << "nested labels too; a text that is no key stays";
    EXPECT_NE(dynamic_cast<ZCWindow_Confirm*>(manager.findWindow("Confirm")), nullptr);
}

TEST_F(WindowFiles, BrokenContentEndsTheProgramNamingTheFile)
{
    restest::writeFile("windows/not_xml.xml", "<window");
    restest::writeFile("windows/no_file.xml", R"(<windows><w file="windows plain.xml"/><w name="x"/></windows>)");
    restest::writeFile("windows/unknown.xml", R"(<window _type="G_WINDOW_NOBODY" _name="U"/>)");
    restest::writeFile("windows/bad_list.xml", R"(<windows><w file="windows unknown.xml"/></windows>)");
    restest::writeFile("windows/missing_child.xml", R"(<windows><w file="windows gone.xml"/></windows>)");
    mountWindows();
    struct Case {
        const char* list;
        const char* named;
    };
    // The file named must be the one that is broken: a list that cannot be read, or that has an
    // entry without a file, is named itself, while a bad or absent window file is named instead of
    // the list that refers to it.
    const Case cases[] = {
        {"windows nothing.xml", "windows nothing.xml"},
        {"windows not_xml.xml", "windows not_xml.xml"},
        {"windows no_file.xml", "windows no_file.xml"},
        {"windows bad_list.xml", "windows unknown.xml"},
        {"windows missing_child.xml", "windows gone.xml"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.list);
        // Each load runs in a child process, so the exit code 255 ends only the child and the
        // manager here is unchanged for the next case.
        EXPECT_EXIT(manager.loadWindowList(c.list), ::testing::ExitedWithCode(255), c.named);
    }
}

TEST_F(WindowFiles, TheFallbackCreatorMakesWhatTheRegistryDoesNot)
{
    restest::writeFile("windows/game.xml", R"(<window _type="G_GAME_ONLY" _name="Game"/>)");
    mountWindows();
    // The creator receives the whole document and does the set-up itself: it reads the root
    // element and computes the off-screen positions before it hands the window over.
    ZCWindowManager withFallback(nullptr, nullptr, [](const pugi::xml_document& document) -> ZCWindow* {
        auto* window = new wintest::RecordingWindow;
        window->loadXml(document.document_element());
        window->computeOffscreenPositions();
        return window;
    });
    ZCWindow* window = withFallback.loadWindow("windows game.xml");
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->name, "Game");
}

// Collects the answers of the two callbacks a confirmation has, onAnswer and the one passed to
// openConfirm. Both get the object back as void*, hence the static functions.
struct Answers {
    std::vector<int> plain;
    std::vector<int> owned;
    static void onPlain(void* self, int answer) { static_cast<Answers*>(self)->plain.push_back(answer); }
    static void onOwned(void* self, int answer) { static_cast<Answers*>(self)->owned.push_back(answer); }
};

TEST_F(WindowFiles, ConfirmationAnswersThenCloses)
{
    mountWindows();
    manager.loadWindowList("windows list.xml");
    struct Case {
        int id;
        int plain, owned;
    };
    // Button 3 gives 1 to both callbacks. Buttons 4 and 5 both give 0 to onAnswer, and only the
    // callback passed to openConfirm tells them apart, with -1 for button 4 and 0 for button 5.
    const Case cases[] = {{3, 1, 1}, {4, 0, -1}, {5, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        Answers answers;
        auto* confirm = static_cast<ZCWindow_Confirm*>(manager.openConfirm("Confirm", &answers, &Answers::onOwned));
        ASSERT_NE(confirm, nullptr);
        confirm->onAnswer = {&answers, &Answers::onPlain};
        frameDelta(0.1f);
        // One update brings the momental window fully on screen before the button event; the
        // update after the event takes it off the open stack.
        manager.update();
        confirm->onGuiEvent(c.id);
        EXPECT_EQ(answers.plain, std::vector<int>{c.plain});
        EXPECT_EQ(answers.owned, std::vector<int>{c.owned});
        manager.update();
        EXPECT_EQ(manager.findOpenWindow("Confirm"), nullptr) << "closed";
        // The window has left the open stack but is still among the loaded ones, so the pointer
        // remains valid and the next case can open it again.
        confirm->onGuiEvent(2);
        EXPECT_EQ(answers.plain.size(), 1u) << "the label is no answer";
    }
}

TEST_F(WindowFiles, ConfirmationMessageKeepsItsFirstFormatAndIsCut)
{
    mountWindows();
    manager.loadWindowList("windows list.xml");
    auto* confirm = static_cast<ZCWindow_Confirm*>(manager.findWindow("Confirm"));
    // The label's text "Delete %s for %d coins?" becomes the format at the first call. Later calls
    // have to use that stored format, because the label by then shows the finished sentence, which
    // has no placeholders left.
    confirm->setMessage({u"Pack 2", 50});
    EXPECT_EQ(text(confirm, 2), u"Delete Pack 2 for 50 coins?");
    confirm->setMessage({u"Pack 3", 70});
    EXPECT_EQ(text(confirm, 2), u"Delete Pack 3 for 70 coins?") << "the first format is kept";
    confirm->setMessage({123, u"swapped"});
    EXPECT_EQ(text(confirm, 2), u"Delete  for  coins?") << "mismatched arguments print nothing";
    // The full sentence would have 7 + 600 + 13 = 620 characters, and 511 of them are kept.
    const std::u16string longName(600, u'x');
    confirm->setMessage({longName, 1});
    EXPECT_EQ(text(confirm, 2).size(), 511u);

    ZCWindow_Confirm bare;
    bare.setMessage({u"nothing"});
    EXPECT_EQ(bare.messageFormat, u"") << "no label, nothing to do";
}

// A screen that embeds its grid, and one that borrows a grid it does not own.
struct GridScreen : wintest::RecordingWindow {
    // The grid is a member, so it is destroyed before the base class destructor runs. Registering
    // it as borrowed keeps the base from deleting something that was not made with new.
    GridScreen() { addBorrowedBot(&grid); }
    ZCPages grid;
};
struct BorrowingScreen : wintest::RecordingWindow {
    explicit BorrowingScreen(ZCPages* lent) { addBorrowedBot(lent); }
};

TEST_F(WindowFiles, ScreensWithEmbeddedOrBorrowedGridsGoCleanly)
{
    const std::string items = R"(<pages cols="2" rows="1" slide_rect="0 0 1024 768" turn_type="SLIDE_HORIZONTAL">
        <item size="50 50"><GUI><IMAGE ID="1"/></GUI></item><item size="50 50"><GUI><IMAGE ID="2"/></GUI></item>
        <item size="50 50"><GUI><IMAGE ID="3"/></GUI></item></pages>)";
    auto* pack = new ZCPages;  // what a pack owns and a level screen shows
    pack->loadXml(element(items), nullptr);
    auto* embedding = new GridScreen;
    embedding->grid.loadXml(element(items), nullptr);
    embedding->name = "Embedding";
    auto* borrowing = new BorrowingScreen(pack);
    borrowing->name = "Borrowing";
    // This does by hand what loading from a file would do: types, off-screen positions and manager
    // are set, and the window is put in the loaded list, where open() finds it by name.
    for (ZCWindow* window : {static_cast<ZCWindow*>(embedding), static_cast<ZCWindow*>(borrowing)}) {
        window->openType = window->closeType = SH_MOMENTAL;
        window->computeOffscreenPositions();
        window->manager = &manager;
        manager.loaded.push_back(window);
        manager.open(window->name);
    }
    frameDelta(0.1f);
    for (int i = 0; i < 3; ++i) {
        manager.update();
        manager.draw();
    }
    // The turn starts after the last update, so the screens are cleared while the borrowed grid is
    // still in the middle of it and has just been sent a press and a release.
    pack->nextPage();
    moveTo(500, 400);
    press();
    manager.onMouseDown(1);
    release();
    manager.onMouseUp(1);
    // This disposes of both screens, which the test does not delete itself. The embedded grid goes
    // with its screen, while the lent one is left for the test to free.
    manager.clear();
    EXPECT_EQ(pack->items.size(), 3u) << "the borrowed grid outlives the screen";
    delete pack;
}

class Editbox : public WindowFiles {
protected:
    void SetUp() override
    {
        WindowFiles::SetUp();
        useGameFonts();
        const std::string line = texture("line.png", 200, 40);
        const std::string button = texture("ok.png", 500, 20);
        pugi::xml_node file = element(R"(<window _name="Name" _typeOpen="SH_MOMENTAL" _typeClose="SH_MOMENTAL">
            <GUI>
              <LINEBOX ID="2" TEXTURE=")" + line + R"(" FONT="data/share/font small.xml"
                  FONT_TEXTURE="data/share/font small.png"><POSITION>300 200</POSITION></LINEBOX>
              <BUTTON5 ID="3" TEXTURE=")" + button + R"("/>
              <BUTTON5 ID="4" TEXTURE=")" + button + R"("/>
              <WLABEL ID="5" FONT="data/share/font body.xml" FONT_TEXTURE="data/share/font body.png" TEXT="taken"/>
            </GUI>
            <settings text_color="FF00FF00" text_color_error="FFFF00FF"/>
          </window>)");
        window = new ZCWindow_Editbox;
        window->loadXml(file);
        window->computeOffscreenPositions();
        window->manager = &manager;
        manager.loaded.push_back(window);
        // Rejects every text with a "d" in it.
        window->validator = {nullptr, [](void*, const ZOR::WString& text) {
                                 return text.find(u'd') == ZOR::WString::npos;
                             }};
        manager.open("Name");
        frameDelta(0.1f);
        // One frame completes the momental opening; only then does the line have the focus that
        // the key tests rely on.
        manager.update();
    }

    // Sends a whole keystroke. The release matters as much as the press, since the text is
    // validated when the key comes up.
    void key(int code, char16_t character)
    {
        type(code, character);
        manager.onMouseDown(code);
        release(code);
        manager.onMouseUp(code);
    }

    // Takes the first vertex as a sample and masks off the alpha, so the text_color FF00FF00
    // compares as 00FF00.
    ZOR::ZS_COLOR glyphColour() const { return window->line->font->quad->vertices[0].color & 0x00FFFFFF; }

    ZCWindow_Editbox* window = nullptr;
};

TEST_F(Editbox, ValidatesAtEachReleaseAndShowsWhy)
{
    ASSERT_NE(window->line, nullptr);
    ASSERT_NE(window->okButton, nullptr);
    ASSERT_NE(window->errorLabel, nullptr);
    EXPECT_EQ(window->line->refusedCharacters.size(), 31u);
    EXPECT_TRUE(window->line->focus) << "takes the keyboard once shown";
    EXPECT_EQ(window->okButton->state, 4) << "nothing typed yet";
    EXPECT_FALSE(window->errorLabel->visible);
    struct Step {
        int code;
        char16_t character;
        const char16_t* text;
        ZOR::ZS_COLOR colour;
        int okState;
        bool errorShown;
    };
    // The steps build on one another, each starting from the text the last one left. "ad" fails
    // the validator: error colour, OK button in state 4, error label shown. The slash never enters
    // the line, so nothing changes. Backspace (8) brings back the valid "a", and a second one
    // empties the line, which blocks OK again but keeps the normal colour.
    const Step steps[] = {
        {'A', u'a', u"a", 0x00FF00, 0, false},   {'D', u'd', u"ad", 0xFF00FF, 4, true},
        {191, u'/', u"ad", 0xFF00FF, 4, true},   // refused
        {8, 0, u"a", 0x00FF00, 0, false},        {8, 0, u"", 0x00FF00, 4, false},  // empty: no error label
        {'B', u'b', u"b", 0x00FF00, 0, false},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.code);
        key(s.code, s.character);
        EXPECT_EQ(window->line->getText(), s.text);
        EXPECT_EQ(glyphColour(), s.colour);
        EXPECT_EQ(window->okButton->state, s.okState);
        EXPECT_EQ(window->errorLabel->visible, s.errorShown);
    }
}

TEST_F(Editbox, OkAndCancelAnswerWithTheTextThenClose)
{
    struct Heard {
        std::vector<std::pair<bool, ZOR::WString>> answers;
    } heard;
    window->onAnswer = {&heard, [](void* self, bool ok, const ZOR::WString& text) {
                            static_cast<Heard*>(self)->answers.emplace_back(ok, text);
                        }};
    key('A', u'a');
    window->onGuiEvent(ZCWindow_Editbox::ID_OK);
    manager.update();
    EXPECT_EQ(manager.findOpenWindow("Name"), nullptr);
    // The same window object is shown a second time, so the "a" typed before must be gone from the
    // line.
    manager.open("Name");
    manager.update();
    EXPECT_EQ(window->line->getText(), u"") << "each show starts empty";
    window->onGuiEvent(ZCWindow_Editbox::ID_CANCEL);
    // The error label's ID is sent too and must add no answer, so the count stays at two: one from
    // OK and one from Cancel.
    window->onGuiEvent(ZCWindow_Editbox::ID_ERROR);
    ASSERT_EQ(heard.answers.size(), 2u);
    EXPECT_EQ(heard.answers[0], std::make_pair(true, ZOR::WString(u"a")));
    EXPECT_EQ(heard.answers[1], std::make_pair(false, ZOR::WString()));
}

}  // namespace
