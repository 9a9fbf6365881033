// Widget elements into widgets: which names build, which keys are required,
// how values read, and the keys every widget shares.
#include <clocale>
#include <cstdlib>
#include <memory>
#include <string>

#include <pugixml.hpp>

#include "engine/core/hooks.h"
#include "engine/core/render/transform.h"
#include "engine/core/text/localisation.h"
#include "engine/scene/gui/button5.h"
#include "engine/scene/gui/gui_container.h"
#include "engine/scene/gui/gui_image.h"
#include "engine/scene/gui/panel.h"
#include "engine/scene/gui/panel9.h"
#include "engine/scene/gui/widget_factory.h"
#include "engine/scene/gui/wlabel.h"
#include "tests/engine/scene/gui/widget_fixture.h"

using namespace ZOR;

namespace {

class WidgetFactory : public WidgetTest {};

// Element names match in any case, as button5 and Wlabel show, but keys do not. ID is needed
// throughout; beyond it BUTTON5 and PANEL need TEXTURE and WLABEL needs FONT, while IMAGE and
// PANEL9 build with ID alone.
TEST_F(WidgetFactory, ElementNamesAndRequiredKeysDecideWhatBuilds)
{
    const struct {
        const char* xml;
        int typeCode;  // -1: nothing builds
    } cases[] = {
        {R"(<button5 ID="1" TEXTURE="t"/>)", GUI_TYPE_BUTTON},
        {R"(<Wlabel ID="1" FONT="f" FONT_TEXTURE="t"/>)", GUI_TYPE_LABEL},
        {R"(<IMAGE ID="1"/>)", GUI_TYPE_IMAGE},
        {R"(<PANEL ID="1" TEXTURE=""/>)", GUI_TYPE_PANEL},  // an empty value counts as present
        {R"(<PANEL9 ID="1"/>)", GUI_TYPE_PANEL9},
        {R"(<SLIDER ID="1" TEXTURE="t"/>)", -1},
        {R"(<BUTTON5 TEXTURE="t"/>)", -1},
        {R"(<WLABEL ID="1" FONT_TEXTURE="t"/>)", -1},
        {R"(<BUTTON5 ID="1" texture="t"/>)", -1},  // keys keep their case
        {R"(<PANEL ID="1"/>)", -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.xml);
        // The raw pointer from build is owned by the caller, so it is wrapped at once and freed
        // even when a check stops the test.
        std::unique_ptr<ZC_GUI_OBJECT> widget(build(c.xml));
        if (c.typeCode < 0) {
            EXPECT_EQ(widget, nullptr);
        } else {
            ASSERT_NE(widget, nullptr);
            EXPECT_EQ(widget->typeCode, c.typeCode);
            EXPECT_EQ(widget->event.id, 1);
        }
    }
}

TEST_F(WidgetFactory, BooleansReadTheirFirstCharacter)
{
    const struct {
        const char* value;
        bool enabled;
    } cases[] = {{"1", true}, {"t", true}, {"T", true}, {"y", true}, {"Yes", true},
                 {"n", false}, {"f", false}, {"0", false}, {"", false}, {"true", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        // The same text goes to two keys, to show that they share one rule: a first character of
        // 1, t or y in either case means true. An empty value means false, which is not the same
        // as leaving the key out.
        auto panel = buildAs<ZC_GUI_PANEL>(std::string(R"(<PANEL ID="2" TEXTURE="t" ENABLE=")") + c.value +
                                           R"(" MOVABLE=")" + c.value + R"("/>)");
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->enabled, c.enabled);
        EXPECT_EQ(panel->movable, c.enabled);
    }
}

TEST_F(WidgetFactory, CommonKeysApplyInTheirOrder)
{
    // POSITION follows TRANSFORM, so it decides x, y and z.
    auto panel = buildAs<ZC_GUI_PANEL>(R"(<PANEL ID="3" TEXTURE="t" VISIBLE="0">
        <TRANSFORM>10 20 5 0 0 0 0 0 0.5 2 3 1</TRANSFORM>
        <POSITION>7</POSITION>
        <SIZE>40 30</SIZE>
        <CONTEXT><BUTTON5 ID="4" TEXTURE="b"/><NOTHING ID="5"/><PANEL9 ID="6"><CONTEXT><IMAGE ID="7"/></CONTEXT></PANEL9></CONTEXT>
      </PANEL>)");
    ASSERT_NE(panel, nullptr);
    EXPECT_FLOAT_EQ(panel->transform->positionX, 7);
    // TRANSFORM had set 10, 20 and 5. POSITION replaces all three, including z, which returns to 0
    // although POSITION gives only one number.
    EXPECT_FLOAT_EQ(panel->transform->positionY, 0);  // a one-number pair takes 0 second
    EXPECT_FLOAT_EQ(panel->transform->positionZ, 0);
    // Rotation and scale keep what TRANSFORM gave: its ninth number is the turn about z and its
    // tenth the scale in x.
    EXPECT_FLOAT_EQ(panel->transform->rotationZ, 0.5f);
    EXPECT_FLOAT_EQ(panel->transform->scaleX, 2);
    EXPECT_FLOAT_EQ(panel->width, 40);
    EXPECT_FLOAT_EQ(panel->height, 30);
    // The children come after VISIBLE: the panel hides, they stay visible.
    EXPECT_FALSE(panel->visible);
    // The unknown NOTHING element is dropped without disturbing its neighbours, so the PANEL9
    // becomes child 1.
    ASSERT_EQ(panel->children.size(), 2u);
    ZC_GUI_OBJECT* button = panel->children[0];
    EXPECT_EQ(button->event.id, 4);
    EXPECT_TRUE(button->visible);
    EXPECT_EQ(button->parent, panel.get());
    // The transforms are linked in the same way as the widgets, so a child's position is relative
    // to its panel.
    EXPECT_EQ(button->transform->parent, panel->transform);
    // The search goes below the direct children: widget 7 sits inside the PANEL9.
    EXPECT_EQ(panel->findChild(7)->parent, panel->children[1]);
}

TEST_F(WidgetFactory, ShortTransformAndNonNumbersChangeNothingOrReadZero)
{
    auto panel = buildAs<ZC_GUI_PANEL>(R"(<PANEL ID="x" TEXTURE="t">
        <TRANSFORM>1 2 3 4 5 6 7 8 9 10 11</TRANSFORM><SIZE>abc 12</SIZE></PANEL>)");
    ASSERT_NE(panel, nullptr);
    // An ID that is not a number still counts as present, so the panel builds, with id 0.
    EXPECT_EQ(panel->event.id, 0);
    // TRANSFORM needs twelve numbers. With eleven the whole key is ignored, and none of them is
    // applied: x stays 0 and not 1, and the scale stays 1.
    EXPECT_FLOAT_EQ(panel->transform->positionX, 0);
    EXPECT_FLOAT_EQ(panel->transform->scaleX, 1);
    // A word that is not a number reads as 0 but keeps its place, so 12 is still taken as the
    // height.
    EXPECT_FLOAT_EQ(panel->width, 0);
    EXPECT_FLOAT_EQ(panel->height, 12);
}

TEST_F(WidgetFactory, NumbersIgnoreTheProcessLocale)
{
    // The build makes a German locale of its own when the machine has none.
    if (!std::setlocale(LC_NUMERIC, "de_DE.UTF-8")) {
        // glibc looks for locales in the folder LOCPATH names, so the second attempt can find the
        // one made by the build.
        setenv("LOCPATH", NONOGRAM_BINARY_DIR "/locales", 1);
        std::setlocale(LC_NUMERIC, "de_DE.UTF-8");
    }
    // The comma is what matters: under it a locale-aware parser would stop at the point in "0.5"
    // and read 0. Without a comma the test would prove nothing, so it is skipped.
    if (std::localeconv()->decimal_point[0] != ',')
        GTEST_SKIP() << "no German locale could be had";
    auto panel = buildAs<ZC_GUI_PANEL>(R"(<PANEL ID="1" TEXTURE="t"><TRANSFORM>0.5 0 0 0 0 0 0 0 0 1 1 1</TRANSFORM></PANEL>)");
    // The locale belongs to the whole process, so it is put back before any assertion can leave
    // the test early.
    std::setlocale(LC_NUMERIC, "C");
    ASSERT_NE(panel, nullptr);
    EXPECT_FLOAT_EQ(panel->transform->positionX, 0.5f);
}

TEST_F(WidgetFactory, ScriptsNameAHookWithoutFunction)
{
    auto panel = buildAs<ZC_GUI_PANEL>(R"(<PANEL ID="1" TEXTURE="t"><SCRIPTS>
        <EVENT EVENT="GRAB">first</EVENT><EVENT EVENT="DROP">other</EVENT><EVENT EVENT="GRAB"></EVENT>
        <EVENT EVENT="GRAB">second</EVENT></SCRIPTS></PANEL>)");
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(panel->grabHook, nullptr);
    // Of several GRAB entries the last one decides, and the DROP entry does not touch this hook.
    EXPECT_EQ(panel->grabHook->name, "second");
    EXPECT_EQ(panel->grabHook->function, nullptr);
    // The hook carries its widget's address as an integer, so it is tied to this one panel.
    EXPECT_EQ(panel->grabHook->userData, reinterpret_cast<intptr_t>(panel.get()));
}

TEST_F(WidgetFactory, MovableDefaultsDifferBetweenThePanels)
{
    auto panel = buildAs<ZC_GUI_PANEL>(R"(<PANEL ID="1" TEXTURE="t"/>)");
    auto panel9 = buildAs<ZC_GUI_PANEL9>(R"(<PANEL9 ID="1" TX_1_1="a"/>)");
    ASSERT_TRUE(panel && panel9);
    EXPECT_TRUE(panel->movable);
    EXPECT_FALSE(panel9->movable);
    // TX_1_1 names the top left piece; pieces whose key is absent keep an empty name.
    EXPECT_EQ(panel9->textureNames[ZC_GUI_PANEL9::TOP_LEFT], "a");
    EXPECT_EQ(panel9->textureNames[ZC_GUI_PANEL9::BOTTOM_RIGHT], "");
}

TEST_F(WidgetFactory, LabelKeysAndInvalidUtf8)
{
    auto label = buildAs<ZC_GUI_WLABEL>(
        "<WLABEL ID=\"1\" FONT=\"f\" FONT_TEXTURE=\"t\" TEXT=\"A\xC3\x28Z\" LINE_HEIGHT=\"30\" HOT_SPOT=\"6\" "
        "FONT_COLOR=\"80FF0000\"/>");
    ASSERT_NE(label, nullptr);
    // C3 opens a two-byte UTF-8 sequence, but 28 is a plain "(" and cannot continue it. Only the
    // bad byte becomes U+FFFD, and the text goes on with the bracket.
    EXPECT_EQ(label->text, u"A\uFFFD(Z");
    EXPECT_EQ(label->lineHeight, 30u);
    EXPECT_EQ(label->hotSpot, 6);
    // The colour is read as hexadecimal without a prefix, with alpha first: 80 is the alpha and FF
    // the red.
    EXPECT_EQ(label->color, 0x80FF0000u);
}

class ContainerXml : public WidgetTest {};

TEST_F(ContainerXml, BuildsTheTreeAndItsLevelsAndDropsAnEarlierLoad)
{
    ZC_GUI_CONTAINER container;
    // The root's tag is set before loading because the widgets take it over while they are built;
    // the panel is checked for it below.
    container.root->tag = 9;
    pugi::xml_node gui = element(R"(<GUI>
        <IMAGE ID="1"/><WRONG ID="2"/><PANEL ID="3" TEXTURE="t"><CONTEXT><BUTTON5 ID="4" TEXTURE="b"/></CONTEXT></PANEL>
      </GUI>)");
    container.loadXml(gui);
    ASSERT_EQ(container.root->children.size(), 2u);
    ZC_GUI_OBJECT* panel = container.root->children[1];
    EXPECT_EQ(panel->parent, container.root);
    EXPECT_EQ(panel->transform->parent, container.root->transform);
    EXPECT_EQ(panel->tag, 9);
    // Levels group the widgets by depth without counting the root: the image and the panel in
    // level 0, the button in level 1.
    ASSERT_GE(container.levels.size(), 2u);
    EXPECT_EQ(container.levels[0].size(), 2u);
    EXPECT_EQ(container.levels[1].size(), 1u);

    // Loaded again, the container holds only the new widgets (the old are freed: ASan would see a leak).
    container.loadXml(element(R"(<GUI><BUTTON5 ID="5" TEXTURE="b"/></GUI>)"));
    ASSERT_EQ(container.root->children.size(), 1u);
    EXPECT_EQ(container.root->children[0]->event.id, 5);
    // The levels are rebuilt along with the tree. If they were added to, this would be 3, with two
    // pointers to freed widgets.
    EXPECT_EQ(container.levels[0].size(), 1u);
}

// A table of keys and texts, as strings.xml gives them.
class FakeTable : public ZC_STRING_TABLE {
public:
    // An unknown key comes back unchanged. One answer, "Hallo", is itself a key, which makes a
    // second pass over the same label visible.
    std::string lookup(const std::string& key) const override
    {
        if (key == "hello")
            return "Hallo";
        if (key == "Hallo")
            return "Servus";
        return key;
    }
};

TEST_F(ContainerXml, RelocalisingLooksEachLabelsTextUpAsAKey)
{
    ZC_GUI_CONTAINER container;
    container.loadXml(element(R"(<GUI>
        <WLABEL ID="1" FONT="f" FONT_TEXTURE="t" TEXT="hello"/>
        <PANEL ID="2" TEXTURE="t"><CONTEXT><WLABEL ID="3" FONT="f" FONT_TEXTURE="t" TEXT="100% %s"/></CONTEXT></PANEL>
      </GUI>)"));
    FakeTable table;
    // The cast is unchecked, so this may be called only with 1 and 3, the ids of the labels. It
    // reads the text afresh on each call.
    auto text = [&](int id) { return static_cast<ZC_GUI_WLABEL*>(container.root->findChild(id))->text; };

    relocalizeGuiLabels(container.root, &table);
    EXPECT_EQ(text(1), u"Hallo");
    // The percent signs come through as plain text, and a label nested in a panel is reached as
    // well.
    EXPECT_EQ(text(3), u"100% %s");  // no key: kept
    // The label's text is its key: a second pass translates the translation.
    relocalizeGuiLabels(container.root, &table);
    EXPECT_EQ(text(1), u"Servus");

    // A null table or a null root is accepted and leaves the labels as they were.
    relocalizeGuiLabels(container.root, nullptr);
    relocalizeGuiLabels(nullptr, &table);
    EXPECT_EQ(text(1), u"Servus");
}

}  // namespace
