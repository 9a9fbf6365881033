// Sounds as resource items: made from a file's bytes, unloaded with them,
// and loaded by name for the sound library.
#include <gtest/gtest.h>

#include <pugixml.hpp>

#include <cstdlib>
#include <string>

#include "engine/core/engine_globals.h"
#include "engine/core/resources/repository.h"
#include "engine/core/result_codes.h"
#include "engine/core/sound/sound_library.h"
#include "engine/core/sound/sound_system.h"
#include "tests/engine/core/resources/resource_fixture.h"
#include "tests/engine/core/sound/sound_fixtures.h"

using namespace ZOR;

namespace {

// Builds the string from a byte range, which keeps zero bytes inside the Ogg data that a C string
// would cut off at.
std::string toneFile(float seconds) {
    const std::vector<uint8_t> bytes = soundtest::oggTone(seconds);
    return std::string(bytes.begin(), bytes.end());
}

// Gives each test a repository and an open sound system on OpenAL Soft's null driver, which plays
// without audio hardware. Streaming is optional: a test that needs it creates the thread itself.
class SoundResourceTest : public restest::ResourceTest {
protected:
    void SetUp() override {
        setenv("ALSOFT_DRIVERS", "null", 1);
        restest::ResourceTest::SetUp();
        system = new ZC_SOUND_SYSTEM;
        ASSERT_EQ(system->open(), RC_OK);
    }
    void TearDown() override {
        // The streaming thread calls into the sound system through gSoundSystem, so it is joined
        // before the system is deleted. In tests that never started it, the pointer is null and
        // reset does nothing.
        streaming.reset();
        delete system;
        restest::ResourceTest::TearDown();
    }

