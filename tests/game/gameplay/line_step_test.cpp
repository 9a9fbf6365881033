#include "game/gameplay/line_step.h"

#include <gtest/gtest.h>

namespace {

struct LineCase {
    ZOR::ZS_POINT target;
    ZOR::ZS_POINT step;
    ZOR::ZS_POINT end;
};

TEST(StraightLineStep, FollowsTheDominantDirectionFromTheStart) {
    const ZOR::ZS_POINT start{2, 3};
    const LineCase cases[] = {
        {{6, 5}, {1, 0}, {6, 3}},    // wider than tall: along the row
        {{4, 5}, {1, 0}, {4, 3}},    // a tie goes along the row
        {{3, 7}, {0, 1}, {2, 7}},    // taller than wide: down the column
        {{0, 2}, {-1, 0}, {0, 3}},   // leftward
        {{2, 0}, {0, -1}, {2, 0}},   // upward
        {{2, 3}, {0, 0}, {2, 3}},    // the start itself
    };
    for (const LineCase& c : cases) {
        const gcLineStep line = straightLineStep(start, c.target);
        SCOPED_TRACE(testing::Message() << "target " << c.target.x << "," << c.target.y);
        EXPECT_EQ(line.step.x, c.step.x);
        EXPECT_EQ(line.step.y, c.step.y);
        EXPECT_EQ(line.end.x, c.end.x);
        EXPECT_EQ(line.end.y, c.end.y);
    }
}

}  // namespace
