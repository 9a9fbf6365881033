// Without an output device the game runs silent: sounds still load, and
// nothing that plays them fails or touches OpenAL.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/core/result_codes.h"
#include "engine/core/sound/sound_system.h"
#include "tests/engine/core/sound/sound_fixtures.h"

using namespace ZOR;

namespace {

class NoDeviceTest : public ::testing::Test {
protected:
    // No driver of that name exists, so OpenAL Soft finds no device at all.
    static void SetUpTestSuite() { setenv("ALSOFT_DRIVERS", "no-such-driver", 1); }
};

TEST_F(NoDeviceTest, OpenFailsAndSoundsStaySilent) {
    ZC_SOUND_SYSTEM system;
    EXPECT_EQ(system.open(), RC_FAIL);
    EXPECT_FALSE(system.hasDevice());

    const std::vector<uint8_t> bytes = soundtest::oggTone(0.5f);
    for (bool preloaded : {true, false}) {
        SCOPED_TRACE(preloaded ? "preloaded" : "streamed");
        ZC_SOUND* sound = system.createSound(bytes.data(), static_cast<int>(bytes.size()), 0, preloaded);
        ASSERT_NE(sound, nullptr);
        EXPECT_EQ(sound->loadContext(), nullptr);
        EXPECT_FALSE(sound->play());
        EXPECT_FALSE(sound->isMarkedPlaying());
        EXPECT_FALSE(sound->isPlaying());
        sound->setGain(0.5f);
        sound->stream();
        sound->stop();
        EXPECT_EQ(gActiveSources, 0);
    }
    system.streamAll();
    EXPECT_EQ(system.removeSound(system.soundAt(0)), RC_OK);
    EXPECT_EQ(system.soundCount(), 1);
}

}  // namespace
