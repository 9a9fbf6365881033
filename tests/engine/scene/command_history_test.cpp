/*
 * Checks that a command history runs a command when it is added, keeps it only if it took, and
 * later undoes the newest one that is complete. The history owns what it is given, so fake
 * commands write their execution, undo and deletion into a shared log, and the tests compare that
 * log for order as well as content. Commands still running are passed over by undo but stay in the
 * history. The last tests cover clearing, also from within an undo, and destruction.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/command_history.h"

namespace {

using Log = std::vector<std::string>;

// The command keeps a reference to the log and writes to it even from its destructor, so the tests
// declare the log before the history that deletes the commands.
class FakeCommand : public ZICommandBase {
public:
    // The takes flag is what execute answers. The complete flag stays public so that a test can
    // let a running command finish later.
    FakeCommand(Log& log, std::string label, bool takes = true, bool complete = true)
        : ZICommandBase("fake"), complete(complete), mLog(log), mLabel(std::move(label)), mTakes(takes)
    {
    }
    ~FakeCommand() override { mLog.push_back("delete " + mLabel); }

    bool execute() override
    {
        mLog.push_back("execute " + mLabel);
        return mTakes;
    }
    void undo() override
    {
        mLog.push_back("undo " + mLabel);
        // The callback runs in the middle of the undo, while this command still exists, and may
        // call back into the history.
        if (onUndo)
            onUndo();
    }
    bool isComplete() override { return complete; }

    bool complete;
    std::function<void()> onUndo;

private:
    Log& mLog;
    std::string mLabel;
    bool mTakes;
};

// A refused command is deleted inside add, so the caller must not touch or delete it afterwards. A
// null command is turned down without running anything.
TEST(CommandHistory, KeepsOnlyCommandsThatTook)
{
    Log log;
    ZCCommandHistory history;
    EXPECT_FALSE(history.add(nullptr));
    EXPECT_FALSE(history.add(new FakeCommand(log, "refused", false)));
    EXPECT_EQ(log, (Log{"execute refused", "delete refused"}));
    EXPECT_EQ(history.count(), 0u);

    EXPECT_TRUE(history.add(new FakeCommand(log, "a")));
    EXPECT_EQ(history.count(), 1u);
}

struct UndoCase {
    const char* name;
    std::vector<bool> complete;  // oldest first: commands "0", "1", ...
    bool undone;
    Log undoLog;
    size_t left;
};

// GoogleTest finds this by argument lookup and prints the case's name instead of its raw bytes.
void PrintTo(const UndoCase& c, std::ostream* os)
{
    *os << c.name;
}

class CommandHistoryUndo : public ::testing::TestWithParam<UndoCase> {};

TEST_P(CommandHistoryUndo, TakesBackTheNewestCompleteCommand)
{
    const UndoCase& c = GetParam();
    Log log;
    ZCCommandHistory history;
    for (size_t i = 0; i < c.complete.size(); ++i)
        history.add(new FakeCommand(log, std::to_string(i), true, c.complete[i]));
    // Drops the execute entries so that the comparison below sees the undo alone.
    log.clear();
    EXPECT_EQ(history.undo(), c.undone);
    EXPECT_EQ(log, c.undoLog);
    EXPECT_EQ(history.count(), c.left);
}

// In SkipsRunningNewer command 1 still runs, so undo passes over it, takes back and deletes
// command 0, and leaves 1. When nothing is complete, undo answers false and the count stays as it
// was.
INSTANTIATE_TEST_SUITE_P(Histories, CommandHistoryUndo, ::testing::Values(
    UndoCase{"Empty", {}, false, {}, 0},
    UndoCase{"OnlyRunning", {false}, false, {}, 1},
    UndoCase{"NewestComplete", {true, true}, true, {"undo 1", "delete 1"}, 1},
    UndoCase{"SkipsRunningNewer", {true, false}, true, {"undo 0", "delete 0"}, 1},
    UndoCase{"NoneCompleteOfMany", {false, false, false}, false, {}, 3},
    UndoCase{"MiddleComplete", {false, true, false}, true, {"undo 1", "delete 1"}, 2}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CommandHistory, ARunningCommandIsUndoneOnceItCompletes)
{
    Log log;
    ZCCommandHistory history;
    history.add(new FakeCommand(log, "a"));
    // The raw pointer is good only while the history holds the command. It must not be used after
    // the undo that deletes it.
    auto* b = new FakeCommand(log, "b", true, false);
    history.add(b);
    log.clear();

    EXPECT_TRUE(history.undo());  // a, while b still runs
    EXPECT_FALSE(history.undo());
    b->complete = true;
    EXPECT_TRUE(history.undo());
    EXPECT_EQ(log, (Log{"undo a", "delete a", "undo b", "delete b"}));
}

TEST(CommandHistory, ClearDeletesOldestFirstAndTheHistoryStaysUsable)
{
    Log log;
    ZCCommandHistory history;
    history.add(new FakeCommand(log, "a"));
    history.add(new FakeCommand(log, "b"));
    log.clear();
    history.clear();
    EXPECT_EQ(log, (Log{"delete a", "delete b"}));
    EXPECT_FALSE(history.undo());

    EXPECT_TRUE(history.add(new FakeCommand(log, "c")));
    EXPECT_TRUE(history.undo());
}

// By the time its undo runs, b has already been taken out of the history. The clear inside the
// callback therefore deletes only a, and b is deleted once, after its undo has returned.
TEST(CommandHistory, AnUndoThatClearsTheHistoryDeletesItsCommandOnce)
{
    Log log;
    ZCCommandHistory history;
    history.add(new FakeCommand(log, "a"));
    auto* b = new FakeCommand(log, "b");
    history.add(b);
    b->onUndo = [&] { history.clear(); };  // e.g. the level ends on the undo
    log.clear();
    EXPECT_TRUE(history.undo());
    EXPECT_EQ(log, (Log{"undo b", "delete a", "delete b"}));
    EXPECT_EQ(history.count(), 0u);
}

TEST(CommandHistory, DestroyingTheHistoryDeletesItsCommands)
{
    Log log;
    {
        // The inner scope ends the history while the log still exists to take the entry.
        ZCCommandHistory history;
        history.add(new FakeCommand(log, "a"));
    }
    EXPECT_EQ(log.back(), "delete a");
}

}  // namespace
