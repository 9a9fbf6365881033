/*
 * Sets up the process's folders on first use and answers simple questions about paths, folders and
 * file heads. The first request for the resource paths also moves the process into Resources, so
 * relative paths given to the other functions resolve differently before and after it. Apart from
 * that one cached result nothing is kept: each listing or signature check looks at the disk again.
 */
#include "engine/core/resources/file_system.h"

#include <fnmatch.h>

#include <algorithm>
#include <cstdio>

#include "engine/core/platform/files.h"
#include "engine/core/resources/resource_errors.h"
#include "engine/core/text/conversions.h"

namespace {

std::string withForwardSlashes(std::string path) {
    std::replace(path.begin(), path.end(), '\\', '/');
    return path;
}

ZOR::ZS_RESOURCE_PATHS buildResourcePaths() {
    ZOR::ZS_RESOURCE_PATHS paths;
    std::string current = currentDirectory();
    // Dropping the final slash keeps the joins below from doubling it: "/" becomes "", which gives
    // "/" and "/Resources/".
    if (!current.empty() && current.back() == '/') current.pop_back();
    paths.startFolder = current + "/";
    paths.resourcesFolder = current + "/Resources/";
    paths.workingFolder = paths.startFolder;

    if (plat::pathKind(paths.resourcesFolder) == plat::PathKind::Missing) {
        if (!makeDirectories(paths.resourcesFolder)) gLastError = "Cant create \"Resources\"directory";
        callErrorHook();
    }
    // If the move fails, workingFolder stays the start folder, so it still names the folder the
    // process is in.
    if (plat::setCurrentDirectory(paths.resourcesFolder)) paths.workingFolder = paths.resourcesFolder;
    return paths;
}

bool matchesMask(const std::string& name, const std::string& mask) {
    // Without this case "*" would become "*.*" and lose names that have no dot.
    if (mask == "*") return true;
    const std::string pattern = "*." + mask;
    return ::fnmatch(pattern.c_str(), name.c_str(), 0) == 0;
}

}  // namespace

const ZOR::ZS_RESOURCE_PATHS& resourcePaths() {
    static const ZOR::ZS_RESOURCE_PATHS paths = buildResourcePaths();
    return paths;
}

std::string currentDirectory() { return withForwardSlashes(plat::currentDirectory()); }

bool makeDirectories(const std::string& path) {
    if (plat::pathKind(path) != plat::PathKind::Missing) return plat::pathKind(path) == plat::PathKind::Directory;
    std::string prefix;
    // The parts are joined with no "/" added, so the split must leave the separators in them.
    for (const std::string& part : splitByChar(path, '/', false)) {
        prefix += part;
        // Another process may create the same level between the look and the
        // mkdir (two games, or tests side by side); only a level that is still
        // not a folder afterwards is a failure.
        if (plat::pathKind(prefix) == plat::PathKind::Missing && !plat::createDirectory(prefix) &&
            plat::pathKind(prefix) != plat::PathKind::Directory)
            return false;
    }
    return plat::pathKind(path) == plat::PathKind::Directory;
}

std::vector<std::string> listDirectory(const std::string& folder, int mode, const std::string& mask) {
    std::vector<std::string> names;
    if (mode != LIST_FILES && mode != LIST_FOLDERS) return names;
    const plat::ListKind kind = mode == LIST_FOLDERS ? plat::ListKind::Directories : plat::ListKind::Files;
    for (std::string& name : plat::listDirectory(folder, kind)) {
        if (matchesMask(name, mask)) names.push_back(std::move(name));
    }
    return names;
}

std::vector<std::string> listDirectoryFiles(const std::string& folder) {
    return listDirectory(folder, LIST_FILES, "*");
}

int fileSignature(const std::string& path) {
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr) return -1;
    unsigned char head[3] = {};
    const size_t got = std::fread(head, 1, sizeof(head), file);
    std::fclose(file);
    // A file shorter than three bytes gives 0, as does a zip without entries, which starts with
    // "P", "K", 5.
    if (got == sizeof(head) && head[0] == 'P' && head[1] == 'K' && head[2] == 0x03) return kZipSignature;
    return 0;
}

bool isPathInsideResources(const std::string& relativePath) {
    if (relativePath.empty() || relativePath.front() == '/') return false;
    for (const std::string& part : splitByChar(relativePath, '/')) {
        // Whole parts are compared: "a..b/c" passes, while "a/../b" is refused although it would
        // end up inside.
        if (part == "..") return false;
    }
    return true;
}
