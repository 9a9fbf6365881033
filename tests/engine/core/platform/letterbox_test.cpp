/*
 * Checks how a 1024x768 picture is fitted to a desktop and how desktop pixels map back to it.
 * computeLetterbox takes the smaller of the width and height ratios as the scale and halves the
 * spare room into offsets; desktopToLogical subtracts the offset, divides by the scale and drops
 * the fraction.
 */
#include <gtest/gtest.h>

#include "engine/core/platform/letterbox.h"

namespace {

struct LetterboxCase {
    const char* name;
    int desktopWidth, desktopHeight;
    float scale, offsetX, offsetY;
    // Two desktop pixels and where they land in logical units.
    int x1, y1, logicalX1, logicalY1;
    int x2, y2, logicalX2, logicalY2;
};

class LetterboxMapping : public ::testing::TestWithParam<LetterboxCase> {};

TEST_P(LetterboxMapping, ScalesCentresAndMapsBack) {
    const LetterboxCase& c = GetParam();
    // For 1920x1080 the ratios are 1.875 and 1.40625. The smaller makes the picture 1440 wide,
    // leaving 480 spare pixels, 240 a side.
    const plat::Letterbox box = plat::computeLetterbox(1024, 768, c.desktopWidth, c.desktopHeight);
    EXPECT_FLOAT_EQ(box.scale, c.scale);
    EXPECT_FLOAT_EQ(box.offsetX, c.offsetX);
    EXPECT_FLOAT_EQ(box.offsetY, c.offsetY);
    const ZOR::ZS_POINT first = plat::desktopToLogical(c.x1, c.y1, box);
    EXPECT_EQ(first.x, c.logicalX1);
    EXPECT_EQ(first.y, c.logicalY1);
    // At 1679 this gives (1679 - 240) / 1.40625 = 1023.29, so 1023.
    const ZOR::ZS_POINT second = plat::desktopToLogical(c.x2, c.y2, box);
    EXPECT_EQ(second.x, c.logicalX2);
    EXPECT_EQ(second.y, c.logicalY2);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LetterboxMapping,
    ::testing::Values(
        // Bars left and right; the picture's corners map to its corners.
        LetterboxCase{"Wide1920x1080", 1920, 1080, 1.40625f, 240.0f, 0.0f, 240, 0, 0, 0, 1679, 1079, 1023, 767},
        // Bars above and below.
        LetterboxCase{"Tall1280x1024", 1280, 1024, 1.25f, 0.0f, 32.0f, 0, 32, 0, 0, 1279, 991, 1023, 767},
        LetterboxCase{"SameSize", 1024, 768, 1.0f, 0.0f, 0.0f, 0, 0, 0, 0, 1023, 767, 1023, 767},
        LetterboxCase{"SmallerDesktop", 800, 600, 0.78125f, 0.0f, 0.0f, 400, 300, 512, 384, 799, 599, 1022, 766},
        // In the bar: left of the picture reads below 0, truncated toward zero.
        LetterboxCase{"InTheBar", 1920, 1080, 1.40625f, 240.0f, 0.0f, 100, 0, -99, 0, 1900, 500, 1180, 355}),
    [](const ::testing::TestParamInfo<LetterboxCase>& info) { return std::string(info.param.name); });

TEST(Letterbox, AnUnknownDesktopKeepsTheIdentity) {
    // Plain division would give a scale of 0, which cannot be divided by when mapping back.
    const plat::Letterbox box = plat::computeLetterbox(1024, 768, 0, 0);
    EXPECT_FLOAT_EQ(box.scale, 1.0f);
    EXPECT_FLOAT_EQ(box.offsetX, 0.0f);
}

}  // namespace
