/*
 * Lists and extracts zip entries through minizip. Each call opens the archive anew and closes it
 * when it returns, so no state outlives a call. readZipEntry walks to the entry, opens it, gathers
 * the bytes in a vector and copies them at the end into a new[] array that the caller owns. A
 * failed read leaves the output null with size zero.
 */
#include "engine/core/resources/zip_archive.h"

#include <unzip.h>

#include <algorithm>
#include <cstring>
#include <limits>
#include <new>

namespace {

// Entry names are read into 260 bytes, terminating zero included.
constexpr uLong kNameLimit = 260;
// One below the 32-bit maximum, 2147483646, so that the content plus its closing zero still fits.
constexpr uint64_t kMaxContentSize = static_cast<uint64_t>(std::numeric_limits<int32_t>::max()) - 1;
constexpr size_t kReadChunk = 64 * 1024;

// Closes the archive on every path out of a function.
class OpenArchive {
public:
    explicit OpenArchive(const std::string& path) : zip_(unzOpen64(path.c_str())) {}
    ~OpenArchive() {
        if (zip_ != nullptr) unzClose(zip_);
    }
    OpenArchive(const OpenArchive&) = delete;
    OpenArchive& operator=(const OpenArchive&) = delete;
    unzFile get() const { return zip_; }

private:
    unzFile zip_;
};

bool currentEntry(unzFile zip, std::string& name, unz_file_info64& info) {
    char buffer[kNameLimit] = {};
    // minizip adds no terminator when a name fills the space it is given; passing 259 keeps the
    // last zero of the buffer.
    if (unzGetCurrentFileInfo64(zip, &info, buffer, kNameLimit - 1, nullptr, 0, nullptr, 0) != UNZ_OK) return false;
    name = buffer;
    return true;
}

bool openEntry(unzFile zip, const std::string& password) {
    if (!password.empty() && unzOpenCurrentFilePassword(zip, password.c_str()) == UNZ_OK) return true;
    return unzOpenCurrentFile(zip) == UNZ_OK;
}

// Reads the open entry in chunks, so that a header claiming a huge size
// costs only the memory of the bytes that really arrive.
bool readOpenEntry(unzFile zip, uint64_t claimed, std::vector<char>& content) {
    while (content.size() < claimed) {
        // If reads come back full, 150000 claimed bytes arrive as 65536, 65536 and 18928; a
        // shorter read simply makes the loop go round again.
        const size_t want = static_cast<size_t>(std::min<uint64_t>(claimed - content.size(), kReadChunk));
        const size_t before = content.size();
        content.resize(before + want);
        const int got = unzReadCurrentFile(zip, content.data() + before, static_cast<unsigned>(want));
        // Zero here means the data ended before the claimed size, negative an error.
        if (got <= 0) {
            content.resize(before);
            return false;
        }
        content.resize(before + static_cast<size_t>(got));
    }
    return true;
}

}  // namespace

bool listZipEntries(const std::string& archivePath, std::vector<std::string>& names) {
    OpenArchive archive(archivePath);
    if (archive.get() == nullptr) return false;
    int status = unzGoToFirstFile(archive.get());
    while (status == UNZ_OK) {
        std::string name;
        unz_file_info64 info;
        if (!currentEntry(archive.get(), name, info)) return false;
        names.push_back(name);
        status = unzGoToNextFile(archive.get());
    }
    // Any other status means the walk broke off early.
    return status == UNZ_END_OF_LIST_OF_FILE;
}

int readZipEntry(const std::string& archivePath, const std::string& entryName, const std::string& password,
                 ZS_ZIP_ENTRY& out) {
    out = ZS_ZIP_ENTRY();
    OpenArchive archive(archivePath);
    if (archive.get() == nullptr) return -1;

    std::string name;
    unz_file_info64 info;
    bool found = false;
    for (int status = unzGoToFirstFile(archive.get()); status == UNZ_OK && !found;) {
        if (!currentEntry(archive.get(), name, info)) break;
        // Stopping on the match matters: openEntry opens the archive's current entry. Names are
        // cut at 259 bytes as in listZipEntries, so listed names match.
        found = (name == entryName);
        if (!found) status = unzGoToNextFile(archive.get());
    }
    if (!found || !openEntry(archive.get(), password)) return -108;

    std::vector<char> content;
    const bool complete = info.uncompressed_size <= kMaxContentSize &&
                          readOpenEntry(archive.get(), info.uncompressed_size, content);
    // Closing after the whole entry was read also checks its CRC.
    const int closed = unzCloseCurrentFile(archive.get());
    if (!complete || closed != UNZ_OK) return -109;

    // An empty entry still gets a one-byte array, so bytes is non-null on success.
    out.bytes = new (std::nothrow) char[content.size() + 1];
    if (out.bytes == nullptr) return -109;
    if (!content.empty()) std::memcpy(out.bytes, content.data(), content.size());
    out.bytes[content.size()] = 0;
    out.size = static_cast<int32_t>(content.size());
    return 1;
}
