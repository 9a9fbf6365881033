/*
 * Connects the application to the engine's hooks and starts it. registerAppMain has to run before
 * programMain, which fills gCommandLine first so that the main hook can read the options.
 */
#include <cstdio>
#include <cstdlib>

#include "engine/core/engine.h"
#include "engine/core/property_map.h"
#include "engine/core/result_codes.h"

namespace ZOR {

void registerAppMain(HookFunction appMain) {
    setHook(HOOK_MAIN, appMain);
    setHook(HOOK_CLOSE, exitOnClose);
}

int exitOnClose(intptr_t) {
    // _Exit runs no destructors or exit handlers and need not flush open streams, so buffered
    // output is written out here.
    std::fflush(nullptr);
    std::_Exit(RC_APP_EXIT_FAIL);
}

void parseCommandLine(int argc, const char* const* argv, ZCPropertyMap& map) {
    std::string pending;
    bool hasPending = false;
    for (int i = 0; i < argc; ++i) {
        const char* argument = argv[i];
        if (!argument) continue;
        // "-w 800 -full" stores "800" under "w" and true under "full". A value cannot start with
        // "-", and a word with no option waiting, such as the program name, is ignored.
        if (argument[0] == '-') {
            if (hasPending) map.setBool(pending, true);
            pending = argument + 1;
            hasPending = true;
        } else if (hasPending) {
            map.setText(pending, argument);
            hasPending = false;
        }
    }
    // An option at the very end is a switch, like one followed by another option.
    if (hasPending) map.setBool(pending, true);
}

int programMain(int argc, char** argv) {
    delete gCommandLine;
    gCommandLine = new ZCPropertyMap;
    parseCommandLine(argc, argv, *gCommandLine);
    return callHook(HOOK_MAIN);
}

}  // namespace ZOR
