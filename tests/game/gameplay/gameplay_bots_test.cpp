// The board's bots, stepped frame by frame: the three cell effects, the
// point mover of the sweep and the message bot.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/engine_globals.h"
#include "engine/core/result_codes.h"
#include "game/gameplay/command_router.h"
#include "game/gameplay/elements_effect_bots.h"
#include "game/gameplay/message_bot.h"
#include "game/gameplay/point_lerp_bot.h"
#include "tests/game/gameplay/board_fixture.h"

namespace {

// A sixteenth has an exact float value, so sums of frames hit 0.25 or 0.5 without rounding and the
// tests can expect exact frame counts.
constexpr float kFrame = 1.0f / 16.0f;

// Sets the global frame time before each update, so a bot's progress doesn't depend on what an
// earlier test left there.
int step(ZOR::ZC_BASE& bot) {
    gFrameDelta = kFrame;
    return bot.handleMessage(ZOR::MSG_UPDATE, 0, 0, 0, nullptr);
}

// Steps until the bot is done; answers the frames it took, or -1 past `limit`.
int framesToFinish(ZOR::ZC_BASE& bot, int limit = 1000) {
    // Counts from 1, so the finishing frame is included. A step taken before the call is not: a
    // bot that needs nine frames answers 8 here after one step by hand.
    for (int frame = 1; frame <= limit; ++frame)
        if (step(bot) == ZOR::RC_FINISHED) return frame;
    return -1;
}

// Half a second a play: four frames at eight a second.
ZOR::G_ANIMATION flash() {
    // Four frames at eight a second last 0.5 s, which is eight steps of kFrame.
    ZOR::G_ANIMATION animation;
    animation.frameCount = 4;
    animation.fps = 8.0f;
    animation.loop = false;
    return animation;
}

// A 3 by 3 grid of 30-pixel cells from the origin, placed like the board's.
struct PlacedBoard {
    // The cell at column 2, row 0 gets left 60 and top 0, and its transform sits at the centre,
    // 75, 15. The sweep test takes its expected line from these centres.
    PlacedBoard() : board({"###", "###", "###"}) {
        for (gcElement* cell : board.all) {
            cell->width = cell->height = 30;
            cell->left = float(cell->column * 30);
            cell->top = float(cell->row * 30);
            cell->transform.positionX = cell->left + 15;
            cell->transform.positionY = cell->top + 15;
        }
    }
    int playing() const {
        int count = 0;
        for (const gcElement* cell : board.all) count += cell->effectAnimation.playing ? 1 : 0;
        return count;
    }
    TestBoard board;
};

// Serves as a bot's callback: the first half of the pair is the address of the int to raise, so a
// test can tell one call from two.
void count(void* counter) { ++*static_cast<int*>(counter); }

TEST(CellEffect, PlaysOnceOrReplaysUntilFinished) {
    PlacedBoard placed;
    // The effect is given a whole second but ends after its single play: one starting step and
    // eight more, not sixteen.
    gcBot_ElementsEffect_Cell once(1.0f, 0.0f, 0.0f, placed.board.all, flash());
    int done = 0;
    once.callback = {&done, &count};
    step(once);
    EXPECT_EQ(placed.playing(), 9);
    // The start frame, then half a second.
    EXPECT_EQ(framesToFinish(once), 8);
    EXPECT_EQ(placed.playing(), 0);
    EXPECT_EQ(done, 1);

    // With a first argument of 0 the bot replays without end. Its period is the 0.5 s play plus
    // the 0.5 s pause, so 16 frames.
    gcBot_ElementsEffect_Cell again(0.0f, 0.0f, 0.5f, {placed.board.all[0]}, flash());
    step(again);
    EXPECT_EQ(framesToFinish(again, 200), -1) << "looping never ends by itself";
    // Stopping the effect by hand means that only a replay by the bot can set it playing again,
    // and the 16 steps that follow span one whole period.
    placed.board.all[0]->effectAnimation.playing = false;
    for (int i = 0; i < 16; ++i) step(again);
    EXPECT_TRUE(placed.board.all[0]->effectAnimation.playing) << "replayed every duration + 0.5 s";
    again.handleMessage(ZOR::MSG_FINISH_NOW, 0, 0, 0, nullptr);
    EXPECT_EQ(placed.playing(), 0);

    gcBot_ElementsEffect_Cell none(1.0f, 0.0f, 0.0f, {}, flash());
    // Nine frames here match the first bot's one step and eight more, as this one had no step
    // before the count.
    EXPECT_EQ(framesToFinish(none), 9) << "no cells: it still ends after one play";
}

TEST(RandomEffect, LightsOneCellAPeriodAndEndsAfterTheCycleThatPassesItsTime) {
    PlacedBoard placed;
    std::vector<gcElement*> cells(placed.board.all.begin(), placed.board.all.begin() + 3);
    const ZOR::G_ANIMATION animation = flash();
    gcBot_ElementsEffect_Random random(2.0f, 0.0f, 0.25f, cells, &animation);
    step(random);
    std::vector<int> lit;
    int frames = 0;
    // The step that answers finished leaves the loop uncounted, which is why the check below adds
    // one to frames.
    while (step(random) != ZOR::RC_FINISHED && frames < 1000) {
        ++frames;
        // Four frames make one 0.25 s period, so each sample is taken after one more cell has had
        // its turn.
        if (frames % 4 == 0) lit.push_back(placed.playing());
    }
    // Three cells a cycle, one every 0.25 s; the cycle ending at 2.25 s is the last.
    EXPECT_EQ(frames + 1, 36);
    EXPECT_EQ(lit[0], 1);
    EXPECT_EQ(lit[2], 3);
    EXPECT_EQ(placed.playing(), 0) << "finishing stops every cell";

    // The effect keeps its own copy of the cells it was started on.
    std::vector<gcElement*> shrinking = cells;
    gcBot_ElementsEffect_Random forever(0.0f, 0.0f, 0.25f, shrinking, &animation);
    shrinking.clear();
    step(forever);
    // 400 frames are 25 seconds, over thirty cycles, run after the caller's list was emptied.
    EXPECT_EQ(framesToFinish(forever, 400), -1);
    EXPECT_EQ(placed.playing(), 3);
}

TEST(LineEffect, TheSweepPlaysEachCellOnceAndEndsWithItsLine) {
    PlacedBoard placed;
    const ZOR::G_ANIMATION animation = flash();
    // The first centre is 15, 15 and the last 75, 75, so the line reaches 60 to either side on
    // both axes.
    gcBot_ElementsEffect_Line line(placed.board.all, &animation, 1.0f, 0.0f);
    // Through the first cell's centre, slope -1, reaching as far as the last cell lies.
    EXPECT_FLOAT_EQ(line.lineStart.x, 15 - 60);
    EXPECT_FLOAT_EQ(line.lineStart.y, 15 + 60);
    EXPECT_FLOAT_EQ(line.lineEnd.x, 15 + 60);
    EXPECT_FLOAT_EQ(line.lineEnd.y, 15 - 60);
    int done = 0;
    line.callback = {&done, &count};
    std::vector<int> plays(9, 0);
    std::vector<bool> wasPlaying(9, false);
    int frames = 0;
    for (; frames < 100; ++frames) {
        if (step(line) == ZOR::RC_FINISHED) break;
        for (size_t i = 0; i < 9; ++i) {
            const ZOR::G_ANIMATION& effect = placed.board.all[i]->effectAnimation;
            if (effect.playing && !wasPlaying[i]) ++plays[i];
            wasPlaying[i] = effect.playing;
            // Clearing the flag after each frame makes a second start of the same cell visible as
            // another play, which would break the expected count of one per cell.
            placed.board.all[i]->effectAnimation.playing = false;
            wasPlaying[i] = false;
        }
    }
    EXPECT_EQ(plays, std::vector<int>(9, 1));
    EXPECT_EQ(done, 1);
    // The one-second sweep takes 16 frames; the limit leaves a few more for its start and end.
    EXPECT_LE(frames, 20);
    // The line has moved by 60 on both axes, from -45, 75 to 15, 135, so it now passes through the
    // last cell's centre.
    EXPECT_FLOAT_EQ(line.lineStart.x, 15);
    EXPECT_FLOAT_EQ(line.lineStart.y, 15 + 120);
}

TEST(SegmentsCross, OnlyWhenEachSplitsTheOther) {
    using V = ZOR::ZS_VECTOR2;
    // These two diagonals meet at 1, 1, inside both segments.
    EXPECT_TRUE(segmentsCrossProperly(V{0, 0}, V{2, 2}, V{0, 2}, V{2, 0}));
    EXPECT_FALSE(segmentsCrossProperly(V{0, 0}, V{2, 2}, V{1, 1}, V{3, -1})) << "touching at an end";
    EXPECT_FALSE(segmentsCrossProperly(V{0, 0}, V{2, 2}, V{3, 1}, V{5, -1})) << "the lines cross past a segment";
    EXPECT_FALSE(segmentsCrossProperly(V{0, 0}, V{2, 2}, V{5, 5}, V{5, 5})) << "a point";
}

TEST(PointLerp, WritesEveryStepAndLandsOnTheEnd) {
    ZOR::ZS_VECTOR2 point{-1, -1};
    // A quarter of a second is four frames, so a frame moves the point by 2, -1. The first step
    // only starts the bot, the second writes 2, -1 and three more reach 8, -4.
    ZCBot_LerpT<ZOR::ZS_VECTOR2> lerp(0.25f, {0, 0}, {8, -4}, &point);
    step(lerp);
    EXPECT_FLOAT_EQ(point.x, -1) << "nothing before its start";
    step(lerp);
    EXPECT_FLOAT_EQ(point.x, 2);
    EXPECT_FLOAT_EQ(point.y, -1);
    EXPECT_EQ(framesToFinish(lerp), 3);
    EXPECT_FLOAT_EQ(point.x, 8);
    EXPECT_FLOAT_EQ(point.y, -4);
}

// Keeps the commands in the order they were sent instead of running them.
class RecordingRouter : public gcCommandRouter {
public:
    void routeCommand(const std::string& command) override { commands.push_back(command); }
    std::vector<std::string> commands;
};

TEST(MessageBot, SendsOnStartAndAgainWhenFinishedEarly) {
    RecordingRouter router;
    // The first step sends nothing, the second sends the command and the third reports the end.
    gcBot_Message message("gameplay::pause", &router, 0.125f);
    step(message);
    EXPECT_TRUE(router.commands.empty());
    step(message);
    // Comparing the whole list also proves that the command was sent only once.
    EXPECT_EQ(router.commands, std::vector<std::string>{"gameplay::pause"});
    EXPECT_EQ(step(message), ZOR::RC_FINISHED);

    int done = 0;
    gcBot_Message early("windows::open::Shop", &router, 5.0f);
    early.callback = {&done, &count};
    // The bot has not had a single step yet, so the command must come from the early finish
    // itself, together with the callback.
    early.handleMessage(ZOR::MSG_FINISH_NOW, 0, 0, 0, nullptr);
    EXPECT_EQ(router.commands.back(), "windows::open::Shop");
    EXPECT_EQ(done, 1);

    // Without a router there is nobody to send to, and the bot must still run to its end.
    gcBot_Message nowhere("close", nullptr);
    step(nowhere);
    EXPECT_EQ(step(nowhere), ZOR::RC_FINISHED);
}

}  // namespace
