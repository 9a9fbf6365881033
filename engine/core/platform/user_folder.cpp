/*
 * Finds the folder for per-user data from the environment, with the password database as the
 * fallback for the home folder.
 */
#include "engine/core/platform/user_folder.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <vector>

namespace plat {

// The size test keeps a lone "/" whole, while "/data//" becomes "/data".
static std::string withoutTrailingSlashes(std::string path) {
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    return path;
}

static std::string homeFolder() {
    const char* home = std::getenv("HOME");
    if (home && home[0] == '/') return home;
    long size = sysconf(_SC_GETPW_R_SIZE_MAX);
    // sysconf answers -1 when the system names no limit.
    std::vector<char> buffer(size > 0 ? static_cast<size_t>(size) : 16384);
    passwd entry;
    passwd* found = nullptr;
    // A user without an entry also gives 0, but with found left null.
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found && found->pw_dir)
        return found->pw_dir;
    return std::string();
}

std::string userDataFolder() {
    // The XDG rules ignore a relative value.
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && xdg[0] == '/') return withoutTrailingSlashes(xdg);
    const std::string home = homeFolder();
    if (home.empty()) return std::string();
    return withoutTrailingSlashes(home) + "/.local/share";
}

}  // namespace plat
