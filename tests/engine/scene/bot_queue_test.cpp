/*
 * Runs a bot queue with scripted bots. A call updates the front bot and, as long as the front one
 * finishes, deletes it and goes on to the next; another answer leaves the bot in front for the
 * next call. Clearing from inside the running bot puts the deletions off until that bot has
 * returned.
 */
#include <gtest/gtest.h>

#include "engine/core/result_codes.h"
#include "engine/scene/bots/bot_queue.h"
#include "scripted_bot.h"

using namespace ZOR;

namespace {

struct BotQueueTest : ::testing::Test {
    ~BotQueueTest() override { clearBotQueue(queue); }

    ScriptedBot* push(const std::string& label, int answer)
    {
        auto* bot = new ScriptedBot(log, label, 0, answer);
        // Goes straight into the queue's container; from here on the queue deletes the bot.
        queue.objects.push_back(bot);
        return bot;
    }

    BotLog log;
    ZC_BOT_QUEUE queue;
};

TEST_F(BotQueueTest, RunsOnlyTheFrontAndMovesOnWithinOneCallWhileBotsFinish)
{
    push("a", RC_FINISHED);
    push("b", RC_FINISHED);
    ScriptedBot* c = push("c", 0);
    push("d", RC_FINISHED);

    EXPECT_TRUE(runBotQueue(queue));
    EXPECT_EQ(log.messages, (Labels{"a", "b", "c"}));
    EXPECT_EQ(log.deleted, (Labels{"a", "b"}));

    c->answer = RC_STOP;  // anything but finished keeps it in front
    log.messages.clear();
    EXPECT_TRUE(runBotQueue(queue));
    EXPECT_EQ(log.messages, Labels{"c"});
}

TEST_F(BotQueueTest, AQueueThatEmptiesAnswersTrueOnceThenFalse)
{
    for (const char* label : {"a", "b", "c"})
        push(label, RC_FINISHED);
    // Three bots finish within this one call. It still answers true because there was something to
    // run; the next call finds the queue empty and answers false.
    EXPECT_TRUE(runBotQueue(queue));
    EXPECT_TRUE(queue.objects.empty());
    EXPECT_EQ(log.deleted.size(), 3u);
    EXPECT_FALSE(runBotQueue(queue));
}

TEST_F(BotQueueTest, DropAndClearDeleteFromTheBackAndFront)
{
    dropBotQueueBack(queue);  // empty: nothing
    push("a", 0);
    push("b", 0);
    push("c", 0);
    dropBotQueueBack(queue);
    EXPECT_EQ(log.deleted, Labels{"c"});
    clearBotQueue(queue);
    // c was dropped from the back before; the clear then deletes the rest from the front, a before
    // b.
    EXPECT_EQ(log.deleted, (Labels{"c", "a", "b"}));
}

TEST_F(BotQueueTest, ClearingFromInsideTheFrontBotWaitsUntilItHasReturned)
{
    ScriptedBot* a = push("a", RC_FINISHED);
    push("b", 0);
    a->onMessage = [&](int) {
        clearBotQueue(queue);
        EXPECT_TRUE(log.deleted.empty());
        // Unlike in a bot list, a bot added here waits for the next call, though a has finished
        // and the front is free.
        push("fresh", 0);
    };
    EXPECT_TRUE(runBotQueue(queue));
    EXPECT_EQ(log.messages, Labels{"a"});
    EXPECT_EQ(log.deleted, (Labels{"a", "b"}));
    ASSERT_EQ(queue.objects.size(), 1u);
    EXPECT_TRUE(runBotQueue(queue));
    EXPECT_EQ(log.messages, (Labels{"a", "fresh"}));
}

}  // namespace
