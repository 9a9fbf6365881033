// Writes the game's sounds, synthesised from nothing but sines and noise, as
// Ogg Vorbis files into the folder given on the command line:
//   make_sounds Resources/data/share/sound
// The output is the same on every run, so the committed files change only
// when this program does.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "tools/sounds/ogg_writer.h"
#include "tools/sounds/synth.h"

using namespace sounds;

namespace {

constexpr int RATE = 44100;

long at(float seconds) { return static_cast<long>(seconds * RATE); }

// One synthesised note; frequencies by MIDI number.
Signal voice(float frequency, float seconds, float amplitude, float attack, float decay, float brightness,
             float glide = 0.0f) {
    Note shape;
    shape.frequency = frequency;
    shape.seconds = seconds;
    shape.amplitude = amplitude;
    shape.attack = attack;
    shape.decay = decay;
    shape.brightness = brightness;
    shape.glide = glide;
    return note(shape, RATE);
}

Signal bell(int midi, float seconds, float amplitude, float decay) {
    return voice(midiFrequency(midi), seconds, amplitude, 0.004f, decay, 0.5f);
}

// A short soft tick for list scrolling and small controls.
Signal click() {
    Signal out = noiseBurst(0.03f, 160.0f, 0.6f, 0.55f, RATE, 7);
    mixInto(out, voice(2100.0f, 0.03f, 0.35f, 0.001f, 140.0f, 0.0f), 0);
    return out;
}

// A rising two-step "plip" for buttons.
Signal button() {
    Signal out = voice(midiFrequency(76), 0.06f, 0.5f, 0.005f, 45.0f, 0.2f);
    mixInto(out, voice(midiFrequency(83), 0.09f, 0.5f, 0.005f, 45.0f, 0.2f), at(0.035f));
    return out;
}

// A warm wooden knock: a picture cell filled in.
Signal cellMark() {
    Signal out = voice(midiFrequency(72), 0.12f, 0.7f, 0.002f, 38.0f, 0.45f, -0.6f);
    mixInto(out, noiseBurst(0.02f, 200.0f, 0.25f, 0.7f, RATE, 11), 0);
    return out;
}

// A drier, lower tick: a cell crossed out.
Signal crossMark() {
    Signal out = voice(midiFrequency(64), 0.09f, 0.55f, 0.002f, 55.0f, 0.15f, -1.5f);
    mixInto(out, noiseBurst(0.04f, 110.0f, 0.35f, 0.35f, RATE, 13), 0);
    return out;
}

// A low, buzzing fall of two notes, each with a slightly detuned twin that
// makes it rough: a wrong mark.
Signal error() {
    Signal out;
    const int notes[] = {50, 46};
    for (int i = 0; i < 2; ++i) {
        const long start = at(0.13f * static_cast<float>(i));
        const float frequency = midiFrequency(notes[i]);
        mixInto(out, voice(frequency, 0.22f, 0.6f, 0.006f, 7.0f, 1.0f), start);
        mixInto(out, voice(frequency * 1.03f, 0.22f, 0.6f, 0.006f, 7.0f, 1.0f), start, 0.6f);
    }
    return out;
}

// A bright rising arpeggio ending on a held chord: the level is solved.
Signal levelWin() {
    Signal out;
    const int notes[] = {72, 76, 79, 84};
    for (int i = 0; i < 4; ++i) mixInto(out, bell(notes[i], 0.9f, 0.45f, 5.0f), at(0.11f * static_cast<float>(i)));
    for (int midi : notes) mixInto(out, bell(midi, 1.0f, 0.25f, 3.0f), at(0.5f));
    return out;
}

// A slow falling minor line: the level is lost.
Signal levelLose() {
    Signal out;
    const int notes[] = {67, 63, 60, 55};
    for (int i = 0; i < 4; ++i)
        mixInto(out, voice(midiFrequency(notes[i]), 0.7f, 0.45f, 0.02f, 4.0f, 0.35f, -0.03f),
                at(0.22f * static_cast<float>(i)));
    return out;
}

// Three high sparkles: a hint opens a cell.
Signal hint() {
    Signal out;
    const int notes[] = {88, 91, 96};
    for (int i = 0; i < 3; ++i) mixInto(out, bell(notes[i], 0.35f, 0.35f, 11.0f), at(0.07f * static_cast<float>(i)));
    return out;
}

// A rising arpeggio that settles: a level appears.
Signal levelShow() {
    Signal out;
    const int notes[] = {67, 72, 76, 79};
    for (int i = 0; i < 4; ++i) mixInto(out, bell(notes[i], 0.45f, 0.3f, 7.0f), at(0.06f * static_cast<float>(i)));
    return out;
}

// The music: four chords (C, A minor, F, G) at 96 beats a minute, a bass,
// a soft pad and a plucked pentatonic melody that changes every cycle, about
// one minute long. Stereo: the pad on the left, the melody on the right.
std::vector<float> theme() {
    const float beat = 60.0f / 96.0f;
    const int bars = 24;
    const int chords[4][3] = {{60, 64, 67}, {57, 60, 64}, {53, 57, 60}, {55, 59, 62}};
    const int roots[4] = {36, 33, 29, 31};
    const int scale[] = {72, 74, 76, 79, 81, 84};
    Signal pad, melody, bass;
    uint32_t state = 2024;
    for (int bar = 0; bar < bars; ++bar) {
        const int chord = bar % 4;
        const float barStart = static_cast<float>(bar) * 4.0f * beat;
        for (int midi : chords[chord])
            mixInto(pad, voice(midiFrequency(midi), 4.0f * beat + 0.3f, 0.12f, 0.35f, 0.5f, 0.1f), at(barStart));
        for (int half = 0; half < 2; ++half)
            mixInto(bass, voice(midiFrequency(roots[chord] + (half ? 7 : 0)), 2.0f * beat, 0.3f, 0.01f, 2.5f, 0.3f),
                    at(barStart + 2.0f * beat * static_cast<float>(half)));
        // Eight eighth notes a bar, some of them rests, picked the same way every run.
        for (int step = 0; step < 8; ++step) {
            state = state * 1664525u + 1013904223u;
            const uint32_t pick = state >> 24;
            if (pick % 5 == 0 && step != 0) continue;
            int midi = scale[pick % 6];
            if (step == 0) midi = chords[chord][0] + 12;
            Signal pluck = bell(midi, 0.6f, 0.22f, 6.0f);
            mixInto(melody, pluck, at(barStart + 0.5f * beat * static_cast<float>(step)));
        }
    }
    const size_t length = std::max({pad.size(), melody.size(), bass.size()});
    pad.resize(length, 0.0f);
    melody.resize(length, 0.0f);
    bass.resize(length, 0.0f);
    std::vector<float> stereo(length * 2);
    for (size_t i = 0; i < length; ++i) {
        stereo[2 * i] = 0.8f * pad[i] + 0.5f * melody[i] + bass[i];
        stereo[2 * i + 1] = 0.5f * pad[i] + 0.9f * melody[i] + bass[i];
    }
    float loudest = 0.0f;
    for (float sample : stereo) loudest = std::max(loudest, std::fabs(sample));
    for (float& sample : stereo) sample *= 0.8f / loudest;
    // Fade the last second so the playlist's restart does not click.
    const size_t fade = static_cast<size_t>(RATE);
    for (size_t i = 0; i < fade; ++i) {
        const float gain = static_cast<float>(i) / static_cast<float>(fade);
        stereo[2 * (length - 1 - i)] *= gain;
        stereo[2 * (length - 1 - i) + 1] *= gain;
    }
    return stereo;
}

bool write(const std::string& folder, const std::string& name, const std::vector<float>& samples, int channels,
           float quality) {
    const std::vector<uint8_t> ogg = encodeOggVorbis(samples, channels, RATE, quality);
    const std::string path = folder + "/" + name + ".ogg";
    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char*>(ogg.data()), static_cast<std::streamsize>(ogg.size()));
    if (ogg.empty() || !file) {
        std::fprintf(stderr, "cannot write %s\n", path.c_str());
        return false;
    }
    std::printf("%s: %.2f s, %zu bytes\n", path.c_str(),
                static_cast<double>(samples.size()) / channels / RATE, ogg.size());
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
        return 2;
    }
    const std::string folder = argv[1];
    struct Effect {
        const char* name;
        std::function<Signal()> make;
    };
    const Effect effects[] = {
        {"click", click},           {"button", button},       {"fulltileclick", cellMark},
        {"emptytileclick", crossMark}, {"errorclick", error},  {"levelwin", levelWin},
        {"levelloose", levelLose},  {"hint", hint},           {"levelshow", levelShow},
    };
    bool ok = true;
    for (const Effect& effect : effects) {
        Signal signal = effect.make();
        normalise(signal, 0.8f);
        fadeEdges(signal, RATE);
        ok = write(folder, effect.name, signal, 1, 0.4f) && ok;
    }
    ok = write(folder, "theme", theme(), 2, 0.3f) && ok;
    return ok ? 0 : 1;
}
