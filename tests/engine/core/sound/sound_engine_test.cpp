// Sound inside the running engine: its own streaming thread, and shut-down
// while a stream plays. Start-up without a device has a program of its own
// (sound_engine_no_device_test.cpp): OpenAL Soft keeps the first driver
// setting it reads for the whole process.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "engine/core/result_codes.h"
#include "engine/core/sound/sound_system.h"
#include "tests/engine/core/sound/sound_engine_fixture.h"

using namespace ZOR;

namespace {

using namespace enginesound;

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
