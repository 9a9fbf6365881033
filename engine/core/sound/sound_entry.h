#pragma once
// One named sound of sound.xml: which resource it is and how it loads.
#include <cstdint>
#include <string>

namespace pugi {
class xml_node;
}

namespace ZOR {

class ZC_SOUND;

class ZC_SOUND_ENTRY {
public:
    virtual ~ZC_SOUND_ENTRY() = default;

    // Reads "name", "path", "streamed", "cnt_buffers" and "looped"; the
    // sound becomes null until the group loads it.
    virtual void loadXml(const pugi::xml_node& element);

    std::string name;
    std::string path;          // resource name of the Ogg Vorbis file
    bool looped = false;       // kept from sound.xml; playback does not use it
    bool streamed = false;     // true: decoded whole when loaded; false: while it plays
    int32_t bufferCount = 0;
    ZC_SOUND* sound = nullptr;  // the resource item owns it
};

}  // namespace ZOR
