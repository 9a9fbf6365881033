// The one-line text entry and the list box.
#include <memory>
#include <string>

#include "engine/core/render/transform.h"
#include "engine/core/text/font_mesh.h"
#include "engine/scene/gui/linebox.h"
#include "engine/scene/gui/listbox.h"
#include "tests/engine/scene/gui/widget_fixture.h"

using namespace ZOR;

namespace {

// Tests typing into the one-line entry and choosing rows in the list box. Both helpers build a
// loaded widget at a known place, and the line helper also clicks it, since keys are taken only
// with the focus. Typed keys reach the line through the same call as mouse presses, and the list
// acts on arrow keys when they are released. The font's layout file is a parameter of both
// helpers, so each widget is also tested without one.
int code(ZS_GUI_EVENT* event)
{
    return event ? event->code : 0;
}

class LineBox : public WidgetTest {
protected:
    void SetUp() override
    {
        WidgetTest::SetUp();
        useGameFonts();
        // Both tests of the pointer's place rest on this size: centred on (300, 200), the line
        // spans 200 to 400 and 180 to 220.
        background = texture("line.png", 200, 40);
    }

    // A loaded line of 200 by 40 centred on (300, 200), with the focus taken.
    std::unique_ptr<ZC_GUI_LINEBOX> line(const std::string& attributes, const std::string& font = "small.xml")
    {
        auto made = buildAs<ZC_GUI_LINEBOX>(R"(<LINEBOX ID="2" TEXTURE=")" + background +
                                            R"(" FONT="data/share/font )" + font +
                                            R"(" FONT_TEXTURE="data/share/font small.png" )" + attributes +
                                            "><POSITION>300 200</POSITION></LINEBOX>");
        made->loadResources();
        // Hover comes before the press because the press gives the focus only to a hovered line.
        // The button is then released so that it is not still down when a test types its first
        // key.
        moveTo(300, 200);
        made->dispatchMouseMove();
        press();
        EXPECT_EQ(code(made->onMouseDown()), 7);
        release();
        return made;
    }

    std::string background;
};

TEST_F(LineBox, KeysEditTheTextAndOnlyATypedCharacterAnswers)
{
    // Each row edits the text the row before left. Key and character are separate inputs: the
    // arrows, Delete and Backspace carry no character, while Tab, Enter and Escape bring one that
    // must not be inserted. Only an accepted character answers 10; a refused one and every editing
    // key answer nothing.
    const struct {
        int key;
        char16_t character;
        int answer;
        const char16_t* text;
        int caret;
    } keys[] = {
        {'A', u'a', 10, u"a", 1},      {'B', u'b', 10, u"ab", 2},      {'C', u'c', 10, u"abc", 3},
        {'D', u'd', 0, u"abc", 3},     // MAXLEN 3
        {39, 0, 0, u"abc", 3},         // Right at the end
        {37, 0, 0, u"abc", 2},         {46, 0, 0, u"ab", 2},           {46, 0, 0, u"ab", 2},  // Delete at the end
        {8, 0, 0, u"a", 1},            {37, 0, 0, u"a", 0},             {8, 0, 0, u"a", 0},    // Backspace at 0
        {39, 0, 0, u"a", 1},           {9, u'\t', 0, u"a", 1},          // Tab
        {13, u'x', 0, u"a", 1},        {27, u'y', 0, u"a", 1},          // Enter, Escape
        {'5', u'%', 0, u"a", 1},       // refused
        {'Q', u'q', 10, u"aq", 2},
    };
    auto widget = line(R"(MAXLEN="3")");
    widget->refusedCharacters.push_back(u'%');
    int index = 0;
    for (const auto& k : keys) {
        SCOPED_TRACE(index++);
        type(k.key, k.character);
        // Nothing is pressed with the mouse here: this call also handles the key that was just
        // typed.
        EXPECT_EQ(code(widget->onMouseDown()), k.answer);
        EXPECT_EQ(widget->getText(), k.text);
        EXPECT_EQ(widget->caret, k.caret);
    }
}

TEST_F(LineBox, MaxlenZeroIsUnlimited)
{
    // Zero and a value that is not a number both mean no limit, so all fourteen letters stay,
    // while 12 drops the last two.
    for (const auto& [attribute, kept] : {std::pair{R"(MAXLEN="0")", 14u}, std::pair{R"(MAXLEN="12")", 12u},
                                          std::pair{R"(MAXLEN="no")", 14u}}) {
        SCOPED_TRACE(attribute);
        auto widget = line(attribute);
        for (int i = 0; i < 14; ++i) {
            // A narrow letter, so that fourteen of them fit the line's width and only the count
            // can stop them.
            type('I', u'i');
            widget->onMouseDown();
        }
        EXPECT_EQ(widget->getText().size(), kept);
    }
}

