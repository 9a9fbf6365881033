// The sound library: sound.xml, play by name, group volumes and the music
// playlist, with stand-in sounds that record what is done to them.
#include <gtest/gtest.h>

#include <pugixml.hpp>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/engine_globals.h"
#include "engine/core/result_codes.h"
#include "engine/core/sound/sound.h"
#include "engine/core/sound/sound_library.h"

using namespace ZOR;

namespace {

// Stands in for a real sound without any audio. A play is counted and marks the sound as playing
// until stop or finish clears the mark, so a test decides exactly when a track ends.
class FakeSound : public ZC_SOUND {
public:
    bool play() override {
        ++plays;
        // Keeps the gain in force at the moment of starting, which shows that the volume was set
        // before play and not after it. The initial -1 means never played.
        gainAtPlay = gain;
        marked = true;
        return true;
    }
    void stop() override { marked = false; }
    bool isPlaying() override { return marked; }
    bool isMarkedPlaying() const override { return marked; }
    void setGain(float value) override { gain = value; }

    // Has the same effect as stop, but is called by the test to imitate a track running out by
    // itself.
    void finish() { marked = false; }

    int plays = 0;
    bool marked = false;
    float gain = 1.0f;
    float gainAtPlay = -1.0f;
};

// The returned node is only a handle into the document, so the caller owns the document and must
// keep it alive while the node is used.
pugi::xml_node parse(pugi::xml_document& document, const char* text) {
    EXPECT_TRUE(document.load_string(text));
    return document.child("sound");
}

TEST(SoundLibraryXmlTest, EntryAttributesAreReadAsWritten) {
    pugi::xml_document document;
    ZC_SOUND_LIBRARY library;
    // Flags go by their first letter, so 1, t, Y and Yes are true while 0, no and false are not.
    // Buffer counts take the leading digits: "12abc" gives 12 and "abc" gives 0. Missing
    // attributes leave false, 0 or an empty path.
    EXPECT_EQ(library.loadXml(parse(document, R"(
        <sound>
          <group name="sounds">
            <e name="one" path="data/share/sound one.ogg" streamed="1" cnt_buffers="3" looped="t"/>
            <e name="two" streamed="Yes" cnt_buffers="12abc" looped="0"/>
            <e name="three" streamed="false" cnt_buffers="abc" looped="Y"/>
            <e name="four" streamed="no"/>
            <e/>
          </group>
        </sound>)")),
              RC_OK);
    const ZC_SOUND_GROUP* group = library.findGroup("sounds");
    ASSERT_NE(group, nullptr);
    EXPECT_FLOAT_EQ(group->volume, 1.0f);
    EXPECT_FALSE(group->playing);

    struct Expected {
        const char* name;
        const char* path;
        bool streamed;
        int buffers;
        bool looped;
    };
    const Expected cases[] = {
        {"one", "data/share/sound one.ogg", true, 3, true},
        {"two", "", true, 12, false},
        {"three", "", false, 0, true},
        {"four", "", false, 0, false},
        {"", "", false, 0, false},
    };
    for (const Expected& c : cases) {
        SCOPED_TRACE(c.name);
        const ZC_SOUND_ENTRY* entry = group->findEntry(c.name);
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->path, c.path);
        EXPECT_EQ(entry->streamed, c.streamed);
        EXPECT_EQ(entry->bufferCount, c.buffers);
        EXPECT_EQ(entry->looped, c.looped);
        // Reading the XML only describes the sounds; loading them is a separate step.
        EXPECT_EQ(entry->sound, nullptr);
    }
    EXPECT_EQ(group->entries.size(), 5u);
    EXPECT_EQ(group->findEntry("five"), nullptr);
}

TEST(SoundLibraryXmlTest, LaterGroupsAndEntriesReplaceEarlierOnes) {
    pugi::xml_document document;
    ZC_SOUND_LIBRARY library;
    EXPECT_EQ(library.findGroup("music"), nullptr) << "empty library";
    // Element names do not matter: "other" serves as a group, and both t and e make entries. Only
    // the name attribute identifies them.
    library.loadXml(parse(document, R"(
        <sound>
          <group name="music"><t name="a" path="first"/><t name="b"/></group>
          <other name="sounds"><e name="x" path="old"/><e name="x" path="new"/></other>
          <group name="music"><t name="c" path="second"/></group>
          <group/>
        </sound>)"));
    // Four elements make three groups, since the second "music" takes the place of the first and
    // the nameless one is kept.
    EXPECT_EQ(library.groups.size(), 3u);
    const ZC_SOUND_GROUP* music = library.findGroup("music");
    ASSERT_NE(music, nullptr);
    // The later group replaces the earlier one whole; their entries are not merged.
    EXPECT_EQ(music->findEntry("a"), nullptr);
    ASSERT_NE(music->findEntry("c"), nullptr);
    EXPECT_EQ(music->findEntry("c")->path, "second");
    EXPECT_EQ(library.findGroup("sounds")->findEntry("x")->path, "new");
    EXPECT_NE(library.findGroup(""), nullptr);

    library.clear();
    EXPECT_EQ(library.findGroup("music"), nullptr);
}

// A library with one playable effect, one entry without a sound, and three music tracks. The
// tracks are written as c, a, b so that a playlist running a, b, c can be told from one that
// follows the file.
class SoundLibraryTest : public ::testing::Test {
protected:
    void SetUp() override {
        pugi::xml_document document;
        library.loadXml(parse(document, R"(
            <sound>
              <group name="sounds"><e name="click"/><e name="silent"/></group>
              <group name="music"><t name="c"/><t name="a"/><t name="b"/></group>
            </sound>)"));
        effects = library.findGroup("sounds");
        music = library.findGroup("music");
        effects->findEntry("click")->sound = &click;
        // Indexes the fakes by letter, so a, b and c are tracks 0, 1 and 2 whatever their order in
        // the XML.
        for (const char* name : {"a", "b", "c"}) music->findEntry(name)->sound = &tracks[name[0] - 'a'];
    }
    // gFrameDelta is global and would otherwise carry over into the next test.
    void TearDown() override { gFrameDelta = 0.0f; }

    ZC_SOUND_LIBRARY library;
    ZC_SOUND_GROUP* effects = nullptr;
    ZC_SOUND_GROUP* music = nullptr;
    FakeSound click;
    FakeSound tracks[3];
};

TEST_F(SoundLibraryTest, PlayByName) {
    EXPECT_EQ(library.play("nothing"), RC_FAIL);
    EXPECT_EQ(library.play("silent"), RC_FAIL) << "an entry without a sound";
    EXPECT_EQ(library.play("a"), RC_FAIL) << "music is not played by name";

    effects->setVolume(0.6f);
    EXPECT_EQ(library.play("click"), RC_OK);
    EXPECT_EQ(click.plays, 1);
    EXPECT_FLOAT_EQ(click.gainAtPlay, 0.6f);

    effects->setVolume(0.0f);
    // Volume zero counts as success, unlike a missing entry or sound, so callers see no error when
    // effects are turned off.
    EXPECT_EQ(library.play("click"), RC_OK);
    EXPECT_EQ(click.plays, 1) << "a silent group starts nothing";

    ZC_SOUND_LIBRARY withoutEffects;
    EXPECT_EQ(withoutEffects.play("click"), RC_FAIL);
}

// Advances the library frame by frame, ending each track after its length,
// and answers which track started when.
struct Start {
    float time;
    int track;
    // Times are compared exactly, which works because they are sums of 0.25 and have no rounding
    // error.
    bool operator==(const Start&) const = default;
};

std::vector<Start> runPlaylist(ZC_SOUND_LIBRARY& library, FakeSound (&tracks)[3], const float (&lengths)[3],
                               float until, const std::function<void(float)>& atFrame = {}) {
    std::vector<Start> starts;
    // Starting from zero plays, the first noteStarts call also reports a track that playFirst
    // started before this function ran, at time 0.
    int seen[3] = {};
    float startedAt[3] = {};
    auto noteStarts = [&](float time) {
        for (int i = 0; i < 3; ++i) {
            if (tracks[i].plays == seen[i]) continue;
            seen[i] = tracks[i].plays;
            startedAt[i] = time;
            starts.push_back({time, i});
        }
    };
    noteStarts(0.0f);
    gFrameDelta = 0.25f;  // exact in binary, so the checks fall on whole multiples of the period
    for (float time = 0.25f; time <= until; time += 0.25f) {
        // Within a frame, tracks end first, then atFrame acts, then the library updates. A track
        // that ends on the frame of a check is therefore already over when that check looks.
        for (int i = 0; i < 3; ++i)
            if (tracks[i].marked && time - startedAt[i] >= lengths[i]) tracks[i].finish();
        if (atFrame) atFrame(time);
        library.update();
        noteStarts(time);
    }
    return starts;
}

TEST_F(SoundLibraryTest, MusicMovesOnAtTheFirstCheckAfterATrackEnds) {
    library.enabled = true;
    library.period = 2.5f;
    EXPECT_EQ(music->playFirst(), RC_OK);
    EXPECT_TRUE(music->playing);
    // Checks fall every 2.5 s. Track 0 ends at 3.0, so the check at 5.0 starts track 1; that ends
    // at 9.0 and 10.0 starts track 2; that ends at 11.0 and 12.5 wraps round to track 0, which
    // ends at 15.5, so 17.5 starts track 1.
    const float lengths[3] = {3.0f, 4.0f, 1.0f};
    const std::vector<Start> expected = {{0.0f, 0}, {5.0f, 1}, {10.0f, 2}, {12.5f, 0}, {17.5f, 1}};
    EXPECT_EQ(runPlaylist(library, tracks, lengths, 19.0f), expected);
}

TEST_F(SoundLibraryTest, RaisingTheVolumeFromZeroPlaysTheNextTrack) {
    library.enabled = true;
    library.period = 2.5f;
    music->setVolume(0.0f);
    // Succeeds and takes its place in the playlist even though the silent track is not started.
    EXPECT_EQ(music->playFirst(), RC_OK);
    EXPECT_EQ(tracks[0].plays, 0);
    // Longer than the whole run, so no move here can come from a track ending.
    const float lengths[3] = {30.0f, 30.0f, 30.0f};
    // Silent checks at 2.5 (b) and 5.0 (c) move on without sounding; from
    // 6.0 on the volume is up, and the check at 7.5 starts a.
    const std::vector<Start> expected = {{7.5f, 0}};
    EXPECT_EQ(runPlaylist(library, tracks, lengths, 12.0f,
                          [&](float time) {
                              if (time == 6.0f) music->setVolume(0.7f);
                          }),
              expected);
    EXPECT_FLOAT_EQ(tracks[0].gainAtPlay, 0.7f);
}

TEST_F(SoundLibraryTest, NothingMovesWhileDisabledOrNotPlaying) {
    const float lengths[3] = {0.5f, 0.5f, 0.5f};
    library.period = 2.5f;
    // playFirst works while the library is disabled; it is update that enabled holds back. Track 0
    // ends at 0.5 s, and checks at 2.5, 5.0, 7.5 and 10.0 would have moved on.
    music->playFirst();
    const std::vector<Start> onlyFirst = {{0.0f, 0}};
    EXPECT_EQ(runPlaylist(library, tracks, lengths, 10.0f), onlyFirst) << "disabled";
    // Time does not build up while disabled, so enabling the library later does not trigger an
    // overdue check.
    EXPECT_FLOAT_EQ(library.accumulated, 0.0f);

    ZC_SOUND_GROUP empty;
    EXPECT_EQ(empty.playFirst(), RC_FAIL);
    EXPECT_FALSE(empty.playing);
    // There is nothing to assert: the call only has to return without a current entry to look at.
    empty.playNextWhenDone();
}

TEST_F(SoundLibraryTest, ReplacingThePlayingEntryForgetsThePlaylistPosition) {
    music->playFirst();
    pugi::xml_document document;
    ASSERT_TRUE(document.load_string(R"(<group><t name="a"/></group>)"));
    // The new "a" replaces the entry that current points to, so current has to be cleared along
    // with it or it would dangle.
    music->loadXml(document.first_child());
    EXPECT_EQ(music->current, nullptr);
    music->playNextWhenDone();  // must not touch the deleted entry
    music->clear();
    EXPECT_FALSE(music->playing);
}

}  // namespace
