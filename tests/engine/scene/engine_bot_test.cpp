/*
 * Checks small time-driven bots that wait, recolour, move or transform a target owned by someone
 * else, stepped by hand with fixed frame times. A bot holds a pointer to its target, changes it on
 * updates, and answers kDone once its time is up, when its completion hook fires. A finish-now
 * message lets most kinds end early, and the tests fix which ones obey and what state they leave.
 * Kinds differ in whether an update counts its own frame time before or after it moves the target,
 * so the expected values depend on the number of steps as well as the total time. The fractions of
 * a second used are mostly exact in binary, which allows many exact comparisons.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/hooks.h"
#include "engine/core/render/quad.h"
#include "engine/core/render/transform.h"
#include "engine/scene/bots/bot_color.h"
#include "engine/scene/bots/bot_curve.h"
#include "engine/scene/bots/bot_list.h"
#include "engine/scene/bots/bot_move.h"
#include "engine/scene/bots/bot_queue.h"
#include "engine/scene/bots/bot_sleep.h"
#include "engine/scene/bots/bot_transform.h"
#include "engine/scene/bots/transform_sleep_bot.h"
#include "frame_steps.h"

using namespace ZOR;

namespace {

using Answers = std::vector<int>;

// The hook carries a single integer, and here that integer is the address of the counter to raise.
int countCall(intptr_t counter)
{
    ++*reinterpret_cast<int*>(counter);
    return 0;
}

// A completion hook that counts its calls.
struct Counter {
    // The hook stores the address of calls, so the counter must stay in place for as long as a bot
    // can fire it.
    ZS_HOOK hook() { return {reinterpret_cast<intptr_t>(&calls), "", &countCall}; }
    int calls = 0;
};

// The record is a local that ends with this function, while the hook fires later. The bot must
// therefore copy it while handling the message.
void giveHook(ZC_BASE& bot, Counter& counter)
{
    ZS_HOOK record = counter.hook();
    bot.handleMessage(MSG_SET_FINISH_CALLBACK, 0, 0, 0, &record);
}

ZS_TRANSFORM3 at(float x, float y, float z = 0)
{
    ZS_TRANSFORM3 t;
    t.positionX = x;
    t.positionY = y;
    t.positionZ = z;
    return t;
}

// The sort key is close to the largest float and the draw group is 0 for the named kinds. The
// move-on bot is checked apart because it has other values: no name of its own, key 0 and group 1.
TEST(EngineBots, EveryKindButMoveOnSortsFirstAndIsNeverDrawn)
{
    ZS_TRANSFORM3 target;
    ZS_COLOR colour = 0;
    std::vector<std::unique_ptr<ZC_BASE>> bots;
    bots.emplace_back(new ZC_BOT_SLEEP(1, nullptr));
    bots.emplace_back(new ZC_BOT_COLOR_ZS(1, &colour, 0, 0));
    bots.emplace_back(new ZC_BOT_MOVE(&target, 1, 1, 0, 0, 1, 0));
    bots.emplace_back(new ZC_BOT_MOVE_CUBEBEZIER(&target, 0, 0, 0, 0, 0, 0, 1, 1, 0, 1, 0, 0));
    bots.emplace_back(new ZC_BOT_MOVE_QUADBEZIER(&target, 0, 0, 0, 1, 1, 0, 1, 0, 0));
    bots.emplace_back(new ZC_BOT_TRANSFORM(&target, at(1, 1), 0, 1));
    const std::vector<std::string> names{"bot_sleep", "bot_color", "bot_move", "bot_move_cubebezier",
                                         "bot_move_quadbezier", "bot_transform"};
    for (size_t i = 0; i < bots.size(); ++i) {
        EXPECT_EQ(bots[i]->name, names[i]);
        EXPECT_EQ(bots[i]->sortKey, 3.4e38f);
        EXPECT_EQ(bots[i]->drawGroup, 0);
    }
    ZC_BOT_MOVE_ON moveOn(&target, 1, 1, 1, 0);
    EXPECT_EQ(moveOn.name, "nonamed");
    EXPECT_EQ(moveOn.sortKey, 0.0f);
    EXPECT_EQ(moveOn.drawGroup, 1);
}

TEST(SleepBot, FiresItsHookWhenTheDelayRunsOut)
{
    Counter counter;
    const ZS_HOOK record = counter.hook();
    ZC_BOT_SLEEP sleep(0.5f, &record);
    // Two steps of 0.25 s use up the delay of 0.5 s exactly, and the step that reaches zero
    // already answers kDone.
    EXPECT_EQ(stepFrames(sleep, 0.25f, 2), (Answers{0, kDone}));
    EXPECT_EQ(counter.calls, 1);

    // A missing hook is allowed, and a delay of 0 ends at the first update even when no time
    // passes.
    ZC_BOT_SLEEP noHook(0.0f, nullptr);
    EXPECT_EQ(stepOnce(noHook, 0.0f), kDone);
}

// A bot that finishes lets the next one run within the same call, so a chain of empty waits costs
// no extra frames.
TEST(BotQueue, ThreeZeroLengthSleepsAllFinishInOneRun)
{
    ZC_BOT_QUEUE queue;
    Counter counter;
    const ZS_HOOK record = counter.hook();
    for (int i = 0; i < 3; ++i)
        queue.objects.push_back(new ZC_BOT_SLEEP(0.0f, &record));
    // With a frame time of 0, the sleeps can only end because their delays are 0.
    gFrameDelta = 0.0f;
    EXPECT_TRUE(runBotQueue(queue));
    EXPECT_EQ(counter.calls, 3);
    // The first run used up the queue, so there is nothing left to run and the answer is false.
    EXPECT_FALSE(runBotQueue(queue));
}

// Finish-now on every kind: one callback, and the next update ends the bot.
struct FinishCase {
    const char* name;
    // A case holds a function that builds the bot instead of a finished bot, because the target
    // and colour it points to exist only inside the test.
    std::function<ZC_BASE*(ZS_TRANSFORM3*, ZS_COLOR*)> make;
};

void PrintTo(const FinishCase& c, std::ostream* os)
{
    *os << c.name;
}

class FinishNow : public ::testing::TestWithParam<FinishCase> {};

// The bot is declared after its target and colour, so it is destroyed before the things it points
// to.
TEST_P(FinishNow, FiresOnceAndTheNextUpdateFinishes)
{
    ZS_TRANSFORM3 target;
    ZS_COLOR colour = 0;
    std::unique_ptr<ZC_BASE> bot(GetParam().make(&target, &colour));
    Counter counter;
    giveHook(*bot, counter);
    // One ordinary update comes first, so the message reaches a bot in progress, or one still
    // inside its 3 s delay in the delayed cases.
    stepOnce(*bot, 0.1f);
    EXPECT_EQ(bot->handleMessage(MSG_FINISH_NOW, 0, 0, 0, nullptr), 0);
    EXPECT_EQ(counter.calls, 1);
    EXPECT_EQ(stepOnce(*bot, 0.1f), kDone);
    // The hook fired while the message was handled, so the update that ends the bot must not fire
    // it again.
    EXPECT_EQ(counter.calls, 1);
}

// The durations of 10 s and delays of 3 s are far longer than the 0.2 s stepped, so only the
// message can be the cause of the finish.
INSTANTIATE_TEST_SUITE_P(Kinds, FinishNow, ::testing::Values(
    FinishCase{"Sleep", [](ZS_TRANSFORM3*, ZS_COLOR*) { return new ZC_BOT_SLEEP(10, nullptr); }},
    FinishCase{"Color", [](ZS_TRANSFORM3*, ZS_COLOR* c) { return new ZC_BOT_COLOR_ZS(10, c, 0xFFFFFFFF, 0); }},
    FinishCase{"ColorDelayed", [](ZS_TRANSFORM3*, ZS_COLOR* c) { return new ZC_BOT_COLOR_ZS(10, c, 0xFFFFFFFF, 3); }},
    FinishCase{"Move", [](ZS_TRANSFORM3* t, ZS_COLOR*) { return new ZC_BOT_MOVE(t, 100, 0, 0, 0, 10, 0); }},
    FinishCase{"MoveDelayed", [](ZS_TRANSFORM3* t, ZS_COLOR*) { return new ZC_BOT_MOVE(t, 100, 0, 0, 3, 10, 0); }},
    FinishCase{"Cubic", [](ZS_TRANSFORM3* t, ZS_COLOR*) {
        return new ZC_BOT_MOVE_CUBEBEZIER(t, 0, 50, 0, 50, 50, 0, 100, 0, 0, 10, 0, 0); }},
    FinishCase{"Quadratic", [](ZS_TRANSFORM3* t, ZS_COLOR*) {
        return new ZC_BOT_MOVE_QUADBEZIER(t, 50, 50, 0, 100, 0, 0, 10, 0, 0); }},
    FinishCase{"Transform", [](ZS_TRANSFORM3* t, ZS_COLOR*) { return new ZC_BOT_TRANSFORM(t, at(100, 0), 0, 10); }}),
    [](const auto& info) { return std::string(info.param.name); });

// No bot is stepped here, so the end states must be written while the message is handled and not
// by a later update.
TEST(FinishNow, PutsEachKindInItsEndState)
{
    ZS_TRANSFORM3 moved, cubic, quad, whole;
    ZS_COLOR colour = 0xFF000000;
    ZC_BOT_COLOR_ZS fade(10, &colour, 0x00FFFFFF, 0);
    ZC_BOT_MOVE move(&moved, 100, 20, 0, 0, 10, 0);
    ZC_BOT_MOVE_CUBEBEZIER cubicBot(&cubic, 0, 50, 0, 50, 50, 0, 100, 0, 0, 10, 0, 0);
    ZC_BOT_MOVE_QUADBEZIER quadBot(&quad, 50, 50, 0, 100, 0, 0, 10, 0, 0);
    // A scale that differs from the default shows that the whole placement is taken over, not just
    // the position.
    ZS_TRANSFORM3 endPlacement = at(100, 0);
    endPlacement.scaleX = 3;
    ZC_BOT_TRANSFORM transformBot(&whole, endPlacement, 0, 10);
    // The bots have different types, so the list names the base pointer explicitly. The compiler
    // could not deduce a common type from the addresses.
    for (ZC_BASE* bot : std::initializer_list<ZC_BASE*>{&fade, &move, &cubicBot, &quadBot, &transformBot})
        bot->handleMessage(MSG_FINISH_NOW, 0, 0, 0, nullptr);
    EXPECT_EQ(colour, 0x00FFFFFFu);
    EXPECT_EQ(moved.positionX, 100.0f);
    EXPECT_EQ(moved.positionY, 20.0f);
    EXPECT_EQ(cubic.positionX, 0.0f);  // the cubic stays where it is
    EXPECT_EQ(quad.positionX, 100.0f);
    EXPECT_EQ(whole.positionX, 100.0f);
    EXPECT_EQ(whole.scaleX, 3.0f);
    ZC_BOT_MOVE_ON moveOn(&moved, 10, 0, 1, 0);
    Counter counter;
    giveHook(moveOn, counter);
    moveOn.handleMessage(MSG_FINISH_NOW, 0, 0, 0, nullptr);  // ignored
    EXPECT_EQ(counter.calls, 0);
}

TEST(ColorBot, FadesEachChannelTruncatedAndEndsOnTheExactTarget)
{
    ZS_COLOR colour = 0xFF000000;  // opaque black
    ZC_BOT_COLOR_ZS fade(1.0f, &colour, 0x00FFFFFF, 0.0f);  // to transparent white
    std::vector<ZS_COLOR> seen;
    // These four updates show the fade at 0, 0.25, 0.5 and 0.75 s. The fifth one reaches the full
    // second and writes the target colour itself, so no truncation is left at the end.
    for (int frame = 0; frame < 4; ++frame) {
        EXPECT_EQ(stepOnce(fade, 0.25f), 0);
        seen.push_back(colour);
    }
    // The first animated frame shows the start; 63.75 truncates to 63 and
    // 191.25 to 191.
    EXPECT_EQ(seen, (std::vector<ZS_COLOR>{0xFF000000, 0xBF3F3F3F, 0x7F7F7F7F, 0x3FBFBFBF}));
    EXPECT_EQ(stepOnce(fade, 0.25f), kDone);
    EXPECT_EQ(colour, 0x00FFFFFFu);
}

// The second update shows the fade at 0.25 s of 0.5 s, which is half way. Red rises to 127.5 and
// blue falls to 127.5, and both truncate to 0x7F. The value taken from the first vertex is written
// to each of them.
TEST(ColorBot, ColoursEveryVertexOfAMeshFromItsFirstVertex)
{
    ZC_QUAD quad;
    quad.setColor(0xFF0000FF);
    ZC_BOT_COLOR fade(0.5f, &quad, 0xFFFF0000, 0.0f);
    stepFrames(fade, 0.25f, 2);
    for (int i = 0; i < quad.vertexCount; ++i)
        EXPECT_EQ(quad.vertices[i].color, 0xFF7F007F);
    EXPECT_EQ(stepOnce(fade, 0.25f), kDone);
    EXPECT_EQ(quad.vertices[3].color, 0xFFFF0000);
}

TEST(ColorBot, TakesItsStartColourWhenTheDelayRunsOut)
{
    ZS_COLOR colour = 0xFF000000;
    ZC_BOT_COLOR_ZS fade(1.0f, &colour, 0xFFFFFFFF, 0.5f);
    colour = 0xFF808080;  // changed before the delay ends: that is the start
    // These two updates only use up the delay, so the colour stays as it was changed above.
    EXPECT_EQ(stepFrames(fade, 0.25f, 2), (Answers{0, 0}));
    EXPECT_EQ(colour, 0xFF808080u);
    stepOnce(fade, 0.25f);
    EXPECT_EQ(colour, 0xFF808080u);  // the first animated frame shows the start
    // This update shows the fade at 0.25 s, the time gathered before it. Its own 0.5 s would count
    // only from the next update on.
    stepOnce(fade, 0.5f);
    EXPECT_EQ(colour, 0xFF9F9F9Fu);  // 128 + 127 * 0.25
}

struct MoveCase {
    const char* name;
    float duration;
    float speed;
    float endX;
    int framesOfQuarter;  // updates of 0.25 s until finished
};

void PrintTo(const MoveCase& c, std::ostream* os)
{
    *os << c.name;
}

class MoveBotTiming : public ::testing::TestWithParam<MoveCase> {};

// A bot with a speed and no duration works its duration out from the distance: 100 at 50 per
// second is 2 s.
TEST_P(MoveBotTiming, ReachesTheEndAndFinishes)
{
    const MoveCase& c = GetParam();
    ZS_TRANSFORM3 target = at(0, 0);
    Counter counter;
    ZC_BOT_MOVE move(&target, c.endX, 0, 0, 0, c.duration, c.speed);
    giveHook(move, counter);
    int frames = 0;
    // The counter leaves out the update that finishes, which is why 1 is added below. The cap of
    // 100 keeps a bot that never ends from hanging the test.
    while (stepOnce(move, 0.25f) != kDone && frames < 100)
        ++frames;
    EXPECT_EQ(frames + 1, c.framesOfQuarter);
    EXPECT_EQ(target.positionX, c.endX);
    // With no distance to cover at a speed the duration is 0, and a progress of 0 / 0 would not be
    // a number.
    EXPECT_FALSE(std::isnan(target.positionX));
    EXPECT_EQ(counter.calls, 1);
}

// At 2 s there are nine updates, from elapsed 0 to 2 in steps of 0.25, and then the end step,
// which makes 10.
INSTANTIATE_TEST_SUITE_P(Timings, MoveBotTiming, ::testing::Values(
    // 1 s: updates at elapsed 0, .25, .5, .75, 1, then the end step.
    MoveCase{"NoDurationNoSpeedIsOneSecond", 0, 0, 100, 6},
    MoveCase{"OneSecond", 1, 0, 100, 6},
    MoveCase{"AtSpeedTwoSeconds", 0, 50, 100, 10},
    // Nothing to cover at a speed: there at the first update.
    MoveCase{"NoDistanceAtSpeed", 0, 50, 0, 1}),
    [](const auto& info) { return std::string(info.param.name); });

// The start is read when the delay ends, not when the bot is built. Half way from 50 to 100 is 75,
// while a start of 0 would have given 50.
TEST(MoveBot, StartsFromWhereTheTargetIsWhenTheDelayEnds)
{
    ZS_TRANSFORM3 target = at(0, 0);
    ZC_BOT_MOVE move(&target, 100, 0, 0, 0.5f, 1.0f, 0);
    target.positionX = 50;
    EXPECT_EQ(stepFrames(move, 0.25f, 2), (Answers{0, 0}));
    EXPECT_EQ(target.positionX, 50.0f);
    stepFrames(move, 0.25f, 3);  // elapsed 0, .25, .5
    EXPECT_FLOAT_EQ(target.positionX, 75.0f);
}

// Each update adds its share of the offset: 40 * 0.3 = 12 in x, so three updates give 36. The
// fourth passes the 1 s limit and ends without moving, so the target stops short of the full 40.
TEST(MoveOnBot, AddsEachFramesShareWithoutCorrectingTheLast)
{
    ZS_TRANSFORM3 target = at(10, 10);
    Counter counter;
    ZC_BOT_MOVE_ON move(&target, 40, -20, 0, 0);  // 1 s by default
    giveHook(move, counter);
    EXPECT_EQ(stepFrames(move, 0.3f, 3), (Answers{0, 0, 0}));
    EXPECT_FLOAT_EQ(target.positionX, 10 + 40 * 0.9f);
    EXPECT_FLOAT_EQ(target.positionY, 10 - 20 * 0.9f);
    EXPECT_EQ(stepOnce(move, 0.3f), kDone);
    EXPECT_FLOAT_EQ(target.positionX, 10 + 40 * 0.9f);  // the last 0.1 s is lost
    EXPECT_EQ(counter.calls, 1);
}

// Curve bots count the frame time before they move, so the first step of 0.5 s already shows t =
// 0.5. For the quadratic, y is 2 * 0.5 * 0.5 * 100 = 50.
TEST(CurveBots, FollowTheCurveByDifferencesAndEndAsEachKindDoes)
{
    ZS_TRANSFORM3 cubic = at(0, 0), quad = at(0, 0);
    ZC_BOT_MOVE_CUBEBEZIER cubicBot(&cubic, 0, 100, 0, 100, 100, 0, 100, 0, 0, 1.0f, 0, 0);
    ZC_BOT_MOVE_QUADBEZIER quadBot(&quad, 50, 100, 0, 100, 0, 0, 1.0f, 0, 0);

    stepOnce(cubicBot, 0.5f);
    stepOnce(quadBot, 0.5f);
    EXPECT_FLOAT_EQ(cubic.positionX, 50.0f);  // B(0.5) of the cubic
    EXPECT_FLOAT_EQ(cubic.positionY, 75.0f);
    EXPECT_FLOAT_EQ(quad.positionX, 50.0f);
    EXPECT_FLOAT_EQ(quad.positionY, 50.0f);

    // An update adds the difference between two curve points instead of setting the position. At t
    // = 0.75 the curve is at 37.5, and the 7 added here stays on top.
    quad.positionY += 7;  // someone else's change stays
    stepOnce(cubicBot, 0.25f);
    stepOnce(quadBot, 0.25f);
    EXPECT_FLOAT_EQ(quad.positionY, 37.5f + 7);

    // The cubic moves once more and ends where that took it; the quadratic
    // counts down first and lands on the end point.
    EXPECT_EQ(stepOnce(cubicBot, 0.5f), 0);
    // The step before this one took t from 0.75 to 1.25 and still answered 0. The cubic notices
    // only now that its time is over, and it does not move again.
    EXPECT_EQ(stepOnce(cubicBot, 0.5f), kDone);
    EXPECT_EQ(stepOnce(quadBot, 0.5f), kDone);
    EXPECT_EQ(quad.positionX, 100.0f);
    // The last step of the quadratic sets the end point outright, so the 7 added earlier is gone.
    EXPECT_EQ(quad.positionY, 0.0f);
    EXPECT_FLOAT_EQ(cubic.positionX, 78.125f);  // B(1.25): t went past 1
    EXPECT_FLOAT_EQ(cubic.positionY, -93.75f);
}

// The comparison is exact on purpose. These fractions have no exact binary form and the middle
// point is far away, so any leftover weight or rounding at the ends would show.
TEST(CurveBots, QuadraticPointIsExactAtBothEnds)
{
    const ZS_VECTOR3 p0{0.1f, 0.2f, 0.3f}, p1{5, 5, 5}, p2{0.7f, 0.8f, 0.9f};
    const ZS_VECTOR3 start = quadBezierPoint(p0, p1, p2, 0.0f), end = quadBezierPoint(p0, p1, p2, 1.0f);
    EXPECT_EQ(start.x, p0.x);
    EXPECT_EQ(start.z, p0.z);
    EXPECT_EQ(end.x, p2.x);
    EXPECT_EQ(end.y, p2.y);
}

TEST(TransformBot, InterpolatesTheWholePlacementAndKeepsTheParent)
{
    ZS_TRANSFORM3 parent = at(1000, 1000);
    ZS_TRANSFORM3 target = at(0, 0);
    target.parent = &parent;
    // The end's parent adds 100 in x, so the world end is (100, 40). The target's own parent at
    // 1000 plays no part in the values and is still attached afterwards.
    ZS_TRANSFORM3 endParent = at(100, 0);
    ZS_TRANSFORM3 end = at(0, 40);
    end.parent = &endParent;  // the end is resolved to its world placement
    end.rotationZ = 2.0f;
    end.scaleX = 3.0f;
    end.pivotX = 8.0f;
    ZC_BOT_TRANSFORM bot(&target, end, 0, 1.0f);

    stepOnce(bot, 0.25f);  // the first frame already shows a quarter
    EXPECT_FLOAT_EQ(target.positionX, 25.0f);
    EXPECT_FLOAT_EQ(target.positionY, 10.0f);
    EXPECT_FLOAT_EQ(target.rotationZ, 0.5f);
    EXPECT_FLOAT_EQ(target.scaleX, 1.5f);
    EXPECT_FLOAT_EQ(target.pivotX, 2.0f);
    EXPECT_EQ(target.parent, &parent);

    // Three more updates show 0.5, 0.75 and 1.0 and still answer 0. The fourth finds the time used
    // up and writes the end placement.
    EXPECT_EQ(stepFrames(bot, 0.25f, 4), (Answers{0, 0, 0, kDone}));
    EXPECT_EQ(target.positionX, 100.0f);
    EXPECT_EQ(target.scaleX, 3.0f);
    EXPECT_EQ(target.parent, &parent);
}

// With a duration of 0 the end is written at the first update, even when the frame time is 0 too.
TEST(TransformBot, WithoutADurationGoesToTheEndAtOnce)
{
    ZS_TRANSFORM3 target = at(0, 0);
    ZC_BOT_TRANSFORM bot(&target, at(30, 40), 0, 0.0f);
    EXPECT_EQ(stepOnce(bot, 0.0f), kDone);
    EXPECT_EQ(target.positionX, 30.0f);
    EXPECT_EQ(target.positionY, 40.0f);
}

// This bot waits and then assigns a whole value to its target, including fields such as autoX
// beside the placement. Nothing is blended on the way.
TEST(TransformSleepBot, PutsTheWholeValueInPlaceWhenTheDelayEndsAndIgnoresFinishNow)
{
    ZS_TRANSFORM3_AUTO target;
    ZS_TRANSFORM3_AUTO value;
    value.positionX = 512;
    value.autoX = 0.5f;
    Counter counter;
    std::unique_ptr<ZT_BOT_SLEEP<ZS_TRANSFORM3_AUTO>> bot(createTransformSleep(0.5f, &target, value));
    EXPECT_EQ(bot->name, "bot_sleep_template");
    giveHook(*bot, counter);
    // Sent before the first update. The answer of 0 and the unmoved target after the next step
    // show that it had no effect on the delay.
    bot->handleMessage(MSG_FINISH_NOW, 0, 0, 0, nullptr);
    EXPECT_EQ(stepOnce(*bot, 0.25f), 0);
    EXPECT_EQ(target.positionX, 0.0f);
    EXPECT_EQ(stepOnce(*bot, 0.25f), kDone);
    EXPECT_EQ(target.positionX, 512.0f);
    EXPECT_EQ(target.autoX, 0.5f);
    // The single call comes from the end of the delay. If finish-now had fired the hook as well,
    // the count would be 2.
    EXPECT_EQ(counter.calls, 1);
}

}  // namespace
