// The game's own sound.xml and sounds, as shipped in Resources.
#include <gtest/gtest.h>

#include <pugixml.hpp>
#include <vorbis/vorbisfile.h>

#include <cstdlib>
#include <set>
#include <string>

#include "engine/core/engine_globals.h"
#include "engine/core/resources/file_system.h"
#include "engine/core/resources/repository.h"
#include "engine/core/result_codes.h"
#include "engine/core/sound/sound_library.h"
#include "engine/core/sound/sound_system.h"

using namespace ZOR;

namespace {

// Reads the length from the file itself, independently of the sound system. The path is joined
// from package and name, so this works only for packages that are folders. A file that cannot be
// opened gives -1, which fails the lower bounds below.
double secondsOf(const ZC_RESOURCE_ITEM& item) {
    const std::string path = resourcePaths().resourcesFolder + item.package + "/" + item.name;
    OggVorbis_File file;
    if (ov_fopen(path.c_str(), &file) != 0) return -1.0;
    const double seconds = ov_time_total(&file, -1);
    ov_clear(&file);
    return seconds;
}

TEST(SoundContentTest, EveryNamedSoundLoads) {
    // Chooses OpenAL Soft's null output before the system opens a device, so the test needs no
    // sound hardware.
    setenv("ALSOFT_DRIVERS", "null", 1);
    ZC_SOUND_SYSTEM system;
    ASSERT_EQ(system.open(), RC_OK);
    ZC_RESOURCE_REPOSITORY repository;
    // getResourceXml takes no repository, so the global one has to point at this local object
    // first.
    gRepository = &repository;
    ASSERT_EQ(repository.mountPackage("data/share/main/other"), RC_OK);
    ASSERT_EQ(repository.mountPackage("data/share/sound"), RC_OK);

    pugi::xml_document* document = getResourceXml("data/share/main/other sound.xml");
    ASSERT_NE(document, nullptr);
    ZC_SOUND_LIBRARY library;
    library.loadXml(document->child("sound"));
    ZC_SOUND_GROUP* music = library.findGroup("music");
    ZC_SOUND_GROUP* effects = library.findGroup("sounds");
    ASSERT_NE(music, nullptr);
    ASSERT_NE(effects, nullptr);
    music->loadSounds();
    effects->loadSounds();

    // The names the screens and gameplay play.
    const std::set<std::string> names = {"click",    "button",     "fulltileclick", "emptytileclick",
                                         "errorclick", "levelwin", "levelloose",    "hint",
                                         "levelshow"};
    // Collecting the names and comparing the sets catches both a missing sound and one that is not
    // in the list.
    std::set<std::string> found;
    for (const auto& [name, entry] : effects->entries) {
        SCOPED_TRACE(name);
        found.insert(name);
        ASSERT_NE(entry->sound, nullptr) << entry->path;
        // Short effects are decoded whole, so they start at once.
        EXPECT_TRUE(entry->sound->isPreloaded());
        // The entry's path finds the same item again, which gives secondsOf its package and file
        // name.
        const double seconds = secondsOf(*repository.find(entry->path));
        EXPECT_GT(seconds, 0.02);
        EXPECT_LT(seconds, 2.0);
    }
    EXPECT_EQ(found, names);

    ASSERT_FALSE(music->entries.empty());
    for (const auto& [name, entry] : music->entries) {
        SCOPED_TRACE(name);
        ASSERT_NE(entry->sound, nullptr) << entry->path;
        EXPECT_FALSE(entry->sound->isPreloaded()) << "music is decoded while it plays";
        const double seconds = secondsOf(*repository.find(entry->path));
        EXPECT_GT(seconds, 45.0);
        EXPECT_LT(seconds, 90.0);
    }

    // The groups and the document give up their uses first, because releaseUnused frees only what
    // nobody uses. A count of 0 then shows that no use was left behind.
    music->releaseSounds();
    effects->releaseSounds();
    library.clear();
    ZC_RESOURCE_ITEM::releaseXml(document);
    repository.releaseUnused();
    EXPECT_EQ(system.soundCount(), 0);
    // The repository is a local object, so the global pointer is cleared before it goes out of
    // scope.
    gRepository = nullptr;
}

}  // namespace
