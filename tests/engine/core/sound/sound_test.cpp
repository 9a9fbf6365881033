// Sounds on OpenAL Soft's null driver: loading, sources, stopping and deleting.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <cmath>
#include <memory>
#include <string>

#include "engine/core/engine_globals.h"
#include "engine/core/result_codes.h"
#include "engine/core/sound/sound_system.h"
#include "tests/engine/core/sound/sound_fixtures.h"
#include "tools/sounds/ogg_writer.h"

using namespace ZOR;
using soundtest::oggTone;

// libvorbisenc keeps a block of its set-up for streams of more than two
// channels (vorbis_info_clear does not free it); only the six-channel fixture
// below meets it. Read by LeakSanitizer in the sanitizer builds.
extern "C" const char* __lsan_default_suppressions() { return "leak:vorbis_encode_setup_init\n"; }

namespace {

// Gives each test a sound system of its own, opened before the body runs, and keeps the encoded
// bytes of the sounds made through create(). gtest builds a new fixture for each test, so tests
// that compare soundCount() or gActiveSources with fixed numbers rely on both starting from zero.
class SoundTest : public ::testing::Test {
protected:
    // Silent, and the same on every machine whatever sound card it has.
    static void SetUpTestSuite() { setenv("ALSOFT_DRIVERS", "null", 1); }
    // A failed open ends the test here, because gtest skips the body after a fatal failure in
    // SetUp(). SetUpTestSuite() has run by then, so the driver choice is in the environment before
    // a device is opened.
    void SetUp() override { ASSERT_EQ(system.open(), RC_OK); }

    // The bytes must outlive the sound, so the fixture keeps them.
    ZC_SOUND* create(std::vector<uint8_t> bytes, bool preloaded) {
        // Each byte vector sits behind its own pointer, so when the outer list grows only the
        // pointers move and the data handed to earlier sounds stays where it is.
        fixtures.push_back(std::make_unique<std::vector<uint8_t>>(std::move(bytes)));
        const auto& kept = *fixtures.back();
        // The 3 passed here is the number the format test expects back from bufferCount().
        return system.createSound(kept.data(), static_cast<int>(kept.size()), 3, preloaded);
    }

    // Declared before the system on purpose: members are destroyed in reverse order, so the system
    // goes first, while the bytes its sounds read still exist.
    std::vector<std::unique_ptr<std::vector<uint8_t>>> fixtures;
    ZC_SOUND_SYSTEM system;
};

TEST_F(SoundTest, SystemStoresItselfAndOpensDefaultDevice) {
    EXPECT_EQ(gSoundSystem, &system);
    EXPECT_TRUE(system.hasDevice());
    EXPECT_EQ(system.open(), RC_OK) << "opening again keeps the device";
}

TEST_F(SoundTest, FormatRateAndChunkFollowTheStream) {
    struct Case {
        int channels;
        int rate;
        bool preloaded;
        ALenum format;
    };
    const Case cases[] = {
        {1, 22050, true, AL_FORMAT_MONO16},
        {1, 22050, false, AL_FORMAT_MONO16},
        {2, 44100, true, AL_FORMAT_STEREO16},
        {2, 48000, false, AL_FORMAT_STEREO16},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.channels << " channels at " << c.rate << (c.preloaded ? " preloaded" : " streamed"));
        ZC_SOUND* sound = create(oggTone(0.25f, c.rate, c.channels), c.preloaded);
        ASSERT_NE(sound, nullptr);
        EXPECT_EQ(sound->format(), c.format);
        EXPECT_EQ(sound->rate(), c.rate);
        EXPECT_EQ(sound->bufferCount(), 3);
        EXPECT_EQ(sound->isPreloaded(), c.preloaded);
        EXPECT_FALSE(sound->isMarkedPlaying());
        // Samples per channel. 0.25 s at 22050 is 5512.5, which lround takes up to 5513; at 44100
        // it is exactly 11025.
        const int samples = static_cast<int>(std::lround(0.25 * c.rate));
        // A preloaded sound has one chunk for the whole tone, counted at 4 bytes per sample for
        // mono as well as stereo: 4 * 11025 = 44100 bytes for the stereo case. A streamed sound
        // has the fixed chunk size whatever its length.
        EXPECT_EQ(sound->chunkSize(), c.preloaded ? 4 * samples : ZC_SOUND::STREAM_CHUNK_BYTES);
    }
    // None of the four is removed inside the loop, so they all stay listed.
    EXPECT_EQ(system.soundCount(), 4);
}

