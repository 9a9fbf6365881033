#pragma once
// A player profile: name, volumes, cursor choice, item counts and the saved
// record of every pack and level the profile has played. The game's own
// profile class (gcPlayer) builds on it.
#include <cstdint>
#include <iosfwd>
#include <map>
#include <string>

#include <pugixml.hpp>

#include "engine/core/property_map.h"
#include "engine/core/types.h"

class ZCPlayer {
public:
    using Items = std::map<std::string, int32_t>;
    using Records = std::map<std::string, ZCPropertyMap>;

    ZCPlayer() = default;
    // Copies own their maps outright: changing a copy's record leaves the source's alone.
    ZCPlayer(const ZCPlayer& other) = default;
    ZCPlayer& operator=(const ZCPlayer& other) = default;
    virtual ~ZCPlayer() = default;

    // Reads the profile from a "player" element.
    virtual void readXml(pugi::xml_node element);
    // Writes the profile into a "player" element the caller has appended.
    virtual void writeXml(pugi::xml_node element) const;
    // The byte-stream form; each answers whether the stream stayed good.
    virtual bool readBinary(std::istream& in);
    virtual bool writeBinary(std::ostream& out) const;

    int32_t itemCount(const std::string& item) const;
    std::string nameUtf8() const;
    // Inserts a copy of record, or replaces the stored one with it.
    void setPackRecord(const std::string& pack, const ZCPropertyMap& record);
    // key: the pack name, a point and the level name.
    void setLevelRecord(const std::string& key, const ZCPropertyMap& record);

    Items items;
    Records packs;
    Records levels;
    ZOR::WString name;
    // Handed to the sound groups unchanged, as gains.
    float sound_volume = 50.0f;
    float music_volume = 50.0f;
    bool passed_tutorial = false;
    bool game_cursor = true;
};
