/*
 * Asks one hit area per table row whether it contains a point. Each row gives the shape, scale,
 * rotation and point, and the test builds the placement that the area refers to. Points exactly on
 * an edge or rim count as outside.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/render/transform.h"
#include "engine/scene/gui/hit_area.h"

using namespace ZOR;

namespace {

struct HitCase {
    const char* name;
    int kind;
    float w, h;
    float scale;
    float rotation;
    float px, py;
    bool inside;
};

void PrintTo(const HitCase& c, std::ostream* os)
{
    *os << c.name;
}

class HitAreaCases : public ::testing::TestWithParam<HitCase> {};

TEST_P(HitAreaCases, ContainsWithStrictBounds)
{
    const HitCase& c = GetParam();
    ZS_TRANSFORM3 placement;
    // Circles sit at the origin, so a point's coordinates are its offsets from the centre: (6, 8)
    // is exactly 10 away, on the rim of radius 10.
    placement.positionX = c.kind == HIT_CIRCLE ? 0.0f : 200.0f;
    placement.positionY = c.kind == HIT_CIRCLE ? 0.0f : 100.0f;
    placement.pivotX = c.w / 2;  // the centred pivot every widget gives its area
    placement.pivotY = c.h / 2;
    // Scale must not widen the area: at scale 2 the right edge stays at 200 + 100 / 2 = 250.
    placement.scaleX = placement.scaleY = c.scale;
    placement.rotationZ = c.rotation;
    const ZS_HIT_AREA area{c.kind, c.w, c.h, &placement};
    EXPECT_EQ(area.contains(c.px, c.py), c.inside);
}

// Half of pi, in radians. It turns the 100 by 50 rectangle to reach 25 sideways and 50 up and
// down, so 40 below the centre is inside and 40 to the right is outside.
constexpr float kQuarterTurn = 1.5707963f;

INSTANTIATE_TEST_SUITE_P(Areas, HitAreaCases, ::testing::Values(
    HitCase{"RectInsideNearRightEdge", HIT_RECTANGLE, 100, 50, 1, 0, 249, 100, true},
    HitCase{"RectOnRightEdge", HIT_RECTANGLE, 100, 50, 1, 0, 250, 100, false},
    HitCase{"RectOnBottomEdge", HIT_RECTANGLE, 100, 50, 1, 0, 200, 125, false},
    HitCase{"RectCentre", HIT_RECTANGLE, 100, 50, 1, 0, 200, 100, true},
    HitCase{"ScaledStillHalfWidth", HIT_RECTANGLE, 100, 50, 2, 0, 249, 100, true},
    HitCase{"ScaledNotWider", HIT_RECTANGLE, 100, 50, 2, 0, 251, 100, false},
    HitCase{"TurnedTallNowReachesDown", HIT_RECTANGLE, 100, 50, 1, kQuarterTurn, 200, 140, true},
    HitCase{"TurnedNoLongerWide", HIT_RECTANGLE, 100, 50, 1, kQuarterTurn, 240, 100, false},
    HitCase{"CircleOnRim", HIT_CIRCLE, 10, 0, 1, 0, 6, 8, false},
    HitCase{"CircleJustInside", HIT_CIRCLE, 10, 0, 1, 0, 6, 7.9f, true},
    HitCase{"CircleOutsideBox", HIT_CIRCLE, 10, 0, 1, 0, 11, 0, false},
    HitCase{"NoArea", HIT_NONE, 100, 100, 1, 0, 200, 100, false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
