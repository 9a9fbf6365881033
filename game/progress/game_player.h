#pragma once
// The game's profile: the player profile with its play statistics, its
// hearts and whether a store purchase ever succeeded.
#include <cstdint>
#include <string>

#include "engine/core/property_map.h"
#include "game/progress/health.h"
#include "game/progress/player.h"

class gcPlayer : public ZCPlayer {
public:
    gcPlayer();
    // Written out so that the copy's hearts answer to the copy, never to
    // the profile it was taken from.
    gcPlayer(const gcPlayer& other);
    gcPlayer& operator=(const gcPlayer& other);
    ~gcPlayer() override = default;

    // Reads the hearts after the items (their maximum is the item "life"),
    // then gives back the hearts that fell due while the game was closed.
    void readXml(pugi::xml_node element) override;
    void writeXml(pugi::xml_node element) const override;
    bool readBinary(std::istream& in) override;
    bool writeBinary(std::ostream& out) const override;

    // Each change goes through the map's setters, so its listener hears the
    // key and, where one exists, its "_max" record.
    void addStatistic(const std::string& key, int32_t delta);
    void resetStatistic(const std::string& key);
    // Spending lowers the value only; the record stays.
    void subtractStatistic(const std::string& key, int32_t amount);

    ZCPropertyMap statistic;
    gcHealth health;
    bool inapp_bought = false;
    // Tells profiles apart for the whole run, where an address could be
    // reused by a new profile once an old one is deleted; copies get their own.
    const uint64_t serial = nextSerial();

private:
    static uint64_t nextSerial();
};
