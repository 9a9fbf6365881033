// Sound inside the running engine: its own streaming thread, start-up
// without a device, and shut-down while a stream plays.
#include <gtest/gtest.h>

#include <pugixml.hpp>

#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/core/result_codes.h"
#include "engine/core/sound/sound_library.h"
#include "engine/core/sound/sound_system.h"
#include "tests/engine/core/engine_fixture.h"
#include "tests/engine/core/sound/sound_fixtures.h"

using namespace ZOR;

namespace {

// The sounds read these while the engine's streaming thread runs, up to the
// engine's shut-down after the test body, so they outlive every test.
const std::vector<uint8_t>& shortTone() {
    static const std::vector<uint8_t> bytes = soundtest::oggTone(0.3f);
    return bytes;
}
const std::vector<uint8_t>& longTone() {
    static const std::vector<uint8_t> bytes = soundtest::oggTone(5.0f);
    return bytes;
}

ZC_SOUND* createSound(const std::vector<uint8_t>& bytes, bool preloaded) {
    // Passes a pointer into the caller's vector, which is why the tones above are static.
    return gSoundSystem->createSound(bytes.data(), static_cast<int>(bytes.size()), 0, preloaded);
}

// The parsed document ends with this function, so the library is used afterwards without it. The
// ASSERT macro returns from the function on failure, which requires it to return void.
void loadLibrary(ZC_SOUND_LIBRARY& library) {
    pugi::xml_document document;
    ASSERT_TRUE(document.load_string(
        R"(<sound><group name="sounds"><e name="tone"/></group><group name="music"><t name="a"/><t name="b"/></group></sound>)"));
    library.loadXml(document.child("sound"));
}

using SoundEngineTest = EngineTest;

TEST_F(SoundEngineTest, WithoutADeviceTheGameRunsOnSilently) {
    // Set before engineInit, as the engine looks for a device while it starts.
    setenv("ALSOFT_DRIVERS", "no-such-driver", 1);
    ASSERT_EQ(engineInit("sound"), 1);
    const std::vector<std::string> warning = {
        "Warning: No sound device has been detected. The game will continue without audio."};
    EXPECT_EQ(boxes, warning);
    ASSERT_NE(gSoundSystem, nullptr);
    EXPECT_FALSE(gSoundSystem->hasDevice());

    // The frame callback and the start hook capture nothing, so whatever they share with the test
    // body must be static. Clearing the library first drops entries left by an earlier run in the
    // same process.
    static ZC_SOUND_LIBRARY library;
    library.clear();
    loadLibrary(library);
    static ZC_SOUND* effect = nullptr;
    effect = createSound(shortTone(), true);
    ASSERT_NE(effect, nullptr);
    // The sounds are put into the entries by hand, so this test needs no sound files.
    library.findGroup("sounds")->findEntry("tone")->sound = effect;
    library.findGroup("music")->findEntry("a")->sound = createSound(longTone(), false);
    library.findGroup("music")->findEntry("b")->sound = createSound(shortTone(), false);
    library.enabled = true;
    library.period = 0.1f;

    onFrame = [] {
        EXPECT_EQ(library.play("tone"), RC_OK);
        // Without a device, play still reports success, but the effect must not count as playing.
        EXPECT_FALSE(effect->isMarkedPlaying());
        library.update();
        // Thirty frames at a period of 0.1 give the music's update repeated calls before the loop
        // ends.
        if (frames >= 30) gAppState->running = false;
    };
    setHook(HOOK_START, [](intptr_t) { return library.findGroup("music")->playFirst(); });
    engineRun();
    EXPECT_GE(frames, 30);
    EXPECT_EQ(boxes, warning) << "nothing else goes wrong";
    EXPECT_EQ(gActiveSources, 0);
    library.clear();
}

TEST_F(SoundEngineTest, EnginesThreadPlaysAStreamThroughAndStopsOnRequest) {
    ASSERT_EQ(engineInit("sound"), 1);
    ASSERT_TRUE(gSoundSystem->hasDevice());
    static ZC_SOUND* stream = nullptr;
    static ZC_SOUND* endless = nullptr;
    static double endedAt = -1.0;
    static std::chrono::steady_clock::time_point startedAt;
    stream = createSound(shortTone(), false);
    endless = createSound(longTone(), false);
    // Reset because the static keeps its value if the test is repeated in one process.
    endedAt = -1.0;
    setHook(HOOK_START, [](intptr_t) {
        startedAt = std::chrono::steady_clock::now();
        return stream->play() ? 1 : 0;
    });
    onFrame = [] {
        // A negative endedAt means the end has not been seen yet, so this branch runs once, on the
        // first frame that finds the stream stopped.
        if (endedAt < 0.0 && !stream->isMarkedPlaying()) {
            endedAt = std::chrono::duration<double>(std::chrono::steady_clock::now() - startedAt).count();
            // Shut down while a stream still plays: the streaming thread
            // must stop at the request and be joined.
            EXPECT_TRUE(endless->play());
            gAppState->running = false;
        }
        // Ends the loop if the stream never stops; endedAt is then still -1 and fails the check
        // after the run.
        if (frameSeconds > 5.0) gAppState->running = false;
    };
    engineRun();
    // The bounds lie around the tone's 0.3 s: an end before 0.2 s would mean it was cut off, and
    // the room up to 1.5 s allows for delays of threads and frames.
    EXPECT_GT(endedAt, 0.2) << "the stream played its 0.3 s";
    EXPECT_LT(endedAt, 1.5);
    // The 5 s tone must still be playing here, or the shut-down would not meet a running stream.
    EXPECT_TRUE(endless->isMarkedPlaying());
    // Called in the test body so that its effects on the globals can be checked.
    engineShutdown();
    EXPECT_EQ(gSoundSystem, nullptr);
    EXPECT_EQ(gActiveSources, 0);
}

}  // namespace
