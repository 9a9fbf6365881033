#include "engine/core/resources/packed_file.h"

#include <lzo/lzo1x.h>

#include <cstdint>
#include <cstring>
#include <limits>
#include <memory>
#include <new>

namespace ZOR {

namespace {

// An LZO1X stream yields at most 255 bytes per input byte (a run of zero
// bytes in a match length adds 255 each), so 256 per byte bounds every stream.
constexpr uint64_t kMaxExpansion = 256;

// Content plus the terminating zero the repository appends must fit in int32.
constexpr uint64_t kMaxContentSize = static_cast<uint64_t>(std::numeric_limits<int32_t>::max()) - 1;

}  // namespace

bool ZC_PACKED_FILE::lzoLibraryReady() {
    static const bool ready = (lzo_init() == LZO_E_OK);
    return ready;
}

ZC_PACKED_FILE::~ZC_PACKED_FILE() {
    close();
}

bool ZC_PACKED_FILE::open(const char* path) {
    if (file_ != nullptr || path == nullptr) return false;
    file_ = std::fopen(path, "rb");
    if (file_ == nullptr) return false;

    char marker[sizeof(kMarker)];
    const size_t got = std::fread(marker, 1, sizeof(marker), file_);
    packed_ = (got == sizeof(marker) && std::memcmp(marker, kMarker, sizeof(marker)) == 0);
    if (!packed_) {
        const long length = fileSize();
        if (length < 0 || static_cast<uint64_t>(length) > std::numeric_limits<uint32_t>::max() ||
            std::fseek(file_, 0, SEEK_SET) != 0) {
            close();
            return false;
        }
        size_ = static_cast<uint32_t>(length);
        return true;
    }

    unsigned char stored[4];
    if (std::fread(stored, 1, sizeof(stored), file_) != sizeof(stored)) {
        close();
        return false;
    }
    size_ = static_cast<uint32_t>(stored[0]) | static_cast<uint32_t>(stored[1]) << 8 |
            static_cast<uint32_t>(stored[2]) << 16 | static_cast<uint32_t>(stored[3]) << 24;
    if (!lzoReady_) {
        if (!lzoLibraryReady()) {
            close();
            return false;
        }
        lzoReady_ = true;
    }
    return true;
}

long ZC_PACKED_FILE::fileSize() const {
    if (file_ == nullptr) return -1;
    const long position = std::ftell(file_);
    if (position < 0 || std::fseek(file_, 0, SEEK_END) != 0) return -1;
    const long length = std::ftell(file_);
    std::fseek(file_, position, SEEK_SET);
    return length;
}

bool ZC_PACKED_FILE::sizeIsPlausible() const {
    if (file_ == nullptr || size_ > kMaxContentSize) return false;
    if (!packed_) return true;
    const long length = fileSize();
    if (length < kHeaderSize) return false;
    return size_ <= static_cast<uint64_t>(length - kHeaderSize) * kMaxExpansion;
}

bool ZC_PACKED_FILE::read(void* buffer) {
    if (file_ == nullptr || buffer == nullptr) return false;
    if (!packed_) return std::fread(buffer, 1, size_, file_) == size_;
    return readPacked(buffer);
}

bool ZC_PACKED_FILE::readPacked(void* buffer) {
    if (!lzoReady_ || !sizeIsPlausible()) return false;
    const long packedLength = fileSize() - kHeaderSize;
    if (std::fseek(file_, kHeaderSize, SEEK_SET) != 0) return false;

    std::unique_ptr<unsigned char[]> packedBytes(new (std::nothrow) unsigned char[packedLength + 1]);
    if (!packedBytes) return false;
    if (std::fread(packedBytes.get(), 1, static_cast<size_t>(packedLength), file_) !=
        static_cast<size_t>(packedLength)) {
        return false;
    }

    // The safe decompressor stops at the stored size instead of writing past
    // it, and reports trailing input and streams that end early.
    lzo_uint produced = size_;
    const int status = lzo1x_decompress_safe(packedBytes.get(), static_cast<lzo_uint>(packedLength),
                                             static_cast<unsigned char*>(buffer), &produced, nullptr);
    return status == LZO_E_OK && produced == size_;
}

bool ZC_PACKED_FILE::close() {
    if (file_ == nullptr) return false;
    const bool closed = (std::fclose(file_) == 0);
    // The handle is gone even when fclose reports an error; keeping it would
    // close it twice.
    file_ = nullptr;
    return closed;
}

}  // namespace ZOR
