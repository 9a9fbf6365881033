/*
 * Lets vorbisfile decode Ogg data from memory as if it were a file. The callbacks share a
 * ZS_MEMORY_SOURCE, whose position readMemory advances, seekMemory sets and tellMemory reports.
 * The source and its bytes must outlive the stream that reads them.
 */
#include "engine/core/sound/ogg_memory_source.h"

#include <cstdio>
#include <cstring>

namespace ZOR {

static size_t readMemory(void* destination, size_t size, size_t count, void* datasource) {
    auto* source = static_cast<ZS_MEMORY_SOURCE*>(datasource);
    if (size == 0 || source->position >= source->length) return 0;
    const int64_t left = source->length - source->position;
    const uint64_t asked = static_cast<uint64_t>(size) * count;
    // Clips to what is left: with 10 bytes left, 3 items of 4 ask for 12, so 10 are copied and 2
    // whole items are reported.
    const size_t copied = static_cast<size_t>(asked < static_cast<uint64_t>(left) ? asked : left);
    std::memcpy(destination, source->bytes + source->position, copied);
    source->position += static_cast<int64_t>(copied);
    return copied / size;
}

static int seekMemory(void* datasource, ogg_int64_t offset, int whence) {
    auto* source = static_cast<ZS_MEMORY_SOURCE*>(datasource);
    int64_t target = 0;
    switch (whence) {
        case SEEK_SET: target = offset; break;
        case SEEK_CUR: target = source->position + offset; break;
        case SEEK_END: target = source->length + offset; break;
        default: return -1;
    }
    // Past the end is allowed (reads then give nothing), before the start is not.
    if (target < 0) return -1;
    // Rejected seeks have returned by now, so they leave the position as it was.
    source->position = target;
    return 0;
}

static long tellMemory(void* datasource) {
    return static_cast<long>(static_cast<ZS_MEMORY_SOURCE*>(datasource)->position);
}

// The bytes belong to the resource item, which frees them.
static int closeMemory(void*) { return 0; }

ov_callbacks memorySourceCallbacks() {
    ov_callbacks callbacks;
    callbacks.read_func = readMemory;
    callbacks.seek_func = seekMemory;
    callbacks.tell_func = tellMemory;
    callbacks.close_func = closeMemory;
    return callbacks;
}

}  // namespace ZOR
