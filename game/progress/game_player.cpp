/*
 * Extends the base profile with statistics, hearts and the purchase flag. Reading and writing run
 * the base part first and then the fields added here, so each pair of methods must keep the same
 * order. Statistic changes are summed in 64 bits, clamped, and stored through the property map.
 */
#include "game/progress/game_player.h"

#include <atomic>

#include <algorithm>
#include <istream>
#include <limits>
#include <ostream>

#include "game/progress/player_stream.h"
#include "game/progress/player_values.h"

namespace {

// Two 32-bit values summed in 64 bits cannot wrap before they get here: 2147483647 + 1 stays
// 2147483647.
int32_t clampedSum(int64_t value) {
    return static_cast<int32_t>(std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}

}  // namespace

uint64_t gcPlayer::nextSerial() {
    // Atomic, so profiles made on different threads still get different serials; the first is 1.
    static std::atomic<uint64_t> last{0};
    return ++last;
}

gcPlayer::gcPlayer() : health(this) {
    statistic.setInt("money", 0);
    // A record is kept only where its "_max" key already exists, so these entries are what switch
    // it on.
    statistic.setInt("money_max", 0);
    statistic.setInt("hint_use", 0);
    statistic.setInt("without_hint_in_row_max", 0);
    statistic.setInt("without_hint_in_row", 0);
    statistic.setInt("without_error_in_row_max", 0);
    statistic.setInt("without_error_in_row", 0);
    statistic.setInt("fail_level_in_row_max", 0);
    statistic.setInt("fail_level_in_row", 0);
    statistic.setFloat("level_time_min", 9999.0f);
}

// The serial is missing from this list on purpose of its initializer: the copy draws a new one.
gcPlayer::gcPlayer(const gcPlayer& other)
    : ZCPlayer(other), statistic(other.statistic), health(other.health, this), inapp_bought(other.inapp_bought) {}

gcPlayer& gcPlayer::operator=(const gcPlayer& other) {
    ZCPlayer::operator=(other);
    statistic = other.statistic;
    // The hearts' assignment leaves their owner alone, so they still answer to this profile.
    health = other.health;
    inapp_bought = other.inapp_bought;
    return *this;
}

void gcPlayer::readXml(pugi::xml_node element) {
    ZCPlayer::readXml(element);
    inapp_bought = element.attribute("inapp_bought").as_bool();
    health.readXml(element.child("health"));
    statistic.loadXml(element.child("statistic"));
    health.update();
}

void gcPlayer::writeXml(pugi::xml_node element) const {
    ZCPlayer::writeXml(element);
    element.append_attribute("inapp_bought") = playerFlagText(inapp_bought);
    health.writeXml(element.append_child("health"));
    statistic.saveXml(element.append_child("statistic"));
}

bool gcPlayer::readBinary(std::istream& in) {
    if (!ZCPlayer::readBinary(in)) return false;
    uint8_t flag;
    // When the flag cannot be read, inapp_bought keeps its value and the hearts' read decides the
    // result.
    if (readStreamU8(in, flag)) inapp_bought = flag != 0;
    return health.readBinary(in);
}

bool gcPlayer::writeBinary(std::ostream& out) const {
    ZCPlayer::writeBinary(out);
    writeStreamU8(out, inapp_bought ? 1 : 0);
    return health.writeBinary(out);
}

void gcPlayer::addStatistic(const std::string& key, int32_t delta) {
    int32_t value = clampedSum(static_cast<int64_t>(statistic.getInt(key)) + delta);
    statistic.setInt(key, value);
    std::string record = key + "_max";
    // With "money" at 50 and a record of 60, adding 30 stores 80 in both.
    if (statistic.has(record)) statistic.setInt(record, std::max(statistic.getInt(record), value));
}

void gcPlayer::resetStatistic(const std::string& key) {
    statistic.setInt(key, 0);
    std::string record = key + "_max";
    // Only a negative record changes here, rising to 0.
    if (statistic.has(record)) statistic.setInt(record, std::max(statistic.getInt(record), 0));
}

void gcPlayer::subtractStatistic(const std::string& key, int32_t amount) {
    statistic.setInt(key, clampedSum(static_cast<int64_t>(statistic.getInt(key)) - amount));
}
