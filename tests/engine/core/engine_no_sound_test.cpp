// Start-up without a sound device. A program of its own: OpenAL Soft keeps
// the first driver setting it reads for the whole process, and the other
// engine tests start it on the null device.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/core/engine.h"
#include "engine/core/result_codes.h"
#include "engine/core/sound/sound_system.h"
#include "tests/engine/core/engine_fixture.h"

namespace {

TEST_F(EngineTest, NoSoundDeviceWarnsOnceAndRunsSilently) {
    setenv("ALSOFT_DRIVERS", "no-such-driver", 1);
    EXPECT_EQ(ZOR::engineInit("x"), 1);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0], "Warning: No sound device has been detected. The game will continue without audio.");
    EXPECT_FALSE(gSoundSystem->hasDevice());
    gAppState->maxUps = 0;
    gAppState->maxFps = 0;
    gAppState->running = true;
    EXPECT_EQ(ZOR::engineStepOnce(0), ZOR::RC_OK);
    EXPECT_EQ(frames, 1);
}

}  // namespace
