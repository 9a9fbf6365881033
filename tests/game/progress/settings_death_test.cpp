// A file the game cannot start without ends it with the loading-error box,
// captioned with the file's name, and status 255.
#include <gtest/gtest.h>

#include "tests/engine/core/resources/resource_fixture.h"
#include "tests/game/progress/settings_fixture.h"

namespace {

using settingstest::gameXml;
using settingstest::param;

struct FatalCase {
    const char* name;
    const char* path;     // below Resources
    const char* content;  // null: the file is removed
    const char* caption;  // as a pattern
};

// The base fixture has already written a complete set of files, so a case spoils just one of them.
class SettingsDeathTest : public settingstest::SettingsTest, public ::testing::WithParamInterface<FatalCase> {};

TEST_P(SettingsDeathTest, EndsTheGameWithTheCaptionedBox) {
    const FatalCase& c = GetParam();
    restest::removePath(c.path);
    if (c.content) restest::writeFile(c.path, c.content);
    // EXPECT_EXIT runs start-up in a child process and matches the pattern against what the child
    // writes to standard error. In the test's own process the settings never start, so TearDown
    // shuts down settings that were not started.
    EXPECT_EXIT(settings.startUp(), ::testing::ExitedWithCode(255), std::string("\\[") + c.caption + "\\] ");
}

// The cases keep only a character pointer, so these strings live at namespace scope, where they
// outlast the tests.
const std::string kLangUp = gameXml(param("lang", "../x") + param("edition", "pc") + param("company", "co") +
                                    param("product", "prod"));
// The type still matches "pc", so the gameplay path is the only thing wrong with the entry.
const std::string kGameplayUp = "<editions><edition>" + param("type", "pc") +
                                param("gameplay", "../x gameplay.xml") + "</edition></editions>";

// A missing file and a malformed one end in the same box. A gameplay file that cannot be found is
// reported by the key that names it. The dots are escaped because a plain one would match any
// character.
INSTANTIATE_TEST_SUITE_P(
    Cases, SettingsDeathTest,
    ::testing::Values(
        FatalCase{"GameXmlMissing", "data/game.xml", nullptr, "game\\.xml"},
        FatalCase{"GameXmlNotXml", "data/game.xml", "<game><param", "game\\.xml"},
        FatalCase{"EditionsMissing", "data/share/main/other/editions.xml", nullptr,
                  "data/share/main/other editions\\.xml"},
        FatalCase{"EditionsNotXml", "data/share/main/other/editions.xml", "editions", "data/share/main/other editions\\.xml"},
        FatalCase{"GameplayMissing", "data/share/gameplay/gameplay.xml", nullptr, "edition\\.gameplay"},
        // Names from data may not leave Resources: the repository finds nothing.
        FatalCase{"GameplayOutsideResources", "data/share/main/other/editions.xml", kGameplayUp.c_str(),
                  "edition\\.gameplay"},
        FatalCase{"StringsMissing", "data/en/strings.xml", nullptr, "strings\\.xml"},
        FatalCase{"LanguageOutsideResources", "data/game.xml", kLangUp.c_str(), "strings\\.xml"}),
    [](const ::testing::TestParamInfo<FatalCase>& info) { return std::string(info.param.name); });

}  // namespace
