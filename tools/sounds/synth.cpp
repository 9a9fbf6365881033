/*
 * Builds mono sample buffers from sines and seeded noise, and offers the steps that combine and
 * finish them. Generators size their buffer from seconds times rate, with a negative length giving
 * an empty signal. Sounds are layered with `mixInto`, which only adds, so sums may pass 1 until
 * `normalise` scales them.
 */
#include "tools/sounds/synth.h"

#include <algorithm>
#include <cmath>

namespace sounds {

namespace {
constexpr double TWO_PI = 6.283185307179586;
}

Signal tone(float frequency, float seconds, int rate, float amplitude) {
    const long count = std::lround(seconds * rate);
    Signal out(static_cast<size_t>(std::max(0L, count)));
    for (size_t i = 0; i < out.size(); ++i)
        out[i] = amplitude * static_cast<float>(std::sin(TWO_PI * frequency * static_cast<double>(i) / rate));
    return out;
}

std::vector<float> interleave(const Signal& mono, int channels) {
    std::vector<float> out;
    out.reserve(mono.size() * static_cast<size_t>(channels));
    for (float sample : mono)
        for (int c = 0; c < channels; ++c) out.push_back(sample);
    return out;
}

Signal note(const Note& shape, int rate) {
    const long count = std::lround(shape.seconds * rate);
    Signal out(static_cast<size_t>(std::max(0L, count)));
    double phase = 0.0;
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / rate;
        const double frequency = shape.frequency * (1.0 + shape.glide * t);
        // Phase is summed step by step because the glide changes the frequency: with glide -0.6,
        // the pitch at 0.1 s is 0.94 of the start.
        phase += TWO_PI * frequency / rate;
        // A 5 ms release at the end: a note cut off mid-wave clicks.
        const double release = std::min(1.0, (shape.seconds - t) / 0.005);
        // Linear rise, then exponential fall from the end of the attack. A zero attack skips the
        // division, since t is never below 0.
        const double envelope =
            release * (t < shape.attack ? t / shape.attack : std::exp(-shape.decay * (t - shape.attack)));
        const double voice = std::sin(phase) + shape.brightness * (0.6 * std::sin(2.0 * phase) + 0.3 * std::sin(3.0 * phase));
        // The divisor is the largest sum the three sines could reach, 1.45 at brightness 0.5, so
        // for a brightness of 0 or more the amplitude is not exceeded.
        out[i] = static_cast<float>(shape.amplitude * envelope * voice / (1.0 + 0.9 * shape.brightness));
    }
    return out;
}

Signal noiseBurst(float seconds, float decay, float amplitude, float smoothing, int rate, uint32_t seed) {
    const long count = std::lround(seconds * rate);
    Signal out(static_cast<size_t>(std::max(0L, count)));
    // Xorshift never leaves zero, so a zero seed becomes 1.
    uint32_t state = seed ? seed : 1u;
    float smoothed = 0.0f;
    for (size_t i = 0; i < out.size(); ++i) {
        // xorshift: the same noise on every run.
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        const float white = static_cast<float>(state) / 2147483648.0f - 1.0f;
        // One-pole low-pass: smoothing 0 passes the white noise unchanged, values nearer 1 dull
        // and quieten it.
        smoothed += (white - smoothed) * (1.0f - smoothing);
        const float t = static_cast<float>(i) / static_cast<float>(rate);
        out[i] = amplitude * smoothed * std::exp(-decay * t);
    }
    return out;
}

void mixInto(Signal& target, const Signal& source, long offset, float gain) {
    if (offset < 0) offset = 0;
    const size_t end = static_cast<size_t>(offset) + source.size();
    // The target grows with silence to hold the source's end and is never shortened.
    if (target.size() < end) target.resize(end, 0.0f);
    for (size_t i = 0; i < source.size(); ++i) target[static_cast<size_t>(offset) + i] += gain * source[i];
}

void normalise(Signal& signal, float peak) {
    float loudest = 0.0f;
    for (float sample : signal) loudest = std::max(loudest, std::fabs(sample));
    // Silence stays as it is, avoiding a division by zero.
    if (loudest <= 0.0f) return;
    const float scale = peak / loudest;
    for (float& sample : signal) sample *= scale;
}

void fadeEdges(Signal& signal, int rate, float seconds) {
    // Capped at half the signal so the two ramps never overlap.
    const size_t length = std::min(signal.size() / 2, static_cast<size_t>(seconds * rate));
    for (size_t i = 0; i < length; ++i) {
        const float gain = static_cast<float>(i) / static_cast<float>(length);
        signal[i] *= gain;
        signal[signal.size() - 1 - i] *= gain;
    }
}

float midiFrequency(int noteNumber) {
    // Note 69 is 440 Hz, and 12 steps double it: 81 gives 880.
    return 440.0f * static_cast<float>(std::pow(2.0, (noteNumber - 69) / 12.0));
}

}  // namespace sounds
