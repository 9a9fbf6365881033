// The flight of a bonus coin: its three stages, the text that shows the
// amount only on arrival, flights that run apart, and a missing template.
#include <gtest/gtest.h>

#include <pugixml.hpp>
#include <vector>

#include "engine/core/engine_globals.h"
#include "game/gameplay/bonus_effect.h"
#include "tests/game/gameplay/board_fixture.h"

namespace {

// Exact in binary, so times counted in frames carry no rounding: half a second is 8 frames.
constexpr float kFrame = 1.0f / 16.0f;

// Runs flights frame by frame and stamps each arrival and removal with the frame it came in, so
// tests can compare times as frame counts.
class BonusFlight : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(document.load_string(
            "<bonus_effect speed=\"0.5\" deflection=\"-40\" endpos=\"900 40\">"
            "<font fntName=\"numbers\"><motion time=\"0.25\" start=\"880 70\" endoffset=\"0 -16\"/>"
            "<text value=\"+%d\"/></font>"
            "<particles_follow texture=\"fx spark.png\" frequency=\"60\"/></bonus_effect>"));
        // Four pictures at 8 a second last 0.5 seconds. Looping is off so that the animation has
        // an end, after which the flight can begin.
        coin.frameCount = 4;
        coin.fps = 8.0f;  // half a second on the cell
        coin.loop = false;
        bonus.load(document.document_element(), coin, nullptr, nullptr);
        // The positions are set by hand, 30 apart from x = 100, so a coin from column 1 must start
        // at x = 130.
        for (gcElement* cell : board.all) {
            cell->transform.positionX = 100.0f + 30.0f * float(cell->column);
            cell->transform.positionY = 200.0f;
        }
    }
    // Clears the queues that a test left unfinished.
    void TearDown() override { ZOR::clearEffects(effects); }

    // The callback is a plain function with a context pointer, so it is static and gets the
    // fixture back through self. The effect is null when there was no template to fly.
    static void arrived(void* self, GG_EFFECT_BONUS* effect) {
        auto* test = static_cast<BonusFlight*>(self);
        test->arrivals.push_back({test->frame, effect});
        if (effect != nullptr) effect->setText(10);
    }
    static void removed(void* self, GG_EFFECT_BONUS* effect) {
        auto* test = static_cast<BonusFlight*>(self);
        test->removals.push_back({test->frame, effect});
    }
    // The queue goes to the list that step advances, while the effect is owned by running. Effects
    // thus live until the test ends and can still be examined after their removal.
    GG_EFFECT_BONUS* fly(int column) {
        const gcBonusFlight flight =
            startBonusFlight(bonus, board.at(column, 0), {this, &BonusFlight::arrived}, {this, &BonusFlight::removed});
        if (flight.queue != nullptr) effects.push_back(flight.queue);
        running.emplace_back(flight.effect);
        return flight.effect;
    }
    void step() {
        // Counted before the effects move, so a callback in the first step is stamped 1.
        ++frame;
        gFrameDelta = kFrame;
        ZOR::stepEffects(effects);
    }

    struct Stamp {
        int frame;
        GG_EFFECT_BONUS* effect;
    };
    pugi::xml_document document;
    ZOR::G_ANIMATION coin;
    GG_EFFECT_BONUS bonus;
    TestBoard board{{"###"}};
    ZOR::EffectQueues effects;
    std::vector<std::unique_ptr<GG_EFFECT_BONUS>> running;
    std::vector<Stamp> arrivals, removals;
    int frame = 0;
};

