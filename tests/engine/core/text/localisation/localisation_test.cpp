/*
 * Checks the string table and the choice of language, from small sheets built in memory up to the
 * shipped English strings. Sheet text goes through workbook, row and cell, is parsed by pugixml,
 * and enters a table from its first Row on. The language tests write such sheets into scratch
 * folders, mount "data" and let setLanguage pick and mount a language folder below it. They share
 * the global repository, so the language has to be unloaded before the fixture is torn down. The
 * last test reads the real file from the source folder and needs no repository.
 */
#include <gtest/gtest.h>

#include <pugixml.hpp>

#include <string>

#include "engine/core/engine_globals.h"
#include "engine/core/resources/repository.h"
#include "engine/core/text/localisation.h"
#include "tests/engine/core/resources/resource_fixture.h"

namespace {

using ZOR::ZC_LANGUAGE;
using ZOR::ZC_STRING_TABLE;

// A sheet the way a spreadsheet program saves it: namespaces, styles,
// columns before the rows, explicit cell indexes and empty cells.
std::string workbook(const std::string& rows) {
    // The Table holds a Column before its rows, so code that took the first child of the Table for
    // a row would fail here.
    return "<?xml version=\"1.0\"?>\n"
           "<?mso-application progid=\"Excel.Sheet\"?>\n"
           "<Workbook xmlns=\"urn:schemas-microsoft-com:office:spreadsheet\"\n"
           " xmlns:ss=\"urn:schemas-microsoft-com:office:spreadsheet\">\n"
           " <Styles><Style ss:ID=\"Default\"/></Styles>\n"
           " <Worksheet ss:Name=\"Strings\">\n"
           "  <Table ss:ExpandedColumnCount=\"3\">\n"
           "   <Column ss:Width=\"120\"/>\n" +
           rows +
           "  </Table>\n"
           " </Worksheet>\n"
           "</Workbook>\n";
}

// The cells are inserted as they are, so a caller can pass raw XML such as an empty Cell or one
// with an index.
std::string row(const std::string& cells) {
    return "   <Row>" + cells + "</Row>\n";
}
// The text is not escaped: an ampersand or an angle bracket in it would have to be written as XML.
std::string cell(const std::string& text) {
    return "<Cell><Data ss:Type=\"String\">" + text + "</Data></Cell>";
}

// A missing element on the way gives pugixml's empty node and not a crash. The result belongs to
// the document, which must outlive its use.
pugi::xml_node firstRow(const pugi::xml_document& document) {
    return document.child("Workbook").child("Worksheet").child("Table").child("Row");
}

TEST(StringTable, LooksUpKeysAsTheRowsGiveThem) {
    const std::string sheet = workbook(
        row(cell("title") + cell("Nonogram")) +
        row(cell("greeting") + cell("Hello")) +
        row(cell("title") + cell("Shadowed")) +  // a later duplicate is never seen
        row(cell("lonely")) +
        row("<Cell ss:Index=\"3\"><Data ss:Type=\"String\">indexed</Data></Cell>" + cell("by position")) +
        row(cell("comment") + cell("shown") + cell("third column ignored")) +
        row(cell("cdata") + "<Cell><Data><![CDATA[<b>&</b>]]></Data></Cell>") +
        row(cell("empty") + "<Cell/>") +
        row(cell("accents") + cell("Caf\xC3\xA9 \xE2\x98\x85")) +
        row(""));
    pugi::xml_document document;
    ASSERT_TRUE(document.load_string(sheet.c_str()));
    ZC_STRING_TABLE table;
    table.loadRows(firstRow(document));
    // All ten rows are counted, the duplicate and the one without cells included.
    ASSERT_EQ(table.count(), 10);
    // Rows count from 1, so the entry at index 3, "lonely", is row 4.
    EXPECT_EQ(table.entries()[3].row, 4);

    // A missing second cell gives "Value not loaded", while an empty second cell gives an empty
    // text. Cells are taken in the order they stand: the one marked with index 3 still serves as
    // the key. The row without cells has the placeholder for key and text alike.
    const struct {
        const char* key;
        const char* text;
    } cases[] = {
        {"title", "Nonogram"},
        {"greeting", "Hello"},
        {"lonely", "Value not loaded"},
        {"indexed", "by position"},
        {"comment", "shown"},
        {"cdata", "<b>&</b>"},
        {"empty", ""},
        {"Title", "Title"},  // keys are case-sensitive; a missing key shows itself
        {"missing_key", "missing_key"},
        {"Value not loaded", "Value not loaded"},  // the row without cells
    };
    for (const auto& c : cases) EXPECT_EQ(table.lookup(c.key), c.text) << c.key;

    // The bytes C3 A9 become the single unit U+00E9, and E2 98 85 become U+2605, so the wide text
    // has six units.
    EXPECT_EQ(table.lookupWide("accents"), u"Caf\u00E9 \u2605");
    EXPECT_EQ(table.lookupWideByString(std::string("title")), u"Nonogram");
    EXPECT_EQ(table.lookupWide("absent"), u"absent");

    table.clear();
    EXPECT_EQ(table.count(), 0);
    EXPECT_EQ(table.lookup("title"), "title");
}

// Gives each test its own language object, which looks for its folders under "data/".
class LanguageTest : public restest::ResourceTest {
protected:
    void SetUp() override {
        restest::ResourceTest::SetUp();
        language.folderPrefix = "data/";
    }
    void TearDown() override {
        // Unloading takes the language's package out of the repository, so it must come before the
        // base class tears down.
        language.unload();
        restest::ResourceTest::TearDown();
    }
    // Start-up's order: the main items, "data", then the language.
    void mountData() {
        restest::writeFile("readme.txt", "the main items need one file");
        restest::writeFile("data/game.xml", "<game/>");
        ASSERT_EQ(gRepository->mount(""), 1);
        ASSERT_EQ(gRepository->mount("data"), 1);
    }
    // A sheet with the single key "who", whose text tells which file was read.
    static std::string strings(const std::string& text) { return workbook(row(cell("who") + cell(text))); }
    // Reads the current strings into a fresh table. Without a document the table stays empty and
    // the lookup returns its key, so the answer "who" means that no strings were found.
    std::string who() const {
        ZC_STRING_TABLE table;
        if (language.stringsDocument() != nullptr) table.loadRows(firstRow(*language.stringsDocument()));
        return table.lookup("who");
    }

