// Start-up without a sound device: the game runs on silently. A program of
// its own, since OpenAL Soft keeps the first driver setting it reads.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/core/result_codes.h"
#include "tests/engine/core/sound/sound_engine_fixture.h"

using namespace ZOR;

namespace {

using namespace enginesound;

TEST_F(SoundEngineTest, WithoutADeviceTheGameRunsOnSilently) {
    // Must precede engineInit, as the driver setting has to be in place before OpenAL Soft first
    // reads it.
    setenv("ALSOFT_DRIVERS", "no-such-driver", 1);
    ASSERT_EQ(engineInit("sound"), 1);
    const std::vector<std::string> warning = {
        "Warning: No sound device has been detected. The game will continue without audio."};
    EXPECT_EQ(boxes, warning);
    ASSERT_NE(gSoundSystem, nullptr);
    EXPECT_FALSE(gSoundSystem->hasDevice());

    // Static, so the lambdas below can use library and effect without capturing them; the clear()
    // drops what an earlier run of this test in the same process left behind.
    static ZC_SOUND_LIBRARY library;
    library.clear();
    loadLibrary(library);
    static ZC_SOUND* effect = nullptr;
    effect = createSound(shortTone(), true);
    ASSERT_NE(effect, nullptr);
    library.findGroup("sounds")->findEntry("tone")->sound = effect;
    library.findGroup("music")->findEntry("a")->sound = createSound(longTone(), false);
    library.findGroup("music")->findEntry("b")->sound = createSound(shortTone(), false);
    library.enabled = true;
    library.period = 0.1f;

    onFrame = [] {
        // Playing by name still reports RC_OK, yet the effect never becomes marked as playing.
        EXPECT_EQ(library.play("tone"), RC_OK);
        EXPECT_FALSE(effect->isMarkedPlaying());
        library.update();
        // Thirty frames let the library update repeatedly with silent music before the loop is
        // told to end.
        if (frames >= 30) gAppState->running = false;
    };
    setHook(HOOK_START, [](intptr_t) { return library.findGroup("music")->playFirst(); });
    engineRun();
    EXPECT_GE(frames, 30);
    // Comparing the whole list again proves that playing added no second message box.
    EXPECT_EQ(boxes, warning) << "nothing else goes wrong";
    EXPECT_EQ(gActiveSources, 0);
    library.clear();
}

}  // namespace
