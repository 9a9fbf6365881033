#pragma once
// Reads one file whole. A file that starts with the marker "zorlzo" is a
// packed container (marker, unpacked size as 32-bit little-endian, then one
// LZO1X stream) and is delivered unpacked; any other file is delivered as it is.
#include <cstdint>
#include <cstdio>

namespace ZOR {

class ZC_PACKED_FILE {
public:
    static constexpr char kMarker[6] = {'z', 'o', 'r', 'l', 'z', 'o'};
    static constexpr long kHeaderSize = 10;

    ZC_PACKED_FILE() = default;
    ZC_PACKED_FILE(const ZC_PACKED_FILE&) = delete;
    ZC_PACKED_FILE& operator=(const ZC_PACKED_FILE&) = delete;
    virtual ~ZC_PACKED_FILE();

    // True when the file is open and its content size is known.
    bool open(const char* path);
    // Delivers exactly size() bytes of content into the buffer, which must
    // hold at least that many; never writes past them.
    bool read(void* buffer);
    bool close();
    // Length of the open file in bytes; the read position is kept.
    long fileSize() const;

    // The unpacked size of a packed file, the length of a plain one.
    uint32_t size() const { return size_; }
    bool isPacked() const { return packed_; }
    // False when the content cannot be delivered: a size that does not fit a
    // resource's 32-bit size with its terminating zero, or a packed size that
    // no LZO1X stream of this length can produce. Callers check it before
    // they allocate the buffer, so a lying header costs no memory.
    bool sizeIsPlausible() const;

    // The LZO library checks its build once per process; the reader and the
    // writer share the answer.
    static bool lzoLibraryReady();

private:
    bool readPacked(void* buffer);

    std::FILE* file_ = nullptr;
    uint32_t size_ = 0;
    bool packed_ = false;
    bool lzoReady_ = false;
};

}  // namespace ZOR
