#include "game/gameplay/open_command.h"

#include <gtest/gtest.h>

#include <pugixml.hpp>
#include <string>
#include <vector>

#include "engine/core/engine_globals.h"
#include "engine/scene/events/event_dispatcher.h"
#include "game/gameplay/clue_run_model.h"
#include "game/gameplay/element.h"
#include "tests/game/gameplay/board_fixture.h"

namespace {

using CellList = const std::vector<gcElement*>*;

// Writes every event of opening down as "<id> <what> @<frame>", a cell by its
// column (the boards here are single rows) and a list of cells in brackets.
class EventLog : public ZOR::gListener {
public:
    EventLog(ZOR::ZC_EVENT_DISPATCHER& hub, const int& frame) : mHub(hub), mFrame(frame) {
        for (int id : {ZOR::EV_CELL_OPENED_CORRECT, ZOR::EV_CELL_OPENED_WRONG})
            listen<void(gcElement*)>(id, id == ZOR::EV_CELL_OPENED_CORRECT ? Closure<void(gcElement*)>::bind<&EventLog::correct>(this)
                                                                           : Closure<void(gcElement*)>::bind<&EventLog::wrong>(this));
        listen<void(CellList)>(ZOR::EV_OPEN_COMMAND_CORRECT, Closure<void(CellList)>::bind<&EventLog::allCorrect>(this));
        listen<void(CellList)>(ZOR::EV_OPEN_COMMAND_WRONG, Closure<void(CellList)>::bind<&EventLog::someWrong>(this));
        listen<void(CellList)>(ZOR::EV_CELLS_TAKEN_BACK, Closure<void(CellList)>::bind<&EventLog::takenBack>(this));
        mHub.addListener(this);
    }
    ~EventLog() { mHub.removeListener(this); }

    std::vector<std::string> lines;

private:
    void correct(gcElement* cell) { write("18 c" + std::to_string(cell->column)); }
    void wrong(gcElement* cell) { write("19 c" + std::to_string(cell->column)); }
    void allCorrect(CellList cells) { write("20 " + columns(*cells)); }
    void someWrong(CellList cells) { write("21 " + columns(*cells)); }
    void takenBack(CellList cells) { write("22 " + columns(*cells)); }

    static std::string columns(const std::vector<gcElement*>& cells) {
        std::string text = "[";
        for (const gcElement* cell : cells) text += (text.size() > 1 ? " " : "") + std::to_string(cell->column);
        return text + "]";
    }
    void write(const std::string& what) { lines.push_back(what + " @" + std::to_string(mFrame)); }

    ZOR::ZC_EVENT_DISPATCHER& mHub;
    const int& mFrame;
};

class OpenCommandTest : public testing::Test {
protected:
    // Frame steps and delays that floats hold exactly, so that the frame of
    // each opening is exact.
    static constexpr float kFrame = 1.0f / 16.0f;
    static constexpr float kDelay = 0.25f;  // four frames

    void board(const std::vector<std::string>& rows) { mBoard = std::make_unique<TestBoard>(rows); }
    gcElement* cell(int column) { return &mBoard->at(column, 0); }
    std::vector<gcElement*> cells(std::initializer_list<int> columns) {
        std::vector<gcElement*> result;
        for (int column : columns) result.push_back(cell(column));
        return result;
    }
    bool mark(std::initializer_list<int> columns, GEElement::Type tool, float delay = kDelay) {
        return history.add(new gcCommand_Open(delay, cells(columns), tool, &hub));
    }
    // One update of the board: every cell's pending opening, in list order.
    void step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            ++frame;
            gFrameDelta = kFrame;
            for (gcElement* c : mBoard->all) c->update();
        }
    }
    std::string openedCells() const {
        std::string text;
        for (const gcElement* c : mBoard->all) text += c->opened ? 'O' : '-';
        return text;
    }

    int frame = 0;
    ZOR::ZC_EVENT_DISPATCHER hub;
    EventLog log{hub, frame};
    std::unique_ptr<TestBoard> mBoard;
    ZCCommandHistory history;  // declared after the cells: its commands go first
};

// The first update starts the pending openings; from the next one on, a cell
// opens in the update after the one in which its share of delays has passed.
TEST_F(OpenCommandTest, OpensTheClosedCellsOneDelayApartAndSkipsOpenedOnes) {
    board({"#O#O#"});
    ASSERT_TRUE(mark({0, 1, 2, 3, 4}, GEElement::SQUARE));
    step(12);
    EXPECT_EQ(log.lines, (std::vector<std::string>{"18 c0 @2", "18 c2 @5", "18 c4 @9", "20 [0 2 4] @9"}));
}

TEST_F(OpenCommandTest, CellsOpenOneByOneUntilTheCommandIsComplete) {
    board({"###"});
    ASSERT_TRUE(mark({0, 1, 2}, GEElement::SQUARE));
    const struct {
        int frames;
        const char* opened;
        bool complete;
    } timeline[] = {{1, "---", false}, {1, "O--", false}, {3, "OO-", false}, {3, "OO-", false}, {1, "OOO", true}};
    auto* command = static_cast<gcCommand_Open*>(cell(0)->command);
    for (const auto& moment : timeline) {
        step(moment.frames);
        SCOPED_TRACE(testing::Message() << "frame " << frame);
        EXPECT_EQ(openedCells(), moment.opened);
        EXPECT_EQ(command->isComplete(), moment.complete);
        EXPECT_EQ(cell(2)->isBusy(), !moment.complete);
    }
}

