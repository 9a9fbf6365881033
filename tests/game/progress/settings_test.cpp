/*
 * Runs the settings through their whole life on small files: choosing the edition, starting up and
 * shutting down, mounting the data tree, reading and saving the per-user game.xml, and setting
 * volumes. A test first changes the fixture's valid files, then calls startUp and looks at its
 * result, the config maps, the context and the engine's globals. The settings are one shared
 * instance, so the tests rely on the fixture's shutDown between them. Where a failure is expected,
 * the text on standard error is captured and searched for the name at fault.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/engine.h"
#include "engine/core/render/sprite.h"
#include "engine/core/resources/repository.h"
#include "engine/core/sound/sound_group.h"
#include "game/progress/player.h"
#include "game/progress/screen_bars.h"
#include "tests/engine/core/resources/resource_fixture.h"
#include "tests/game/progress/settings_fixture.h"

namespace {

using settingstest::editions;
using settingstest::gameXml;
using settingstest::param;
using settingstest::standardGameParams;

// Binary mode keeps the byte order mark and the line ends as they are on disk. A file that cannot
// be opened reads as empty text.
std::string readBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// Makes the parent folders first, because opening a stream does not. The temporary stream closes
// at the end of the statement, so the bytes are written out before the caller goes on.
void writeBytes(const std::string& path, const std::string& bytes) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

class Settings : public settingstest::SettingsTest {};

// ---------------------------------------------------------------------------
// Choosing the edition

struct EditionCase {
    const char* name;
    const char* edition;  // game.xml's "edition"
    std::string entries;
    // Also the value startUp must return: an edition that matches no entry makes it fail.
    bool matches;
    const char* heart;         // the edition map's "heart" afterwards
    const char* gameplayFrom;  // the gameplay map's "from": whose gameplay file was read
};

std::string entry(const std::string& params) { return "<edition>" + params + "</edition>"; }
// The space parts the package from the file inside it.
std::string gameplayOf(const std::string& file) { return param("gameplay", "data/share/gameplay " + file); }

class EditionChoice : public Settings, public ::testing::WithParamInterface<EditionCase> {};

TEST_P(EditionChoice, EntriesAccumulateUpToTheMatchingOne) {
    const EditionCase& c = GetParam();
    restest::writeFile("data/game.xml", gameXml(standardGameParams(c.edition)));
    restest::writeFile("data/share/main/other/editions.xml", editions(c.entries));
    // The two files differ only in "from", so that value in the gameplay map tells which of them
    // was read.
    restest::writeFile("data/share/gameplay/g1.xml", "<g>" + param("from", "g1") + "</g>");
    restest::writeFile("data/share/gameplay/g2.xml", "<g>" + param("from", "g2") + "</g>");

    // Only start-up runs while standard error is captured, so the text searched below comes from
    // it.
    testing::internal::CaptureStderr();
    EXPECT_EQ(settings.startUp(), c.matches);
    const std::string said = testing::internal::GetCapturedStderr();

    // The maps are checked after a failed start-up too, since the entries have been read into them
    // by then.
    EXPECT_EQ(settings.editionConfig.getText("heart"), c.heart);
    EXPECT_EQ(settings.gameplayConfig.getText("from"), c.gameplayFrom);
    if (!c.matches) {
        EXPECT_NE(said.find('"' + std::string(c.edition) + '"'), std::string::npos) << said;
    }
}

// In the first case entry "a" sets heart to 7 and names g1.xml; entry "pc" then matches but sets
// only its type, so both values remain. The second and third cases have the same entries: "a"
// stops at the first, giving 1 and g1, while "zz" runs through both, giving 2 and g2.
INSTANTIATE_TEST_SUITE_P(
    Cases, EditionChoice,
    ::testing::Values(
        // A key the matching entry lacks keeps the earlier entry's value.
        EditionCase{"LaterEntryInheritsKeys", "pc",
                    entry(param("type", "a") + param("heart", "7") + gameplayOf("g1.xml")) +
                        entry(param("type", "pc")),
                    true, "7", "g1"},
        EditionCase{"FirstMatchStops", "a",
                    entry(param("type", "a") + param("heart", "1") + gameplayOf("g1.xml")) +
                        entry(param("type", "pc") + param("heart", "2") + gameplayOf("g2.xml")),
                    true, "1", "g1"},
        // No match: the gameplay file the accumulated map names is still read.
        EditionCase{"UnknownEdition", "zz",
                    entry(param("type", "a") + param("heart", "1") + gameplayOf("g1.xml")) +
                        entry(param("type", "pc") + param("heart", "2") + gameplayOf("g2.xml")),
                    false, "2", "g2"},
        // An absent "type" reads as empty text, which is still no match.
        EditionCase{"EntryWithoutType", "", entry(param("heart", "3") + gameplayOf("g1.xml")), false, "3", "g1"},
        EditionCase{"TypeComparedExactly", "PC", entry(param("type", "pc") + gameplayOf("g2.xml")), false, "", "g2"}),
    [](const ::testing::TestParamInfo<EditionCase>& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------
// Start-up and shut-down

class RecordingGame : public ZIGameObject {
public:
    // Counts the calls of the creator, not constructions, since the creator hands out one and the
    // same object. Being static, both counters keep their values from one test to the next.
    static inline int made = 0;
    static inline int shutdowns = 0;
    void shutdown() override { ++shutdowns; }
};

// A static object, so it must never be deleted. The settings are expected to call its shutdown and
// leave its lifetime alone.
RecordingGame gGame;

TEST_F(Settings, StartUpLoadsEverythingAndShutDownTakesItApart) {
    // Set back first, so that the counts below are this run's own even when the test is repeated
    // in one process.
    RecordingGame::made = RecordingGame::shutdowns = 0;
    ZCSettings::setGameObjectCreator([](ZCGameContext*) -> ZIGameObject* {
        ++RecordingGame::made;
        return &gGame;
    });
    ASSERT_TRUE(settings.startUp());
    ASSERT_NE(settings.context, nullptr);
    EXPECT_EQ(settings.context->settings, &settings);
    EXPECT_EQ(settings.context->playSound, &gameContextPlaySound);
    EXPECT_TRUE(gAppState->desktopScaling);
    EXPECT_EQ(settings.gameConfig.getText("lang"), "en");
    EXPECT_EQ(settings.gameplayConfig.getText("settings"), "data/share/gameplay settings.xml");
    EXPECT_EQ(settings.context->stringTable.lookup("hello_txt"), "Hello");
    EXPECT_EQ(settings.context->language.currentLanguage(), "en");
    EXPECT_EQ(settings.context->game, &gGame);
    EXPECT_EQ(RecordingGame::made, 1);
    // The user folder is new and holds no game.xml, which is what makes this a first run.
    EXPECT_TRUE(settings.context->firstRun);
    ASSERT_NE(gBarTileSprite, nullptr);
    ASSERT_NE(gBarLineSprite, nullptr);
    EXPECT_EQ(gBarTileSprite->textureName, "data tile.png");
    EXPECT_EQ(gBarLineSprite->textureName, "data line.png");
    // The mask covers the bits for both directions, so comparing with the whole mask requires all
    // of them; a test for non-zero would accept wrapping in one direction only.
    EXPECT_EQ(gBarTileSprite->mesh.renderState & ZOR::RS_ADDRESS_MASK, ZOR::RS_ADDRESS_MASK) << "wraps both ways";
    EXPECT_NE(gRepository->findPackage("data/share/main/other"), nullptr);
    EXPECT_NE(gRepository->findPackage("data/en"), nullptr);

    // Called here so that the result can be checked. TearDown calls it again, so a second shutDown
    // has to be harmless.
    settings.shutDown();
    EXPECT_EQ(RecordingGame::shutdowns, 1);
    EXPECT_EQ(settings.context, nullptr);
    EXPECT_EQ(gBarTileSprite, nullptr);
    EXPECT_EQ(gBarLineSprite, nullptr);
    // Every package that start-up mounted has to be gone, whether it came from the data tree or
    // was named by the language.
    for (const char* package : {"data", "data/share/main/other", "data/share/gameplay", "data/en"})
        EXPECT_EQ(gRepository->findPackage(package), nullptr) << package;
    EXPECT_TRUE(gRepository->mainItems().empty());
}

// The fixture's TearDown sets the creator to null, so none is left over from an earlier test. The
// context is still made, only without a game, and shutDown has to cope with that null pointer.
TEST_F(Settings, WithoutAGameObjectCreatorStartUpStillSucceeds) {
    ASSERT_TRUE(settings.startUp());
    EXPECT_EQ(settings.context->game, nullptr);
    settings.shutDown();
    EXPECT_EQ(settings.context, nullptr);
}

struct BrokenDataCase {
    const char* name;
    const char* dataXml;  // null: no data.xml at all
    bool starts;
};

class ScreenBarData : public Settings, public ::testing::WithParamInterface<BrokenDataCase> {};

// Tells two degrees of damage apart: without a readable data.xml start-up fails and names the
// file, while a readable one that lacks the bar entries still starts, with sprites that show the
// default texture.
TEST_P(ScreenBarData, WithoutDataXmlStartUpFailsAndWithoutEarTheDefaultTextureShows) {
    const BrokenDataCase& c = GetParam();
    restest::removePath("data/data.xml");
    if (c.dataXml) restest::writeFile("data/data.xml", c.dataXml);
    testing::internal::CaptureStderr();
    EXPECT_EQ(settings.startUp(), c.starts);
    const std::string said = testing::internal::GetCapturedStderr();
    if (!c.starts) {
        EXPECT_NE(said.find("data.xml"), std::string::npos) << said;
        // After a failed start-up there are no sprites to look at, so the checks below are for the
        // starting cases only.
        return;
    }
    ASSERT_NE(gBarTileSprite, nullptr);
    ASSERT_NE(gBarLineSprite, nullptr);
    EXPECT_TRUE(gBarTileSprite->showsDefaultTexture());
    EXPECT_TRUE(gBarLineSprite->showsDefaultTexture());
    EXPECT_TRUE(gBarLineSprite->textureName.empty());
}

// "<data><ear>" is never closed, so it does not parse. "<data/>" does parse and merely lacks the
// entries, which is the difference between failing and starting.
INSTANTIATE_TEST_SUITE_P(Cases, ScreenBarData,
                         ::testing::Values(BrokenDataCase{"Missing", nullptr, false},
                                           BrokenDataCase{"NotXml", "<data><ear>", false},
                                           BrokenDataCase{"NoEar", "<data/>", true},
                                           BrokenDataCase{"NoLine", "<data><ear><ear_tile/></ear></data>", true}),
                         [](const ::testing::TestParamInfo<BrokenDataCase>& info) { return std::string(info.param.name); });

// The save folder is made of these names: data must not lead it out of the
// user's folder.
struct FolderNameCase {
    const char* name;
    const char* company;
    const char* product;
    const char* key;  // the key the message names
};

class SaveFolderNames : public Settings, public ::testing::WithParamInterface<FolderNameCase> {};

TEST_P(SaveFolderNames, AreOnePlainFolderEach) {
    const FolderNameCase& c = GetParam();
    // A null name leaves its param out altogether, so an absent key and an empty value are
    // separate cases.
    std::string params = param("lang", "en") + param("edition", "pc");
    if (c.company) params += param("company", c.company);
    if (c.product) params += param("product", c.product);
    restest::writeFile("data/game.xml", gameXml(params));
    testing::internal::CaptureStderr();
    EXPECT_FALSE(settings.startUp());
    const std::string said = testing::internal::GetCapturedStderr();
    // Just one of the two names is bad in each case, so the key in the message shows which check
    // refused it.
    EXPECT_NE(said.find('"' + std::string(c.key) + '"'), std::string::npos) << said;
    // This is the settings' own saveFolder, not the fixture's function of the same name. Empty
    // text means there is no folder to save to, so saveUserSettings has to refuse.
    EXPECT_EQ(settings.saveFolder(), "");
    EXPECT_FALSE(settings.saveUserSettings());
    // Neither start-up nor the refused save may have made a folder or file here.
    EXPECT_TRUE(std::filesystem::is_empty(userFolder));
}

// Besides missing and empty names, the cases cover the two special folder names "." and "..", and
// a slash at different places. "a/b" stays below the user's folder but is refused too, since a
// name must be a single folder.
INSTANTIATE_TEST_SUITE_P(Cases, SaveFolderNames,
                         ::testing::Values(FolderNameCase{"CompanyMissing", nullptr, "prod", "company"},
                                           FolderNameCase{"CompanyEmpty", "", "prod", "company"},
                                           FolderNameCase{"CompanyUp", "../x", "prod", "company"},
                                           FolderNameCase{"CompanyDotDot", "..", "prod", "company"},
                                           FolderNameCase{"CompanyDot", ".", "prod", "company"},
                                           FolderNameCase{"ProductRoot", "co", "/", "product"},
                                           FolderNameCase{"ProductTwoFolders", "co", "a/b", "product"}),
                         [](const ::testing::TestParamInfo<FolderNameCase>& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------
// The data tree

TEST_F(Settings, TheDataTreeMountsChildrenFirstAndFilesBeforeFolders) {
    // Removes the fixture's own files, so that the list expected below is complete.
    restest::clearResources();
    restest::makeZip({{"inside.xml", "<a/>", ""}}, "data/share/a.zip");
    std::filesystem::create_directories(restest::resourcesFolder() + "data/share/b");
    restest::writeFile("data/share/x/f.txt", "not a package");
    std::filesystem::create_directories(restest::resourcesFolder() + "data/share/x/y/z");

    // Called directly, without startUp, so nothing but the data tree is mounted.
    settings.mountDataFolders();
    // In each folder the walk first goes down into the subfolders, then lists the files, then the
    // subfolders themselves. Inside x it meets y, whose only child z comes first; then x adds
    // f.txt and y; back in data/share, a.zip comes before the folders b and x.
    const std::vector<std::string> expected = {"data/share/x/y/z", "data/share/x/f.txt", "data/share/x/y",
                                               "data/share/a.zip", "data/share/b",       "data/share/x"};
    EXPECT_EQ(settings.dataFolders, expected);
    EXPECT_NE(gRepository->findPackage("data/share/a.zip"), nullptr) << "the zip by its full path";
    EXPECT_NE(gRepository->find("data/share/a.zip inside.xml"), nullptr);
    // The list holds what the walk came across, not what was mounted: f.txt is in it, but is no
    // package.
    EXPECT_EQ(gRepository->findPackage("data/share/x/f.txt"), nullptr);
    EXPECT_EQ(gRepository->findPackage("data/share"), nullptr) << "the root itself is not mounted";

    unmountDataFolders();
    EXPECT_TRUE(gRepository->packages().empty());
}

// ---------------------------------------------------------------------------
// The per-user game.xml

TEST_F(Settings, OnlyFullscreenIsTakenBackAndTheNextSaveWritesTheWholeMap) {
    restest::writeFile("data/game.xml", gameXml(standardGameParams("pc", "co", "prod", "1")));
    // Written where start-up will look, below the company and product of the data's game.xml. The
    // "other" inside the file must not move the folder. Every value differs from the data's, so it
    // would show if it were taken over.
    writeBytes(saveFolder() + "game.xml",
               gameXml(param("fullscreen", "0") + param("lang", "de") + param("company", "other") + param("extra", "9")));
    ASSERT_TRUE(settings.startUp());
    EXPECT_FALSE(settings.context->firstRun);
    EXPECT_EQ(settings.gameConfig.getText("fullscreen"), "0");
    EXPECT_EQ(settings.gameConfig.getText("lang"), "en");
    EXPECT_EQ(settings.gameConfig.getText("company"), "co");
    EXPECT_FALSE(settings.gameConfig.has("extra"));

    // The file is rewritten from the map in memory, not edited, so the user's "extra" is lost and
    // "lang" goes back to "en". The params come out sorted by key, after a UTF-8 byte order mark.
    ASSERT_TRUE(settings.saveUserSettings());
    EXPECT_EQ(readBytes(saveFolder() + "game.xml"),
              "\xEF\xBB\xBF<?xml version=\"1.0\"?>\n"
              "<game>\n"
              "\t<param key=\"company\" value=\"co\" />\n"
              "\t<param key=\"edition\" value=\"pc\" />\n"
              "\t<param key=\"fullscreen\" value=\"0\" />\n"
              "\t<param key=\"lang\" value=\"en\" />\n"
              "\t<param key=\"product\" value=\"prod\" />\n"
              "</game>\n");
    // The new content goes through a temporary file, which must not remain after a successful
    // save.
    EXPECT_FALSE(std::filesystem::exists(saveFolder() + "game.xml.tmp"));
}

struct UserFileCase {
    const char* name;
    const char* content;  // null: no file
    bool firstRun;
};

class UserSettingsFile : public Settings, public ::testing::WithParamInterface<UserFileCase> {};

// The data says "1" in each case. The damaged file contains a readable-looking "0" before its
// broken end, and none of it may be used. It still exists, so this is not a first run.
TEST_P(UserSettingsFile, MissingIsAFirstRunAndDamagedGivesNothing) {
    const UserFileCase& c = GetParam();
    restest::writeFile("data/game.xml", gameXml(standardGameParams("pc", "co", "prod", "1")));
    if (c.content) writeBytes(saveFolder() + "game.xml", c.content);
    ASSERT_TRUE(settings.startUp());
    EXPECT_EQ(settings.context->firstRun, c.firstRun);
    EXPECT_EQ(settings.gameConfig.getText("fullscreen"), "1") << "the data's choice stays";
}

INSTANTIATE_TEST_SUITE_P(Cases, UserSettingsFile,
                         ::testing::Values(UserFileCase{"Missing", nullptr, true},
                                           UserFileCase{"Damaged", "<game><param key=\"fullscreen\" value=\"0\"", false},
                                           UserFileCase{"WithoutFullscreen", "<game/>", false}),
                         [](const ::testing::TestParamInfo<UserFileCase>& info) { return std::string(info.param.name); });

struct SaveFailureCase {
    const char* name;
    // A plain function pointer, so the lambdas given below cannot capture anything and get the
    // folder as their argument.
    void (*breakIt)(const std::string& saveFolder);
    const char* kept;  // below the user folder: a file that must keep its bytes
};

// Says "1" while the running settings hold "0", so a save that got through would change the bytes.
const std::string kOldSettings = "<game><param key=\"fullscreen\" value=\"1\"/></game>";

class UserSettingsSaveFailure : public Settings, public ::testing::WithParamInterface<SaveFailureCase> {};

TEST_P(UserSettingsSaveFailure, KeepsTheOldFileAndLeavesNoTemporary) {
    const SaveFailureCase& c = GetParam();
    // Start-up has to succeed before the folder is broken, so that the failure belongs to the save
    // alone.
    ASSERT_TRUE(settings.startUp());
    c.breakIt(saveFolder());
    testing::internal::CaptureStderr();
    EXPECT_FALSE(settings.saveUserSettings());
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_FALSE(said.empty());
    EXPECT_EQ(readBytes(userFolder + "/" + c.kept), kOldSettings);
    // Asks for a regular file because one case puts a folder at this very name, and that folder
    // may stay.
    EXPECT_FALSE(std::filesystem::is_regular_file(saveFolder() + "game.xml.tmp"));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UserSettingsSaveFailure,
    ::testing::Values(SaveFailureCase{"FolderAtTheTemporary",
                                      [](const std::string& folder) {
                                          // The old file is in place and a folder takes the
                                          // temporary's name, so the temporary cannot be opened
                                          // for writing and the old file must not be touched.
                                          writeBytes(folder + "game.xml", kOldSettings);
                                          std::filesystem::create_directories(folder + "game.xml.tmp");
                                      },
                                      "co/prod/game.xml"},
                      SaveFailureCase{"SaveFolderIsAFile",
                                      [](const std::string& folder) {
                                          // Cutting off the final slash turns ".../co/prod/" into
                                          // ".../co/prod", which is written as a file. The save
                                          // folder can then not be made. This works only because
                                          // start-up has not already made a folder there.
                                          writeBytes(folder.substr(0, folder.size() - 1), kOldSettings);
                                      },
                                      "co/prod"}),
    [](const ::testing::TestParamInfo<SaveFailureCase>& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------
// Volumes and platforms

TEST_F(Settings, VolumesReachOnlyTheGroupsThatExist) {
    ASSERT_TRUE(settings.startUp());
    // A reference, so the groups added below are seen by the settings.
    auto& groups = settings.context->soundLibrary.groups;
    groups["music"] = std::make_unique<ZOR::ZC_SOUND_GROUP>();
    groups["other"] = std::make_unique<ZOR::ZC_SOUND_GROUP>();
    // "sounds" does not exist yet, so muting has to look a group up without creating it. "other"
    // is not one of the groups it controls and keeps its volume of 1.
    settings.muteAudio();
    EXPECT_FLOAT_EQ(groups["music"]->volume, 0.0f);
    EXPECT_FLOAT_EQ(groups["other"]->volume, 1.0f);
    EXPECT_EQ(groups.count("sounds"), 0u) << "a missing group is not made";

    groups["sounds"] = std::make_unique<ZOR::ZC_SOUND_GROUP>();
    // Without a current player the default of 0.8 is used, which also brings "music" back from 0.
    settings.applyPlayerVolumes();
    EXPECT_FLOAT_EQ(groups["music"]->volume, 0.8f) << "no profile yet";
    EXPECT_FLOAT_EQ(groups["sounds"]->volume, 0.8f);

    // The two volumes differ, so mixing up music and sound would show. The player is put in the
    // list and also made current, since the volumes are taken from the current one.
    ZCPlayer* player = new ZCPlayer;
    player->music_volume = 0.25f;
    player->sound_volume = 0.5f;
    settings.context->playerManager.players.push_back(player);
    settings.context->playerManager.current = player;
    settings.applyPlayerVolumes();
    EXPECT_FLOAT_EQ(groups["music"]->volume, 0.25f);
    EXPECT_FLOAT_EQ(groups["sounds"]->volume, 0.5f);
}

TEST_F(Settings, MobilePlatformsAreThoseNeitherDesktopNorTheOtherDesktop) {
    const std::pair<const char*, bool> cases[] = {{"pc", false}, {"osx", false}, {"", false},
                                                  {"ios", true}, {"Android", true}};
    for (const auto& [platform, mobile] : cases) {
        // Sets the map directly, without a start-up; the answer has to follow each new value, so
        // it cannot be kept from an earlier call. An empty platform counts as a desktop, and a
        // name that is neither empty, "pc" nor "osx" counts as mobile.
        settings.editionConfig.setText("platform", platform);
        EXPECT_EQ(settings.isMobilePlatform(), mobile) << platform;
    }
}

}  // namespace
