/*
 * Wraps the POSIX file calls and turns their failures into plain answers: Missing, false, an empty
 * list or an empty string.
 */
#include "engine/core/platform/files.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstring>

namespace plat {

PathKind pathKind(const std::string& path) {
    struct stat info;
    // stat follows symbolic links, so a link to a folder is a Directory and a broken link is
    // Missing. Whatever else exists, a device or pipe included, counts as File.
    if (stat(path.c_str(), &info) != 0) return PathKind::Missing;
    return S_ISDIR(info.st_mode) ? PathKind::Directory : PathKind::File;
}

bool createDirectory(const std::string& path) { return mkdir(path.c_str(), 0755) == 0; }

std::vector<std::string> listDirectory(const std::string& folder, ListKind kind) {
    std::vector<std::string> names;
    DIR* dir = opendir(folder.c_str());
    if (!dir) return names;
    const bool wantDirectories = kind == ListKind::Directories;
    while (const dirent* entry = readdir(dir)) {
        if (std::strcmp(entry->d_name, ".") == 0 || std::strcmp(entry->d_name, "..") == 0) continue;
        // d_type is not filled on every file system; ask stat then.
        bool isDirectory = entry->d_type == DT_DIR;
        // Links are resolved too: one to a folder lists among the folders, a broken one among the
        // files.
        if (entry->d_type == DT_UNKNOWN || entry->d_type == DT_LNK)
            isDirectory = pathKind(folder + "/" + entry->d_name) == PathKind::Directory;
        if (isDirectory == wantDirectories) names.emplace_back(entry->d_name);
    }
    closedir(dir);
    // readdir promises no order.
    std::sort(names.begin(), names.end());
    return names;
}

std::string currentDirectory() {
    char buffer[PATH_MAX];
    if (!getcwd(buffer, sizeof buffer)) return std::string();
    return buffer;
}

bool setCurrentDirectory(const std::string& path) { return chdir(path.c_str()) == 0; }

}  // namespace plat
