// What the widgets put on the screen, read back from a real OpenGL frame.
#include <memory>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "engine/core/platform/input.h"
#include "engine/core/render/quad.h"
#include "engine/core/render/texture.h"
#include "engine/core/resources/repository.h"
#include "engine/scene/gui/button5.h"
#include "engine/scene/gui/panel9.h"
#include "engine/scene/gui/progress_bar.h"
#include "engine/scene/gui/widget_factory.h"
#include "tests/engine/core/render/gl_window.h"
#include "tests/engine/core/render/test_images.h"
#include "tests/engine/core/resources/resource_fixture.h"

using namespace ZOR;

namespace {

constexpr ZS_COLOR kClear = 0xFF444444;

// Opens a frame before each test, so a test can draw and read pixels back at once. Pictures are
// made as PNG files in the repository's "gui" package, so widgets load them by resource name
// through their usual path.
class WidgetPixels : public GlWindow {
protected:
    void SetUp() override
    {
        GlWindow::SetUp();
        restest::beginRepositoryTest();
        renderer.clearColor = kClear;
        // Nothing can be drawn without an open frame, so a failure here ends the test before its
        // body.
        ASSERT_EQ(renderer.beginFrame(), 1);
    }
    void TearDown() override
    {
        renderer.endFrame();
        // Widgets go while the repository and the GL window behind their loaded resources still
        // exist.
        widgets.clear();
        restest::endRepositoryTest();
        GlWindow::TearDown();
    }

    // A picture in the "gui" package, each texel given by its column and row.
    template <typename Texel>
    std::string picture(const std::string& file, int width, int height, Texel texel)
    {
        std::vector<ZS_COLOR> texels;
        // Rows from y = 0 on, x running fastest: in a picture 200 wide, texel (3, 1) lands at
        // index 203.
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                texels.push_back(texel(x, y));
        const std::vector<unsigned char> png = testimages::pngOf(width, height, texels);
        restest::writeFile("gui/" + file, std::string(png.begin(), png.end()));
        // Mounted after the write, so that the package includes the new file.
        gRepository->mount("gui");
        return "gui " + file;
    }

    // Builds a widget from XML and loads its resources. The fixture keeps ownership, so the
    // returned pointer is good until TearDown. A widget of another kind fails the expectation and
    // gives null.
    template <typename Widget>
    Widget* load(const std::string& xml)
    {
        // Loading replaces the document's earlier content, so nodes from a previous call are gone
        // by now.
        document.load_string(xml.c_str());
        widgets.emplace_back(createGuiWidget(document.document_element()));
        auto* widget = dynamic_cast<Widget*>(widgets.back().get());
        EXPECT_NE(widget, nullptr) << xml;
        if (widget)
            widget->loadResources();
        return widget;
    }

    pugi::xml_document document;
    std::vector<std::unique_ptr<ZC_GUI_OBJECT>> widgets;
    ZC_INPUT input;
};

TEST_F(WidgetPixels, AButtonShowsTheFrameOfItsState)
{
    const ZS_COLOR frames[5] = {0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0xFFFFFF00, 0xFF808080};
    // Five frames of 40 texels side by side: column 85 gives 85 / 40 = 2, the blue frame.
    const std::string strip = picture("button.png", 200, 40, [&](int x, int) { return frames[x / 40]; });
    auto* button = load<ZC_GUI_BUTTON5>(R"(<BUTTON5 ID="1" TEXTURE=")" + strip + R"("><POSITION>100 100</POSITION></BUTTON5>)");
    const struct {
        int state;
        ZS_COLOR colour;
    } cases[] = {{0, frames[0]}, {1, frames[1]}, {2, frames[2]}, {4, frames[4]}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.state);
        renderer.beginFrame();
        button->setState(c.state);
        button->draw();
        EXPECT_EQ(pixel(100, 100), c.colour);
        EXPECT_EQ(pixel(83, 85), c.colour);  // the frame is 40 by 40 about its centre
        // Half of 40 on either side of 100 covers columns 80 to 119, so 83 is inside and 121 just
        // past the right edge.
        EXPECT_EQ(pixel(121, 100), kClear);
        renderer.endFrame();
    }
}