TEST_F(BonusFlight, PopsFliesAndShowsTheAmountOnlyOnArrival) {
    EXPECT_FLOAT_EQ(bonus.flightTime, 0.5f);
    EXPECT_EQ(bonus.text, u"+%d");
    GG_EFFECT_BONUS* effect = fly(1);
    EXPECT_FLOAT_EQ(effect->animation.transform()->positionX, 130);
    EXPECT_TRUE(effect->animation.playing);
    bool trailStarted = false;
    // The limit of 100 frames ends the loop if the coin never arrives; the size check below then
    // fails.
    while (arrivals.empty() && frame < 100) {
        step();
        // The first frame with the trail emitting marks the change from the pop on the cell to the
        // flight.
        if (!trailStarted && effect->particles.system.emitting) {
            trailStarted = true;
            // The coin's own duration, and a frame for the next stage to begin.
            EXPECT_NEAR(frame * kFrame, 0.5f, 2 * kFrame);
            EXPECT_FLOAT_EQ(effect->animation.transform()->positionX, 130) << "still on the cell";
        }
        // Asked again because the step above may have brought the arrival, and from then on the
        // text is meant to show.
        if (arrivals.empty()) {
            EXPECT_FALSE(effect->textShown) << frame;
        }
    }
    ASSERT_EQ(arrivals.size(), 1u);
    // Half a second on the cell and half a second of flight make 1 second, or 16 frames, with 3
    // frames allowed for the changes of stage.
    EXPECT_NEAR(frame * kFrame, 1.0f, 3 * kFrame);
    EXPECT_EQ(arrivals[0].effect, effect);
    EXPECT_FLOAT_EQ(effect->animation.transform()->positionX, 900);
    EXPECT_FLOAT_EQ(effect->animation.transform()->positionY, 40);
    EXPECT_TRUE(effect->textShown);
    EXPECT_EQ(effect->text, u"+10");
    EXPECT_FLOAT_EQ(effect->textTransform.positionX, 880);
    EXPECT_FLOAT_EQ(effect->textTransform.positionY, 70);

    while (removals.empty() && frame < 100) step();
    // The text's motion lasts 0.25 seconds, 4 frames, counted from the arrival.
    EXPECT_NEAR((frame - arrivals[0].frame) * kFrame, 0.25f, 3 * kFrame);
    // The text starts at 70 and its end offset is -16, which gives 54.
    EXPECT_NEAR(effect->textTransform.positionY, 54, 2.0f);
    // The top byte of the colour is its alpha.
    EXPECT_EQ(effect->font.color >> 24, 0u) << "faded out";
    EXPECT_TRUE(effects.empty());
}

TEST_F(BonusFlight, TwoCoinsFlyApartAndEachArrivesOnce) {
    GG_EFFECT_BONUS* first = fly(0);
    for (int i = 0; i < 4; ++i) step();
    GG_EFFECT_BONUS* second = fly(2);
    // 60 frames are 3.75 seconds, far more than a flight and its text need, so a second arrival of
    // either coin would be caught.
    for (int i = 0; i < 60; ++i) step();
    ASSERT_EQ(arrivals.size(), 2u);
    EXPECT_EQ(arrivals[0].effect, first);
    EXPECT_EQ(arrivals[1].effect, second);
    // The second coin left 4 frames later, so it must arrive exactly 4 frames later; state shared
    // between the flights would break this gap.
    EXPECT_EQ(arrivals[1].frame - arrivals[0].frame, 4);
    EXPECT_EQ(removals.size(), 2u);
}

TEST_F(BonusFlight, WithoutATemplateTheArrivalRunsAtOnce) {
    // This template was never loaded. No step follows, so the arrival has to come from within the
    // start call itself, and the empty removal callback must not be needed.
    GG_EFFECT_BONUS none;
    const gcBonusFlight flight = startBonusFlight(none, board.at(0, 0), {this, &BonusFlight::arrived}, {});
    EXPECT_EQ(flight.queue, nullptr);
    EXPECT_EQ(flight.effect, nullptr);
    ASSERT_EQ(arrivals.size(), 1u);
    EXPECT_EQ(arrivals[0].effect, nullptr);
}

TEST_F(BonusFlight, FormatsFromDataPrintSafely) {
    struct Case {
        const char16_t* format;
        const char16_t* text;
    };
    // Only the first %d takes the amount. A %s or a second %d prints nothing, and %% prints one
    // percent sign.
    for (const Case& c : {Case{u"+%d", u"+10"}, Case{u"%s coins", u" coins"}, Case{u"%d and %d", u"10 and "},
                          Case{u"100%%", u"100%"}}) {
        // A fresh copy for each case, because setText replaces the format in text with the result.
        GG_EFFECT_BONUS effect(bonus);
        effect.text = c.format;
        effect.setText(10);
        EXPECT_EQ(effect.text, c.text);
    }
}

}  // namespace
