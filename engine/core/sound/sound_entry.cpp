#include "engine/core/sound/sound_entry.h"

#include <pugixml.hpp>

namespace ZOR {

void ZC_SOUND_ENTRY::loadXml(const pugi::xml_node& element) {
    name = element.attribute("name").as_string("");
    path = element.attribute("path").as_string("");
    // pugixml's boolean is true when the text begins with 1, t, T, y or Y.
    streamed = element.attribute("streamed").as_bool(false);
    bufferCount = element.attribute("cnt_buffers").as_int(0);
    looped = element.attribute("looped").as_bool(false);
    sound = nullptr;
}

}  // namespace ZOR
