// The font list and font references: what is registered, which picture each
// font draws with, how failures fall back, and the uses given back.
#include <gtest/gtest.h>

#include <ostream>

#include <pugixml.hpp>

#include "engine/core/render/renderer.h"
#include "engine/core/text/font_registry.h"
#include "engine/core/engine_globals.h"
#include "tests/engine/core/render/drawables_fixture.h"

using namespace ZOR;

namespace {

// Builds a description with a single glyph, A, 8 by 10 with an advance of 9. The face and the line
// height are the parts that differ, so a test can tell by them which description a font was read
// from.
std::string description(const char* face, int lineHeight) {
    return std::string("<font><info face=\"") + face + "\"/><common lineHeight=\"" + std::to_string(lineHeight) +
           "\" base=\"10\" scaleW=\"32\" scaleH=\"32\"/><chars>"
           "<char id=\"65\" x=\"0\" y=\"0\" width=\"8\" height=\"10\" xoffset=\"0\" yoffset=\"0\" xadvance=\"9\"/>"
           "</chars></font>";
}

// Writes good and damaged font files into a scratch folder, which each test then mounts through
// writeList. A resource is named by folder, blank and file, as in "fonts one.xml".
class FontRegistryTest : public DrawablesTest {
protected:
    void SetUp() override {
        DrawablesTest::SetUp();
        restest::writeFile("fonts/one.xml", description("One", 12));
        restest::writeFile("fonts/two.xml", description("Two", 14));
        // Four kinds of damage follow: XML that ends inside a tag, a .png that holds no picture,
        // sound XML without a fonts element, and text that is not XML.
        restest::writeFile("fonts/broken.xml", "<font><info");
        drawtest::writePng("fonts/page.png", 32, 32, 0xFFFFFFFF);
        restest::writeFile("fonts/undecodable.png", "not a picture");
        restest::writeFile("fonts/no_list.xml", "<other/>");
        restest::writeFile("fonts/not_xml.xml", "fonts");
    }

    // Writes a font list of the given entries and mounts the folder.
    void writeList(const std::string& entries) {
        // The mount lists the files present at that moment, so a test has to write its extra files
        // before it calls this.
        restest::writeFile("fonts/list.xml", "<fonts>" + entries + "</fonts>");
        mount("fonts");
    }

