#pragma once
// The little-endian pieces of a profile's byte-stream form. Every step runs
// only while the stream is still good, and a failed step leaves the value as
// it was.
#include <cstdint>
#include <iosfwd>
#include <string>

void writeStreamU8(std::ostream& out, uint8_t value);
void writeStreamU32(std::ostream& out, uint32_t value);
void writeStreamI64(std::ostream& out, int64_t value);
void writeStreamF32(std::ostream& out, float value);
void writeStreamF64(std::ostream& out, double value);
// A 32-bit byte count, then the bytes.
void writeStreamText(std::ostream& out, const std::string& text);

bool readStreamU8(std::istream& in, uint8_t& value);
bool readStreamU32(std::istream& in, uint32_t& value);
bool readStreamI64(std::istream& in, int64_t& value);
bool readStreamF32(std::istream& in, float& value);
bool readStreamF64(std::istream& in, double& value);
// A count larger than what the stream still holds fails the stream before
// anything is allocated for it.
bool readStreamText(std::istream& in, std::string& text);
// True when the stream can hold `bytes` more bytes; a stream that cannot
// tell is given the benefit of the doubt.
bool streamHasRoomFor(std::istream& in, uint64_t bytes);
