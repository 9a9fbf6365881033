#pragma once
// Small synthesis helpers: every sound of the game is built from these.
// Signals are mono float samples in -1..1 at one rate.
#include <cstdint>
#include <vector>

namespace sounds {

using Signal = std::vector<float>;

// A steady sine tone.
Signal tone(float frequency, float seconds, int rate, float amplitude = 0.5f);
// The same samples in every channel, interleaved.
std::vector<float> interleave(const Signal& mono, int channels);

// A note: a few harmonics under an attack-decay envelope.
struct Note {
    float frequency = 440.0f;
    float seconds = 0.2f;
    float amplitude = 0.5f;
    float attack = 0.005f;   // seconds to full level
    float decay = 8.0f;      // exponential fall per second after the attack
    float brightness = 0.3f; // weight of the second and third harmonics
    float glide = 0.0f;      // frequency change per second, as a factor of frequency
};
Signal note(const Note& shape, int rate);

// Filtered noise burst (clicks, ticks): decay as in Note.
Signal noiseBurst(float seconds, float decay, float amplitude, float smoothing, int rate, uint32_t seed);

// Adds source into target from sample offset on, growing target as needed.
void mixInto(Signal& target, const Signal& source, long offset, float gain = 1.0f);
// Scales so that the loudest sample is peak.
void normalise(Signal& signal, float peak);
// Short fades at both ends so that no sound starts or ends with a click.
void fadeEdges(Signal& signal, int rate, float seconds = 0.004f);

// Equal-tempered frequency of a MIDI note number (69 is A 440).
float midiFrequency(int noteNumber);

}  // namespace sounds
