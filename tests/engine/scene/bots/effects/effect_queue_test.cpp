// Effect queues: stages run one after the other, each ending with its
// callback; stepEffects removes finished queues without skipping the next one,
// and survives callbacks that append queues or clear the vector.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/engine_globals.h"
#include "engine/core/render/transform.h"
#include "engine/scene/bots/bot_color.h"
#include "engine/scene/bots/bot_move.h"
#include "engine/scene/bots/effects/effect_queue.h"
#include "tests/engine/scene/scripted_bot.h"

namespace {

using namespace ZOR;

using Queue = G_EFFECT_T<int>;

// What the callbacks heard, as "argument@frame".
struct CallLog {
    std::vector<std::string> calls;
    // Raised by the fixture's frame() before it steps, so the first step is frame 1. A queue
    // stepped directly leaves it at 0.
    int frame = 0;
    // Run inside a callback, after it is written down.
    std::function<void(int)> then;
};

void record(void* user, int argument)
{
    auto* log = static_cast<CallLog*>(user);
    log->calls.push_back(std::to_string(argument) + "@" + std::to_string(log->frame));
    // Comes after the entry is written, so a hook that clears the queues cannot lose the call.
    if (log->then)
        log->then(argument);
}

// The callback keeps a bare pointer to the log, which therefore has to outlive the queues that use
// it.
Queue::Callback recorder(CallLog& log)
{
    return {&log, &record};
}

// A bot that logs its updates and answers "done" after `frames` of them.
ScriptedBot* probe(BotLog& log, const std::string& label, int frames = 1)
{
    auto* bot = new ScriptedBot(log, label);
    // The counter is shared, so copies of the callback count down together. With 2 frames the
    // first update leaves 1 and the second reaches 0 and already gives the final answer.
    auto remaining = std::make_shared<int>(frames);
    bot->onMessage = [bot, remaining](int message) {
        if (message == MSG_UPDATE && --*remaining <= 0)
            bot->answer = -113;
    };
    return bot;
}

// How many updates a bot list holding only this bot takes to empty.
int updatesToEmpty(ZC_BASE* bot)
{
    ZC_BOT_LIST list;
    list.add(bot);
    int updates = 0;
    while (!list.isEmpty() && updates < 1000) {
        list.update();
        ++updates;
    }
    list.clear();
    return updates;
}

class EffectQueueTest : public ::testing::Test {
protected:
    // A power of two, so the sums of frame times are exact: 0.5 s is 32 frames.
    void SetUp() override { gFrameDelta = 1.0f / 64; }
    // Deletes the queues and their bots while both logs are still there to be written to.
    void TearDown() override { clearEffects(effects); }

    void frame()
    {
        ++calls.frame;
        stepEffects(effects);
    }