TEST_F(SoundTest, BytesThatAreNotOggVorbisDoNotLoad) {
    const std::vector<uint8_t> good = oggTone(0.2f);
    std::vector<uint8_t> corruptHeader = good;
    // XOR with 0xFF flips all eight bits, so the byte is certain to differ from the good one.
    corruptHeader[30] ^= 0xFF;  // inside the identification header
    // 6 * 4410 values are 0.1 s for each of six channels. The stream itself is valid, so it is the
    // channel count that has to be refused.
    const std::vector<uint8_t> surround = sounds::encodeOggVorbis(std::vector<float>(6 * 4410, 0.1f), 6, 44100);
    // Without this check a failed encoding would pass as a refusal of empty bytes.
    ASSERT_FALSE(surround.empty());
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
    };
    const Case cases[] = {
        {"text", {'h', 'e', 'l', 'l', 'o'}},
        {"page marker only", {'O', 'g', 'g', 'S'}},
        {"headers cut short", std::vector<uint8_t>(good.begin(), good.begin() + 40)},
        {"damaged header", corruptHeader},
        {"six channels", surround},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (bool preloaded : {true, false}) {
            EXPECT_EQ(create(c.bytes, preloaded), nullptr);
            // createSound() only shows a null pointer, so the same bytes also go straight into a
            // sound to check the result code.
            ZC_SOUND direct;
            EXPECT_EQ(direct.load(c.bytes.data(), static_cast<int>(c.bytes.size()), 0, preloaded), RC_LOAD_FAIL);
        }
    }
    ZC_SOUND empty;
    EXPECT_EQ(empty.load(nullptr, 0, 0, true), RC_LOAD_FAIL);
    // A sound that failed to load must not stay in the system's list.
    EXPECT_EQ(system.soundCount(), 0);
}

TEST_F(SoundTest, PlayingAPlayingSoundChangesNothing) {
    for (bool preloaded : {true, false}) {
        SCOPED_TRACE(preloaded ? "preloaded" : "streamed");
        ZC_SOUND* sound = create(oggTone(1.0f), preloaded);
        ASSERT_TRUE(sound->play());
        // The source name and the global count are taken after the first play(), so a second
        // play() that took another source would show in either of them.
        const ALuint source = sound->sourceName();
        EXPECT_NE(source, 0u);
        EXPECT_EQ(gActiveSources, 1);
        EXPECT_TRUE(sound->play());
        EXPECT_EQ(sound->sourceName(), source);
        EXPECT_EQ(gActiveSources, 1);
        EXPECT_TRUE(sound->isPlaying());
        // stop() gives the source back at once, which also lets the next round expect a count of 1
        // again.
        sound->stop();
        EXPECT_FALSE(sound->isMarkedPlaying());
        EXPECT_EQ(sound->sourceName(), 0u);
        EXPECT_EQ(gActiveSources, 0);
    }
}

TEST_F(SoundTest, SixteenSourcesAtMost) {
    std::vector<ZC_SOUND*> playing;
    for (int i = 0; i < ZC_SOUND::MAX_SOURCES; ++i) {
        // Even indexes are preloaded and odd ones streamed, so both kinds count towards the same
        // limit. At 2 s the tones are long enough to be still sounding when the extra one is
        // tried.
        playing.push_back(create(oggTone(2.0f), i % 2 == 0));
        ASSERT_TRUE(playing.back()->play()) << i;
    }
    ZC_SOUND* extra = create(oggTone(2.0f), true);
    // With all sources taken play() reports failure and leaves the sound unmarked, so it can be
    // tried again later.
    EXPECT_FALSE(extra->play());
    EXPECT_FALSE(extra->isMarkedPlaying());
    EXPECT_EQ(gActiveSources, ZC_SOUND::MAX_SOURCES);

    // Index 3 is a streamed sound and the extra one is preloaded: a source freed by one kind
    // serves the other.
    playing[3]->stop();
    EXPECT_TRUE(extra->play());
    EXPECT_EQ(gActiveSources, ZC_SOUND::MAX_SOURCES);
}