TEST_F(WidgetPixels, NineSliceCornersStayAtTwoSizes)
{
    const ZS_COLOR corner = 0xFFFF0000, edge = 0xFF00FF00, centre = 0xFF0000FF;
    const std::string c = picture("c.png", 16, 16, [&](int, int) { return corner; });
    // The top and bottom edges are 4 wide and 16 high, the side edges below 16 wide and 4 high.
    // Their 16 matches the corners' thickness, and the 4 is the side that has to cover the panel's
    // length.
    const std::string e = picture("e.png", 4, 16, [&](int, int) { return edge; });
    const std::string s = picture("s.png", 16, 4, [&](int, int) { return edge; });
    const std::string m = picture("m.png", 4, 4, [&](int, int) { return centre; });
    const std::string keys = R"( TX_1_1=")" + c + R"(" TX_1_2=")" + e + R"(" TX_1_3=")" + c + R"(" TX_2_1=")" + s +
                             R"(" TX_2_2=")" + m + R"(" TX_2_3=")" + s + R"(" TX_3_1=")" + c + R"(" TX_3_2=")" + e +
                             R"(" TX_3_3=")" + c + R"(")";
    const struct {
        int x, y, width, height;
    } panels[] = {{200, 200, 100, 60}, {600, 400, 300, 200}};
    // Both panels share one frame and are read afterwards. They must not overlap: the first covers
    // x 150 to 249, the second 450 to 749.
    for (const auto& p : panels) {
        auto* panel = load<ZC_GUI_PANEL9>("<PANEL9 ID=\"2\"" + keys + "><POSITION>" + std::to_string(p.x) + " " +
                                          std::to_string(p.y) + "</POSITION><SIZE>" + std::to_string(p.width) + " " +
                                          std::to_string(p.height) + "</SIZE></PANEL9>");
        panel->draw();
    }
    for (const auto& p : panels) {
        SCOPED_TRACE(p.width);
        // POSITION is the panel's centre. The first panel, 100 by 60 at (200, 200), gets left 150,
        // top 170, right 249 and bottom 229.
        const int left = p.x - p.width / 2, top = p.y - p.height / 2;
        const int right = left + p.width - 1, bottom = top + p.height - 1;
        EXPECT_EQ(pixel(left + 2, top + 2), corner);
        EXPECT_EQ(pixel(left + 13, top + 13), corner);
        EXPECT_EQ(pixel(right - 2, bottom - 2), corner);
        EXPECT_EQ(pixel(left + 20, top + 2), edge);   // the corners keep 16 texels at any size
        EXPECT_EQ(pixel(left + 2, top + 20), edge);
        EXPECT_EQ(pixel(p.x, p.y), centre);
        EXPECT_EQ(pixel(left - 2, p.y), kClear);
        EXPECT_EQ(pixel(right + 2, p.y), kClear);
    }
}

TEST_F(WidgetPixels, TheProgressFillCoversTheLeftHalfAtOneHalf)
{
    const ZS_COLOR empty = 0xFF202020, full = 0xFF00C000;
    // The strip holds the empty bar in its left 100 columns and the full bar in its right 100, so
    // the bar on screen is 100 wide.
    const std::string bar = picture("bar.png", 200, 20, [&](int x, int) { return x < 100 ? empty : full; });
    auto* progress = load<ZC_GUI_PROGRESS_BAR>(R"(<PROGRESS_BAR ID="3" TEXTURE=")" + bar +
                                               R"("><POSITION>500 300</POSITION></PROGRESS_BAR>)");
    progress->setFraction(0.5f);
    progress->draw();
    // Centred on 500, the bar spans 450 to 549 and a half fill ends at 500. The readings stay 5
    // pixels away from each border, so rounding at an edge can't change them.
    EXPECT_EQ(pixel(455, 300), full);
    EXPECT_EQ(pixel(495, 300), full);
    EXPECT_EQ(pixel(505, 300), empty);
    EXPECT_EQ(pixel(545, 300), empty);
    EXPECT_EQ(pixel(445, 300), kClear);
    EXPECT_EQ(pixel(555, 300), kClear);
}

}  // namespace