// With no delay every cell opens in the same update, in the board's order,
// whatever the order of the selection.
TEST_F(OpenCommandTest, WithoutDelayAllCellsOpenInTheSameUpdate) {
    board({"##.##"});
    ASSERT_TRUE(mark({4, 3, 2, 1, 0}, GEElement::SQUARE, 0.0f));
    step(3);
    EXPECT_EQ(log.lines, (std::vector<std::string>{"18 c0 @2", "18 c1 @2", "19 c2 @2", "18 c3 @2", "18 c4 @2",
                                                   "21 [4 3 2 1 0] @2"}));
}

TEST_F(OpenCommandTest, ASecondSelectionLeavesPendingCellsToTheFirst) {
    board({"######"});
    ASSERT_TRUE(mark({0, 1, 2, 3}, GEElement::SQUARE));
    auto* first = cell(0)->command;
    step();
    ASSERT_TRUE(mark({2, 3, 4, 5}, GEElement::SQUARE));
    auto* second = cell(4)->command;
    EXPECT_EQ(cell(2)->command, first);
    EXPECT_EQ(cell(3)->command, first);
    EXPECT_EQ(second->cells(), cells({4, 5}));
    step(13);
    EXPECT_EQ(log.lines, (std::vector<std::string>{"18 c0 @2", "18 c4 @3", "18 c1 @5", "18 c5 @6", "20 [4 5] @6",
                                                   "18 c2 @9", "18 c3 @13", "20 [0 1 2 3] @13"}));
}

