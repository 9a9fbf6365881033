#include "engine/core/platform/safe_save.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace plat {

namespace {

bool fail(const std::string& path, const char* step, int error) {
    std::fprintf(stderr, "Could not save %s: %s failed (%s)\n", path.c_str(), step, std::strerror(error));
    return false;
}

bool writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes.remove_prefix(static_cast<size_t>(written));
    }
    return true;
}

// So that the rename itself reaches the disk; a folder that cannot be synced
// still holds the complete new file, so this is not a failure.
void syncFolderOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    const std::string folder = slash == std::string::npos ? "." : (slash == 0 ? "/" : path.substr(0, slash));
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

bool saveFileSafely(const std::string& path, std::string_view bytes) {
    const std::string temporary = path + ".tmp";
    // Only a temporary this call made is ever removed: whatever else stands
    // at that name (a folder, say) is not ours to delete.
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return fail(path, "creating the temporary file", errno);

    const char* step = nullptr;
    if (!writeAll(fd, bytes)) step = "writing";
    else if (::fsync(fd) != 0) step = "flushing to disk";
    int error = step ? errno : 0;
    if (::close(fd) != 0 && !step) {
        step = "closing";
        error = errno;
    }
    if (!step && ::rename(temporary.c_str(), path.c_str()) != 0) {
        step = "renaming";
        error = errno;
    }
    if (step) {
        ::unlink(temporary.c_str());
        return fail(path, step, error);
    }
    syncFolderOf(path);
    return true;
}

}  // namespace plat
