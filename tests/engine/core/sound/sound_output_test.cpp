// What is actually heard: OpenAL Soft's wave driver writes the mixed output
// to a file, which each test reads back once the device is closed.
#include <gtest/gtest.h>

#include <memory>
#include <pugixml.hpp>

#include "engine/core/result_codes.h"
#include "engine/core/sound/sound_library.h"
#include "engine/core/sound/sound_system.h"
#include "tests/engine/core/sound/sound_fixtures.h"

using namespace ZOR;
using soundtest::LoudSpan;

namespace {

// Plays real sounds through the whole chain and measures the recording. Each call of record opens
// its own sound system, so one test can compare several recordings made one after another.
class SoundOutputTest : public ::testing::Test {
protected:
    void SetUp() override { wavePath = soundtest::useWaveDriver(); }
    // A failed test leaves its recording for a look.
    void TearDown() override {
        if (!HasFailure()) soundtest::removeWaveFiles();
    }

    // Opens the device, lets play() start the sound, waits while it plays,
    // closes the device and measures the recording.
    template <typename Play>
    LoudSpan record(const std::vector<uint8_t>& bytes, bool preloaded, Play play) {
        ZC_SOUND_SYSTEM system;
        EXPECT_EQ(system.open(), RC_OK);
        ZC_SOUND* sound = system.createSound(bytes.data(), static_cast<int>(bytes.size()), 0, preloaded);
        EXPECT_NE(sound, nullptr);
        // The EXPECT above does not leave the function, so this guards the dereference below; the
        // empty span then fails the caller's checks as well.
        if (!sound) return {};
        {
            // The inner scope joins the streaming thread before destroy, so no streaming pass can
            // run while the sounds are being deleted.
            soundtest::StreamingThread streaming;
            soundtest::sleepSeconds(0.1);
            play(*sound);
            // Leaves time for the last mixed samples to reach the file after the sound is no
            // longer marked as playing.
            soundtest::sleepSeconds(0.15);
        }
        // Closing the device comes before reading, so the driver has finished writing the file.
        system.destroy();
        return soundtest::findLoudSpan(soundtest::readWave(wavePath));
    }

    static void playToTheEnd(ZC_SOUND& sound) {
        ASSERT_TRUE(sound.play());
        // Gives up after waitUntil's default 10 seconds, far longer than the sounds passed in
        // here.
        EXPECT_TRUE(soundtest::waitUntil([&] { return !sound.isMarkedPlaying(); }));
    }

