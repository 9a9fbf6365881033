/*
 * Writes a small set of files that lets the settings start up, and gives each test its own user
 * data folder by pointing XDG_DATA_HOME at a temporary directory. SetUp has to finish before a
 * test calls startUp, and TearDown shuts the settings down before the repository goes.
 */
#include "tests/game/progress/settings_fixture.h"

#include <stdlib.h>

#include <filesystem>

#include "engine/core/engine.h"
#include "tests/engine/core/resources/resource_fixture.h"

namespace settingstest {

// Nothing is escaped, so key and value must already be valid inside a quoted XML attribute.
std::string param(const std::string& key, const std::string& value) {
    return "<param key=\"" + key + "\" value=\"" + value + "\"/>";
}

std::string editions(const std::string& entries) { return "<editions>" + entries + "</editions>"; }

std::string gameXml(const std::string& params) { return "<game>" + params + "</game>"; }

std::string standardGameParams(const std::string& edition, const std::string& company, const std::string& product,
                               const std::string& fullscreen) {
    return param("lang", "en") + param("edition", edition) + param("company", company) + param("product", product) +
           param("fullscreen", fullscreen);
}

void SettingsTest::SetUp() {
    // Clears the engine's pointers: first, so the repository made next stays.
    gAppState = ZOR::engineAppStateInit();
    restest::beginRepositoryTest();
    // mkdtemp writes the generated name over the X's, so this must be a writable array and not a
    // pointer to a literal.
    char pattern[] = "/tmp/nonogram-user-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    userFolder = pattern;
    // Copied at once, since setenv may invalidate the pointer. An unset variable is remembered as
    // empty text, which the XDG rules treat alike.
    const char* before = getenv("XDG_DATA_HOME");
    previousDataHome_ = before ? before : "";
    setenv("XDG_DATA_HOME", userFolder.c_str(), 1);
    writeStartUpFiles();
}

void SettingsTest::TearDown() {
    settings.shutDown();
    // The creator belongs to the class, so it would otherwise carry over into the next test.
    ZCSettings::setGameObjectCreator(nullptr);
    restest::endRepositoryTest();
    gAppState = nullptr;
    std::error_code ignored;
    std::filesystem::remove_all(userFolder, ignored);
    setenv("XDG_DATA_HOME", previousDataHome_.c_str(), 1);
}

void SettingsTest::writeStartUpFiles() {
    restest::writeFile("data/game.xml", gameXml(standardGameParams()));
    // Edition "pc" in game.xml picks this entry, whose gameplay value names the next file:
    // package, space, file name.
    restest::writeFile("data/share/main/other/editions.xml",
                       editions("<edition>" + param("type", "pc") + param("platform", "pc") +
                                param("gameplay", "data/share/gameplay gameplay.xml") + "</edition>"));
    restest::writeFile("data/share/gameplay/gameplay.xml",
                       "<gameplay>" + param("settings", "data/share/gameplay settings.xml") + "</gameplay>");
    restest::writeFile("data/en/strings.xml",
                       "<Workbook><Worksheet><Table><Row><Cell><Data>hello_txt</Data></Cell>"
                       "<Cell><Data>Hello</Data></Cell></Row></Table></Worksheet></Workbook>");
    // The two images named here are not written, so the bar sprites show the default texture.
    restest::writeFile("data/data.xml",
                       "<data><ear><ear_tile><FILE>data tile.png</FILE></ear_tile>"
                       "<ear_line><FILE>data line.png</FILE></ear_line></ear></data>");
}

}  // namespace settingstest
