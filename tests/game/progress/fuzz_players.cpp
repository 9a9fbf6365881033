// Feeds arbitrary bytes to the profile readers: as the XML of a "player"
// element and as the byte-stream form. Whatever is read, writing it and
// reading that back must give the same text again.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include <pugixml.hpp>

#include "game/progress/game_player.h"
#include "game/progress/health_clock.h"

namespace {

int64_t fixedNow() { return 1735732800; }

std::string written(const gcPlayer& player) {
    pugi::xml_document document;
    player.writeXml(document.append_child("player"));
    std::ostringstream text;
    document.save(text, "\t", pugi::format_indent, pugi::encoding_utf8);
    return text.str();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    setWallClockSource(fixedNow);

    std::istringstream stream(std::string(reinterpret_cast<const char*>(data), size));
    gcPlayer fromStream;
    fromStream.readBinary(stream);

    pugi::xml_document document;
    if (!document.load_buffer(data, size)) return 0;
    gcPlayer player;
    player.readXml(document.document_element());
    std::string first = written(player);

    pugi::xml_document reread;
    if (!reread.load_string(first.c_str())) __builtin_trap();
    gcPlayer again;
    again.readXml(reread.document_element());
    if (written(again) != first) __builtin_trap();
    return 0;
}