    std::string wavePath;
};

TEST_F(SoundOutputTest, EverySoundIsHeardForItsFullLength) {
    struct Case {
        const char* name;
        float seconds;
        int rate;
        int channels;
        bool preloaded;
    };
    // A stereo chunk at 44.1 kHz lasts about 0.27 s, a mono one at 22.05 kHz about 1.09 s.
    const Case cases[] = {
        {"stream shorter than one chunk", 0.15f, 44100, 2, false},
        {"stream of several chunks", 1.3f, 44100, 2, false},
        {"stream ending on a chunk", 0.2721088f, 44100, 2, false},
        {"mono stream at its own rate", 1.5f, 22050, 1, false},
        {"whole sound", 0.6f, 44100, 2, true},
        {"whole mono sound", 0.4f, 22050, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const LoudSpan span = record(soundtest::oggTone(c.seconds, c.rate, c.channels), c.preloaded, playToTheEnd);
        // The tolerance is six of the 5 ms windows that findLoudSpan measures with.
        EXPECT_NEAR(span.seconds, c.seconds, 0.03);
        EXPECT_EQ(span.gaps, 0);
    }
}

TEST_F(SoundOutputTest, StoppedSoundFallsSilent) {
    for (bool preloaded : {true, false}) {
        SCOPED_TRACE(preloaded ? "preloaded" : "streamed");
        double playedFor = 0.0;
        const LoudSpan span = record(soundtest::oggTone(3.0f), preloaded, [&](ZC_SOUND& sound) {
            // The time is measured instead of assumed to be 0.5 s, because a sleep may overrun on
            // a busy machine.
            const auto start = std::chrono::steady_clock::now();
            ASSERT_TRUE(sound.play());
            soundtest::sleepSeconds(0.5);
            sound.stop();
            playedFor = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            EXPECT_FALSE(sound.isMarkedPlaying());
        });
        EXPECT_NEAR(span.seconds, playedFor, 0.06);
        EXPECT_EQ(span.gaps, 0);
    }
}

TEST_F(SoundOutputTest, LoopingSoundPlaysOnWithoutGaps) {
    for (bool preloaded : {true, false}) {
        SCOPED_TRACE(preloaded ? "preloaded" : "streamed");
        double playedFor = 0.0;
        // 0.2 s is shorter than one stereo chunk, so a streamed loop has to wrap several times;
        // over 1 s the sound starts again about five times.
        const LoudSpan span = record(soundtest::oggTone(0.2f), preloaded, [&](ZC_SOUND& sound) {
            sound.setLooping(true);
            const auto start = std::chrono::steady_clock::now();
            ASSERT_TRUE(sound.play());
            soundtest::sleepSeconds(1.0);
            EXPECT_TRUE(sound.isMarkedPlaying());
            // A looping sound does not end by itself, so it has to be stopped before the recording
            // closes.
            sound.stop();
            playedFor = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        });
        EXPECT_NEAR(span.seconds, playedFor, 0.06);
        EXPECT_EQ(span.gaps, 0);
    }
}

TEST_F(SoundOutputTest, GainScalesTheLevel) {
    const std::vector<uint8_t> bytes = soundtest::oggTone(0.4f);
    auto levelAt = [&](float gain) {
        return record(bytes, true, [&](ZC_SOUND& sound) {
                   sound.setGain(gain);
                   playToTheEnd(sound);
               }).level;
    };
    const double full = levelAt(1.0f);
    ASSERT_GT(full, 0.0);
    // Dividing by the full-gain level cancels whatever the codec and the mixer do to the loudness.
    for (float gain : {0.5f, 0.25f}) EXPECT_NEAR(levelAt(gain) / full, gain, 0.03) << gain;
    // Exact equality holds because findLoudSpan returns its zeroed span for silence.
    EXPECT_EQ(levelAt(0.0f), 0.0);
}

TEST_F(SoundOutputTest, GainChangeReachesAPlayingSound) {
    double loudFor = 0.0;
    const LoudSpan span = record(soundtest::oggTone(2.0f), false, [&](ZC_SOUND& sound) {
        const auto start = std::chrono::steady_clock::now();
        ASSERT_TRUE(sound.play());
        soundtest::sleepSeconds(0.4);
        sound.setGain(0.0f);
        loudFor = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        // The tone goes on silently for this time. Had the gain not reached it, the loud span
        // would come out about 0.3 s too long.
        soundtest::sleepSeconds(0.3);
        sound.stop();
    });
    EXPECT_NEAR(span.seconds, loudFor, 0.06);
}

// The library plays the sound itself and sets its group's volume as the gain.
TEST_F(SoundOutputTest, GroupVolumeIsTheLevelOfItsSounds) {
    pugi::xml_document document;
    ASSERT_TRUE(document.load_string(R"(<sound><group name="sounds"><e name="tone"/></group></sound>)"));
    ZC_SOUND_LIBRARY library;
    library.loadXml(document.child("sound"));
    ZC_SOUND_GROUP* effects = library.findGroup("sounds");
    auto playThrough = [&](ZC_SOUND& sound, float volume) {
        // The entry must get the new sound before setVolume, which passes the volume on to the
        // group's sounds: the pointer left by the previous recording died with its sound system.
        effects->findEntry("tone")->sound = &sound;
        effects->setVolume(volume);
        EXPECT_EQ(library.play("tone"), RC_OK);
    };

    const std::vector<uint8_t> bytes = soundtest::oggTone(0.4f);
    auto levelAt = [&](float volume) {
        return record(bytes, true, [&](ZC_SOUND& sound) {
                   playThrough(sound, volume);
                   EXPECT_TRUE(soundtest::waitUntil([&] { return !sound.isMarkedPlaying(); }));
               }).level;
    };
    const double full = levelAt(1.0f);
    ASSERT_GT(full, 0.0);
    // Volume 0.3 should give 0.3 of the full level, accepted from 0.27 to 0.33.
    EXPECT_NEAR(levelAt(0.3f) / full, 0.3, 0.03);

    // Turning the group down reaches a sound that is playing.
    double loudFor = 0.0;
    const LoudSpan span = record(soundtest::oggTone(2.0f), false, [&](ZC_SOUND& sound) {
        const auto start = std::chrono::steady_clock::now();
        playThrough(sound, 1.0f);
        soundtest::sleepSeconds(0.4);
        effects->setVolume(0.0f);
        loudFor = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        // There is no stop here: the silenced sound is still playing when record shuts the system
        // down.
        soundtest::sleepSeconds(0.3);
    });
    EXPECT_NEAR(span.seconds, loudFor, 0.06);
}

}  // namespace
