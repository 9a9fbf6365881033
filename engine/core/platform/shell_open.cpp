#include "engine/core/platform/shell_open.h"

#include <signal.h>
#include <spawn.h>

extern char** environ;

namespace plat {

static std::string gOpener = "xdg-open";

void setDesktopOpener(const std::string& program) { gOpener = program; }

bool openWithDesktop(const std::string& path) {
    if (path.empty()) return false;
    // A leading "-" would be read as an option by the opener.
    const std::string argument = path[0] == '-' ? "./" + path : path;
    char* argv[] = {const_cast<char*>(gOpener.c_str()), const_cast<char*>(argument.c_str()), nullptr};

    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    // Its own session: a signal meant for the game (SIGTERM from a terminal)
    // does not reach the program the player asked for.
    short flags = POSIX_SPAWN_SETSID | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF;
    sigset_t none;
    sigemptyset(&none);
    posix_spawnattr_setsigmask(&attributes, &none);
    sigset_t defaults;
    sigemptyset(&defaults);
    sigaddset(&defaults, SIGINT);
    sigaddset(&defaults, SIGTERM);
    sigaddset(&defaults, SIGPIPE);
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    posix_spawnattr_setflags(&attributes, flags);

    pid_t child = 0;
    const int result = posix_spawnp(&child, argv[0], nullptr, &attributes, argv, environ);
    posix_spawnattr_destroy(&attributes);
    return result == 0;
}

}  // namespace plat
