/*
 * Drives the heart refill of a player profile with a clock that the tests set by hand, in seconds.
 * A lost heart queues a stamp, the time at which its refill period starts; update(), addHeart()
 * and reading a profile then settle count, stamps, countdown and increment against the current
 * time. The highest number of hearts comes from the profile's "life" item, so the tests build
 * whole players even where they look at hearts alone.
 */
#include "game/progress/health.h"

#include <gtest/gtest.h>

#include <deque>
#include <memory>

#include "game/progress/game_player.h"
#include "tests/game/progress/test_wall_clock.h"

namespace {

// A profile with five hearts at most that refill in ten minutes.
std::unique_ptr<gcPlayer> playerWithHearts(int32_t hearts, int64_t refill = 600) {
    // Hearts are set directly, without stamps, so a player with fewer than five starts with
    // nothing queued.
    auto player = std::make_unique<gcPlayer>();
    player->items["life"] = 5;
    player->health.count = hearts;
    player->health.time_refill_heart = refill;
    return player;
}

// Stands for closing and reopening the game. Reading settles the hearts at the time the clock
// shows, so a test must set the clock before calling this.
std::unique_ptr<gcPlayer> readBack(const gcPlayer& player) {
    pugi::xml_document document;
    pugi::xml_node element = document.append_child("player");
    player.writeXml(element);
    auto copy = std::make_unique<gcPlayer>();
    copy->readXml(element);
    return copy;
}

class Hearts : public ::testing::Test {
protected:
    // Loses hearts at 12:00, 12:01 and 12:02.
    std::unique_ptr<gcPlayer> afterThreeLosses() {
        // The clock is left at 12:02, which the countdowns in the tests build on.
        auto player = playerWithHearts(5);
        for (int minute : {0, 1, 2}) {
            clock.set(kNoon + minutes(minute));
            EXPECT_TRUE(player->health.loseHeart());
        }
        return player;
    }

