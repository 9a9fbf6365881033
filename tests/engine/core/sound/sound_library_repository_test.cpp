// The sound library loads its sounds by resource name.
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

// Joins the sound library to a mounted package and an open sound system. OpenAL Soft's null driver
// accepts playback without needing audio hardware, so play can succeed on any machine.
class SoundLibraryRepositoryTest : public restest::ResourceTest {
protected:
    void SetUp() override {
        // Must come before open, because OpenAL Soft picks its driver from the environment when it
        // is first used.
        setenv("ALSOFT_DRIVERS", "null", 1);
        restest::ResourceTest::SetUp();
        system = new ZC_SOUND_SYSTEM;
        ASSERT_EQ(system->open(), RC_OK);
    }
    void TearDown() override {
        // Tear-down mirrors SetUp: the sound system goes before the resource fixture beneath it.
        delete system;
        restest::ResourceTest::TearDown();
    }

    ZC_SOUND_SYSTEM* system = nullptr;
};

TEST_F(SoundLibraryRepositoryTest, GroupLoadsItsSoundsByResourceName) {
    restest::writeFile("sfx/a.ogg", soundtest::oggToneFile(0.2f));
    restest::writeFile("sfx/b.ogg", soundtest::oggToneFile(0.2f));
    restest::writeFile("sfx/bad.ogg", "garbage");
    ASSERT_EQ(gRepository->mountPackage("sfx"), RC_OK);
    pugi::xml_document document;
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
    // Answers RC_OK although two of the four entries end up without a sound; a failed entry shows
    // only as a null sound pointer.
    EXPECT_EQ(effects->loadSounds(), RC_OK);

    ZC_RESOURCE_ITEM* itemA = gRepository->find("sfx a.ogg");
    ASSERT_NE(effects->findEntry("a")->sound, nullptr);
    // The streamed attribute selects preloading here: "true" gives a preloaded sound and "false"
    // one that is not.
    EXPECT_TRUE(effects->findEntry("a")->sound->isPreloaded());
    ASSERT_NE(effects->findEntry("b")->sound, nullptr) << "a bare name is found in the packages";
    EXPECT_FALSE(effects->findEntry("b")->sound->isPreloaded());
    EXPECT_EQ(effects->findEntry("b")->sound->bufferCount(), 4);
    EXPECT_EQ(effects->findEntry("gone")->sound, nullptr);
    EXPECT_EQ(effects->findEntry("bad")->sound, nullptr);
    // The group holds one use of the item for its loaded entry, which keeps the release pass from
    // freeing it.
    EXPECT_EQ(itemA->useCount, 1);

    EXPECT_EQ(library.play("a"), RC_OK);
    EXPECT_EQ(library.play("gone"), RC_FAIL);
    EXPECT_EQ(library.play("bad"), RC_FAIL);

    effects->loadSounds();
    EXPECT_EQ(itemA->useCount, 1) << "loaded entries are not loaded twice";

    // Released and freed by the release pass; loading again takes new uses.
    effects->releaseSounds();
    // Releasing only gives the use back; the sounds leave the system when releaseUnused unloads
    // their items.
    EXPECT_EQ(itemA->useCount, 0);
    gRepository->releaseUnused();
    EXPECT_EQ(system->soundCount(), 0);
    EXPECT_EQ(effects->findEntry("a")->sound, nullptr);
    effects->loadSounds();
    EXPECT_NE(effects->findEntry("a")->sound, nullptr);
    EXPECT_EQ(itemA->useCount, 1);
    // Two again, for a and b: the missing and the undecodable file fail on every load.
    EXPECT_EQ(system->soundCount(), 2);
}

}  // namespace
