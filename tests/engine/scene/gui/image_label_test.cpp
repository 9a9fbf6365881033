// Images and text labels in the tree.
#include <memory>
#include <string>

#include "engine/core/render/animation.h"
#include "engine/core/render/transform.h"
#include "engine/scene/gui/gui_image.h"
#include "engine/scene/gui/wlabel.h"
#include "tests/engine/scene/gui/widget_fixture.h"

using namespace ZOR;

namespace {

// Follows images and text labels from their XML element to the vertices they draw. The use counts
// of the textures show when a widget holds its resources: parsing takes none, loading takes them,
// and a release or a change of texture gives them back. The label tests install the game's fonts
// before they build a widget and load it before drawing, then read the laid-out text or the quads
// on the recording device.
class ImageWidget : public WidgetTest {};

TEST_F(ImageWidget, TakesItsSpriteKeysThenTheCommonOnes)
{
    const std::string name = texture("icon.png", 40, 30);
    auto image = buildAs<ZC_GUI_IMAGE>(R"(<IMAGE ID="8" TEXTURE=")" + name + R"(" HOT_SPOT="HS_UL">
        <POS>5 6</POS><POSITION>300 200</POSITION></IMAGE>)");
    ASSERT_NE(image, nullptr);
    // The sprite's mesh points at the widget's own transform, so a change of position reaches the
    // drawn picture without being copied.
    EXPECT_EQ(image->animation->mesh.transform, image->transform);
    EXPECT_FLOAT_EQ(image->transform->positionX, 300);
    EXPECT_EQ(uses(name), 0);
    image->loadResources();
    EXPECT_EQ(uses(name), 1);
    EXPECT_FLOAT_EQ(image->getWidth(), 40);
    EXPECT_FLOAT_EQ(image->getHeight(), 30);
    EXPECT_FLOAT_EQ(image->transform->pivotX, 0);  // upper left
    // The key is the address of the texture, so images that share a texture have equal keys.
    EXPECT_EQ(image->getBatchKey(), reinterpret_cast<uintptr_t>(image->animation->mesh.texture));

    const std::string other = texture("other.png", 8, 8);
    // On a loaded image the change takes effect at once: the old texture loses its use and the new
    // one gains it, with no second load.
    image->setTexture(other);
    EXPECT_EQ(uses(name), 0);
    EXPECT_EQ(uses(other), 1);
    image->releaseResources();
    EXPECT_EQ(uses(other), 0);
}

TEST_F(ImageWidget, AnswersPressesOnlyWithACodeSetFromOutside)
{
    auto image = buildAs<ZC_GUI_IMAGE>(R"(<IMAGE ID="8"/>)");
    press();
    EXPECT_EQ(image->onMouseDown(), nullptr);
    EXPECT_EQ(image->onMouseUp(), nullptr);
    // Only the code changes between the null answers above and the real ones below; the simulated
    // input stays as it was.
    image->event.code = GUI_EVENT_CLICK;
    ASSERT_NE(image->onMouseUp(), nullptr);
    EXPECT_EQ(image->onMouseDown()->id, 8);
}

class Label : public WidgetTest {
protected:
    void SetUp() override
    {
        WidgetTest::SetUp();
        useGameFonts();
    }

    std::unique_ptr<ZC_GUI_WLABEL> label(const std::string& text, const std::string& font = "body.xml")
    {
        // The font parameter replaces only the layout file and the texture stays valid, so a test
        // can take away the font alone.
        auto made = buildAs<ZC_GUI_WLABEL>(R"(<WLABEL ID="2" FONT="data/share/font )" + font +
                                           R"(" FONT_TEXTURE="data/share/font body.png" TEXT=")" + text + R"("/>)");
        made->loadResources();
        return made;
    }

    // The characters of the last text the label laid out.
    static WString laidOut(const ZC_GUI_WLABEL& widget) { return WString(widget.font.text.data()); }

    // Counts four vertices to a glyph in the last draw only, and answers 0 when nothing was drawn.
    size_t drawnQuads() const { return device->draws.empty() ? 0 : device->draws.back().vertices.size() / 4; }
};

TEST_F(Label, DrawsItsTextAsItStands)
{
    // A printf-style formatter would read these percent signs as conversions, so the text must
    // reach the layout without passing through one.
    for (const char* text : {"Zed%", "100% %s", "%d%%"}) {
        SCOPED_TRACE(text);
        auto widget = label(text);
        ASSERT_TRUE(widget->loaded);
        widget->draw();
        renderer.flush();
        EXPECT_EQ(laidOut(*widget), utf8ToWide(text));
    }
}

TEST_F(Label, ATextThatGrowsAfterLoadingIsDrawnWhole)
{
    auto widget = label("Short");
    // Loading saw five characters and this text has forty, so room sized for the first text would
    // cut it short.
    widget->setText("ABCDEFGHIJABCDEFGHIJABCDEFGHIJABCDEFGHIJ");
    device->clearLog();
    widget->draw();
    renderer.flush();
    EXPECT_EQ(drawnQuads(), 40u);
}

TEST_F(Label, WithoutItsFontItDrawsNothingAndTakesNoTexture)
{
    auto widget = label("Hello", "none.xml");
    EXPECT_FALSE(widget->loaded);
    // The texture itself exists; it is not taken because the layout failed to load.
    EXPECT_EQ(uses("data/share/font body.png"), 0);
    device->clearLog();
    widget->draw();
    renderer.flush();
    EXPECT_TRUE(device->draws.empty());
}

TEST_F(Label, AlphaKeepsTheColourAndAReleaseKeepsTheGlyphs)
{
    auto widget = buildAs<ZC_GUI_WLABEL>(R"(<WLABEL ID="2" FONT="data/share/font body.xml"
        FONT_TEXTURE="data/share/font body.png" LINE_HEIGHT="40" HOT_SPOT="0" FONT_COLOR="FF102030"/>)");
    widget->loadResources();
    EXPECT_EQ(widget->font.lineHeight, 40u);
    EXPECT_EQ(widget->font.hotSpot, 0);
    widget->setAlphaTree(0.0f);
    // Alpha 0 clears only the top byte: FF102030 becomes 00102030, and the colour is still there
    // when the alpha rises again.
    EXPECT_EQ(widget->font.color, 0x00102030u);
    widget->releaseResources();
    EXPECT_EQ(uses("data/share/font body.png"), 0);
    // A release gives back the texture but keeps the parsed font, so the next load has only the
    // texture to take.
    EXPECT_TRUE(widget->font.loaded);
    widget->loadResources();
    EXPECT_EQ(uses("data/share/font body.png"), 1);
}

}  // namespace
