/*
 * Drives a bot list with scripted bots that log their updates, draws, messages and deletions, and
 * compares the logs with the expected order. An update pass walks front to back, acts on the
 * answers and sorts at its end; a draw walks back to front, and a broadcast asks bots without
 * acting on what they answer. The later tests change the list from inside a callback, where
 * deletion has to wait until the walk is over. The list owns the bots put into it, so a bot on the
 * stack must be detached before it goes out of scope.
 */
#include <gtest/gtest.h>

#include "engine/core/result_codes.h"
#include "engine/scene/bots/bot_list.h"
#include "scripted_bot.h"

using namespace ZOR;

namespace {

struct BotListTest : ::testing::Test {
    // Deletes the bots that are left while the log they write their deletion to still exists.
    ~BotListTest() override { list.clear(); }

    // The list owns the new bot, so the returned pointer dangles once the bot has finished or the
    // list has been cleared.
    ScriptedBot* add(const std::string& label, float key = 0.0f, int answer = 0)
    {
        auto* bot = new ScriptedBot(log, label, key, answer);
        list.add(bot);
        return bot;
    }
    // Empties the messages but not the deletions, so log.deleted adds up over the passes of a
    // test.
    Labels pass()
    {
        log.messages.clear();
        list.update();
        return log.messages;
    }