    TestWallClock clock;
};

TEST_F(Hearts, LossesQueueOneRefillPeriodAfterAnother) {
    auto player = afterThreeLosses();
    gcHealth& health = player->health;
    EXPECT_EQ(health.count, 2);
    // The periods do not overlap: the heart lost at 12:01 starts to refill at 12:10, when the
    // first is done, and the third at 12:20. At 12:02 the first one has 8 minutes left.
    EXPECT_EQ(health.stamps, (std::deque<int64_t>{kNoon, kNoon + minutes(10), kNoon + minutes(20)}));
    EXPECT_TRUE(health.increment);
    EXPECT_DOUBLE_EQ(health.countdown, minutes(8));

    // Closed until 12:25: two hearts came back meanwhile.
    clock.set(kNoon + minutes(25));
    // The periods from 12:00 and 12:10 have ended, so 2 + 2 = 4 hearts. The last runs from 12:20
    // to 12:30, which leaves 300 seconds; true means that a heart is still on its way.
    EXPECT_TRUE(health.update());
    EXPECT_EQ(health.count, 4);
    EXPECT_EQ(health.stamps, (std::deque<int64_t>{kNoon + minutes(20)}));
    EXPECT_DOUBLE_EQ(health.countdown, 300.0);

    clock.set(kNoon + minutes(30));
    // A period that ends exactly now counts as over, and false says that nothing is left to wait
    // for.
    EXPECT_FALSE(health.update());
    EXPECT_EQ(health.count, 5);
    EXPECT_TRUE(health.stamps.empty());
    EXPECT_DOUBLE_EQ(health.countdown, 0.0);
}

TEST_F(Hearts, ABoughtHeartTakesTheOldestStamp) {
    auto player = afterThreeLosses();
    clock.set(kNoon + minutes(5));
    EXPECT_TRUE(player->health.addHeart());
    EXPECT_EQ(player->health.count, 3);
    // The remaining stamps keep their times and do not move up to fill the gap.
    EXPECT_EQ(player->health.stamps, (std::deque<int64_t>{kNoon + minutes(10), kNoon + minutes(20)}));
    // The next heart now runs to 12:20.
    EXPECT_DOUBLE_EQ(player->health.countdown, minutes(15));

    player->health.count = 5;
    // Refused at the maximum, even though two stamps are still queued.
    EXPECT_FALSE(player->health.addHeart());
}

TEST_F(Hearts, HeartsDueWhileClosedComeBackOnReading) {
    auto player = afterThreeLosses();  // saved at 12:02
    clock.set(kNoon + minutes(25));
    auto read = readBack(*player);
    // The same sum as with update(): two of the three periods are over at 12:25.
    EXPECT_EQ(read->health.count, 4);
    EXPECT_TRUE(read->health.increment);
    EXPECT_DOUBLE_EQ(read->health.countdown, 300.0);
}

TEST_F(Hearts, WithoutLifeNothingRefills) {
    auto player = playerWithHearts(3);
    player->items.erase("life");
    // Stale values, set so that update() has something to clear.
    player->health.increment = true;
    player->health.countdown = 50.0;
    EXPECT_FALSE(player->health.addHeart());
    EXPECT_FALSE(player->health.update());
    EXPECT_FALSE(player->health.increment);
    EXPECT_DOUBLE_EQ(player->health.countdown, 0.0);
    // Losing still works while hearts are left.
    EXPECT_TRUE(player->health.loseHeart());
    EXPECT_EQ(player->health.count, 2);
}

TEST_F(Hearts, ZeroRefillTimeGivesTheHeartBackAtTheNextCheck) {
    auto player = playerWithHearts(5, 0);
    // The count drops to 4 and the stamp is due at once, so it is back at 5 when the call returns;
    // the result still says that a heart was lost.
    EXPECT_TRUE(player->health.loseHeart());  // which checks at once
    EXPECT_EQ(player->health.count, 5);
    EXPECT_TRUE(player->health.stamps.empty());
    EXPECT_FALSE(player->health.increment);
}

TEST_F(Hearts, FileValuesAreKeptOrRepairedOnReading) {
    const int64_t lateStamp = (int64_t{1} << 31) + 5;  // past the 32-bit range
    clock.set(lateStamp - 100);

    auto late = playerWithHearts(4);
    late->health.stamps = {lateStamp};
    auto lateRead = readBack(*late);
    EXPECT_EQ(lateRead->health.stamps, (std::deque<int64_t>{lateStamp}));
    // The stamp lies 100 seconds ahead and is kept as it is, so the wait is 100 + 600.
    EXPECT_DOUBLE_EQ(lateRead->health.countdown, 700.0);
    // Cut to 32 bits this would become 0, so the check fails if the time is stored too narrow.
    late->health.time_refill_heart = int64_t{1} << 32;
    EXPECT_EQ(readBack(*late)->health.time_refill_heart, int64_t{1} << 32);

    auto negative = playerWithHearts(-3);
    auto negativeRead = readBack(*negative);
    // A negative count is raised to 0, and at 0 there is no heart to lose.
    EXPECT_EQ(negativeRead->health.count, 0);
    EXPECT_FALSE(negativeRead->health.loseHeart());
    EXPECT_EQ(negativeRead->health.count, 0);

    // One heart missing, four stamps: the newest three are surplus.
    auto surplus = playerWithHearts(4);
    surplus->health.stamps = {lateStamp, lateStamp + 1, lateStamp + 2, lateStamp + 3};
    auto surplusRead = readBack(*surplus);
    // No more stamps than missing hearts: 5 - 4 = 1, and the oldest stays.
    EXPECT_EQ(surplusRead->health.stamps, (std::deque<int64_t>{lateStamp}));
}

TEST_F(Hearts, ProfileWithoutHealthElementHasNoHearts) {
    pugi::xml_document document;
    document.load_string("<player name='a'><playeritems><item name='life' count='5'/></playeritems></player>");
    gcPlayer player;
    player.readXml(document.document_element());
    // The five from "life" is only the maximum; the count does not start full when the element is
    // absent.
    EXPECT_EQ(player.health.count, 0);
    EXPECT_EQ(player.health.time_refill_heart, 0);
    EXPECT_TRUE(player.health.stamps.empty());
}

// The health part refers back to the player that owns it, for the maximum among other things.
// Copying and assigning must point it at the new player, not at the source.
TEST_F(Hearts, CopiesAnswerToThemselves) {
    auto source = playerWithHearts(3);
    source->health.stamps = {kNoon, kNoon + minutes(10)};
    gcPlayer copy(*source);
    gcPlayer assigned;
    assigned = *source;
    source.reset();  // a copy still reaching into it would fail under ASan

    for (gcPlayer* player : {&copy, &assigned}) {
        EXPECT_EQ(player->health.owner(), player);
        // Comes from the copy's own "life" item, as the source is gone by now.
        EXPECT_EQ(player->health.maximum(), 5);
        EXPECT_EQ(player->health.stamps.size(), 2u);
        EXPECT_TRUE(player->health.addHeart());
        EXPECT_EQ(player->health.count, 4);
    }
}

}  // namespace
