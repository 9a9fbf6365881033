/*
 * Makes tones as Ogg Vorbis bytes, runs the sound system's streaming on a second thread, and
 * measures what OpenAL Soft's wave driver wrote to disk. A recording test calls useWaveDriver
 * before OpenAL is first used, plays while a StreamingThread runs, closes the device, then hands
 * the returned path to readWave and that result to findLoudSpan. Settings and recording get their
 * per-process names from waveFile, and removeWaveFiles asks it again to delete both. The settings
 * request mono 16-bit output because readWave decodes 16-bit samples only.
 */
#include "tests/engine/core/sound/sound_fixtures.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "engine/core/engine_globals.h"
#include "engine/core/sound/sound_system.h"
#include "tools/sounds/ogg_writer.h"
#include "tools/sounds/synth.h"

// OpenAL Soft hands data to its mixer thread through atomics of its own,
// which ThreadSanitizer cannot see in the uninstrumented library: races
// inside it are its own business. Read by the thread-sanitizer build.
extern "C" const char* __tsan_default_suppressions() { return "race:libopenal.so\n"; }

namespace soundtest {

std::vector<uint8_t> oggTone(float seconds, int rate, int channels, float frequency) {
    return sounds::encodeOggVorbis(sounds::interleave(sounds::tone(frequency, seconds, rate, 0.5f), channels),
                                   channels, rate);
}

std::string oggToneFile(float seconds) {
    const std::vector<uint8_t> bytes = oggTone(seconds);
    return std::string(bytes.begin(), bytes.end());
}

// stopRequested is declared before thread in the class, so it is initialised before the new thread
// can read it; keep that order.
StreamingThread::StreamingThread()
    : thread([this] {
          while (!stopRequested.load()) {
              // The global is checked on each pass, so the thread may start before a sound system
              // exists and just idles meanwhile.
              if (gSoundSystem) gSoundSystem->streamAll();
              std::this_thread::sleep_for(std::chrono::milliseconds(10));
          }
      }) {}

StreamingThread::~StreamingThread() { stop(); }

void StreamingThread::stop() {
    stopRequested.store(true);
    // Once the join returns, no streamAll pass is running. The joinable test lets the destructor
    // call stop again after an explicit stop.
    if (thread.joinable()) thread.join();
}

// OpenAL Soft reads its settings once per process, so the file is named after
// the process: ctest runs every test in a process of its own, in parallel,
// and a plain run of the executable reuses one file, rewritten at each open.
static std::filesystem::path waveFile(const char* extension) {
    const std::filesystem::path folder = std::filesystem::path(NONOGRAM_BINARY_DIR) / "test-sound";
    std::filesystem::create_directories(folder);
    return folder / ("wave-" + std::to_string(getpid()) + extension);
}

std::string useWaveDriver() {
    const std::string wave = waveFile(".wav").string();
    const std::string config = waveFile(".conf").string();
    std::ofstream(config) << "[general]\ndrivers=wave\nchannels=mono\nsample-type=int16\nfrequency=48000\n"
                          << "[wave]\nfile=" << wave << "\n";
    // Without this, a run that records nothing would be measured by the previous run's sound.
    std::filesystem::remove(wave);
    setenv("ALSOFT_CONF", config.c_str(), 1);
    setenv("ALSOFT_DRIVERS", "wave", 1);
    return wave;
}

void removeWaveFiles() {
    std::error_code ignored;
    std::filesystem::remove(waveFile(".wav"), ignored);
    std::filesystem::remove(waveFile(".conf"), ignored);
}

// Reads a little-endian number: 80 BB 00 00 gives 0xBB80, or 48000. The inner cast to uint8_t
// keeps bytes of 0x80 and above from being sign-extended. The caller checks the range.
static uint32_t readLe(const std::vector<char>& bytes, size_t at, int size) {
    uint32_t value = 0;
    for (int i = 0; i < size; ++i) value |= static_cast<uint32_t>(static_cast<uint8_t>(bytes[at + i])) << (8 * i);
    return value;
}

WaveOutput readWave(const std::string& path) {
    WaveOutput output;
    std::ifstream file(path, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0) return output;
    int channels = 1;
    int bits = 16;
    for (size_t at = 12; at + 8 <= bytes.size();) {
        const uint32_t size = readLe(bytes, at + 4, 4);
        const size_t body = at + 8;
        if (std::memcmp(&bytes[at], "fmt ", 4) == 0 && body + 16 <= bytes.size()) {
            channels = static_cast<int>(readLe(bytes, body + 2, 2));
            output.rate = static_cast<int>(readLe(bytes, body + 4, 4));
            bits = static_cast<int>(readLe(bytes, body + 14, 2));
        } else if (std::memcmp(&bytes[at], "data", 4) == 0 && bits == 16 && channels >= 1) {
            // A data size larger than the file is cut to the bytes that are there.
            const size_t end = std::min(bytes.size(), body + size);
            // Steps over whole frames and keeps the first channel's sample of each.
            for (size_t i = body; i + 2 * channels <= end; i += 2 * channels) {
                const auto sample = static_cast<int16_t>(readLe(bytes, i, 2));
                output.samples.push_back(static_cast<float>(sample) / 32768.0f);
            }
        }
        // Chunks are padded to even length: a body at 20 with size 5 puts the next header at 26.
        at = body + size + (size & 1);
    }
    return output;
}

LoudSpan findLoudSpan(const WaveOutput& output) {
    LoudSpan span;
    if (output.rate <= 0) return span;
    // 5 ms of samples: 240 at 48000 Hz. A shorter remainder at the end is not measured.
    const size_t window = static_cast<size_t>(output.rate / 200);
    std::vector<double> levels;
    for (size_t at = 0; at + window <= output.samples.size(); at += window) {
        double sum = 0.0;
        for (size_t i = at; i < at + window; ++i) sum += output.samples[i] * output.samples[i];
        levels.push_back(std::sqrt(sum / static_cast<double>(window)));
    }
    const double loudest = levels.empty() ? 0.0 : *std::max_element(levels.begin(), levels.end());
    // Silence, or no window at all, returns the zeroed span; past this point at least the loudest
    // window passes the threshold, so first <= last.
    if (loudest < 1e-4) return span;
    const double threshold = loudest / 4.0;
    size_t first = levels.size();
    size_t last = 0;
    for (size_t i = 0; i < levels.size(); ++i) {
        if (levels[i] < threshold) continue;
        first = std::min(first, i);
        last = i;
    }
    double loudSum = 0.0;
    int loudCount = 0;
    for (size_t i = first; i <= last; ++i) {
        if (levels[i] < threshold) {
            ++span.gaps;
        } else {
            loudSum += levels[i];
            ++loudCount;
        }
    }
    const double windowSeconds = static_cast<double>(window) / output.rate;
    // With 5 ms windows, first 20 and last 139 give a start of 0.1 s and a length of 0.6 s.
    span.startSeconds = static_cast<double>(first) * windowSeconds;
    span.seconds = static_cast<double>(last - first + 1) * windowSeconds;
    span.level = loudCount ? loudSum / loudCount : 0.0;
    return span;
}

void sleepSeconds(double seconds) {
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

}  // namespace soundtest
