#pragma once
// Fixtures made in the test: tones encoded to Ogg Vorbis in memory, a stand-in
// for the engine's streaming thread, and a sound system on OpenAL Soft's
// wave driver whose mixed output the test reads back.
#include <atomic>
#include <chrono>
#include <cstdint>
#include <string>
#include <thread>
#include <vector>

namespace soundtest {

// A sine tone of 440 Hz at half scale.
std::vector<uint8_t> oggTone(float seconds, int rate = 44100, int channels = 2, float frequency = 440.0f);
// The same tone as the content of a resource file.
std::string oggToneFile(float seconds);

// Runs the sound system's streaming pass every 10 ms until stopped.
class StreamingThread {
public:
    StreamingThread();
    ~StreamingThread();
    void stop();

private:
    std::atomic<bool> stopRequested{false};
    std::thread thread;
};

// Points OpenAL Soft at its wave driver, writing to a file named after the
// running test. Must run before the first OpenAL call of the process.
std::string useWaveDriver();
void removeWaveFiles();

// The written output, as mono samples in -1..1.
struct WaveOutput {
    int rate = 0;
    std::vector<float> samples;
};
WaveOutput readWave(const std::string& path);

// Where the output is loud: the first and last 5 ms window whose level is at
// least a quarter of the loudest one's, and the quiet windows between them.
struct LoudSpan {
    double startSeconds = 0.0;
    double seconds = 0.0;
    int gaps = 0;
    double level = 0.0;  // mean RMS of the loud windows
};
LoudSpan findLoudSpan(const WaveOutput& output);

// Polls until done() holds; false when the time runs out first.
template <typename Condition>
bool waitUntil(Condition done, double timeoutSeconds = 10.0) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(timeoutSeconds);
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

void sleepSeconds(double seconds);

}  // namespace soundtest
