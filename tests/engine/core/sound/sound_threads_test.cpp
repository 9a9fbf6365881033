// The streaming thread, the main thread and the loader thread use the sounds
// at once; run under ThreadSanitizer too (the CI's thread stage).
#include <gtest/gtest.h>

#include <cstdlib>
#include <thread>

#include "engine/core/result_codes.h"
#include "engine/core/sound/sound_system.h"
#include "tests/engine/core/sound/sound_fixtures.h"

using namespace ZOR;

namespace {

// Three threads share one system: the streaming thread feeds sounds, the loader creates and
// removes its own, and this thread plays and stops four that stay listed. Only the end state is
// checked, since what happens in between depends on timing.
TEST(SoundThreadsTest, StreamingMainAndLoaderThreadsAtOnce) {
    setenv("ALSOFT_DRIVERS", "null", 1);
    ZC_SOUND_SYSTEM system;
    ASSERT_EQ(system.open(), RC_OK);
    const std::vector<uint8_t> shortTone = soundtest::oggTone(0.05f);
    const std::vector<uint8_t> longTone = soundtest::oggTone(1.0f);
    // Sounds made from the same tone share its bytes. Those vectors are destroyed before the
    // system, so the sounds have to be removed by the end of the test.
    auto create = [&](const std::vector<uint8_t>& bytes, bool preloaded) {
        return system.createSound(bytes.data(), static_cast<int>(bytes.size()), 0, preloaded);
    };

    std::vector<ZC_SOUND*> mainSounds = {create(shortTone, false), create(longTone, false), create(shortTone, true),
                                         create(longTone, true)};
    soundtest::StreamingThread streaming;

    // The loader opens sounds while others play, and drops some that are playing.
    std::thread loader([&] {
        for (int i = 0; i < 60; ++i) {
            ZC_SOUND* sound = create(i % 3 == 0 ? longTone : shortTone, i % 2 == 0);
            ASSERT_NE(sound, nullptr);
            // Multiples of 4 are even, so the sounds played here are preloaded ones. Even the 0.05
            // s tone outlasts the 3 ms sleep, so they are removed while playing.
            if (i % 4 == 0) sound->play();
            std::this_thread::sleep_for(std::chrono::milliseconds(3));
            ASSERT_EQ(system.removeSound(sound), RC_OK);
        }
    });

    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(800);
    for (int round = 0; std::chrono::steady_clock::now() < end; ++round) {
        ZC_SOUND* sound = mainSounds[static_cast<size_t>(round) % mainSounds.size()];
        sound->setGain(0.5f);
        // Rounds 0, 3, 6 and 9 pick sounds 0, 3, 2 and 1, so each of them gets stopped.
        if (round % 3 == 0) sound->stop();
        sound->play();
        sound->isPlaying();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    // Both threads end before the counts are read.
    loader.join();
    streaming.stop();

    EXPECT_EQ(system.soundCount(), static_cast<int>(mainSounds.size()));
    for (ZC_SOUND* sound : mainSounds) EXPECT_EQ(system.removeSound(sound), RC_OK);
    EXPECT_EQ(gActiveSources, 0);
}

}  // namespace