    ZC_SOUND_SYSTEM* system = nullptr;
    std::unique_ptr<soundtest::StreamingThread> streaming;
};

TEST_F(SoundResourceTest, ItemMakesTheSoundAndUnloadRemovesIt) {
    restest::writeFile("sfx/tone.ogg", toneFile(1.0f));
    // The same tone inside a zip, so that sounds are made both from a plain file and from a packed
    // one.
    restest::makeZip({{"zipped/tone.ogg", toneFile(1.0f), ""}}, "packed.zip");
    ASSERT_EQ(gRepository->mountPackage("sfx"), RC_OK);
    ASSERT_EQ(gRepository->mountPackage("packed.zip"), RC_OK);
    streaming = std::make_unique<soundtest::StreamingThread>();

    // A resource name is the package, a space, then the path inside the package.
    for (const char* name : {"sfx tone.ogg", "packed.zip zipped/tone.ogg"}) {
        for (bool preload : {true, false}) {
            SCOPED_TRACE(testing::Message() << name << (preload ? " preloaded" : " streamed"));
            // The second round finds the same item again, so unloading must leave it fit to be
            // loaded a second time, now with the other preload setting.
            ZC_RESOURCE_ITEM* item = gRepository->find(name);
            ASSERT_NE(item, nullptr);
            ZC_SOUND* sound = item->getSound(2, preload);
            ASSERT_NE(sound, nullptr);
            EXPECT_EQ(item->kind, RESOURCE_SOUND);
            EXPECT_TRUE(item->loaded);
            // Once loaded, the arguments no longer count: asking for 5 buffers and the opposite
            // preload setting gives back the same sound, which still has 2 buffers and its first
            // setting.
            EXPECT_EQ(item->getSound(5, !preload), sound) << "a loaded item answers its sound";
            EXPECT_EQ(sound->isPreloaded(), preload);
            EXPECT_EQ(sound->bufferCount(), 2);
            EXPECT_EQ(system->soundCount(), 1);

            ++item->useCount;
            // An item in use refuses to unload, so the sound pointer stays valid for whoever holds
            // the use.
            EXPECT_FALSE(item->unload());
            // Unloaded while it plays: the streaming thread must not be left
            // decoding freed bytes (the sanitizer builds catch it).
            ASSERT_TRUE(sound->play());
            // Long enough for several of the 10 ms streaming passes, so the thread is at work on
            // the sound when it is unloaded.
            soundtest::sleepSeconds(0.05);
            --item->useCount;
            EXPECT_TRUE(item->unload());
            EXPECT_EQ(item->kind, RESOURCE_NONE);
            EXPECT_EQ(item->data, nullptr);
            EXPECT_EQ(system->soundCount(), 0);
            // Unloading also gives back the OpenAL source that the playing sound occupied.
            EXPECT_EQ(gActiveSources, 0);
        }
    }
}

TEST_F(SoundResourceTest, BytesThatAreNoSoundLeaveTheItemUnloaded) {
    restest::writeFile("sfx/noise.ogg", "not a sound at all");
    ASSERT_EQ(gRepository->mountPackage("sfx"), RC_OK);
    ZC_RESOURCE_ITEM* item = gRepository->find("sfx noise.ogg");
    ASSERT_NE(item, nullptr);
    // A failed decode undoes the load: the bytes are dropped, the kind goes back to RESOURCE_NONE
    // and the sound system keeps no half-made sound.
    EXPECT_EQ(item->getSound(0, true), nullptr);
    EXPECT_FALSE(item->loaded);
    EXPECT_EQ(item->kind, RESOURCE_NONE);
    EXPECT_EQ(item->data, nullptr);
    EXPECT_EQ(system->soundCount(), 0);
}

TEST_F(SoundResourceTest, SoundSystemGoingFirstLeavesItemsSafeToUnload) {
    restest::writeFile("sfx/tone.ogg", toneFile(1.0f));
    ASSERT_EQ(gRepository->mountPackage("sfx"), RC_OK);
    // Streamed and still playing when the system goes, so the deletion has to deal with an active
    // sound.
    ZC_SOUND* sound = gRepository->find("sfx tone.ogg")->getSound(0, false);
    ASSERT_NE(sound, nullptr);
    ASSERT_TRUE(sound->play());
    // The engine's shut-down deletes the sound system before the repository.
    delete system;
    // TearDown deletes this pointer too; null turns that into a no-op.
    system = nullptr;
    EXPECT_EQ(gSoundSystem, nullptr);
    // The item still counts as loaded, but its sound went with the system. Releasing it must
    // notice that gSoundSystem is null and not touch the sound again.
    EXPECT_GE(gRepository->releaseUnused(), 1);
}

TEST_F(SoundResourceTest, GroupLoadsItsSoundsByResourceName) {
    restest::writeFile("sfx/a.ogg", toneFile(0.2f));
    restest::writeFile("sfx/b.ogg", toneFile(0.2f));
    restest::writeFile("sfx/bad.ogg", "garbage");
    ASSERT_EQ(gRepository->mountPackage("sfx"), RC_OK);
    pugi::xml_document document;
    // One entry for each way a path can turn out: package and file, bare file name, no such file,
    // and a file that is not Ogg.
    ASSERT_TRUE(document.load_string(R"(
        <sound><group name="sounds">
          <e name="a" path="sfx a.ogg" streamed="true"/>
          <e name="b" path="b.ogg" streamed="false" cnt_buffers="4"/>
          <e name="gone" path="sfx missing.ogg" streamed="true"/>
          <e name="bad" path="sfx bad.ogg" streamed="true"/>
        </group></sound>)"));
    ZC_SOUND_LIBRARY library;
    library.loadXml(document.child("sound"));
    ZC_SOUND_GROUP* effects = library.findGroup("sounds");
    // The result does not report single failures; those entries simply keep a null sound.
    EXPECT_EQ(effects->loadSounds(), RC_OK);

    ZC_RESOURCE_ITEM* itemA = gRepository->find("sfx a.ogg");
    ASSERT_NE(effects->findEntry("a")->sound, nullptr);
    EXPECT_TRUE(effects->findEntry("a")->sound->isPreloaded());
    ASSERT_NE(effects->findEntry("b")->sound, nullptr) << "a bare name is found in the packages";
    EXPECT_FALSE(effects->findEntry("b")->sound->isPreloaded());
    EXPECT_EQ(effects->findEntry("b")->sound->bufferCount(), 4);
    EXPECT_EQ(effects->findEntry("gone")->sound, nullptr);
    EXPECT_EQ(effects->findEntry("bad")->sound, nullptr);
    EXPECT_EQ(itemA->useCount, 1);

    EXPECT_EQ(library.play("a"), RC_OK);
    // Entries that failed to load answer like unknown names, so callers need no separate check.
    EXPECT_EQ(library.play("gone"), RC_FAIL);
    EXPECT_EQ(library.play("bad"), RC_FAIL);

    effects->loadSounds();
    EXPECT_EQ(itemA->useCount, 1) << "loaded entries are not loaded twice";

    // Released and freed by the release pass; loading again takes new uses.
    effects->releaseSounds();
    // With its use returned, the item becomes eligible for the release pass, which then removes
    // the sounds from the system.
    EXPECT_EQ(itemA->useCount, 0);
    gRepository->releaseUnused();
    EXPECT_EQ(system->soundCount(), 0);
    EXPECT_EQ(effects->findEntry("a")->sound, nullptr);
    effects->loadSounds();
    EXPECT_NE(effects->findEntry("a")->sound, nullptr);
    // One use again, not two: the count balances over a full cycle of load, release and load.
    EXPECT_EQ(itemA->useCount, 1);
    EXPECT_EQ(system->soundCount(), 2);
}

}  // namespace