TEST_F(OpenCommandTest, ACommandOverOpenedCellsIsDroppedSilently) {
    board({"OxO"});
    EXPECT_FALSE(mark({0, 1, 2}, GEElement::SQUARE));
    EXPECT_EQ(history.count(), 0u);
    step(4);
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(OpenCommandTest, AMarkIsCorrectExactlyWhenTheToolEqualsTheTrueContent) {
    const struct {
        GEElement::Type tool;
        const char* cell;
        bool correct;
    } cases[] = {
        {GEElement::SQUARE, "#", true},  {GEElement::CROSS, ".", true},  {GEElement::CROSS, "#", false},
        {GEElement::SQUARE, ".", false}, {GEElement::SQUARE, "?", false}, {GEElement::CROSS, "?", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "tool " << c.tool << " on '" << c.cell << "'");
        history.clear();
        log.lines.clear();
        frame = 0;
        board({c.cell});
        ASSERT_TRUE(mark({0}, c.tool, 0.0f));
        EXPECT_EQ(cell(0)->correct, c.correct);
        step(2);
        EXPECT_TRUE(cell(0)->opened);  // whatever the tool, the cell shows what it holds
        const std::vector<std::string> expected =
            c.correct ? std::vector<std::string>{"18 c0 @2", "20 [0] @2"} : std::vector<std::string>{"19 c0 @2", "21 [0] @2"};
        EXPECT_EQ(log.lines, expected);
    }
}

// An opened cell shows what it truly holds whatever the tool: a picture cell
// marked with the cross still plays its square.
TEST_F(OpenCommandTest, TheOpeningPlaysTheAnimationOfTheTrueContent) {
    const struct {
        const char* cell;
        GEElement::Type tool;
        bool square, cross;
    } cases[] = {
        {"#", GEElement::CROSS, true, false},  {"#", GEElement::SQUARE, true, false},
        {".", GEElement::SQUARE, false, true}, {".", GEElement::CROSS, false, true},
        {"?", GEElement::SQUARE, false, false}, {"?", GEElement::CROSS, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "tool " << c.tool << " on '" << c.cell << "'");
        history.clear();
        board({c.cell});
        ASSERT_TRUE(mark({0}, c.tool, 0.0f));
        step(2);
        EXPECT_EQ(cell(0)->squareAnimation.playing, c.square);
        EXPECT_EQ(cell(0)->crossAnimation.playing, c.cross);
    }
}

TEST_F(OpenCommandTest, MarkingAgainAfterUndoReplaysTheCellFromItsFirstFrame) {
    pugi::xml_document description;
    ASSERT_TRUE(description.load_string(R"(<square><ANIMATION grid="4 1" frames="4" fps="4" loop="0" reverese="1"/></square>)"));
    board({"#"});
    cell(0)->squareAnimation.loadXml(description.first_child());
    ASSERT_TRUE(mark({0}, GEElement::SQUARE, 0.0f));
    step(40);
    ASSERT_FALSE(cell(0)->squareAnimation.playing);  // played once, resting on its last frame
    ASSERT_TRUE(history.undo());
    ASSERT_TRUE(mark({0}, GEElement::SQUARE, 0.0f));
    step(2);
    EXPECT_TRUE(cell(0)->squareAnimation.playing);
    EXPECT_EQ(cell(0)->squareAnimation.frame, 0);
}

TEST_F(OpenCommandTest, OneWrongCellMakesTheWholeCommandWrong) {
    board({"##.##"});
    ASSERT_TRUE(mark({0, 1, 2, 3, 4}, GEElement::SQUARE));
    step(20);
    EXPECT_EQ(log.lines, (std::vector<std::string>{"18 c0 @2", "18 c1 @5", "19 c2 @9", "18 c3 @13", "18 c4 @17",
                                                   "21 [0 1 2 3 4] @17"}));
}

TEST_F(OpenCommandTest, UndoWaitsForCompletionThenTakesBackEveryCell) {
    board({"##.##"});
    ASSERT_TRUE(mark({0, 1, 2, 3, 4}, GEElement::SQUARE));
    step(9);
    EXPECT_FALSE(history.undo());  // still opening
    EXPECT_EQ(openedCells(), "OOO--");
    step(8);
    log.lines.clear();

    ASSERT_TRUE(history.undo());
    EXPECT_EQ(log.lines, (std::vector<std::string>{"22 [0 1 2 3 4] @17"}));
    EXPECT_EQ(openedCells(), "-----");
    EXPECT_FALSE(cell(2)->correct);  // the last opening's verdict stays with the cell
    EXPECT_EQ(history.count(), 0u);

    // The cells can be marked again, with new events.
    log.lines.clear();
    ASSERT_TRUE(mark({2}, GEElement::CROSS, 0.0f));
    EXPECT_TRUE(cell(2)->correct);
    step(2);
    EXPECT_EQ(log.lines, (std::vector<std::string>{"18 c2 @19", "20 [2] @19"}));
}

// The listeners of a cell's event see it opened and the command not yet
// complete; those of the command's result see it complete.
TEST_F(OpenCommandTest, ListenersSeeTheStateOfTheMomentOfEachEvent) {
    struct Witness : ZOR::gListener {
        explicit Witness(ZOR::ZC_EVENT_DISPATCHER& hub) : hub(hub) {
            listen<void(gcElement*)>(ZOR::EV_CELL_OPENED_CORRECT, Closure<void(gcElement*)>::bind<&Witness::cellOpened>(this));
            listen<void(CellList)>(ZOR::EV_OPEN_COMMAND_CORRECT, Closure<void(CellList)>::bind<&Witness::commandDone>(this));
            hub.addListener(this);
        }
        ~Witness() { hub.removeListener(this); }
        void cellOpened(gcElement* cell) {
            seen.push_back(std::string(cell->opened ? "opened" : "closed") + (cell->command->isComplete() ? " complete" : " running"));
        }
        void commandDone(CellList cells) {
            seen.push_back(std::string("done ") + (cells->back()->command->isComplete() ? "complete" : "running"));
        }
        ZOR::ZC_EVENT_DISPATCHER& hub;
        std::vector<std::string> seen;
    } witness(hub);
    board({"##"});
    ASSERT_TRUE(mark({0, 1}, GEElement::SQUARE, 0.0f));
    step(2);
    EXPECT_EQ(witness.seen, (std::vector<std::string>{"opened running", "opened running", "done complete"}));
}

TEST_F(OpenCommandTest, CluesFollowTheOpeningsAndTheirUndo) {
    gcClueRunModel clues(&hub);
    board({"##..#"});
    clues.build(&mBoard->all, 5, 1);
    // Marked wrongly, the cells still show their picture and count for the clues.
    ASSERT_TRUE(mark({0, 1}, GEElement::CROSS));
    step(5);
    EXPECT_TRUE(clues.rowRuns()[0][0]->struck);
    EXPECT_FALSE(clues.rowRuns()[0][1]->struck);
    EXPECT_TRUE(clues.columnRuns()[1][0]->struck);
    ASSERT_TRUE(history.undo());
    EXPECT_FALSE(clues.rowRuns()[0][0]->struck);
    EXPECT_FALSE(clues.columnRuns()[1][0]->struck);
}

// The board empties its history and deletes its cells at the end of a level,
// also while a command is still opening.
TEST_F(OpenCommandTest, ClearingTheBoardMidCommandLeavesNothingBehind) {
    board({"####"});
    ASSERT_TRUE(mark({0, 1, 2, 3}, GEElement::SQUARE));
    step(3);
    history.clear();
    mBoard.reset();
    EXPECT_EQ(log.lines, (std::vector<std::string>{"18 c0 @2"}));
}

TEST(ElementTool, CrossIsNamedAndEverythingElseIsTheSquare) {
    const struct {
        const char* name;
        GEElement::Type tool;
    } cases[] = {{"cross", GEElement::CROSS}, {"square", GEElement::SQUARE}, {"", GEElement::SQUARE}, {"Cross", GEElement::SQUARE}};
    for (const auto& c : cases) EXPECT_EQ(gcElement::toolFromName(c.name), c.tool) << '"' << c.name << '"';
}

}  // namespace