    ZC_FONT_REGISTRY registry;
};

TEST_F(FontRegistryTest, RegistersEveryCompleteEntryOnce) {
    // Of the six entries two are registered. The second "body" loses to the first, and three
    // entries each lack a name, a texture or a description. The duplicate must not keep a use of
    // the page, or the count checked below would be 3.
    writeList(R"(<font name="body" texture="fonts page.png" xml="fonts one.xml"/>
                 <anything name="body" texture="fonts page.png" xml="fonts two.xml"/>
                 <font name="title" texture="fonts page.png" xml="fonts two.xml"/>
                 <font name="no_xml" texture="fonts page.png"/>
                 <font texture="fonts page.png" xml="fonts one.xml"/>
                 <font name="no_texture" xml="fonts one.xml"/>)");
    ASSERT_TRUE(registry.loadXml("fonts list.xml"));
    ASSERT_EQ(registry.fonts.size(), 2u);
    ASSERT_NE(registry.find("body"), nullptr);
    EXPECT_EQ(registry.find("body")->name, "One") << "the first entry of a name stays";
    EXPECT_EQ(registry.find("title")->lineHeight, 14u);
    EXPECT_EQ(registry.find("Body"), nullptr) << "names are case-sensitive";
    EXPECT_EQ(registry.find("body")->text.size(), 601u) << "room for 600 characters";

    // Each font holds one use of the page; the descriptions' uses are given back.
    EXPECT_EQ(uses("fonts page.png"), 2);
    // The list and the descriptions are needed only while loading, so their uses are back at 0
    // once loadXml returns.
    EXPECT_EQ(uses("fonts one.xml"), 0);
    EXPECT_EQ(uses("fonts list.xml"), 0);
}

// The fields loaded and drawsWithDefault are the expected state of the font. The texture is
// compared only where drawsWithDefault is true.
struct PictureCase {
    const char* label;
    const char* texture;
    bool loaded;
    bool drawsWithDefault;
};
std::ostream& operator<<(std::ostream& out, const PictureCase& c) { return out << c.label; }

class FontPictureTest : public FontRegistryTest, public ::testing::WithParamInterface<PictureCase> {};

TEST_P(FontPictureTest, AFontWithoutItsPictureFallsBack) {
    const PictureCase& c = GetParam();
    restest::writeFile("fonts/vanishing.png", "");
    writeList(std::string("<font name=\"f\" texture=\"") + c.texture + "\" xml=\"fonts one.xml\"/>");
    restest::removePath("fonts/vanishing.png");  // listed by the mount, gone when read

    // The call succeeds even when the picture fails: a lost picture costs the font its look or its
    // loaded state, but not its place in the registry.
    ASSERT_TRUE(registry.loadXml("fonts list.xml"));
    ZC_FONT* font = registry.find("f");
    ASSERT_NE(font, nullptr) << "registered in every case";
    EXPECT_EQ(font->loaded, c.loaded);
    if (c.drawsWithDefault) {
        EXPECT_EQ(font->texture, renderer.defaultTexture);
    }
}

// The first name has no file, the second file is there but cannot be decoded, and the third was
// listed by the mount and then removed. Only the third leaves the font unloaded; the other two
// load and draw with the renderer's default texture.
INSTANTIATE_TEST_SUITE_P(
    Pictures, FontPictureTest,
    ::testing::Values(PictureCase{"missing", "fonts none.png", true, true},
                      PictureCase{"undecodable", "fonts undecodable.png", true, true},
                      PictureCase{"unreadable", "fonts vanishing.png", false, false}),
    [](const auto& info) { return std::string(info.param.label); });

struct ListCase {
    const char* label;
    const char* name;
};
std::ostream& operator<<(std::ostream& out, const ListCase& c) { return out << c.label; }

class FontListFailureTest : public FontRegistryTest, public ::testing::WithParamInterface<ListCase> {};

TEST_P(FontListFailureTest, AListThatCannotBeReadRegistersNothing) {
    // The empty list is written only to mount the folder. The names under test are the damaged
    // files from SetUp and one that does not exist.
    writeList("");
    EXPECT_FALSE(registry.loadXml(GetParam().name));
    EXPECT_TRUE(registry.fonts.empty());
    // A failed load must not keep a use of the list. The bound is "at most 0" so that it also
    // holds for a name the mount never listed.
    EXPECT_LE(uses(GetParam().name), 0);
}

INSTANTIATE_TEST_SUITE_P(Lists, FontListFailureTest,
                         ::testing::Values(ListCase{"missing", "fonts nothing.xml"},
                                           ListCase{"not_xml", "fonts not_xml.xml"},
                                           ListCase{"no_fonts_element", "fonts no_list.xml"}),
                         [](const auto& info) { return std::string(info.param.label); });

using FontRegistryDeathTest = FontRegistryTest;

// The DeathTest ending makes GoogleTest run this suite before the others.
TEST_F(FontRegistryDeathTest, AFontWhoseDescriptionIsMissingOrBrokenEndsTheGame) {
    // In this style the child process starts the test program anew and runs this test up to the
    // exit, so the files are written again there.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The second list is written before writeList, because that call does the mounting.
    restest::writeFile("fonts/second.xml", R"(<fonts><font name="b" texture="fonts page.png" xml="fonts broken.xml"/></fonts>)");
    writeList(R"(<font name="a" texture="fonts page.png" xml="fonts missing.xml"/>)");
    // The exit happens in the child, so the test itself goes on. Besides the code 255, the error
    // output must name the description that failed, so that a missing file can be told from its
    // message.
    EXPECT_EXIT(registry.loadXml("fonts list.xml"), ::testing::ExitedWithCode(255), "fonts missing.xml");
    EXPECT_EXIT(registry.loadXml("fonts second.xml"), ::testing::ExitedWithCode(255), "fonts broken.xml");
}

// Fonts a and b hold one use of the page each, while c has fallen back on the default texture and
// holds none of the page.
TEST_F(FontRegistryTest, ReleasingTexturesGivesBackEveryUseOnce) {
    writeList(R"(<font name="a" texture="fonts page.png" xml="fonts one.xml"/>
                 <font name="b" texture="fonts page.png" xml="fonts two.xml"/>
                 <font name="c" texture="fonts none.png" xml="fonts two.xml"/>)");
    ASSERT_TRUE(registry.loadXml("fonts list.xml"));
    registry.releaseTextures();
    EXPECT_EQ(uses("fonts page.png"), 0);
    EXPECT_FALSE(gRepository->find("fonts page.png")->loaded) << "the release pass freed the page";
    // The page is freed by now, so the font has to point at the default texture; keeping the old
    // pointer would leave it drawing with a released picture.
    EXPECT_EQ(registry.find("a")->texture, renderer.defaultTexture);

    // The fonts no longer hold the page, so a second call has nothing to give back and the count
    // stays at 0 instead of going below it.
    registry.releaseTextures();
    EXPECT_EQ(uses("fonts page.png"), 0) << "a second release takes nothing more";
    registry.clear();
    EXPECT_TRUE(registry.fonts.empty());
}

TEST_F(FontRegistryTest, ARegistryFontDrawsOneSubmissionAtTheDrawPoint) {
    writeList(R"(<font name="a" texture="fonts page.png" xml="fonts one.xml"/>)");
    ASSERT_TRUE(registry.loadXml("fonts list.xml"));
    ZC_FONT* font = registry.find("a");
    // Hot spot 0 puts the upper left corner of the text at the draw point, so the vertex positions
    // can be compared directly.
    font->hotSpot = 0;
    font->drawFormat(100.7f, 50, u"A%dA", {7});  // "7" has no glyph
    renderer.flush();
    // The text becomes "A7A". Two glyphs remain, with 4 vertices and 6 indices each, all in one
    // draw. The 7 leaves no gap, so the second A follows at one advance of 9, and the fraction .7
    // of the draw point is kept.
    ASSERT_EQ(device->draws.size(), 1u);
    const std::vector<ZS_VERTEX>& v = device->draws[0].vertices;
    ASSERT_EQ(v.size(), 8u);
    EXPECT_FLOAT_EQ(v[0].x, 100.7f);
    EXPECT_FLOAT_EQ(v[0].y, 50);
    EXPECT_FLOAT_EQ(v[4].x, 100.7f + 9);
    EXPECT_EQ(device->draws[0].indices.size(), 12u);
}

// Adds a registry with the one font "body", against which the references are resolved.
class FontRefTest : public FontRegistryTest {
protected:
    void SetUp() override {
        FontRegistryTest::SetUp();
        writeList(R"(<font name="body" texture="fonts page.png" xml="fonts one.xml"/>)");
        ASSERT_TRUE(registry.loadXml("fonts list.xml"));
    }
    // The node points into the fixture's document, and each call loads that document anew. A node
    // from an earlier call must therefore not be used after the next one.
    pugi::xml_node element(const char* xml) {
        EXPECT_TRUE(document.load_string(xml));
        return document.document_element();
    }
    pugi::xml_document document;
};

TEST_F(FontRefTest, ResolvesANameWithItsColourAndHotSpot) {
    ZS_FONT_REF ref;
    EXPECT_TRUE(ref.loadXml(element(R"(<f fntName="body" fntColor="80FF0000" fntHotSpot="HS_DR"/>)"), &registry));
    EXPECT_EQ(ref.font, registry.find("body"));
    EXPECT_EQ(ref.color, 0x80FF0000u);
    // HS_DR is hot spot 8, the last of the nine, where the text ends at the draw point in both
    // directions.
    EXPECT_EQ(ref.hotSpot, 8);
}

// The lookup of the name fails, but name and colour stay as read. The colour is accepted with the
// 0x prefix as well as without it, and the unknown hot spot word ends as 4, the centre.
TEST_F(FontRefTest, AnUnknownNameKeepsWhatWasRead) {
    ZS_FONT_REF ref;
    EXPECT_FALSE(ref.loadXml(element(R"(<f fntName="nothing" fntColor="0xFF00FF00" fntHotSpot="odd"/>)"), &registry));
    EXPECT_EQ(ref.font, nullptr);
    EXPECT_EQ(ref.name, "nothing");
    EXPECT_EQ(ref.color, 0xFF00FF00u);
    EXPECT_EQ(ref.hotSpot, 4);
}

TEST_F(FontRefTest, WithoutANameNothingChanges) {
    ZS_FONT_REF ref;
    ref.color = 0x12345678;
    ref.hotSpot = 2;
    // Three calls that must leave the reference alone: an element without a name, a missing
    // registry and an empty node. The first does carry a colour, so the check below shows that it
    // is not taken over without a name.
    EXPECT_FALSE(ref.loadXml(element(R"(<f fntColor="FF000000"/>)"), &registry));
    EXPECT_FALSE(ref.loadXml(element(R"(<f fntName="body"/>)"), nullptr));
    EXPECT_FALSE(ref.loadXml(pugi::xml_node(), &registry));
    EXPECT_EQ(ref.color, 0x12345678u);
    EXPECT_EQ(ref.hotSpot, 2);
    EXPECT_TRUE(ref.name.empty());

    EXPECT_TRUE(ref.loadXml(element(R"(<f fntName="body"/>)"), &registry));
    EXPECT_EQ(ref.color, 0x12345678u) << "absent attributes keep their values";
    EXPECT_EQ(ref.hotSpot, 2);
}

// The reference has no font of its own: it points at the registry's and sets colour and hot spot
// there before drawing. These stay set afterwards, so other code that draws with the same font
// directly meets the look of the last reference.
TEST_F(FontRefTest, DrawingWritesTheLookIntoTheFont) {
    ZS_FONT_REF ref;
    ASSERT_TRUE(ref.loadXml(element(R"(<f fntName="body" fntColor="FF00FF00" fntHotSpot="HS_UL"/>)"), &registry));
    ref.drawFormat(10, 20, u"A");
    EXPECT_EQ(ref.font->color, 0xFF00FF00u);
    EXPECT_EQ(ref.font->hotSpot, 0);
    renderer.flush();
    ASSERT_EQ(device->draws.size(), 1u);
    EXPECT_EQ(device->draws[0].vertices[0].color, 0xFF00FF00u);

    ZS_FONT_REF unresolved;
    unresolved.drawFormat(10, 20, u"A");  // draws nothing, and does not fail
}

}  // namespace
