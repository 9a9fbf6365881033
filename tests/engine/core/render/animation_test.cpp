// Frame animations: the description, the frame grid, the rate, and the
// loop, ping-pong and reverse rules over whole runs.
#include <gtest/gtest.h>

#include <ostream>

#include <pugixml.hpp>
#include <vector>

#include "drawables_fixture.h"
#include "engine/core/engine_globals.h"
#include "engine/core/render/animation.h"

using namespace ZOR;

namespace {

// Supplies a white picture of 256 by 128 pixels, a size that a 4 by 2 grid divides into square
// cells of 64. The frame time is a global that update() reads, so it is set to zero both before
// and after a test.
class AnimationTest : public DrawablesTest {
protected:
    void SetUp() override {
        DrawablesTest::SetUp();
        drawtest::writePng("frames/strip.png", 256, 128, 0xFFFFFFFF);
        mount("frames");
        gFrameDelta = 0;
    }
    void TearDown() override {
        gFrameDelta = 0;
        DrawablesTest::TearDown();
    }

    // The node points into the fixture's document, and the next call loads that document anew. An
    // animation must therefore have read its element before another one is requested.
    pugi::xml_node element(const std::string& xml) {
        EXPECT_TRUE(document.load_string(xml.c_str())) << xml;
        return document.document_element();
    }

    // The frame the animation shows, read back from its texture coordinates.
    static int shownFrame(const G_ANIMATION& animation) {
        const ZS_VERTEX& upperLeft = animation.mesh.vertices[0];
        // In a mirrored frame vertex 1 carries the left edge of the cell instead of vertex 0.
        float left = animation.flip ? animation.mesh.vertices[1].u : upperLeft.u;
        // Adding a half rounds to the nearest column, so a quotient just below a whole number does
        // not fall into the column before. With a 4 by 2 grid, u = 0.25 and v = 0.5 give column 1
        // of row 1, which is frame 1 * 4 + 1 = 5.
        int column = static_cast<int>(left / animation.cellWidth + 0.5f);
        int row = static_cast<int>(upperLeft.v / animation.cellHeight + 0.5f);
        return row * animation.cols + column;
    }

