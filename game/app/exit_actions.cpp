/*
 * Checks the edition's exit files at start-up and opens them at exit. Both passes walk the same
 * table and apply the same name rule, so a name refused at exit also fails the start-up check
 * unless its tolerance key is set.
 */
#include "game/app/exit_actions.h"

#include <cstdio>

#include "engine/core/platform/files.h"
#include "engine/core/platform/message_box.h"
#include "engine/core/platform/shell_open.h"
#include "engine/core/result_codes.h"
#include "engine/core/text/conversions.h"

namespace {

constexpr const char* kCorrupt = "Some files are corrupt. The game may not run. Please reinstall the game";

struct ExitAction {
    const char* nameKey;
    const char* toleranceKey;
};
// The order here is the order of checking and of opening.
constexpr ExitAction kActions[] = {{"url_file", "run_if_url_lost"}, {"exe_file", "run_if_exe_lost"}};

}  // namespace

bool exitActionNameAllowed(const std::string& name) {
    if (name.empty() || name.front() == '/') return false;
    // Whole parts are compared: "a/../b" is refused, while "a..b/c" passes.
    for (const std::string& part : splitByChar(name, '/')) {
        if (part == "..") return false;
    }
    return true;
}

int checkExitActionFiles(const ZCPropertyMap& edition, const std::string& startFolder) {
    for (const ExitAction& action : kActions) {
        if (edition.getInt(action.toleranceKey) != 0) continue;
        const std::string& name = edition.getText(action.nameKey);
        // An empty name is the start folder itself, which is there.
        if (name.empty()) continue;
        // A refused name counts as a missing file. Anything that exists passes, a folder included.
        if (exitActionNameAllowed(name) && plat::pathKind(startFolder + name) != plat::PathKind::Missing) continue;
        plat::showMessageBox("Error", kCorrupt);
        return ZOR::RC_LOAD_FAIL;
    }
    return 1;
}

void runExitActions(const ZCPropertyMap& edition, const std::string& startFolder) {
    for (const ExitAction& action : kActions) {
        const std::string& name = edition.getText(action.nameKey);
        if (name.empty()) continue;
        if (!exitActionNameAllowed(name)) {
            std::fprintf(stderr, "The exit action \"%s\" leaves the game's folder and is not opened\n", name.c_str());
            continue;
        }
        // The two are joined without a separator, so startFolder has to end with one.
        plat::openWithDesktop(startFolder + name);
    }
}
