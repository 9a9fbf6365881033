// A window file drawn as its window shows it, by the real renderer offscreen.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/render/texture.h"
#include "tests/engine/scene/gui/widget_drawing.h"

namespace {

TEST(WindowDrawing, AShownWindowStandsInTheMiddleOverItsDarkenedBackground)
{
    const std::string out = std::string(NONOGRAM_BINARY_DIR) + "/confirm_window.png";
    ASSERT_EQ(drawWidgetsPng(std::string(NONOGRAM_SOURCE_DIR) + "/tests/engine/scene/windows/confirm_window.xml", out),
              0);
    ZOR::ZS_IMAGE image;
    std::string reason;
    ASSERT_TRUE(ZOR::decodeImageFile(out, image, reason)) << reason;
    auto at = [&](int x, int y) { return image.texels[size_t(y) * size_t(image.width) + size_t(x)]; };
    auto brightness = [](ZOR::ZS_COLOR c) { return ((c >> 16) & 0xFF) + ((c >> 8) & 0xFF) + (c & 0xFF); };
    // The clear colour is 0xFF30343C; the background's black at alpha 160 darkens it.
    EXPECT_LT(brightness(at(20, 20)), brightness(0xFF30343C) / 2);
    EXPECT_GT(brightness(at(512, 300)), brightness(at(20, 20)) + 60) << "the panel at the screen's centre";
    EXPECT_EQ(at(20, 20), at(1000, 740)) << "the background covers the screen evenly";
}

}  // namespace
