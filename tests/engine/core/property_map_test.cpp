/*
 * Checks a map of named properties, where one property offers its value as integer, unsigned,
 * float, text and a pair of floats at once. The first tests set a property through one form and
 * compare all the others. The map tests then follow the link from an entry to its owning map,
 * through which a change made in place reaches the map's listener, and check that copying,
 * assigning and moving keep that link right. The last tests read and write the XML form, where
 * loading goes by the same notification rule as setting.
 */
#include "engine/core/property_map.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <sstream>
#include <vector>

#include "engine/core/engine_globals.h"

namespace {

// The complete expected state of one property, so that a setter which forgets to refresh one form
// is caught.
struct Views {
    int32_t i;
    uint32_t u;
    float f;
    const char* text;
    float x, y;
};

void expectViews(const ZCProperty& p, const Views& v, const std::string& label) {
    EXPECT_EQ(p.asInt(), v.i) << label;
    EXPECT_EQ(p.asUInt(), v.u) << label;
    // NaN is not equal to itself, so an ordinary comparison would fail even for the right result.
    if (std::isnan(v.f))
        EXPECT_TRUE(std::isnan(p.asFloat())) << label;
    else
        EXPECT_FLOAT_EQ(p.asFloat(), v.f) << label;
    EXPECT_EQ(p.text(), v.text) << label;
    EXPECT_FLOAT_EQ(p.vector().x, v.x) << label;
    EXPECT_FLOAT_EQ(p.vector().y, v.y) << label;
}

TEST(PropertyViews, SetFromText) {
    // Numbers are read from the start of the text, so "12abc" gives 12 and "abc" gives 0. The rows
    // without a space leave the vector at 0, 0, while "3 x" gives 3, 0. As unsigned, "-1" wraps to
    // 4294967295.
    const struct {
        const char* text;
        Views views;
    } cases[] = {
        {"1.5 2.5", {1, 1, 1.5f, "1.5 2.5", 1.5f, 2.5f}},
        {"-1", {-1, 4294967295u, -1.0f, "-1", 0, 0}},
        {"abc", {0, 0, 0.0f, "abc", 0, 0}},
        {"12abc", {12, 12, 12.0f, "12abc", 0, 0}},
        {"4294967295", {0, 4294967295u, 4294967295.0f, "4294967295", 0, 0}},  // too big for int
        {"3 x", {3, 3, 3.0f, "3 x", 3, 0}},
        {"", {0, 0, 0.0f, "", 0, 0}},
        {"True", {0, 0, 0.0f, "True", 0, 0}},
    };
    for (const auto& c : cases) {
        ZCProperty p;
        p.setFloat(9.5f);  // the previous views must all be replaced
        p.setString(c.text);
        expectViews(p, c.views, c.text);
    }
}

TEST(PropertyViews, SetFromNumbers) {
    // Fractions are cut towards zero, so -2.75 gives -2, which is 4294967294 unsigned. Floats
    // beyond the int range give INT32_MIN, while the unsigned form keeps the low 32 bits:
    // 30000001024 - 6 * 4294967296 = 4230197248. The text of a large unsigned number is that of
    // the signed one, hence "-1", and exponents have three digits.
    const struct {
        const char* label;
        std::function<void(ZCProperty&)> set;
        Views views;
    } cases[] = {
        {"int -7", [](ZCProperty& p) { p.setInt(-7); }, {-7, 4294967289u, -7.0f, "-7", 0, 0}},
        {"uint max", [](ZCProperty& p) { p.setUInt(4294967295u); }, {-1, 4294967295u, 4294967295.0f, "-1", 0, 0}},
        {"float 2.75", [](ZCProperty& p) { p.setFloat(2.75f); }, {2, 2, 2.75f, "2.75", 0, 0}},
        {"float -2.75", [](ZCProperty& p) { p.setFloat(-2.75f); }, {-2, 4294967294u, -2.75f, "-2.75", 0, 0}},
        {"float 3e10", [](ZCProperty& p) { p.setFloat(3.0e10f); },
         {INT32_MIN, 4230197248u, 3.0e10f, "3e+010", 0, 0}},  // 3e10f is 30000001024
        {"float -3e10", [](ZCProperty& p) { p.setFloat(-3.0e10f); },
         {INT32_MIN, 64770048u, -3.0e10f, "-3e+010", 0, 0}},
        {"float 1e30", [](ZCProperty& p) { p.setFloat(1.0e30f); }, {INT32_MIN, 0u, 1.0e30f, "1e+030", 0, 0}},
        {"float nan", [](ZCProperty& p) { p.setFloat(NAN); }, {INT32_MIN, 0u, NAN, "nan", 0, 0}},
        {"bool true", [](ZCProperty& p) { p.setBool(true); }, {1, 1, 1.0f, "1", 0, 0}},
        {"bool false", [](ZCProperty& p) { p.setBool(false); }, {0, 0, 0.0f, "0", 0, 0}},
    };
    for (const auto& c : cases) {
        ZCProperty p;
        p.setString("5 6");  // leaves a vector the setter must clear
        c.set(p);
        expectViews(p, c.views, c.label);
    }
}

// Records every call of the listener.
struct Heard {
    std::vector<std::string> keys;
    // Static because the map takes a plain function and a separate context pointer. That pointer
    // must be a Heard that lives as long as the map may call it.
    static void listen(void* self, const std::string& key, ZCProperty*) {
        static_cast<Heard*>(self)->keys.push_back(key);
    }
};

TEST(PropertyMap, ListenerHearsExistingKeysOnly) {
    ZCPropertyMap map;
    Heard heard;
    map.setInt("money", 5);
    map.setListener(&Heard::listen, &heard);

    map.setInt("money", 6);
    EXPECT_EQ(heard.keys, std::vector<std::string>{"money"});
    map.setInt("stars", 1);
    map.setText("name", "Ann");
    map.setBool("sound", true);
    EXPECT_EQ(heard.keys.size(), 1u) << "new keys never notify";

    // Changing the type of an existing entry counts as a change like any other.
    map.setFloat("stars", 2.5f);
    map.setUInt("name", 3);
    // Writes the key "name", which is why that key appears twice in a row below.
    map.setNamedText("Bob");
    map.find("sound")->setBool(false);  // a property changed in place
    EXPECT_EQ(heard.keys, (std::vector<std::string>{"money", "stars", "name", "name", "sound"}));

    // A null listener switches notification off, so the count below stays at 5.
    map.setListener(nullptr, nullptr);
    map.setInt("money", 7);
    EXPECT_EQ(heard.keys.size(), 5u);
}

TEST(PropertyMap, ReadingAnAbsentKeyInsertsNothing) {
    // Being const, the map can be read only through the const lookups. The getters answer with
    // zero or empty values, while find tells an absent key apart by returning null.
    const ZCPropertyMap map;
    EXPECT_EQ(map.getInt("missing"), 0);
    EXPECT_EQ(map.getText("missing"), "");
    EXPECT_FALSE(map.getBool("missing"));
    EXPECT_FLOAT_EQ(map.getVector("missing").x, 0.0f);
    EXPECT_EQ(map.find("missing"), nullptr);
    EXPECT_EQ(map.size(), 0u);
}

TEST(PropertyMap, SetStringCopiesNewKeysAndTakesTextForOldOnes) {
    ZCProperty source;
    source.setFloat(3.0e10f);  // views no parse of its text "3e+010" gives
    const Views copied = {INT32_MIN, 4230197248u, 3.0e10f, "3e+010", 0, 0};

    ZCPropertyMap map;
    Heard heard;
    map.setListener(&Heard::listen, &heard);
    // A new key takes over all forms as they are, including the INT32_MIN that its text would not
    // give, and gets this map as its owner.
    map.setString("fresh", source);
    expectViews(map.get("fresh"), copied, "new key");
    EXPECT_EQ(map.get("fresh").owner(), &map);
    EXPECT_TRUE(heard.keys.empty());

    map.setInt("other", 1);
    // An existing key takes the text alone and parses it again: the integer stops at the "e" of
    // "3e+010" and gives 3, while the float reads the whole number. Unlike a new key, this
    // notifies.
    map.setString("other", source);
    expectViews(map.get("other"), {3, 3, 3.0e10f, "3e+010", 0, 0}, "existing key: parsed from the text");
    EXPECT_EQ(heard.keys, std::vector<std::string>{"other"});
}

TEST(PropertyMap, CopiesKeepTheListenerAndOwnTheirEntries) {
    ZCPropertyMap original;
    Heard heard;
    original.setInt("a", 1);
    original.setListener(&Heard::listen, &heard);

    ZCPropertyMap copy(original);
    // An entry copied with its old owner would report its changes to the wrong map.
    EXPECT_EQ(copy.get("a").owner(), &copy);
    copy.setInt("a", 2);
    EXPECT_EQ(heard.keys, std::vector<std::string>{"a"});
    EXPECT_EQ(original.getInt("a"), 1) << "the copy is independent";

    ZCPropertyMap assigned;
    assigned.setInt("old", 1);
    // Replaces the whole content, so "old" must go, and brings the listener along, as the second
    // entry in the log shows.
    assigned = original;
    EXPECT_FALSE(assigned.has("old"));
    EXPECT_EQ(assigned.get("a").owner(), &assigned);
    assigned.find("a")->setInt(3);
    EXPECT_EQ(heard.keys.size(), 2u);

    ZCPropertyMap& self = assigned;
    // Self-assignment. Clearing the target before copying would lose the value that is checked
    // next.
    assigned = self;
    EXPECT_EQ(assigned.getInt("a"), 3);

    // A map in a container moves by copying, so its entries follow it.
    std::vector<ZCPropertyMap> maps(1, original);
    // Growing from 1 to 8 moves the first map to a new address, and the owner stored in its
    // entries must be that new address.
    maps.resize(8);
    EXPECT_EQ(maps[0].get("a").owner(), &maps[0]);
}

TEST(PropertyMap, APropertyCopiedOutBelongsToNoMap) {
    Heard heard;
    // Declared outside the block so that it outlives the map it is copied from.
    ZCProperty saved;
    {
        ZCPropertyMap map;
        map.setInt("a", 1);
        map.setListener(&Heard::listen, &heard);
        saved = map.get("a");
        ZCProperty copy(map.get("a"));
        // Changes the copy alone: it has no owner, so no listener can be reached.
        copy.setInt(2);
        EXPECT_EQ(copy.owner(), nullptr);
        *map.find("a") = copy;  // takes the views, stays in its map
        EXPECT_EQ(map.get("a").owner(), &map);
        EXPECT_EQ(map.getInt("a"), 2);
    }
    saved.setInt(3);  // the map is gone; nothing may reach it
    // Still empty at the end, so assigning a whole property to an entry did not notify either,
    // although it changed the value.
    EXPECT_TRUE(heard.keys.empty());
    EXPECT_EQ(saved.asInt(), 3);
}

TEST(PropertyMap, CommandLineOptionsGoToTheCommandLineMap) {
    ZCPropertyMap::setCommandLineOption("ignored", "x");  // no map yet: nothing happens
    ZCPropertyMap commandLine;
    gCommandLine = &commandLine;
    ZCPropertyMap other;
    // Which map it is called through makes no difference: the option goes to the map gCommandLine
    // points at.
    other.setCommandLineOption("window", "1");
    // The map is a local, so the global pointer must not survive this test.
    gCommandLine = nullptr;
    EXPECT_EQ(commandLine.getText("window"), "1");
    EXPECT_FALSE(other.has("window"));
}

// ---------------------------------------------------------------------------
// The XML form

pugi::xml_node parse(pugi::xml_document& doc, const char* text) {
    // The node returned below is a handle into the document, so the caller must keep the document
    // alive while using it.
    EXPECT_TRUE(doc.load_string(text));
    return doc.document_element();
}

TEST(PropertyMapXml, Reading) {
    pugi::xml_document doc;
    ZCPropertyMap map;
    map.setText("kept", "yes");
    map.loadXml(parse(doc, R"(<root>
        <param key="flag" value="true"/>
        <param key="off" value="false"/>
        <param key="caps" value="True"/>
        <entry key="pos" value="10 20"/>
        <!-- a comment is not an entry -->
        <param key="nokey"/>
        <param value="first"/>
        <param value="second"/>
        <param key="dup" value="1"/>
        <param key="dup" value="2"/>
      </root>)"));

    // The exact words "true" and "false" are turned into "1" and "0". "True" stays plain text, and
    // its integer form is 0.
    EXPECT_EQ(map.getText("flag"), "1");
    EXPECT_TRUE(map.getBool("flag"));
    EXPECT_EQ(map.getText("off"), "0");
    EXPECT_EQ(map.getText("caps"), "True");
    EXPECT_EQ(map.getInt("caps"), 0);
    EXPECT_FLOAT_EQ(map.getVector("pos").y, 20.0f) << "any element name counts";
    EXPECT_TRUE(map.has("nokey"));
    EXPECT_EQ(map.getText("nokey"), "");
    EXPECT_EQ(map.getText(""), "second") << "entries without a key share the empty key";
    EXPECT_EQ(map.getInt("dup"), 2);
    EXPECT_EQ(map.getText("kept"), "yes");
    // The one entry from before plus flag, off, caps, pos, nokey, the empty key and dup; repeated
    // keys count once and the last value wins.
    EXPECT_EQ(map.size(), 8u);

    map.loadXml(pugi::xml_node());  // a null element reads nothing
    EXPECT_EQ(map.size(), 8u);
}

TEST(PropertyMapXml, ReadingNotifiesForExistingKeys) {
    pugi::xml_document doc;
    ZCPropertyMap map;
    Heard heard;
    map.setInt("a", 1);
    map.setListener(&Heard::listen, &heard);
    // "b" is new and therefore silent; "a" was there before and is reported, just as with the
    // setters.
    map.loadXml(parse(doc, R"(<r><param key="b" value="2"/><param key="a" value="true"/></r>)"));
    EXPECT_EQ(heard.keys, std::vector<std::string>{"a"});
}

TEST(PropertyMapXml, WritingInKeyOrderAndReadingBack) {
    ZCPropertyMap map;
    map.setText("zeta", "last & <quoted> \"text\"");
    map.setBool("alpha", true);
    map.setFloat("mid", 1234567.0f);
    map.setText("Upper", "Жук");

    pugi::xml_document doc;
    pugi::xml_node root = doc.append_child("properties");
    // Keys are sorted by character code, so "Upper" comes before "alpha" although it was set last.
    map.saveXml(root);

    std::ostringstream written;
    // The raw format adds no indentation or line breaks, so the result can be compared as one
    // exact string.
    doc.save(written, "", pugi::format_raw);
    EXPECT_EQ(written.str(),
              "<?xml version=\"1.0\"?><properties>"
              "<param key=\"Upper\" value=\"Жук\"/>"
              "<param key=\"alpha\" value=\"1\"/>"
              "<param key=\"mid\" value=\"1.23457e+006\"/>"
              "<param key=\"zeta\" value=\"last &amp; &lt;quoted> &quot;text&quot;\"/>"
              "</properties>");

    pugi::xml_document again;
    ASSERT_TRUE(again.load_string(written.str().c_str()));
    ZCPropertyMap back;
    back.loadXml(again.document_element());
    ASSERT_EQ(back.size(), map.size());
    // Compared as text, because that is what the file stores. The float loses digits on the way:
    // 1234567 is written with six significant digits as 1.23457e+006 and comes back as 1234570.
    for (const auto& [key, property] : map.entries()) EXPECT_EQ(back.getText(key), property.text()) << key;
    EXPECT_EQ(back.getInt("alpha"), 1);
    EXPECT_FLOAT_EQ(back.getFloat("mid"), 1234570.0f);
}

}  // namespace