    // Declared before the list, so it is destroyed after it.
    BotLog log;
    ZC_BOT_LIST list;
};

struct OrderCase {
    std::vector<float> keys;  // bots "a", "b", ... appended in this order
    Labels firstPass;
    Labels secondPass;
};

void PrintTo(const OrderCase& c, std::ostream* os)
{
    *os << c.keys.size() << " keys";
}

class BotListOrder : public BotListTest, public ::testing::WithParamInterface<OrderCase> {};

TEST_P(BotListOrder, UpdatesInListOrderThenSortsHighestFirstKeepingTies)
{
    const OrderCase& c = GetParam();
    for (size_t i = 0; i < c.keys.size(); ++i)
        add(std::string(1, char('a' + i)), c.keys[i]);
    // The sort comes after the updates, so its effect shows in the second pass. Keys 1, 5, 5, 2
    // run as a, b, c, d and then as b, c, d, a; b stays ahead of c because their keys tie.
    EXPECT_EQ(pass(), c.firstPass);
    EXPECT_EQ(pass(), c.secondPass);
}

INSTANTIATE_TEST_SUITE_P(Keys, BotListOrder, ::testing::Values(
    OrderCase{{1, 5}, {"a", "b"}, {"b", "a"}},
    OrderCase{{5, 1}, {"a", "b"}, {"a", "b"}},
    OrderCase{{3, 3, 3}, {"a", "b", "c"}, {"a", "b", "c"}},
    OrderCase{{1, 5, 5, 2}, {"a", "b", "c", "d"}, {"b", "c", "d", "a"}},
    OrderCase{{0, ENGINE_BOT_SORT_KEY, -2}, {"a", "b", "c"}, {"b", "a", "c"}}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST_F(BotListTest, FinishedBotsAreDeletedAndTheOnesBehindStillRunInThatPass)
{
    // Two finished bots side by side: taking a out must not make the walk step over b.
    add("a", 0, RC_FINISHED);
    add("b", 0, RC_FINISHED);
    add("c", 0, 0);
    add("d", 0, RC_FINISHED);
    EXPECT_EQ(pass(), (Labels{"a", "b", "c", "d"}));
    EXPECT_EQ(log.deleted, (Labels{"a", "b", "d"}));
    EXPECT_EQ(list.count(), 1u);
    EXPECT_EQ(pass(), (Labels{"c"}));
}

TEST_F(BotListTest, EveryBotFinishingLeavesTheListEmptyAfterOnePass)
{
    for (const char* label : {"a", "b", "c"})
        add(label, 0, RC_FINISHED);
    EXPECT_EQ(pass(), (Labels{"a", "b", "c"}));
    EXPECT_TRUE(list.isEmpty());
    EXPECT_EQ(pass(), Labels{});
}

TEST_F(BotListTest, StopEndsThePassAndPutsOffTheSort)
{
    add("a", 1);
    ScriptedBot* b = add("b", 5, RC_STOP);
    add("c", 9);
    // Keys 1, 5, 9 call for a sort, but b's stop ends the pass before c and before the sort, so
    // the next pass has the same order. Once b answers 0, one full pass still runs in the old
    // order and the one after it gives c, b, a.
    EXPECT_EQ(pass(), (Labels{"a", "b"}));
    EXPECT_EQ(pass(), (Labels{"a", "b"}));  // still unsorted
    b->answer = 0;
    EXPECT_EQ(pass(), (Labels{"a", "b", "c"}));
    EXPECT_EQ(pass(), (Labels{"c", "b", "a"}));
}

TEST_F(BotListTest, FilteredOutBotsStillBreakTheOrder)
{
    add("a", 1);
    ScriptedBot* hidden = add("b", 5);
    hidden->updateGroup = 0;  // below the default level: never updated
    EXPECT_EQ(pass(), (Labels{"a"}));
    // The hidden bot is not updated, yet its key 5 behind a's key 1 counts as out of order, so the
    // sort still moves it to the front.
    EXPECT_EQ(list.at(0), hidden);
}

TEST_F(BotListTest, PausedListUpdatesNothing)
{
    add("a");
    list.paused = true;
    EXPECT_EQ(pass(), Labels{});
}

TEST_F(BotListTest, BotsAddedDuringThePassRunInIt)
{
    add("a")->onMessage = [&](int) {
        // The callback runs in each of a's updates; the count keeps it from adding more than one
        // bot.
        if (list.count() == 1)
            add("late");
    };
    EXPECT_EQ(pass(), (Labels{"a", "late"}));
}

TEST_F(BotListTest, DrawsFromLastToFirstSkippingDrawGroupZeroAndStopping)
{
    add("a");
    add("engine")->drawGroup = 0;
    add("b");
    add("c");
    list.draw();
    EXPECT_EQ(log.messages, (Labels{"c:draw", "b:draw", "a:draw"}));

    log.messages.clear();
    // The list is a, engine, b, c from the front, as no update pass has sorted it. The walk from
    // the back therefore reaches c and then b, whose stop keeps a from being drawn.
    static_cast<ScriptedBot*>(list.at(2))->answer = RC_STOP;  // "b"
    list.draw();
    EXPECT_EQ(log.messages, (Labels{"c:draw", "b:draw"}));
    EXPECT_EQ(list.count(), 4u);  // a draw pass deletes nothing
}

struct FilterCase {
    int mode;
    uint8_t group;
    bool accepted;
};

void PrintTo(const FilterCase& c, std::ostream* os)
{
    *os << "mode " << c.mode << " group " << int(c.group);
}

class BotListFilter : public ::testing::TestWithParam<FilterCase> {};

TEST_P(BotListFilter, ComparesTheGroupWithLevelTwo)
{
    // The group is the left side of the comparison: with level 2, "at most" takes group 2 and
    // refuses 3. The modes 0 and 99 let their groups through.
    EXPECT_EQ(filterAccepts(GetParam().mode, GetParam().group, 2), GetParam().accepted);
}

INSTANTIATE_TEST_SUITE_P(Modes, BotListFilter, ::testing::Values(
    FilterCase{FILTER_AT_MOST, 2, true}, FilterCase{FILTER_AT_MOST, 3, false},
    FilterCase{FILTER_EQUAL, 2, true}, FilterCase{FILTER_EQUAL, 1, false},
    FilterCase{FILTER_ALWAYS, 0, true},
    FilterCase{FILTER_AT_LEAST, 2, true}, FilterCase{FILTER_AT_LEAST, 1, false},
    FilterCase{FILTER_NOT_EQUAL, 2, false}, FilterCase{FILTER_NOT_EQUAL, 0, true},
    FilterCase{0, 0, true}, FilterCase{99, 7, true}),
    [](const auto& info) {
        // Test names must be unique within the suite and made of letters and digits; no pair of
        // mode and group occurs twice here.
        return "Mode" + std::to_string(info.param.mode) + "Group" + std::to_string(info.param.group);
    });

TEST_F(BotListTest, BroadcastReachesAllOrOnlyMatchingIdsAndActsOnNoAnswer)
{
    add("a", 0, 7);
    add("b", 0, RC_FINISHED)->id = makeObjectId("xxxx");
    add("c", 0, RC_STOP);

    // The result is the answer of c, the last bot asked, and not a's 7. b answers "finished" and
    // still stays in the list.
    EXPECT_EQ(list.broadcast(MSG_FINISH_NOW, 0, 0, 0, nullptr, 0), RC_STOP);
    EXPECT_EQ(log.messages, (Labels{"a:45", "b:45", "c:45"}));
    EXPECT_EQ(list.count(), 3u);

    log.messages.clear();
    // a and c still have the id they were built with, which matches "noid"; b was given another
    // one and is left out.
    EXPECT_EQ(list.broadcast(MSG_FINISH_NOW, 0, 0, 0, nullptr, makeObjectId("noid")), RC_STOP);
    EXPECT_EQ(log.messages, (Labels{"a:45", "c:45"}));

    log.messages.clear();
    // With no bot matching, the result is 0.
    EXPECT_EQ(list.broadcast(MSG_FINISH_NOW, 0, 0, 0, nullptr, makeObjectId("none")), 0);
    EXPECT_EQ(log.messages, Labels{});
}

TEST_F(BotListTest, DetachGivesTheObjectBackWithoutDeletingIt)
{
    add("a");
    // Lives on the stack, so it has to be detached before the list is cleared, or the list would
    // delete an object that did not come from new.
    ScriptedBot embedded(log, "embedded");
    embedded.listMark = 9;
    list.add(&embedded);

    ScriptedBot stranger(log, "stranger");
    EXPECT_FALSE(list.detach(&stranger));
    EXPECT_FALSE(list.detach(nullptr));
    EXPECT_EQ(list.count(), 2u);

    EXPECT_TRUE(list.detach(&embedded));
    // Detaching resets the mark, which was set to 9 above to make the change visible.
    EXPECT_EQ(embedded.listMark, 0u);
    EXPECT_FALSE(list.contains(&embedded));
    list.clear();
    EXPECT_EQ(log.deleted, Labels{"a"});
}

TEST_F(BotListTest, ClearDeletesFrontToBack)
{
    add("a");
    add("b");
    add("c");
    list.clear();
    EXPECT_EQ(log.deleted, (Labels{"a", "b", "c"}));
    EXPECT_TRUE(list.isEmpty());
}

// The cases below used freed bots before: the sanitizer build is what checks them.

TEST_F(BotListTest, ClearingFromInsideTheRunningBotDeletesEachBotOnceAfterItReturns)
{
    add("a");
    ScriptedBot* b = add("b");
    add("c");
    // Clearing deletes nothing yet: b is still running, and deleting it would destroy the very
    // callback being executed. The list does count as empty from here on, so c is not updated,
    // while "fresh" joins the new content and is reached by the same pass.
    b->onMessage = [&](int) {
        list.clear();
        EXPECT_TRUE(log.deleted.empty());  // b is still running
        add("fresh");
    };
    EXPECT_EQ(pass(), (Labels{"a", "b", "fresh"}));
    EXPECT_EQ(log.deleted, (Labels{"a", "b", "c"}));
    EXPECT_EQ(list.count(), 1u);
    EXPECT_EQ(pass(), (Labels{"fresh"}));
}

TEST_F(BotListTest, ABotThatClearsItsListAndThenFinishesIsDeletedOnce)
{
    ScriptedBot* a = add("a", 0, RC_FINISHED);
    add("b");
    // a is due for deletion twice over, by the clear and by its own "finished", and must be
    // deleted once. b goes without having been updated.
    a->onMessage = [&](int) { list.clear(); };
    EXPECT_EQ(pass(), (Labels{"a"}));
    EXPECT_EQ(log.deleted, (Labels{"a", "b"}));
    EXPECT_TRUE(list.isEmpty());
}

TEST_F(BotListTest, AnOwnerDeletingAnotherBotMidPassIsNotVisitedAgain)
{
    ScriptedBot* a = add("a");
    ScriptedBot* b = add("b");
    add("c");
    a->onMessage = [&](int) {
        // a runs again in the second pass, when b is already gone; the null check keeps it from
        // being detached and deleted twice.
        if (b) {
            ASSERT_TRUE(list.detach(b));
            delete b;
            b = nullptr;
        }
    };
    EXPECT_EQ(pass(), (Labels{"a", "c"}));
    EXPECT_EQ(pass(), (Labels{"a", "c"}));
}

TEST_F(BotListTest, ClearingDuringBroadcastOrDrawWaitsForTheWalk)
{
    ScriptedBot* a = add("a");
    add("b");
    a->onMessage = [&](int message) {
        // The clear empties the list under the broadcast, so b does not get the message, and both
        // bots are deleted when the walk ends.
        if (message == MSG_FINISH_NOW)
            list.clear();
    };
    list.broadcast(MSG_FINISH_NOW, 0, 0, 0, nullptr, 0);
    EXPECT_EQ(log.messages, Labels{"a:45"});
    EXPECT_EQ(log.deleted, (Labels{"a", "b"}));

    log.messages.clear();
    ScriptedBot* c = add("c");
    add("d");
    c->onMessage = [&](int) { list.clear(); };
    list.draw();  // from the back: d, then c clears
    EXPECT_EQ(log.messages, (Labels{"d:draw", "c:draw"}));
    EXPECT_TRUE(list.isEmpty());
}

TEST_F(BotListTest, ADestructorThatClearsTheListDuringThePassIsSafe)
{
    struct SelfClearing : ScriptedBot {
        SelfClearing(BotLog& log, ZC_BOT_LIST& owner) : ScriptedBot(log, "x", 0, RC_FINISHED), list(owner) {}
        // This body runs before the base destructor logs "x". The clear just takes b out and
        // leaves its deletion for later, which is why "x" comes before "b" in the log.
        ~SelfClearing() override { list.clear(); }
        ZC_BOT_LIST& list;
    };
    list.add(new SelfClearing(log, list));
    add("b");
    EXPECT_EQ(pass(), (Labels{"x"}));
    EXPECT_EQ(log.deleted, (Labels{"x", "b"}));
    EXPECT_TRUE(list.isEmpty());
}

}  // namespace
