#pragma once
// The hearts of one profile: how many the player has, and one refill stamp
// per missing heart, oldest first. A heart comes back when the wall clock has
// run time_refill_heart seconds past its stamp; each further missing heart
// runs from the moment the one before it is due, so they return one by one.
#include <cstdint>
#include <deque>
#include <iosfwd>

#include <pugixml.hpp>

class gcPlayer;

class gcHealth {
public:
    explicit gcHealth(gcPlayer* owner) : owner_(owner) {}
    // The holder of a copy is always given: a copy that kept the source's
    // owner would read the maximum through a profile that may be gone.
    gcHealth(const gcHealth& other, gcPlayer* owner);
    gcHealth(const gcHealth&) = delete;
    // Takes every value and stamp; the owner stays.
    gcHealth& operator=(const gcHealth& other);

    // False with no heart left; otherwise one heart fewer and a new stamp.
    bool loseHeart();
    // False at the maximum; otherwise one heart more, the oldest stamp gone.
    bool addHeart();
    // Gives back every heart that is due by the clock, then sets increment
    // and countdown; answers increment.
    bool update();

    // The owner's item "life", 0 without it.
    int32_t maximum() const;
    gcPlayer* owner() const { return owner_; }

    // The "health" element of players.xml. Reading needs the owner's items
    // already read: stamps beyond the missing hearts are dropped.
    void readXml(pugi::xml_node element);
    void writeXml(pugi::xml_node element) const;
    bool readBinary(std::istream& in);
    bool writeBinary(std::ostream& out) const;

    bool increment = false;
    int32_t count = 0;
    int64_t time_refill_heart = 0;
    double countdown = 0.0;
    std::deque<int64_t> stamps;

private:
    void giveOneBack();

    gcPlayer* owner_;
};