    pugi::xml_document document;
};

TEST_F(AnimationTest, ANewAnimationHasTheDefaultRules) {
    G_ANIMATION animation;
    EXPECT_TRUE(animation.reverse);
    EXPECT_TRUE(animation.loop);
    EXPECT_FALSE(animation.pingPong);
    EXPECT_FALSE(animation.flip);
    // A new animation stands still until start() is called.
    EXPECT_FALSE(animation.playing);
    EXPECT_EQ(animation.frameCount, 1);
    EXPECT_FLOAT_EQ(animation.fps, 1);
    EXPECT_EQ(animation.direction, 1);
    EXPECT_EQ(animation.mesh.renderState & RS_ADDRESS_MASK, 0u);
}

TEST_F(AnimationTest, TheGridCutsTheTextureIntoFrames) {
    G_ANIMATION animation(element(R"(<a><FILE>frames strip.png</FILE>
        <ANIMATION grid="4 2" frames="8" fps="12.5"/></a>)"));
    animation.acquireTexture();
    // The size in pixels is that of one cell, not of the picture: 256 / 4 = 64 and 128 / 2 = 64.
    EXPECT_FLOAT_EQ(animation.width, 64);
    EXPECT_FLOAT_EQ(animation.height, 64);
    EXPECT_FLOAT_EQ(animation.fps, 12.5f);
    EXPECT_EQ(animation.frameCount, 8);

    animation.setFrame(5);  // column 1 of row 1
    const ZS_VERTEX* v = animation.mesh.vertices;
    // Column 1 of 4 spans u from 0.25 to 0.5, and row 1 of 2 spans v from 0.5 to 1.
    EXPECT_FLOAT_EQ(v[0].u, 0.25f);
    EXPECT_FLOAT_EQ(v[1].u, 0.5f);
    EXPECT_FLOAT_EQ(v[0].v, 0.5f);
    EXPECT_FLOAT_EQ(v[3].v, 1.0f);

    animation.setFrame(13);  // taken modulo the count
    // 13 modulo 8 is 5.
    EXPECT_EQ(animation.frame, 5);
}

TEST_F(AnimationTest, AFlippedFrameIsMirrored) {
    G_ANIMATION animation(element(R"(<a><ANIMATION grid="4 1" frames="4" flip="yes"/></a>)"));
    animation.setFrame(1);
    // Frame 1 of 4 covers u from 0.25 to 0.5; mirroring swaps the two edges and leaves the cell
    // the same. No picture is needed, since these coordinates follow from the grid.
    EXPECT_FLOAT_EQ(animation.mesh.vertices[0].u, 0.5f);
    EXPECT_FLOAT_EQ(animation.mesh.vertices[1].u, 0.25f);
}

struct FlagCase {
    const char* text;
    bool value;
};
// Lets GoogleTest print the text of a case instead of its raw bytes.
std::ostream& operator<<(std::ostream& out, const FlagCase& c) { return out << "\"" << c.text << "\""; }

class AnimationFlagTest : public AnimationTest, public ::testing::WithParamInterface<FlagCase> {};

TEST_P(AnimationFlagTest, AFlagIsReadFromItsFirstLetter) {
    const std::string text = GetParam().text;
    // One text goes into all four flags. Two of them are true by default and two are false, so a
    // flag that was not read at all would show up for either expected value.
    G_ANIMATION animation(element("<a><ANIMATION loop=\"" + text + "\" ping_pong=\"" + text + "\" reverese=\"" +
                                  text + "\" flip=\"" + text + "\"/></a>"));
    EXPECT_EQ(animation.loop, GetParam().value);
    EXPECT_EQ(animation.pingPong, GetParam().value);
    EXPECT_EQ(animation.reverse, GetParam().value);
    EXPECT_EQ(animation.flip, GetParam().value);
}

// The upper or lower case of the letter does not matter. "on" is false because it starts with "o",
// and an attribute that is present but empty is false too.
INSTANTIATE_TEST_SUITE_P(Texts, AnimationFlagTest,
                         ::testing::Values(FlagCase{"Yes", true}, FlagCase{"y", true}, FlagCase{"1", true},
                                           FlagCase{"true", true}, FlagCase{"T", true}, FlagCase{"no", false},
                                           FlagCase{"0", false}, FlagCase{"", false}, FlagCase{"on", false}));

TEST_F(AnimationTest, AbsentAttributesKeepTheirValues) {
    G_ANIMATION animation;
    // Set away from its default, so that a loader which resets absent flags would be noticed.
    animation.pingPong = true;
    animation.loadXml(element(R"(<a><ANIMATION loop="n"/></a>)"));
    EXPECT_TRUE(animation.pingPong);
    EXPECT_TRUE(animation.reverse);
    EXPECT_FALSE(animation.loop);
}

TEST_F(AnimationTest, AGridOrCountOfNoFramesCountsAsOne) {
    // Zero and negative counts become 1, so there is always a frame to show and a count to take
    // the modulo by. An empty rate is different: it is read as 0.
    G_ANIMATION animation(element(R"(<a><ANIMATION grid="0 -3" frames="0" fps=""/></a>)"));
    EXPECT_EQ(animation.cols, 1);
    EXPECT_EQ(animation.rows, 1);
    EXPECT_EQ(animation.frameCount, 1);
    EXPECT_FLOAT_EQ(animation.fps, 0);
    animation.setFrame(3);
    // With a single frame, 3 modulo 1 is 0.
    EXPECT_EQ(animation.frame, 0);
}

TEST_F(AnimationTest, AdvancesOnTheFirstUpdateWhoseTimeExceedsOneFrame) {
    G_ANIMATION animation(element(R"(<a><ANIMATION grid="4 1" frames="4" fps="8"/></a>)"));
    animation.start();
    gFrameDelta = 1.0f / 64;  // 8 / 64 per update: exactly one frame after 8 updates, not above it
    for (int update = 1; update <= 8; ++update) {
        animation.update();
        EXPECT_EQ(animation.frame, 0) << update;
    }
    animation.update();
    EXPECT_EQ(animation.frame, 1);
    // The ninth update brings the sum to 9 * 8 / 64 = 1.125 frames; the 0.125 left over does not
    // count towards the next frame.
    EXPECT_FLOAT_EQ(animation.frameTime, 0) << "the rest of the frame time is dropped";
}

TEST_F(AnimationTest, ADelayHoldsTheFirstFrame) {
    G_ANIMATION animation(element(R"(<a><ANIMATION grid="4 1" frames="4" fps="100"/></a>)"));
    animation.start();
    animation.delay = 0.5f;
    // The delay of 0.5 takes two updates of 0.25 to run out.
    gFrameDelta = 0.25f;
    animation.update();
    EXPECT_EQ(animation.frame, 0);
    animation.update();  // the delay ends in this update, which plays on at once
    EXPECT_EQ(animation.frame, 1);
}

TEST_F(AnimationTest, NothingHappensWhenStoppedOrWithoutTime) {
    G_ANIMATION animation(element(R"(<a><ANIMATION grid="4 1" frames="4" fps="100"/></a>)"));
    gFrameDelta = 1;
    // The frame time is set, but the animation has not been started; further down it is started,
    // but no time passes. Both return 0 and leave the frame alone.
    EXPECT_EQ(animation.update(), 0);
    animation.start();
    gFrameDelta = 0;
    EXPECT_EQ(animation.update(), 0);
    EXPECT_EQ(animation.frame, 0);
}

// Three frames, one per update, from a start: the frames shown and whether
// the animation still plays after the run.
struct RunCase {
    bool loop, pingPong, reverse;
    // Read from the mesh after each update, so a list begins with the frame the animation starts
    // on, not with the one after it. It ends early when the animation stops, and otherwise has 8
    // entries.
    std::vector<int> shown;
    bool playingAfter;
};
std::ostream& operator<<(std::ostream& out, const RunCase& c) { return out << (c.loop ? "loop " : "once ") << (c.pingPong ? "ping-pong " : "") << (c.reverse ? "reverse" : ""); }

class AnimationRunTest : public AnimationTest, public ::testing::WithParamInterface<RunCase> {};

TEST_P(AnimationRunTest, PlaysTheFramesItsRulesSay) {
    const RunCase& c = GetParam();
    G_ANIMATION animation(element(R"(<a><ANIMATION grid="3 1" frames="3" fps="2"/></a>)"));
    animation.loop = c.loop;
    animation.pingPong = c.pingPong;
    animation.reverse = c.reverse;
    animation.start();
    // At 2 frames per second, one second is worth two frames. The excess is dropped, so an update
    // moves by exactly one frame.
    gFrameDelta = 1;

    std::vector<int> shown;
    // The limit of 8 ends the runs that loop for ever; the others leave when playing turns false.
    for (int update = 0; update < 8 && animation.playing; ++update) {
        animation.update();
        shown.push_back(shownFrame(animation));
    }
    EXPECT_EQ(shown, c.shown);
    EXPECT_EQ(animation.playing, c.playingAfter);
}

// All eight combinations of the three flags. With reverse off, the run starts on the last frame,
// 2: without ping-pong it still counts upwards and wraps to 0, with ping-pong it walks back down.
INSTANTIATE_TEST_SUITE_P(
    Rules, AnimationRunTest,
    ::testing::Values(
        // The default: round and round from the first frame.
        RunCase{true, false, true, {0, 1, 2, 0, 1, 2, 0, 1}, true},
        RunCase{true, false, false, {2, 0, 1, 2, 0, 1, 2, 0}, true},
        RunCase{true, true, true, {0, 1, 2, 1, 0, 1, 2, 1}, true},
        RunCase{true, true, false, {2, 1, 0, 1, 2, 1, 0, 1}, true},
        // Once forward and back, ending on the first frame.
        RunCase{false, true, true, {0, 1, 2, 1, 0}, false},
        RunCase{false, true, false, {2}, false},
        RunCase{false, false, true, {0, 1, 2}, false},
        RunCase{false, false, false, {2, 0, 1, 2, 0, 1, 2, 0}, true}),
    [](const auto& info) {
        // Builds the test name from the flags, such as "OncePingPongReverse". All three flags take
        // part, so the eight names differ, as GoogleTest requires.
        const RunCase& c = info.param;
        return std::string(c.loop ? "Loop" : "Once") + (c.pingPong ? "PingPong" : "") +
               (c.reverse ? "Reverse" : "");
    });

TEST_F(AnimationTest, ACopyPlaysOnLikeTheOriginal) {
    G_ANIMATION original(element(R"(<a><FILE>frames strip.png</FILE><ANIMATION grid="4 2" frames="8" ping_pong="1"/></a>)"));
    original.acquireTexture();
    original.setFrame(6);
    G_ANIMATION copy(original);
    EXPECT_EQ(copy.frame, 6);
    EXPECT_EQ(copy.cols, 4);
    EXPECT_TRUE(copy.pingPong);
    EXPECT_FLOAT_EQ(copy.width, 64);
    EXPECT_EQ(shownFrame(copy), 6);
    // The copy holds a use of the texture of its own, beside that of the original.
    EXPECT_EQ(uses("frames strip.png"), 2);

    // An assigned animation that had another grid takes the original's cells.
    G_ANIMATION assigned(element(R"(<a><FILE>frames strip.png</FILE><ANIMATION grid="8 8" frames="64"/></a>)"));
    // Its cells are 256 / 8 = 32 by 128 / 8 = 16 at this point, so the sizes checked after the
    // assignment can come only from the original.
    assigned.acquireTexture();
    assigned = original;
    EXPECT_FLOAT_EQ(assigned.width, 64);
    EXPECT_FLOAT_EQ(assigned.height, 64);
    EXPECT_EQ(shownFrame(assigned), 6);
    // One use each for original, copy and assigned. The use that assigned already held before the
    // assignment is not counted twice.
    EXPECT_EQ(uses("frames strip.png"), 3);
}

}  // namespace
