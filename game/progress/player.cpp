/*
 * Converts a player profile to and from two forms, an XML element and a byte stream, and keeps its
 * item counts and progress records. Only the XML form carries the pack and level records; the
 * stream ends after the items. The stream has no field names, so its reader and writer must keep
 * the same order of fields. Both readers add to the maps already in the profile without clearing
 * them first.
 */
#include "game/progress/player.h"

#include <istream>
#include <ostream>

#include "engine/core/text/conversions.h"
#include "game/progress/player_stream.h"
#include "game/progress/player_values.h"

namespace {

// Every element child is a record whatever its name; a key met twice keeps
// the record read first.
void readRecords(pugi::xml_node list, ZCPlayer::Records& records) {
    // A missing list is a null node without children, so the loop simply does not run.
    for (pugi::xml_node child : list.children()) {
        if (child.type() != pugi::node_element) continue;
        std::string key = child.attribute("name").value();
        // Without this test, indexing would find the earlier record and load the second element
        // into it.
        if (records.count(key)) continue;
        records[key].loadXml(child);
    }
}

void writeRecords(pugi::xml_node element, const char* listName, const char* recordName,
                  const ZCPlayer::Records& records) {
    // No list element is written for an empty map; readRecords takes its absence as no records.
    if (records.empty()) return;
    pugi::xml_node list = element.append_child(listName);
    for (const auto& [key, record] : records) {
        pugi::xml_node child = list.append_child(recordName);
        child.append_attribute("name") = key.c_str();
        record.saveXml(child);
    }
}

// Replaces a stored record as a whole, without merging: a key found only in the old record is gone
// afterwards.
void storeRecord(ZCPlayer::Records& records, const std::string& key, const ZCPropertyMap& record) {
    auto found = records.find(key);
    if (found == records.end())
        records.emplace(key, record);
    else
        found->second = record;
}

}  // namespace

// Meant for a newly built profile: item names and record keys already present win over those in
// the element.
void ZCPlayer::readXml(pugi::xml_node element) {
    name = utf8ToWide(element.attribute("name").value());
    // A missing volume is silence: the file's reading, not the constructor's 50.
    sound_volume = stringToFloat(element.attribute("sound_volume").value());
    music_volume = stringToFloat(element.attribute("music_volume").value());
    passed_tutorial = element.attribute("passed_tutorial").as_bool();
    // A missing flag reads as false, so a file without "game_cursor" turns off what the
    // constructor turned on.
    game_cursor = element.attribute("game_cursor").as_bool();

    // From the first "item" on, every following element counts as an item.
    for (pugi::xml_node item = element.child("playeritems").child("item"); item; item = item.next_sibling()) {
        if (item.type() != pugi::node_element) continue;
        // emplace leaves an existing entry alone, so the first of two items with the same name
        // counts. In readBinary the last one does.
        items.emplace(item.attribute("name").value(), readPlayerInteger32(item.attribute("count").value()));
    }
    readRecords(element.child("levels"), levels);
    readRecords(element.child("packs"), packs);
}

// Appends without looking for existing attributes or lists, so the element should be new; a second
// call would write everything twice.
void ZCPlayer::writeXml(pugi::xml_node element) const {
    element.append_attribute("name") = nameUtf8().c_str();
    element.append_attribute("sound_volume") = playerFloatText(sound_volume).c_str();
    element.append_attribute("music_volume") = playerFloatText(music_volume).c_str();
    element.append_attribute("passed_tutorial") = playerFlagText(passed_tutorial);
    element.append_attribute("game_cursor") = playerFlagText(game_cursor);

    pugi::xml_node list = element.append_child("playeritems");
    for (const auto& [item, count] : items) {
        pugi::xml_node child = list.append_child("item");
        child.append_attribute("name") = item.c_str();
        child.append_attribute("count") = playerIntegerText(count).c_str();
    }
    writeRecords(element, "levels", "level", levels);
    writeRecords(element, "packs", "pack", packs);
}

bool ZCPlayer::readBinary(std::istream& in) {
    std::string text;
    // A name that cannot be read leaves the old one in place, and so do the flags below. Only a
    // failure from the item total on ends the reading at once.
    if (readStreamText(in, text)) name = utf8ToWide(text);
    readStreamF32(in, sound_volume);
    readStreamF32(in, music_volume);
    uint8_t flag;
    // The byte goes through an integer, so any value but 0 becomes a proper true.
    if (readStreamU8(in, flag)) passed_tutorial = flag != 0;
    if (readStreamU8(in, flag)) game_cursor = flag != 0;
    uint32_t itemTotal = 0;
    if (!readStreamU32(in, itemTotal)) return false;
    for (uint32_t i = 0; i < itemTotal; ++i) {
        std::string item;
        uint32_t count;
        // Items read before a failure stay in the map even though the answer is false.
        if (!readStreamText(in, item) || !readStreamU32(in, count)) return false;
        items[item] = static_cast<int32_t>(count);
    }
    return in.good();
}

bool ZCPlayer::writeBinary(std::ostream& out) const {
    writeStreamText(out, nameUtf8());
    writeStreamF32(out, sound_volume);
    writeStreamF32(out, music_volume);
    writeStreamU8(out, passed_tutorial ? 1 : 0);
    writeStreamU8(out, game_cursor ? 1 : 0);
    // The total goes first because readBinary has no other way to know where the items end.
    writeStreamU32(out, static_cast<uint32_t>(items.size()));
    for (const auto& [item, count] : items) {
        writeStreamText(out, item);
        // A negative count travels as its unsigned bit pattern: -1 is written as 4294967295, and
        // readBinary's cast turns it back into -1.
        writeStreamU32(out, static_cast<uint32_t>(count));
    }
    return out.good();
}

// Uses find because indexing would add an entry for every item merely asked about.
int32_t ZCPlayer::itemCount(const std::string& item) const {
    auto found = items.find(item);
    return found == items.end() ? 0 : found->second;
}

std::string ZCPlayer::nameUtf8() const { return wideToUtf8(name); }

void ZCPlayer::setPackRecord(const std::string& pack, const ZCPropertyMap& record) {
    storeRecord(packs, pack, record);
}

void ZCPlayer::setLevelRecord(const std::string& key, const ZCPropertyMap& record) {
    storeRecord(levels, key, record);
}
