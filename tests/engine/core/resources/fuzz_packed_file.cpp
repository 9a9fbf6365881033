// Feeds arbitrary files to the packed-file reader. The buffer has exactly the
// size the reader announces, so any write past it is caught by the address
// sanitizer; what unpacks must pack and unpack again to the same bytes.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "engine/core/resources/packed_file.h"
#include "engine/core/resources/packed_writer.h"

namespace {

char gScratchPath[] = "/tmp/nonogram-fuzz-packed-XXXXXX";

void removeScratch() {
    std::remove(gScratchPath);
}

const char* scratchPath() {
    static const bool made = [] {
        const int fd = ::mkstemp(gScratchPath);
        if (fd < 0) std::abort();
        ::close(fd);
        std::atexit(removeScratch);
        return true;
    }();
    (void)made;
    return gScratchPath;
}

void writeScratch(const void* data, size_t size) {
    std::FILE* out = std::fopen(scratchPath(), "wb");
    if (out == nullptr) std::abort();
    if (size > 0) std::fwrite(data, 1, size, out);
    std::fclose(out);
}

// Opens the scratch file and reads it into a buffer of exactly its size.
bool readScratch(std::vector<unsigned char>& content, bool& packed) {
    ZOR::ZC_PACKED_FILE file;
    if (!file.open(scratchPath())) return false;
    packed = file.isPacked();
    if (!file.sizeIsPlausible()) {
        unsigned char probe = 0;
        if (file.read(&probe)) __builtin_trap();
        return false;
    }
    std::unique_ptr<unsigned char[]> buffer(new unsigned char[file.size() == 0 ? 1 : file.size()]);
    if (!file.read(buffer.get())) return false;
    content.assign(buffer.get(), buffer.get() + file.size());
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    writeScratch(data, size);
    std::vector<unsigned char> content;
    bool packed = false;
    if (!readScratch(content, packed)) return 0;
    if (!packed) {
        if (content.size() != size || (size > 0 && std::memcmp(content.data(), data, size) != 0)) __builtin_trap();
        return 0;
    }

    const std::vector<unsigned char> repacked = ZOR::packZorlzo(content.data(), content.size());
    writeScratch(repacked.data(), repacked.size());
    std::vector<unsigned char> again;
    if (!readScratch(again, packed) || !packed || again != content) __builtin_trap();
    return 0;
}
