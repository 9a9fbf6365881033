/*
 * Checks bots that write to a transform they do not own: a straight move, a back-and-forth loop
 * and a damped scale swing. The target is a local declared before the bot, which keeps a pointer
 * to it and writes to it during updates. The tests record the target after each update and count
 * callbacks. As the update that ends the delay only starts a bot, the first movement shows one
 * update later.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "engine/core/render/transform.h"
#include "engine/scene/bots/blob_bot.h"
#include "engine/scene/bots/move_bot.h"
#include "frame_steps.h"

namespace {

using Answers = std::vector<int>;

void count(void* counter)
{
    ++*static_cast<int*>(counter);
}

TEST(MoveFrameworkBot, PlacesItsTargetAtOnceAndMovesOnlyAfterTheDelay)
{
    ZOR::ZS_TRANSFORM3 target;
    int arrived = 0;
    ZCBot_Move move(&target, 10, 20, 0, 110, 20, 0, 1.0f, 0.5f);
    move.callback = {&arrived, &count};
    // The constructor already writes the start position, before any update and despite the delay.
    EXPECT_EQ(target.positionX, 10.0f);
    EXPECT_EQ(target.positionY, 20.0f);

    std::vector<float> xs;
    Answers answers;
    for (int frame = 0; frame < 6; ++frame) {
        answers.push_back(stepOnce(move, 0.25f));
        xs.push_back(target.positionX);
    }
    // Two updates pass in the delay and leave x at 10. The way of 100 then takes four updates of
    // 0.25, so x grows by 25 each time and arrives in the sixth.
    EXPECT_EQ(xs, (std::vector<float>{10, 10, 35, 60, 85, 110}));
    EXPECT_EQ(answers, (Answers{0, 0, 0, 0, 0, kDone}));
    EXPECT_EQ(arrived, 1);
}

TEST(MoveLoopBot, GoesBackAndForthRestingBetweenLegsAndCallsBackAtEachArrival)
{
    ZOR::ZS_TRANSFORM3 target;
    int arrivals = 0;
    ZCBot_MoveLoop loop(&target, {0, 0, 0}, {100, 0, 0}, 1.0f, 0.5f, 0.0f);
    loop.callback = {&arrivals, &count};

    std::vector<float> xs;
    std::vector<int> arrivalCounts;
    for (int frame = 0; frame < 14; ++frame) {
        EXPECT_EQ(stepOnce(loop, 0.25f), 0);
        xs.push_back(target.positionX);
        arrivalCounts.push_back(arrivals);
    }
    // The second update brings the first step, and the fifth reaches 100 and raises the count to
    // 1. The target holds there for one more update before it turns back.
    EXPECT_EQ(xs, (std::vector<float>{0, 25, 50, 75, 100, 100, 75, 50, 25, 0, 0, 25, 50, 75}));
    EXPECT_EQ(arrivalCounts, (std::vector<int>{0, 0, 0, 0, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2}));

    // Left alone the loop answered 0 throughout; this message arrives in the middle of a leg and
    // makes the next update the last.
    loop.handleMessage(ZOR::MSG_FINISH_NOW, 0, 0, 0, nullptr);
    EXPECT_EQ(stepOnce(loop, 0.25f), kDone);
}

TEST(BlobBot, ReachesItsEndScaleAtHalfTimeWithFrequencyTwoThenSwingsDamped)
{
    ZOR::ZS_TRANSFORM3 target;
    const float amplitude = 0.2f, decay = 0.5f;
    int finished = 0;
    ZCBot_Blob blob(1.0f, amplitude, &target, 2.0f, decay, 0.5f, 1.0f, 0.0f);
    blob.callback = {&finished, &count};
    EXPECT_EQ(blob.name, "ZCBot_Blob");
    EXPECT_EQ(target.scaleX, 0.5f);

    stepOnce(blob, 0.125f);  // the start
    const float turn = 2.0f * std::numbers::pi_v<float>;
    // The scale follows the time before the current delta is added, so frame 0 still shows k = 0.
    // Nine updates therefore end at k = 1.0 with elapsed at 1.125, and the bot finishes only in
    // the one after.
    for (int frame = 0; frame <= 8; ++frame) {
        const float k = frame * 0.125f;
        ASSERT_EQ(stepOnce(blob, 0.125f), 0);
        EXPECT_EQ(target.scaleX, target.scaleY);
        EXPECT_EQ(target.scaleZ, 1.0f);
        // Frequency 2 makes the growth twice as fast: k = 0.25 gives 0.75 and k = 0.5 reaches the
        // end scale of 1.
        if (k < 0.5f) {
            EXPECT_FLOAT_EQ(target.scaleX, 0.5f + 0.5f * k * 2.0f) << "k " << k;
        } else {
            // Tests the shrinking envelope, not the exact curve: at k = 0.5 the swing may be about
            // 0.042, at k = 1 about 0.009. The small addend allows for float rounding.
            EXPECT_LE(std::fabs(target.scaleX - 1.0f), amplitude / std::exp(turn * decay * k) + 1e-5f) << "k " << k;
        }
    }
    EXPECT_NEAR(blob.elapsed, 1.125f, 1e-6f);
    EXPECT_EQ(stepOnce(blob, 0.125f), kDone);
    EXPECT_EQ(finished, 1);
}

TEST(BlobBot, WithoutADurationEndsAtItsEndScale)
{
    ZOR::ZS_TRANSFORM3 target;
    ZCBot_Blob blob(0.0f, 0.2f, &target, 2.0f, 1.0f, 0.5f, 1.5f, 0.0f);
    // The first update starts the bot; the second sets the end scale and finishes, although no
    // time has passed.
    EXPECT_EQ(stepFrames(blob, 0.0f, 2), (Answers{0, kDone}));
    EXPECT_EQ(target.scaleX, 1.5f);
}

}  // namespace