TEST_F(LineBox, APressOutsideTakesTheFocusAndTheCaretAway)
{
    auto widget = line("");
    // The caret blinks with time, so it appears only after an update with enough time passed.
    frameDelta(0.3f);
    widget->update();
    EXPECT_TRUE(widget->caretShown);
    moveTo(10, 10);
    widget->dispatchMouseMove();
    press();
    EXPECT_EQ(widget->onMouseDown(), nullptr);
    EXPECT_FALSE(widget->focus);
    // The press took the focus, but the caret disappears with the next update.
    widget->update();
    EXPECT_FALSE(widget->caretShown);

    // A locked focus stays whatever the pointer does.
    widget->focus = true;
    // The pointer is still at (10, 10), outside the line, where an unlocked focus was lost just
    // above.
    widget->mouseFocusLocked = true;
    release();
    press();
    widget->onMouseDown();
    EXPECT_TRUE(widget->focus);
}

TEST_F(LineBox, TheElementsTextWaitsForTheFontAndKeepsTheLimits)
{
    auto widget = line(R"(TEXT="Anna" ALIGNMENT="CENTER" MAXLENPIX="0" FONT_COLOR="255 10 20 30")");
    EXPECT_EQ(widget->getText(), u"Anna");
    EXPECT_EQ(widget->alignment, 4);
    // The four decimal numbers are alpha, red, green and blue: 255 10 20 30 becomes FF 0A 14 1E.
    EXPECT_EQ(widget->font->quad->vertices[0].color, 0xFF0A141Eu);
    widget->setText(u"a much longer name than the line can show at all");
    // A text that is too wide is refused as a whole, not cut to fit, so the old one remains.
    EXPECT_EQ(widget->getText(), u"Anna");
    device->clearLog();
    widget->draw();
    renderer.flush();
    EXPECT_FALSE(device->draws.empty());
}

TEST_F(LineBox, WithoutAFontOnlyTheBackgroundIsDrawn)
{
    auto widget = line(R"(TEXT="Anna")", "missing.xml");
    EXPECT_EQ(widget->font, nullptr);
    // The element's text is set only once there is a font, so without one it stays empty.
    EXPECT_EQ(widget->getText(), u"");
    type('A', u'a');
    EXPECT_EQ(widget->onMouseDown(), nullptr);
    device->clearLog();
    widget->draw();
    renderer.flush();
    ASSERT_EQ(device->draws.size(), 1u);
    // Four vertices are one quad, the background; neither text nor caret is drawn.
    EXPECT_EQ(device->draws[0].vertices.size(), 4u);
}

class ListBox : public WidgetTest {
protected:
    void SetUp() override
    {
        WidgetTest::SetUp();
        useGameFonts();
        // The panel's height of 90 decides the row height, and around 300 it spans 255 to 345,
        // from which the rows hit below are counted.
        panel = texture("panel.png", 200, 90);
        highlight = texture("highlight.png", 200, 30);
        rowTexture = texture("row.png", 200, 30);
    }

    // A loaded list whose panel of 200 by 90 is centred on (300, 300).
    std::unique_ptr<ZC_GUI_LISTBOX> list(const std::string& attributes, const std::string& items = "",
                                         const std::string& font = "small.xml")
    {
        auto made = buildAs<ZC_GUI_LISTBOX>(R"(<LISTBOX ID="4" LIST_TEXTURE=")" + highlight + R"(" PANEL_TEXTURE=")" +
                                            panel + R"(" SLIDER12_TEXTURE="" FONT="data/share/font )" + font +
                                            R"(" FONT_TEXTURE="data/share/font small.png" )" + attributes +
                                            "><POSITION>300 300</POSITION><ITEMS>" + items + "</ITEMS></LISTBOX>");
        made->loadResources();
        return made;
    }

    std::string panel, highlight, rowTexture;
};

// More rows than the three shown by default, so the selection can pass the last visible one.
constexpr const char* kFiveRows = "<i>Ann</i><i>Bob</i><i>Cid</i><i>Dee</i><i>Eve</i>";

TEST_F(ListBox, APressPicksARowAndTheArrowsMoveTheSelection)
{
    auto widget = list("", kFiveRows);
    EXPECT_EQ(widget->rowHeight, 30);
    moveTo(300, 300);  // the middle row
    widget->dispatchMouseMove();
    // Hovering alone gives the list its focus, unlike the line, which needs a press.
    EXPECT_TRUE(widget->focus);
    press();
    EXPECT_EQ(code(widget->onMouseDown()), 7);
    // The row is the distance from the panel's top divided by the row height: (300 - 255) / 30 =
    // 1.5, so row 1.
    EXPECT_EQ(widget->selection, 1);
    EXPECT_EQ(*widget->getSelectedText(), u"Bob");

    widget->selection = 0;
    for (int i = 0; i < 3; ++i) {
        // Codes 40 and 38 are the down and up arrows. Each release moves the selection by one row
        // and answers no event.
        release(40);
        EXPECT_EQ(widget->onMouseUp(), nullptr);
    }
    EXPECT_EQ(widget->selection, 3);  // below the shown rows: selected, not drawn
    widget->selection = 0;
    release(38);
    widget->onMouseUp();
    // Up on the first row stays there and does not wrap to the last.
    EXPECT_EQ(widget->selection, 0);
}