    ZC_LANGUAGE language;
};

TEST_F(LanguageTest, MountsTheLanguageFolderAndFindsItsStrings) {
    restest::writeFile("data/en/strings.xml", strings("english"));
    mountData();
    language.defaultLanguage = "en";

    // An empty name asks for no particular language, so the default "en" is taken.
    pugi::xml_document* document = language.setLanguage("");
    ASSERT_NE(document, nullptr);
    EXPECT_EQ(language.currentLanguage(), "en");
    EXPECT_NE(gRepository->findPackage("data/en"), nullptr);
    EXPECT_EQ(who(), "english");
    EXPECT_EQ(gRepository->findByHandle(document)->useCount, 1);

    // Asking again for the current language changes nothing.
    EXPECT_EQ(language.setLanguage(""), document);
    EXPECT_EQ(language.setLanguage("en"), document);
    // Had a repeated request taken another use, the single unload below would leave the strings in
    // the repository.
    EXPECT_EQ(gRepository->findByHandle(document)->useCount, 1);

    language.unload();
    EXPECT_EQ(language.currentLanguage(), "");
    EXPECT_EQ(language.stringsDocument(), nullptr);
    EXPECT_EQ(gRepository->findPackage("data/en"), nullptr);
    // After the unload the old pointer serves only as a search key and must not be read through.
    EXPECT_EQ(gRepository->findByHandle(document), nullptr);
}

TEST_F(LanguageTest, FallsBackOnTheDefaultThenTheFallbackLanguage) {
    restest::writeFile("data/en/strings.xml", strings("english"));
    restest::writeFile("data/de/strings.xml", strings("deutsch"));
    mountData();
    // The order is the asked language, then the default, then the fallback. For "fr" with default
    // "it" neither folder exists, so "en" is mounted. In the last case nothing is left to try and
    // "data" has no strings of its own, so the key itself comes back.
    const struct {
        const char* asked;
        const char* defaultLanguage;
        const char* fallback;
        const char* mounted;
        const char* text;
    } cases[] = {
        {"de", "en", "en", "de", "deutsch"},
        {"fr", "de", "en", "de", "deutsch"},
        {"fr", "it", "en", "en", "english"},
        {"../data/en", "", "en", "en", "english"},  // a name from data never leaves Resources
        {"fr", "", "", "", "who"},
    };
    for (const auto& c : cases) {
        language.defaultLanguage = c.defaultLanguage;
        language.fallbackLanguage = c.fallback;
        language.setLanguage(c.asked);
        EXPECT_EQ(language.currentLanguage(), c.mounted) << c.asked;
        EXPECT_EQ(who(), c.text) << c.asked;
        // Each case starts without a language; otherwise the folder of the case before would still
        // be mounted.
        language.unload();
        EXPECT_EQ(gRepository->packages().size(), 1u) << c.asked;  // only "data" stays
    }
}

TEST_F(LanguageTest, WithoutALanguageFolderTheStringsComeFromData) {
    restest::writeFile("data/strings.xml", strings("from data"));
    restest::writeFile("data/en/strings.xml", strings("english"));
    mountData();
    // No folder has this name, so both choices fail. The "en" folder exists but is not picked,
    // because nothing names it, and the strings.xml directly in "data" is used.
    language.defaultLanguage = "no locale";
    language.fallbackLanguage = "no locale";
    ASSERT_NE(language.setLanguage(""), nullptr);
    EXPECT_EQ(language.currentLanguage(), "");
    EXPECT_EQ(gRepository->packages().size(), 1u);
    EXPECT_EQ(who(), "from data");
}

TEST_F(LanguageTest, StringsThatDoNotParseGiveNull) {
    restest::writeFile("data/en/strings.xml", "<Workbook><Worksheet>");
    mountData();
    language.defaultLanguage = "en";
    // A null result does not mean that no language was set: the folder is mounted and "en" is
    // current, only its strings are unusable.
    EXPECT_EQ(language.setLanguage(""), nullptr);
    EXPECT_EQ(language.currentLanguage(), "en");
}

TEST(ShippedStrings, ParseAndHoldTheEngineTexts) {
    pugi::xml_document document;
    ASSERT_TRUE(document.load_file(NONOGRAM_SOURCE_DIR "/Resources/data/en/strings.xml"));
    ZC_STRING_TABLE table;
    table.loadRows(firstRow(document));
    // An empty table would let the loop below pass without checking anything.
    ASSERT_GT(table.count(), 0);
    for (const ZOR::ZS_STRING_ENTRY& entry : table.entries()) {
        EXPECT_NE(entry.key, ZC_STRING_TABLE::kNotLoaded) << "row " << entry.row;
        EXPECT_NE(entry.text, ZC_STRING_TABLE::kNotLoaded) << entry.key;
        // A lookup finds the first row of a key, so a later row with the same key and another text
        // fails here. A repeated row with the same text goes unnoticed.
        EXPECT_EQ(table.lookup(entry.key), entry.text) << "duplicate key " << entry.key;
    }
    // A missing key would come back as itself, so any other answer shows that the text is there.
    EXPECT_NE(table.lookup("windowname_txt_premium"), "windowname_txt_premium");
}

}  // namespace
