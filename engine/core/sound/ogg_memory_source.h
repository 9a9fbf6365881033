#pragma once
// Ogg Vorbis bytes that stay in memory (the resource item owns them) read by
// vorbisfile through its callbacks, as if they were a file.
#include <vorbis/vorbisfile.h>

#include <cstddef>
#include <cstdint>

namespace ZOR {

struct ZS_MEMORY_SOURCE {
    const uint8_t* bytes = nullptr;
    int64_t length = 0;
    int64_t position = 0;
};

// read, seek, tell and a close that does nothing; the datasource given to
// ov_open_callbacks must be a ZS_MEMORY_SOURCE that outlives the decoder.
ov_callbacks memorySourceCallbacks();

}  // namespace ZOR
