// The gallery of every widget kind, drawn by the real renderer offscreen.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/core/render/texture.h"
#include "tests/engine/scene/gui/widget_drawing.h"

namespace {

TEST(WidgetGallery, DrawsAFullScreenPictureOfManyColours)
{
    const std::string out = std::string(NONOGRAM_BINARY_DIR) + "/widget_gallery.png";
    // Must succeed before going on, since the steps below decode the picture it writes.
    ASSERT_EQ(drawWidgetsPng(std::string(NONOGRAM_SOURCE_DIR) + "/tests/engine/scene/gui/gallery.xml", out), 0);
    ZOR::ZS_IMAGE image;
    std::string reason;
    ASSERT_TRUE(ZOR::decodeImageFile(out, image, reason)) << reason;
    EXPECT_EQ(image.width, 1024);
    EXPECT_EQ(image.height, 768);
    std::set<ZOR::ZS_COLOR> colours(image.texels.begin(), image.texels.end());
    // A blank frame would also decode at 1024 by 768; more than 100 distinct colours shows that
    // widgets were really drawn.
    EXPECT_GT(colours.size(), 100u);
}

TEST(WidgetGallery, AFileThatIsNoXmlDrawsNothing)
{
    // 1 is the failure answer, against 0 for the gallery above.
    EXPECT_EQ(drawWidgetsPng(std::string(NONOGRAM_SOURCE_DIR) + "/README.md", "unused.png"), 1);
}

}  // namespace
