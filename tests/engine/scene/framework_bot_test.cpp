/*
 * Steps timers and bots through updates with a chosen frame delta and compares their answers,
 * where 0 means still running and kDone means finished. A bot uses up its delay, starts in the
 * update that ends it, and ticks from the following update on, so answer lists are one update
 * longer than the ticks alone. Callbacks are closures over a counter, and test bots write their
 * phases to a log. MSG_FINISH_NOW is tested apart, since a timer or tick bot finishes only at its
 * next update while a plain bot runs its finish step right away.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/bots/bot.h"
#include "engine/scene/bots/lerp_tick_bot.h"
#include "engine/scene/bots/tick_bot.h"
#include "engine/scene/bots/timer.h"
#include "frame_steps.h"
#include "scripted_bot.h"

namespace {

using Answers = std::vector<int>;

// Matches the function half of a closure; the data half must point to an int that outlives the
// timer or bot.
void count(void* counter)
{
    ++*static_cast<int*>(counter);
}

struct TimerCase {
    float period;
    float delta;
    // One answer per update, so the length of the list also sets how many updates the test runs.
    Answers answers;
};

void PrintTo(const TimerCase& c, std::ostream* os)
{
    *os << "period " << c.period << " delta " << c.delta;
}

class TimerSteps : public ::testing::TestWithParam<TimerCase> {};

// Each list ends with its only kDone, so the callback must have run exactly once by then, and the
// timer must have switched itself off.
TEST_P(TimerSteps, FiresOnceWhenThePeriodHasRunOut)
{
    int fired = 0;
    ZCTimer timer(GetParam().period, {&fired, &count});
    const Answers answers = stepFrames(timer, GetParam().delta, int(GetParam().answers.size()));
    EXPECT_EQ(answers, GetParam().answers);
    EXPECT_EQ(fired, 1);
    EXPECT_FALSE(timer.active);
}

// Reaching the period is enough: 0.5 in steps of 0.25 ends at the second update. Overshooting ends
// it too: 1.0 in steps of 0.75 stands at 1.5 after two. The values are exact in binary, so no
// rounding shifts the last update.
INSTANTIATE_TEST_SUITE_P(Periods, TimerSteps, ::testing::Values(
    TimerCase{0.0f, 0.0f, {kDone}},
    TimerCase{0.0f, 0.25f, {kDone}},
    TimerCase{0.5f, 0.25f, {0, kDone}},
    TimerCase{1.0f, 0.25f, {0, 0, 0, kDone}},
    TimerCase{1.0f, 0.75f, {0, kDone}}));

TEST(Timer, FinishNowFiresAtTheNextUpdateAndAnInactiveTimerNeverFinishes)
{
    int fired = 0;
    ZCTimer timer(100.0f, {&fired, &count});
    // The message alone does not fire; the next update does, even with a delta of zero and a
    // period of 100.
    timer.handleMessage(ZOR::MSG_FINISH_NOW, 0, 0, 0, nullptr);
    EXPECT_EQ(fired, 0);
    EXPECT_EQ(stepOnce(timer, 0.0f), kDone);
    EXPECT_EQ(fired, 1);

    // With a period of zero this timer would finish at its first update if it were active.
    ZCTimer idle(0.0f, {&fired, &count});
    idle.active = false;
    EXPECT_EQ(stepFrames(idle, 1.0f, 3), (Answers{0, 0, 0}));
    EXPECT_EQ(fired, 1);
}

// Logs its phases; finishes after `ticks` ticks.
class PhaseBot : public ZCBot {
public:
    PhaseBot(float delay, int ticks, std::vector<std::string>& log) : ZCBot(delay), mTicks(ticks), mLog(log) {}
    void onStart() override
    {
        mLog.push_back("start");
        if (child)
            bots.add(child);
    }
    int onTick(float) override
    {
        mLog.push_back("tick");
        // Finishes in the call that brings the count to zero: with 2 ticks the first call leaves 1
        // and answers 0, the second answers kDone. A count of zero or less finishes at the first
        // tick.
        return --mTicks <= 0 ? kDone : 0;
    }
    void onFinish() override { mLog.push_back("finish"); }

    // Must come from new: once the start has handed it to bots, it is deleted along with this bot.
    // Before the start, this class does not delete it.
    ZOR::ZC_BASE* child = nullptr;  // appended at the start

private:
    int mTicks;
    std::vector<std::string>& mLog;
};

TEST(FrameworkBot, StartsInTheUpdateItsDelayEndsAndTicksFromTheNext)
{
    std::vector<std::string> log;
    PhaseBot bot(0.5f, 2, log);
    // The delay of 0.5 takes two updates and the second of them also starts the bot; updates three
    // and four are its two ticks. The log has no "finish", so ending through a tick's answer does
    // not call onFinish.
    EXPECT_EQ(stepFrames(bot, 0.25f, 4), (Answers{0, 0, 0, kDone}));
    EXPECT_EQ(log, (std::vector<std::string>{"start", "tick", "tick"}));
}

TEST(FrameworkBot, WithoutDelayStartsInTheFirstUpdateAndChildrenStartingThenRunAtOnce)
{
    std::vector<std::string> log;
    BotLog children;
    PhaseBot bot(0.0f, 1, log);
    bot.child = new ScriptedBot(children, "child");
    // The starting update answers 0 and does not tick, but the child added in it is already
    // updated once.
    EXPECT_EQ(stepOnce(bot, 0.0f), 0);
    EXPECT_EQ(log, std::vector<std::string>{"start"});
    EXPECT_EQ(children.messages, Labels{"child"});

    EXPECT_EQ(stepOnce(bot, 0.0f), kDone);
    EXPECT_EQ(children.messages, (Labels{"child", "child"}));  // before the tick
    EXPECT_EQ(log, (std::vector<std::string>{"start", "tick"}));
}

TEST(FrameworkBot, FinishNowRunsOnFinishAndIgnoresOtherMessages)
{
    std::vector<std::string> log;
    // The long delay means the bot has not started when the message arrives, so onFinish runs
    // without a "start" before it.
    PhaseBot bot(10.0f, 1, log);
    EXPECT_EQ(bot.handleMessage(ZOR::MSG_FINISH_NOW, 0, 0, 0, nullptr), 0);
    EXPECT_EQ(bot.handleMessage(ZOR::MSG_SET_FINISH_CALLBACK, 0, 0, 0, nullptr), 0);
    EXPECT_EQ(log, std::vector<std::string>{"finish"});
}

TEST(FrameworkBot, ABotDeletedBeforeItFinishesDeletesItsChildren)
{
    std::vector<std::string> log;
    BotLog children;
    auto* bot = new PhaseBot(0.0f, 100, log);
    // Lives on the heap so that the test picks the moment of deletion. After three updates, 98 of
    // its 100 ticks are still left. The child reports its own deletion to the children log, which
    // therefore has to outlive the bot.
    bot->child = new ScriptedBot(children, "child");
    stepFrames(*bot, 0.1f, 3);
    delete bot;
    EXPECT_EQ(children.deleted, Labels{"child"});
}

TEST(TickBot, CallsBackOnceAPeriodAfterItsStart)
{
    int fired = 0;
    // Delay first, then period. The first update of 0.25 uses up the delay.
    ZCBot_Tick tick(0.25f, 0.5f);
    tick.callback = {&fired, &count};
    // start at the first update, then two ticks of 0.25
    EXPECT_EQ(stepFrames(tick, 0.25f, 3), (Answers{0, 0, kDone}));
    EXPECT_EQ(fired, 1);
}

TEST(TickBot, FinishNowMakesTheNextTickTheLast)
{
    int fired = 0;
    ZCBot_Tick tick(0.0f, 100.0f);
    tick.callback = {&fired, &count};
    // This update only starts the bot, so the finish message reaches it while it is running.
    stepOnce(tick, 0.1f);
    tick.handleMessage(ZOR::MSG_FINISH_NOW, 0, 0, 0, nullptr);
    EXPECT_EQ(stepOnce(tick, 0.0f), kDone);
    EXPECT_EQ(fired, 1);
}

// Collects what a lerp bot hands to its setter, copying each value out of the pointer. The closure
// holds the recorder's address, so the recorder must stay in place while the bot runs.
template <typename T>
struct Recorder {
    static void set(void* self, const T* value) { static_cast<Recorder*>(self)->values.push_back(*value); }
    typename ZCBot_LerpTick<T>::Setter setter() { return {this, &set}; }
    std::vector<T> values;
};

TEST(LerpTickBot, HandsEachStepAndFinallyTheEndValueToTheSetter)
{
    Recorder<float> recorder;
    int fired = 0;
    const float from = 2.0f, to = 4.0f;
    ZCBot_LerpTick<float> lerp(1.0f, &from, &to, 0.0f, recorder.setter());
    lerp.callback = {&fired, &count};
    EXPECT_EQ(stepFrames(lerp, 0.25f, 5), (Answers{0, 0, 0, 0, kDone}));
    // Five updates give four values because the first only starts the bot. After that each step
    // adds a quarter of the distance: 2 + 2 * 0.25 = 2.5, and the last value is exactly the end
    // value.
    EXPECT_EQ(recorder.values, (std::vector<float>{2.5f, 3.0f, 3.5f, 4.0f}));
    EXPECT_EQ(fired, 1);
}

TEST(LerpTickBot, ATimeOfZeroGivesTheEndValueAtTheFirstTick)
{
    Recorder<float> recorder;
    const float from = 1.0f, to = 0.0f;
    ZCBot_LerpTick<float> lerp(0.0f, &from, &to, 0.0f, recorder.setter());
    EXPECT_EQ(stepFrames(lerp, 0.0f, 2), (Answers{0, kDone}));
    EXPECT_EQ(recorder.values, std::vector<float>{0.0f});
}

TEST(LerpTickBot, InterpolatesEveryColourComponent)
{
    Recorder<ZOR::ZS_COLORf> recorder;
    const ZOR::ZS_COLORf from{0.0f, 1.0f, 0.5f, 1.0f}, to{1.0f, 0.0f, 0.5f, 0.0f};
    ZCBot_LerpTick<ZOR::ZS_COLORf> lerp(2.0f, &from, &to, 0.0f, recorder.setter());
    // The first update starts the bot and the second covers 0.5 of 2.0, a quarter of the way. One
    // component rises, two fall and one stays equal, so a mixed-up pair of components would show.
    stepFrames(lerp, 0.5f, 2);
    // Has to abort on failure, since the next line reads element 0.
    ASSERT_EQ(recorder.values.size(), 1u);
    const ZOR::ZS_COLORf& quarter = recorder.values[0];
    EXPECT_FLOAT_EQ(quarter.r, 0.25f);
    EXPECT_FLOAT_EQ(quarter.g, 0.75f);
    EXPECT_FLOAT_EQ(quarter.b, 0.5f);
    EXPECT_FLOAT_EQ(quarter.a, 0.75f);
}

}  // namespace
