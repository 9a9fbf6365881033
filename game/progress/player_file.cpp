/*
 * Reads a whole file into memory and moves a damaged one to a free name beside it. The reader
 * separates an absent file from one that is there but cannot be read, so that a caller can start
 * fresh in the first case and preserve the file in the second.
 */
#include "game/progress/player_file.h"

#include <cerrno>
#include <cstdio>
#include <ctime>
#include <unistd.h>

#include "engine/core/platform/files.h"

PlayerFileRead readPlayerFile(const std::string& path, std::string& bytes) {
    plat::PathKind kind = plat::pathKind(path);
    if (kind == plat::PathKind::Missing) return PlayerFileRead::Missing;
    if (kind != plat::PathKind::File) return PlayerFileRead::Unreadable;
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) return PlayerFileRead::Unreadable;
    bytes.clear();
    char piece[16384];
    size_t got;
    while ((got = std::fread(piece, 1, sizeof piece, file)) > 0) bytes.append(piece, got);
    // fread returns 0 both at the end and on an error, and only ferror tells them apart. It has to
    // be asked before the file is closed. After an error, bytes may hold the part already read.
    bool failed = std::ferror(file) != 0;
    std::fclose(file);
    return failed ? PlayerFileRead::Unreadable : PlayerFileRead::Read;
}

namespace {

std::string timeSuffix(int64_t moment) {
    std::time_t when = static_cast<std::time_t>(moment);
    // localtime_r fills this local structure instead of a buffer shared between threads.
    std::tm local{};
    if (!localtime_r(&when, &local)) return "00000000-000000";
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

// Renames without ever replacing: a link to a taken name fails, where
// rename would silently drop the earlier damaged copy.
bool renameWithoutReplacing(const std::string& from, const std::string& to, bool& nameTaken) {
    nameTaken = false;
    if (link(from.c_str(), to.c_str()) == 0) {
        if (unlink(from.c_str()) == 0) return true;
        // The old name could not be removed, so the new one is taken back and the file keeps only
        // its original name.
        unlink(to.c_str());
        return false;
    }
    if (errno == EEXIST) {
        nameTaken = true;
        return false;
    }
    // A file system without hard links: check first, then rename.
    if (plat::pathKind(to) != plat::PathKind::Missing) {
        nameTaken = true;
        return false;
    }
    return std::rename(from.c_str(), to.c_str()) == 0;
}

}  // namespace

std::string moveDamagedFileAside(const std::string& path, int64_t moment) {
    std::string base = path + ".damaged-" + timeSuffix(moment);
    // Tries the plain name first, then "-2" up to "-999".
    for (int attempt = 1; attempt < 1000; ++attempt) {
        std::string target = attempt == 1 ? base : base + "-" + std::to_string(attempt);
        bool nameTaken = false;
        if (renameWithoutReplacing(path, target, nameTaken)) return target;
        // Another name helps only when this one was taken; after any other failure the search
        // stops.
        if (!nameTaken) return std::string();
    }
    return std::string();
}