TEST_F(ListBox, RowsAreDrawnAsTheyStandWithTheHighlightBehindTheSelectedOne)
{
    auto widget = list("", "<i>Zed%</i><i>100% %s</i>");
    widget->selection = 1;
    device->clearLog();
    widget->draw();
    renderer.flush();
    EXPECT_EQ(WString(widget->font->text.data()).find(u'%'), WString::npos);  // the formatter was not used
    // Panel, highlight, then one quad per glyph of both rows (blanks included).
    size_t quads = 0;
    for (const auto& draw : device->draws)
        quads += draw.vertices.size() / 4;
    // The panel and the highlight make 2, "Zed%" has 4 characters and "100% %s" has 7 with its
    // blank, 13 in all.
    EXPECT_EQ(quads, 2u + 4u + 7u);
}

TEST_F(ListBox, RowCountsAndHeights)
{
    // Without a row texture the height is the panel's 90 divided by the row count: 90 / 3 = 30.
    // For 200 rows the division gives 0, which is raised to 1. With a row texture its own height
    // of 30 is used and DRAW_COUNT replaces VISIBLE_COUNT, where 0 stands for 99999 rows.
    const struct {
        const char* attributes;
        int visibleRows;
        int rowHeight;
    } cases[] = {
        {"", 3, 30},
        {R"(VISIBLE_COUNT="0")", 1, 90},          // never zero rows
        {R"(VISIBLE_COUNT="200")", 200, 1},       // never rows of height zero
        {R"(ROW_TEXTURE="gui row.png" DRAW_COUNT="0")", 99999, 30},
        {R"(ROW_TEXTURE="gui row.png" DRAW_COUNT="2" VISIBLE_COUNT="9")", 2, 30},  // the row texture's height
        {R"(DRAW_COUNT="0")", 3, 30},             // without ROW_TEXTURE, ignored
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.attributes);
        auto widget = list(c.attributes, kFiveRows);
        EXPECT_EQ(widget->visibleRows, c.visibleRows);
        EXPECT_EQ(widget->rowHeight, c.rowHeight);
        // This point lies 85 below the panel's top. With rows of height 1 that is row 85, far past
        // the five that exist.
        moveTo(300, 340);
        widget->dispatchMouseMove();
        press();
        widget->onMouseDown();
        release();
        // Wherever the press falls, the selection must name one of the five rows, or later reads
        // would go outside the list.
        EXPECT_GE(widget->selection, 0);
        EXPECT_LE(widget->selection, 4);
    }
}

TEST_F(ListBox, RowsQueriesAndTheRowLimit)
{
    auto widget = list(R"(MAX_ROW="2" FONT_COLOR="255 1 2 3" FONT_SELECTED_COLOR="255 9 9 9")",
                       "<i>Ann</i><i>Bob</i><i>Ann</i>");
    EXPECT_EQ(widget->rows.size(), 3u);  // MAX_ROW comes after the element's own rows
    widget->addRow("Dee");
    // The three rows from the element already exceed the limit of two, so the added one is dropped
    // without an error.
    EXPECT_EQ(widget->rows.size(), 3u);
    widget->selectByText(u"Ann");
    // "Ann" stands in rows 0 and 2, and the last match wins.
    EXPECT_EQ(widget->selection, 2);
    widget->selectByText(u"Zoe");
    // A text that is not in the list leaves the selection as it was.
    EXPECT_EQ(widget->selection, 2);
    EXPECT_EQ(widget->getFirstText(), u"Ann");
    EXPECT_EQ(widget->textColor, 0xFF010203u);
    EXPECT_EQ(widget->selectedColor, 0xFF090909u);
    // -1 means that nothing is selected; the text is then null, not empty.
    widget->selection = -1;
    EXPECT_EQ(widget->getSelectedText(), nullptr);

    auto empty = list("");
    // An empty list gives an empty first text but a null selected one, so callers must check only
    // the second for null.
    EXPECT_EQ(empty->getFirstText(), u"");
    EXPECT_EQ(empty->getSelectedText(), nullptr);
}

TEST_F(ListBox, WithoutAFontThePanelAndHighlightStillDraw)
{
    auto widget = list("", kFiveRows, "missing.xml");
    EXPECT_EQ(widget->font, nullptr);
    device->clearLog();
    widget->draw();
    renderer.flush();
    size_t quads = 0;
    for (const auto& draw : device->draws)
        quads += draw.vertices.size() / 4;
    // One quad for the panel and one for the highlight, which is drawn although the test selected
    // no row itself.
    EXPECT_EQ(quads, 2u);
}

}  // namespace