    EffectQueues effects;  // the owner's vector
    CallLog calls;
    BotLog bots;
};

TEST_F(EffectQueueTest, StagesRunInOrderAndTheNextStartsInTheFrameAfter)
{
    ZS_TRANSFORM3 coin;
    ZS_COLOR text = 0xFFFFFFFF;
    auto* queue = new Queue();
    queue->pushStage(recorder(calls), 1);
    queue->stages.back().add(new ZC_BOT_MOVE(&coin, 100, 0, 0, 0, 0.5f, 0));
    queue->pushStage(recorder(calls), 2);
    queue->stages.back().add(new ZC_BOT_COLOR_ZS(1.0f, &text, 0x00FFFFFF, 0));
    queue->stages.back().add(probe(bots, "B"));
    effects.push_back(queue);

    ZS_TRANSFORM3 spareCoin;
    ZS_COLOR spareText = 0xFFFFFFFF;
    // The same bots are timed alone first, so the expected frames don't depend on how a bot rounds
    // its last step. They work on spare targets, as the real ones must still be at their start
    // values.
    const int moveUpdates = updatesToEmpty(new ZC_BOT_MOVE(&spareCoin, 100, 0, 0, 0, 0.5f, 0));
    const int fadeUpdates = updatesToEmpty(new ZC_BOT_COLOR_ZS(1.0f, &spareText, 0x00FFFFFF, 0));

    int firstEnd = 0;
    // The frame limit keeps a stage that does not end from hanging the test.
    while (calls.calls.empty() && calls.frame < 200)
        frame();
    firstEnd = calls.frame;
    EXPECT_FLOAT_EQ(coin.positionX, 100.0f);
    EXPECT_TRUE(bots.messages.empty()) << "B ran in A's last frame";
    EXPECT_EQ(text, 0xFFFFFFFFu);
    EXPECT_EQ(firstEnd, moveUpdates) << "A ends in the frame its bot is gone";

    // The second stage gets its first update one frame after the first has ended.
    frame();
    EXPECT_EQ(bots.messages, Labels{"B"});

    while (calls.calls.size() < 2 && calls.frame < 400)
        frame();
    ASSERT_EQ(calls.calls.size(), 2u);
    EXPECT_EQ(calls.calls[0], "1@" + std::to_string(firstEnd));
    EXPECT_EQ(text, 0x00FFFFFFu);
    // The fade's first update falls in frame firstEnd + 1, so its last one falls in firstEnd +
    // fadeUpdates.
    EXPECT_EQ(calls.calls[1], "2@" + std::to_string(firstEnd + fadeUpdates));
    EXPECT_TRUE(effects.empty()) << "the queue is removed with its last stage";
}

TEST_F(EffectQueueTest, AStageWithoutBotsEndsAtItsFirstStep)
{
    const struct {
        const char* label;
        bool withCallback;
        std::vector<std::string> expected;
    } cases[] = {
        {"empty callback", false, {}},
        {"with callback", true, {"7@0"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        calls.calls.clear();
        // Stepped by hand and not through frame(), hence the "@0" in the expected entry.
        Queue queue;
        if (c.withCallback)
            queue.pushStage(recorder(calls), 7);
        else
            queue.pushStage();
        queue.pushStage();
        EXPECT_FALSE(queue.step()) << "one stage is left";
        EXPECT_EQ(calls.calls, c.expected);
        // True is the answer to the step that ends the last stage, the sign for stepEffects to
        // remove the queue. The step before ended a stage but left one, and the step after has
        // none to end, so both answer false.
        EXPECT_TRUE(queue.step());
        EXPECT_FALSE(queue.step()) << "no stage: nothing to do";
    }
}

TEST_F(EffectQueueTest, TwoAdjacentQueuesEndingTogetherGoAndTheOneBehindIsStillStepped)
{
    for (int argument : {1, 2}) {
        auto* done = new Queue();
        done->pushStage(recorder(calls), argument);
        effects.push_back(done);
    }
    auto* behind = new Queue();
    behind->pushStage(recorder(calls), 3);
    // Two updates, one in the frame where the queues ahead are removed and one in the next. Had
    // the walk skipped this queue in frame 1, the entry would be "3@3".
    behind->stages.back().add(probe(bots, "behind", 2));
    effects.push_back(behind);

    frame();
    EXPECT_EQ(calls.calls, (std::vector<std::string>{"1@1", "2@1"}));
    ASSERT_EQ(effects.size(), 1u);
    EXPECT_EQ(effects[0], behind);
    EXPECT_EQ(bots.messages, Labels{"behind"});

    frame();
    EXPECT_EQ(calls.calls.back(), "3@2");
    EXPECT_TRUE(effects.empty());
}

TEST_F(EffectQueueTest, AQueueAppendedByACallbackWaitsForTheNextStep)
{
    auto* first = new Queue();
    first->pushStage(recorder(calls), 1);
    effects.push_back(first);
    calls.then = [this](int argument) {
        // The guard limits the appending to the first queue's callback.
        if (argument != 1)
            return;
        // Enough queues that the vector moves its storage under the walk.
        for (int i = 0; i < 16; ++i) {
            auto* added = new Queue();
            added->pushStage();
            added->stages.back().add(probe(bots, "added" + std::to_string(i), 5));
            effects.push_back(added);
        }
    };

    frame();
    // The finished queue is gone and the 16 new ones remain, not yet stepped; the next frame
    // updates one bot in each.
    EXPECT_EQ(effects.size(), 16u);
    EXPECT_TRUE(bots.messages.empty());
    frame();
    EXPECT_EQ(bots.messages.size(), 16u);
}

TEST_F(EffectQueueTest, ACallbackThatClearsTheVectorEndsThePassSafely)
{
    // The level ends in the first queue's callback: the queue being stepped,
    // the ones behind it and their waiting bots all go, none is stepped again.
    auto* ending = new Queue();
    ending->pushStage(recorder(calls), 1);
    ending->pushStage(recorder(calls), 2);
    // Sits in the second stage, which does not start because the first stage's callback clears the
    // vector.
    ending->stages.back().add(probe(bots, "never"));
    effects.push_back(ending);
    auto* behind = new Queue();
    behind->pushStage(recorder(calls), 3);
    behind->stages.back().add(probe(bots, "behind", 10));
    effects.push_back(behind);
    calls.then = [this](int argument) {
        if (argument != 1)
            return;
        // Runs while the first queue is still inside its own step, so neither the step nor the
        // walk may touch that queue as if it were still in the vector.
        clearEffects(effects);
        // The level's end may start something new at once.
        auto* fresh = new Queue();
        fresh->pushStage();
        fresh->stages.back().add(probe(bots, "fresh", 10));
        effects.push_back(fresh);
    };

    frame();
    EXPECT_EQ(calls.calls, std::vector<std::string>{"1@1"});
    EXPECT_TRUE(bots.messages.empty());
    // Unordered, as the test does not fix which queue's bots go first.
    EXPECT_THAT(bots.deleted, ::testing::UnorderedElementsAre("never", "behind"));
    // The one left is the fresh queue, added after the clear; it gets its first update in the next
    // frame.
    ASSERT_EQ(effects.size(), 1u);
    frame();
    EXPECT_EQ(bots.messages, Labels{"fresh"});
}

TEST_F(EffectQueueTest, ClearingMidFlightDeletesTheWaitingBots)
{
    auto* queue = new Queue();
    queue->pushStage(recorder(calls), 1);
    queue->stages.back().add(probe(bots, "running", 10));
    queue->pushStage(recorder(calls), 2);
    queue->stages.back().add(probe(bots, "waiting", 10));
    effects.push_back(queue);
    frame();

    clearEffects(effects);
    EXPECT_TRUE(effects.empty());
    // Clearing gives the vector's storage back as well, which a plain clear() would keep.
    EXPECT_EQ(effects.capacity(), 0u);
    EXPECT_EQ(bots.deleted, (Labels{"running", "waiting"}));
    // Stages cut short by a clear do not make their callbacks.
    EXPECT_TRUE(calls.calls.empty());
}

}  // namespace
