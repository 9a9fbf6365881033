/*
 * Checks how trophy conditions score a sample and how the trophy list loads, unlocks and announces
 * trophies. Conditions are first tested alone, parsed from a single element. The list tests then
 * write XML files through the resource fixture, mount them and load them by name. A listener on an
 * event hub records the unlocks, so a test can compare what check returns with what was announced.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "engine/core/engine_globals.h"
#include "engine/core/resources/repository.h"
#include "engine/scene/events/event_dispatcher.h"
#include "game/progress/game_context.h"
#include "game/progress/trophies.h"
#include "tests/engine/core/resources/resource_fixture.h"

namespace {

using ZOR::G_TROPHY;
using ZOR::G_TROPHY_CONDITION;
using ZOR::G_TROPHY_VALUE;

// Wraps the attributes in an element and loads it. The result is returned after the local document
// is gone, so it must not depend on the XML.
G_TROPHY_CONDITION condition(const std::string& attributes) {
    pugi::xml_document document;
    EXPECT_TRUE(document.load_string(("<condition " + attributes + "/>").c_str()));
    G_TROPHY_CONDITION result;
    EXPECT_TRUE(result.loadXml(document.document_element())) << attributes;
    return result;
}

// These four helpers set just the field of one type and leave the others at their defaults.
G_TROPHY_VALUE sampleBool(bool v) { G_TROPHY_VALUE s; s.boolValue = v; return s; }
G_TROPHY_VALUE sampleFloat(float v) { G_TROPHY_VALUE s; s.floatValue = v; return s; }
G_TROPHY_VALUE sampleInt(int32_t v) { G_TROPHY_VALUE s; s.intValue = v; return s; }
G_TROPHY_VALUE sampleUInt(uint32_t v) { G_TROPHY_VALUE s; s.uintValue = v; return s; }

TEST(TrophyCondition, EvaluatesEachTypeAndOperator) {
    struct Case {
        const char* attributes;
        G_TROPHY_VALUE sample;
        double expected;
    };
    // The score is sample divided by target, in the arithmetic of the type: int 2500 / 1000 gives
    // 2, while int 7 / 10 gives 0 and float 7 / 10 gives 0.7. That is why "==" can yield partial
    // progress for floats. The 0.7f is a float widened to double, which differs from the double
    // 0.7. INT_MIN / -1 is 2147483648, one more than a 32-bit int holds, so it needs a wider type.
    const Case cases[] = {
        {R"(value_type="int" value="1000" operator=">=")", sampleInt(999), 0.0},
        {R"(value_type="int" value="1000" operator=">=")", sampleInt(1000), 1.0},
        {R"(value_type="int" value="1000" operator=">=")", sampleInt(2500), 2.0},
        {R"(value_type="float" value="10" operator="==")", sampleFloat(7), 0.7f},
        {R"(value_type="int" value="10" operator="==")", sampleInt(7), 0.0},
        {R"(value_type="int" value="-3" operator=">=")", sampleInt(7), -2.0},  // truncated toward zero
        {R"(value_type="uint" value="4" operator=">=")", sampleUInt(9), 2.0},
        {R"(value_type="uint" value="1" operator=">")", sampleUInt(0xFFFFFFFFu), 1.0},  // compared unsigned
        {R"(value_type="float" value="60" operator="<")", sampleFloat(59.5f), 1.0},
        {R"(value_type="float" value="60" operator="<")", sampleFloat(60.0f), 0.0},
        {R"(value_type="float" value="60" operator="<=")", sampleFloat(60.0f), 1.0},
        {R"(value_type="float" value="1" operator="!=")", sampleFloat(NAN), 1.0},
        {R"(value_type="int" value="5" operator=">")", sampleInt(5), 0.0},
        {R"(value_type="bool" value="true" operator="==")", sampleBool(true), 1.0},
        {R"(value_type="bool" value="true" operator="==")", sampleBool(false), 0.0},
        {R"(value_type="bool" value="true" operator="!=")", sampleBool(false), 1.0},
        {R"(value_type="bool" value="true" operator="!=")", sampleBool(true), 0.0},
        {R"(value_type="bool" value="Yes" operator=">")", sampleBool(true), 0.0},
        {R"(value_type="bool" value="no" operator="<")", sampleBool(true), 0.0},
        {R"(value_type="boolean" value="1" operator="==")", sampleBool(true), 1.0},  // unknown type: bool
        {R"(value_type="int" value="3" operator="=>")", sampleInt(6), 2.0},          // unknown operator: ">="
        // A zero target is met by any sample at or above it, instead of dividing by zero.
        {R"(value_type="int" value="0" operator=">=")", sampleInt(-1), 0.0},
        {R"(value_type="int" value="0" operator="==")", sampleInt(0), 1.0},
        {R"(value_type="int" value="0" operator=">=")", sampleInt(5), 1.0},
        {R"(value_type="uint" value="0" operator=">=")", sampleUInt(0), 1.0},
        {R"(value_type="int" value="-1" operator=">=")", sampleInt(INT_MIN), 2147483648.0},
        // A condition with a name never answers the game's unnamed samples.
        {R"(name="hints" value_type="int" value="1" operator=">=")", sampleInt(5), 0.0},
    };
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(condition(c.attributes).evaluate(c.sample), c.expected) << c.attributes;
    }
}

TEST(TrophyCondition, NeedsTypeValueAndOperator) {
    // Each entry leaves out one of the three attributes, in the order type, value, operator.
    const char* incomplete[] = {R"(value="1" operator=">=")", R"(value_type="int" operator=">=")",
                                R"(value_type="int" value="1")"};
    for (const char* attributes : incomplete) {
        pugi::xml_document document;
        ASSERT_TRUE(document.load_string((std::string("<c ") + attributes + "/>").c_str()));
        G_TROPHY_CONDITION result;
        EXPECT_FALSE(result.loadXml(document.document_element())) << attributes;
    }
}

// Records the name of each trophy announced. The callback captures nothing and gets the object
// back as a void pointer, hence the cast.
struct UnlockCounter : ZOR::gListener {
    UnlockCounter() {
        listen<void(G_TROPHY*)>(ZOR::EV_TROPHY_UNLOCKED, {this, [](void* self, G_TROPHY* trophy) {
                                                             static_cast<UnlockCounter*>(self)->names.push_back(trophy->name);
                                                         }});
    }
    std::vector<std::string> names;
};

// The element names vary on purpose, since trophies and conditions are read whatever their element
// is called. "skipped" has a first condition without a value, which leaves it one usable
// condition.
const char* kTrophies = R"(<?xml version="1.0"?>
<trophies>
  <t name="thousand" gc_id="gc.k" desc="thousand_desc" image_open="data/share/image open.png"
     image_close="data/share/image closed.png" bonus="50">
    <image_open><ANIMATION grid="2 1" frames="2" fps="4"/></image_open>
    <condition value_type="int" value="1000" operator=">="/>
  </t>
  some text
  <!-- a comment -->
  <other name="two">
    <condition value_type="bool" value="1" operator="=="/>
    <condition value_type="bool" value="1" operator="=="/>
  </other>
  <t name="none"/>
  <t name="skipped">
    <condition value_type="int" operator=">="/>
    <also value_type="int" value="1" operator=">="/>
  </t>
</trophies>)";

class TrophyList : public restest::ResourceTest {};

TEST_F(TrophyList, LoadsEveryTrophyAndAnnouncesEachUnlockOnce) {
    // The file is written before the main mount, and both come before load can find it by name.
    restest::writeFile("trophies.xml", kTrophies);
    ASSERT_EQ(gRepository->mountMain(), 1);
    ZOR::ZC_EVENT_DISPATCHER hub;
    UnlockCounter counter;
    hub.addListener(&counter);
    ZOR::G_TROPHY_LIST list;
    // Set before any check, so that the first unlock already reaches the counter.
    list.hub = &hub;
    ASSERT_TRUE(list.load("trophies.xml"));

    // thousand, two, none and skipped; the loose text and the comment add nothing.
    ASSERT_EQ(list.trophies.size(), 4u);
    const G_TROPHY* first = list.find("thousand");
    ASSERT_EQ(first, list.trophies[0]);
    EXPECT_EQ(first->gc_id, "gc.k");
    EXPECT_EQ(first->desc, "thousand_desc");
    EXPECT_EQ(first->bonus, 50);
    EXPECT_EQ(first->openPicture.textureName, "data/share/image open.png");  // the element names no file
    // The picture is put together from two places: the file name comes from the image_open
    // attribute, the frame count from the child element of the same name.
    EXPECT_EQ(first->openPicture.frameCount, 2);
    EXPECT_EQ(first->closedPicture.textureName, "data/share/image closed.png");
    EXPECT_EQ(list.find("none")->bonus, 0);
    EXPECT_EQ(list.find("skipped")->conditions.size(), 1u);  // the incomplete one is dropped
    EXPECT_EQ(list.find("absent"), nullptr);

    // The order of these calls matters, because an unlock is remembered: 999 scores 0 and changes
    // nothing, 1000 scores 1 and unlocks, and 5000 would score 5 but comes too late.
    EXPECT_FALSE(list.check("thousand", sampleInt(999)));
    EXPECT_TRUE(list.check("thousand", sampleInt(1000)));
    EXPECT_FALSE(list.check("thousand", sampleInt(5000)));  // once only
    EXPECT_FALSE(list.check("two", sampleBool(true)));      // two conditions never unlock
    EXPECT_FALSE(list.check("none", sampleBool(true)));
    EXPECT_FALSE(list.check("absent", sampleBool(true)));
    // Its one remaining condition asks for at least 1, so a sample of 1 unlocks it.
    EXPECT_TRUE(list.check("skipped", sampleInt(1)));
    // Just the two checks that returned true were announced, in call order; the repeated check of
    // "thousand" added no second entry.
    EXPECT_EQ(counter.names, (std::vector<std::string>{"thousand", "skipped"}));
    // Taken off while both objects are alive, since the counter, declared later, is destroyed
    // before the hub.
    hub.removeListener(&counter);
}

TEST_F(TrophyList, AFileWithoutTrophiesElementFails) {
    restest::writeFile("wrong.xml", "<achievements><t name=\"a\"/></achievements>");
    ASSERT_EQ(gRepository->mountMain(), 1);
    ZOR::G_TROPHY_LIST list;
    // The root element must be called "trophies", although the names of the elements below it are
    // free. A file that does not exist fails in the same way, and neither leaves a trophy behind.
    EXPECT_FALSE(list.load("wrong.xml"));
    EXPECT_FALSE(list.load("missing.xml"));
    EXPECT_TRUE(list.trophies.empty());
}

TEST(GameContext, TheTrophiesSpeakThroughTheContextsHub) {
    ZCGameContext context;
    // The address is compared, so the list must use the context's own hub for its unlock events to
    // reach listeners there.
    EXPECT_EQ(context.trophies.hub, &context.eventHub);
}

}  // namespace
