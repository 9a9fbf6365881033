/*
 * Keeps a heart count and a queue of stamps in step: losing a heart appends a stamp, giving one
 * back removes the oldest. Both end in update, which compares the front stamp with the wall clock,
 * returns what is due and sets the countdown for the next heart. The maximum is read through the
 * owner on each call, so it follows the profile's items.
 */
#include "game/progress/health.h"

#include <istream>
#include <limits>
#include <ostream>

#include "engine/core/text/conversions.h"
#include "game/progress/game_player.h"
#include "game/progress/health_clock.h"
#include "game/progress/player_stream.h"
#include "game/progress/player_values.h"

namespace {

// Stamps come from a file that anyone may have edited, so the sums that
// reach them saturate instead of wrapping.
int64_t saturatingAdd(int64_t a, int64_t b) {
    int64_t sum;
    // The builtin answers true on overflow, when sum holds the wrapped value and must not be used.
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    // A sum can overflow only when both terms have the same sign, so the sign of b tells which end
    // was passed.
    return b > 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
}

int64_t saturatingSub(int64_t a, int64_t b) {
    int64_t difference;
    if (!__builtin_sub_overflow(a, b, &difference)) return difference;
    // Subtracting a negative b moves upward, so the ends are swapped compared with the addition.
    return b < 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
}

}  // namespace

gcHealth::gcHealth(const gcHealth& other, gcPlayer* owner)
    : increment(other.increment),
      count(other.count),
      time_refill_heart(other.time_refill_heart),
      countdown(other.countdown),
      stamps(other.stamps),
      owner_(owner) {}

gcHealth& gcHealth::operator=(const gcHealth& other) {
    increment = other.increment;
    count = other.count;
    time_refill_heart = other.time_refill_heart;
    countdown = other.countdown;
    stamps = other.stamps;
    return *this;
}

int32_t gcHealth::maximum() const { return owner_ ? owner_->itemCount("life") : 0; }

bool gcHealth::loseHeart() {
    if (count <= 0) return false;
    --count;
    // With a refill time of 600 and a last stamp of 1000, the new stamp is 1600, so that heart is
    // due at 2200 and not together with the first.
    int64_t stamp = stamps.empty() ? wallClockSeconds() : saturatingAdd(stamps.back(), time_refill_heart);
    stamps.push_back(stamp);
    // Sets the countdown at once; a first loss with a refill time of 600 starts it at 600.
    update();
    return true;
}

void gcHealth::giveOneBack() {
    ++count;
    // The later stamps keep their own times, so a heart given early does not delay the others.
    if (!stamps.empty()) stamps.pop_front();
}

bool gcHealth::addHeart() {
    if (count >= maximum()) return false;
    giveOneBack();
    update();
    return true;
}

bool gcHealth::update() {
    // A loop rather than addHeart calling back into update: after a long
    // absence every due heart comes back here, however many stamps wait.
    int64_t now = wallClockSeconds();
    int32_t most = maximum();
    while (true) {
        if (count >= most) {
            increment = false;
            countdown = 0.0;
            return increment;
        }
        // A heart missing without a stamp has nothing to run from, so increment and countdown keep
        // their values.
        if (stamps.empty()) return increment;
        int64_t due = saturatingAdd(stamps.front(), time_refill_heart);
        // With a refill time of 600, stamps 1000 and 1600 and a clock of 1700, the first heart
        // returns, the second is not due, and the countdown becomes 500.
        if (saturatingSub(now, stamps.front()) >= time_refill_heart) {
            giveOneBack();
            continue;
        }
        increment = true;
        countdown = static_cast<double>(saturatingSub(due, now));
        return increment;
    }
}

void gcHealth::readXml(pugi::xml_node element) {
    increment = element.attribute("increment").as_bool();
    count = readPlayerInteger32(element.attribute("count").value());
    // Below zero the level list would still let the player start.
    if (count < 0) count = 0;
    countdown = static_cast<double>(stringToFloat(element.attribute("countdown").value()));
    time_refill_heart = readPlayerTruncated64(element.attribute("time_refill_heart").value());
    stamps.clear();
    for (pugi::xml_node stamp : element.children()) {
        if (stamp.type() != pugi::node_element) continue;
        stamps.push_back(readPlayerInteger64(stamp.attribute("value").value()));
    }
    // One stamp per missing heart: a surplus would bring back hearts the
    // player never lost. The newest go, so the next heart keeps its time.
    int64_t missing = static_cast<int64_t>(maximum()) - count;
    // With a maximum of 5 and a count of 3, four stamps are cut to the two oldest; a count above
    // the maximum keeps none.
    if (missing < 0) missing = 0;
    while (static_cast<int64_t>(stamps.size()) > missing) stamps.pop_back();
}

void gcHealth::writeXml(pugi::xml_node element) const {
    element.append_attribute("increment") = playerFlagText(increment);
    element.append_attribute("count") = playerIntegerText(count).c_str();
    element.append_attribute("countdown") = playerFloatText(countdown).c_str();
    element.append_attribute("time_refill_heart") = playerIntegerText(time_refill_heart).c_str();
    // Written from the front, so reading them back in document order restores the oldest-first
    // queue.
    for (int64_t stamp : stamps)
        element.append_child("lost_name").append_attribute("value") = playerIntegerText(stamp).c_str();
}

bool gcHealth::readBinary(std::istream& in) {
    uint8_t flag;
    if (readStreamU8(in, flag)) increment = flag != 0;
    uint32_t hearts;
    if (readStreamU32(in, hearts)) count = static_cast<int32_t>(hearts);
    readStreamF64(in, countdown);
    readStreamI64(in, time_refill_heart);
    uint32_t stampCount = 0;
    if (!readStreamU32(in, stampCount)) return false;
    // The count comes from the stream, so the eight bytes per stamp are checked before the old
    // stamps are cleared or the loop starts.
    if (!streamHasRoomFor(in, static_cast<uint64_t>(stampCount) * 8)) {
        // Marks the stream as failed, so later reads from it fail as well.
        in.setstate(std::ios::failbit);
        return false;
    }
    stamps.clear();
    for (uint32_t i = 0; i < stampCount; ++i) {
        int64_t stamp;
        if (!readStreamI64(in, stamp)) return false;
        stamps.push_back(stamp);
    }
    return in.good();
}

bool gcHealth::writeBinary(std::ostream& out) const {
    // The order and widths here must match readBinary, which finds each field by position alone.
    writeStreamU8(out, increment ? 1 : 0);
    writeStreamU32(out, static_cast<uint32_t>(count));
    writeStreamF64(out, countdown);
    writeStreamI64(out, time_refill_heart);
    writeStreamU32(out, static_cast<uint32_t>(stamps.size()));
    for (int64_t stamp : stamps) writeStreamI64(out, stamp);
    return out.good();
}
