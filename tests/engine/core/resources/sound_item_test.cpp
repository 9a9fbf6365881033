/*
 * Checks that a sound made from a resource item is shared, counted and freed together with that
 * item. The fixture mounts a folder with two tones and one file that is no sound. The tests find
 * items through gRepository, ask them for sounds and compare the item's state with the sound
 * system's count.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/engine_globals.h"
#include "engine/core/resources/repository.h"
#include "engine/core/sound/sound_system.h"
#include "tests/engine/core/resources/resource_fixture.h"
#include "tests/engine/core/sound/sound_fixtures.h"

namespace {

using ZOR::ZC_RESOURCE_ITEM;
using ZOR::ZC_SOUND;

class SoundItemTest : public restest::ResourceTest {
protected:
    void SetUp() override {
        restest::ResourceTest::SetUp();
        system = new ZOR::ZC_SOUND_SYSTEM;
        ASSERT_EQ(system->open(), 1);
        restest::writeFile("data/tone.ogg", soundtest::oggToneFile(0.3f));
        restest::writeFile("data/long.ogg", soundtest::oggToneFile(2.0f));
        restest::writeFile("data/noise.ogg", "not an ogg stream");
        ASSERT_EQ(gRepository->mount("data"), 1);
    }
    void TearDown() override {
        // The repository goes first, while the sound system that its items' sounds belong to still
        // exists.
        restest::ResourceTest::TearDown();
        delete system;
    }

    ZOR::ZC_SOUND_SYSTEM* system = nullptr;
};

TEST_F(SoundItemTest, LoadsThroughTheSoundSystemAndLeavesItOnRelease) {
    ZC_RESOURCE_ITEM* item = gRepository->find("tone.ogg");
    ZC_SOUND* sound = item->getSound(2, true);
    ASSERT_NE(sound, nullptr);
    EXPECT_EQ(item->kind, ZOR::RESOURCE_SOUND);
    EXPECT_TRUE(item->loaded);
    // A second request gives the same sound, and the count of 1 shows that nothing was loaded
    // twice.
    EXPECT_EQ(item->getSound(2, true), sound);
    EXPECT_EQ(system->soundCount(), 1);
    EXPECT_EQ(gRepository->findByHandle(sound), item);

    // The use taken here keeps tone.ogg out of the next pass, which still counts the other two
    // items although neither was loaded.
    ++item->useCount;
    EXPECT_EQ(gRepository->releaseUnused(), 2);  // long.ogg and noise.ogg
    EXPECT_EQ(system->soundCount(), 1);
    EXPECT_TRUE(releaseResourceByHandle(sound));
    gRepository->releaseUnused();
    EXPECT_EQ(system->soundCount(), 0);
    EXPECT_FALSE(item->loaded);
    EXPECT_EQ(item->data, nullptr);
}

TEST_F(SoundItemTest, BytesThatAreNotASoundLeaveTheItemUnloaded) {
    ZC_RESOURCE_ITEM* item = gRepository->find("noise.ogg");
    EXPECT_EQ(item->getSound(2, false), nullptr);
    EXPECT_EQ(item->kind, ZOR::RESOURCE_NONE);
    EXPECT_EQ(item->data, nullptr);
    EXPECT_EQ(system->soundCount(), 0);
}

// The streaming thread decodes from the item's bytes while the item is
// unloaded; the address sanitizer sees any read of freed bytes.
TEST_F(SoundItemTest, UnloadingAStreamWhileItPlays) {
    soundtest::StreamingThread streaming;
    for (int round = 0; round < 3; ++round) {
        ZC_RESOURCE_ITEM* item = gRepository->find("long.ogg");
        ZC_SOUND* sound = item->getSound(2, false);
        ASSERT_NE(sound, nullptr);
        ASSERT_TRUE(sound->play());
        // 0.05 s of a 2 s tone leaves the stream in mid-play when the item is unloaded.
        soundtest::sleepSeconds(0.05);
        EXPECT_TRUE(item->unload());
        EXPECT_EQ(system->soundCount(), 0);
    }
}

TEST_F(SoundItemTest, ARepositoryThatOutlivesTheSoundSystemFreesOnlyTheBytes) {
    ASSERT_NE(gRepository->find("tone.ogg")->getSound(2, true), nullptr);
    delete system;  // deletes its sounds, as the engine's shut-down does first
    // With the pointer null, the delete in TearDown does nothing, and the repository is deleted
    // while tone.ogg is still loaded.
    system = nullptr;
    EXPECT_EQ(gSoundSystem, nullptr);
}

}  // namespace
