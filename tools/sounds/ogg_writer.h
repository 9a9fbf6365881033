#pragma once
// Encodes PCM into an Ogg Vorbis stream in memory. Used by the sound
// generator and by the tests, which make their fixtures with it.
#include <cstdint>
#include <vector>

namespace sounds {

// interleaved: samples in -1..1, channel by channel within each frame.
// quality: libvorbisenc's VBR quality, -0.1 to 1.0. Empty on failure.
std::vector<uint8_t> encodeOggVorbis(const std::vector<float>& interleaved, int channels, int rate,
                                     float quality = 0.4f);

}  // namespace sounds