TEST_F(SoundTest, RemovingSoundsGivesBackWhatTheyHold) {
    // Keeps one source busy through the whole test. The count then has to go 1, 2, 1 in each
    // round, and a removal that gave back too much would show as 0.
    ZC_SOUND* other = create(oggTone(2.0f), true);
    ASSERT_TRUE(other->play());

    ZC_SOUND* neverPlayed = create(oggTone(0.5f), false);
    // A sound that never played holds no source, so removing it must leave the count alone.
    EXPECT_EQ(system.removeSound(neverPlayed), RC_OK);
    EXPECT_EQ(gActiveSources, 1);

    // A stream deleted while it plays must not leave its two buffers behind.
    for (bool preloaded : {true, false}) {
        SCOPED_TRACE(preloaded ? "preloaded" : "streamed");
        ZC_SOUND* sound = create(oggTone(2.0f), preloaded);
        ASSERT_TRUE(sound->play());
        // The names are copied before the removal, so the checks after it ask OpenAL and do not
        // touch the removed sound.
        const ALuint source = sound->sourceName();
        const ALuint buffers[2] = {sound->bufferName(0), sound->bufferName(1)};
        EXPECT_EQ(gActiveSources, 2);
        EXPECT_EQ(system.removeSound(sound), RC_OK);
        EXPECT_EQ(gActiveSources, 1);
        EXPECT_FALSE(alIsSource(source));
        for (ALuint buffer : buffers) {
            // Name 0 means that the slot holds no buffer. OpenAL counts 0 as a valid buffer name,
            // so asking about it would fail the test for nothing.
            if (buffer) {
                EXPECT_FALSE(alIsBuffer(buffer));
            }
        }
    }
    EXPECT_EQ(system.removeSound(other), RC_OK);
    EXPECT_EQ(gActiveSources, 0);
    EXPECT_EQ(system.removeSound(other), RC_FAIL) << "no longer listed";
    EXPECT_EQ(system.soundCount(), 0);
}

TEST_F(SoundTest, SoundThatReachesItsEndStopsAndPlaysAgainFromItsStart) {
    soundtest::StreamingThread streaming;
    for (bool preloaded : {true, false}) {
        SCOPED_TRACE(preloaded ? "preloaded" : "streamed");
        ZC_SOUND* sound = create(oggTone(0.3f), preloaded);
        // The second round plays the same object again without a stop() or a reload in between.
        for (int round = 0; round < 2; ++round) {
            const auto start = std::chrono::steady_clock::now();
            ASSERT_TRUE(sound->play());
            ASSERT_TRUE(soundtest::waitUntil([&] { return !sound->isMarkedPlaying(); }));
            const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            // The whole 0.3 s, each time: a second play starts from the beginning.
            EXPECT_GT(seconds, 0.25) << "round " << round;
            // Three times the length of the tone leaves room for queued buffers and polling, yet
            // still catches a sound that stays marked long after it fell silent.
            EXPECT_LT(seconds, 0.9) << "round " << round;
            // The source has to come back when the sound ends by itself, with no call to stop().
            EXPECT_EQ(gActiveSources, 0);
        }
    }
}

TEST_F(SoundTest, DamagedStreamStillComesToAnEnd) {
    // The damage starts in the middle, well behind the headers, so the sound still loads and the
    // trouble comes while it streams. The loop writes 2000 bytes from there, so the encoded tone
    // must be at least 4000 bytes long.
    std::vector<uint8_t> bytes = oggTone(3.0f);
    // Spoil a stretch of the audio: those pages fail their checksums.
    for (size_t i = bytes.size() / 2; i < bytes.size() / 2 + 2000; ++i) bytes[i] ^= 0x5A;
    ZC_SOUND* sound = create(bytes, false);
    ASSERT_NE(sound, nullptr);
    soundtest::StreamingThread streaming;
    ASSERT_TRUE(sound->play());
    // The limit of 5 s is longer than the 3 s tone, so it allows for a decoder that gets past the
    // damage as well as for one that gives up.
    EXPECT_TRUE(soundtest::waitUntil([&] { return !sound->isMarkedPlaying(); }, 5.0))
        << "a stream that cannot be decoded further must not stay playing";
    EXPECT_EQ(gActiveSources, 0);
}

TEST_F(SoundTest, StartDelayHoldsTheSoundBack) {
    ZC_SOUND* sound = create(oggTone(0.2f), true);
    // play() is never called in this test: the delay alone makes the streaming thread start the
    // sound.
    sound->setStartDelay(0.3f);
    soundtest::StreamingThread streaming;
    soundtest::sleepSeconds(0.1);
    // 0.1 s into a delay of 0.3 s the sound must still be waiting.
    EXPECT_FALSE(sound->isMarkedPlaying());
    EXPECT_TRUE(soundtest::waitUntil([&] { return sound->isMarkedPlaying(); }, 2.0));
}

TEST_F(SoundTest, DestroyLeavesSilentSoundsThatCanStillBeRemoved) {
    ZC_SOUND* sound = create(oggTone(1.0f), false);
    ASSERT_TRUE(sound->play());
    // Destroying the system while a stream plays has to stop it and give its source back, but the
    // sound stays in the list.
    system.destroy();
    EXPECT_FALSE(system.hasDevice());
    EXPECT_EQ(gActiveSources, 0);
    EXPECT_FALSE(sound->play());
    // Streaming after destroy() must do no harm, as must the failed play() above, and the removal
    // below still finds the sound.
    system.streamAll();
    EXPECT_EQ(system.removeSound(sound), RC_OK);
}

}  // namespace
