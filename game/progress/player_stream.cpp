/*
 * Turns numbers and strings into little-endian bytes on a stream and back. The number writers and
 * readers go through one pair of helpers that move 1 to 8 bytes by shifting, so the result does
 * not depend on the host's byte order. Readers fill a local first and assign the caller's value
 * only on success. Text is a 32-bit count and then its bytes, and its reader checks the count
 * against what the stream has left before it reads on.
 */
#include "game/progress/player_stream.h"

#include <cstring>
#include <istream>
#include <ostream>
#include <utility>

namespace {

// Sends the low size bytes of bits, lowest first, so 0x0102 in four bytes goes out as 02 01 00 00.
// The size must not exceed 8, the length of the buffer.
void writeLittleEndian(std::ostream& out, uint64_t bits, int size) {
    if (!out.good()) return;
    char bytes[8];
    for (int i = 0; i < size; ++i) bytes[i] = static_cast<char>((bits >> (8 * i)) & 0xFF);
    out.write(bytes, size);
}

bool readLittleEndian(std::istream& in, uint64_t& bits, int size) {
    if (!in.good()) return false;
    unsigned char bytes[8];
    if (!in.read(reinterpret_cast<char*>(bytes), size)) return false;
    bits = 0;
    for (int i = 0; i < size; ++i) bits |= static_cast<uint64_t>(bytes[i]) << (8 * i);
    return true;
}

}  // namespace

void writeStreamU8(std::ostream& out, uint8_t value) { writeLittleEndian(out, value, 1); }
void writeStreamU32(std::ostream& out, uint32_t value) { writeLittleEndian(out, value, 4); }
void writeStreamI64(std::ostream& out, int64_t value) { writeLittleEndian(out, static_cast<uint64_t>(value), 8); }

void writeStreamF32(std::ostream& out, float value) {
    uint32_t bits;
    // The bit pattern is stored as it is, so nothing is rounded.
    std::memcpy(&bits, &value, sizeof bits);
    writeLittleEndian(out, bits, 4);
}

void writeStreamF64(std::ostream& out, double value) {
    uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    writeLittleEndian(out, bits, 8);
}

void writeStreamText(std::ostream& out, const std::string& text) {
    writeStreamU32(out, static_cast<uint32_t>(text.size()));
    if (out.good()) out.write(text.data(), static_cast<std::streamsize>(text.size()));
}

bool readStreamU8(std::istream& in, uint8_t& value) {
    uint64_t bits;
    if (!readLittleEndian(in, bits, 1)) return false;
    value = static_cast<uint8_t>(bits);
    return true;
}

bool readStreamU32(std::istream& in, uint32_t& value) {
    uint64_t bits;
    if (!readLittleEndian(in, bits, 4)) return false;
    value = static_cast<uint32_t>(bits);
    return true;
}

bool readStreamI64(std::istream& in, int64_t& value) {
    uint64_t bits;
    if (!readLittleEndian(in, bits, 8)) return false;
    value = static_cast<int64_t>(bits);
    return true;
}

bool readStreamF32(std::istream& in, float& value) {
    uint64_t bits;
    if (!readLittleEndian(in, bits, 4)) return false;
    uint32_t narrow = static_cast<uint32_t>(bits);
    std::memcpy(&value, &narrow, sizeof value);
    return true;
}

bool readStreamF64(std::istream& in, double& value) {
    uint64_t bits;
    if (!readLittleEndian(in, bits, 8)) return false;
    std::memcpy(&value, &bits, sizeof value);
    return true;
}

bool streamHasRoomFor(std::istream& in, uint64_t bytes) {
    if (!in.good()) return false;
    std::streampos here = in.tellg();
    if (here == std::streampos(-1)) {
        in.clear();
        return true;
    }
    in.seekg(0, std::ios::end);
    std::streampos end = in.tellg();
    in.seekg(here);
    if (end == std::streampos(-1) || !in.good()) {
        // A failed seek sets failbit, which would make the caller's next read fail, so the state
        // is cleared before going back to the old position.
        in.clear();
        in.seekg(here);
        return true;
    }
    // At position 4 of a 10-byte stream, 6 more bytes fit and 7 do not.
    return static_cast<uint64_t>(end - here) >= bytes;
}

bool readStreamText(std::istream& in, std::string& text) {
    uint32_t size;
    if (!readStreamU32(in, size)) return false;
    if (!streamHasRoomFor(in, size)) {
        in.setstate(std::ios::failbit);
        return false;
    }
    // Read in pieces, so that even a stream that could not say how much it
    // holds never makes us allocate more than it actually delivers.
    std::string bytes;
    char piece[4096];
    uint32_t left = size;
    while (left > 0) {
        // A count of 5000 is read as 4096 bytes and then 904.
        uint32_t step = left < sizeof piece ? left : static_cast<uint32_t>(sizeof piece);
        if (!in.read(piece, step)) return false;
        bytes.append(piece, step);
        left -= step;
    }
    // Reached only with the whole count read: a stream that ends early leaves the caller's text
    // alone.
    text = std::move(bytes);
    return true;
}
