/*
 * Gives a test process one Resources folder inside a temporary folder and fills it with plain
 * files, zip archives and packed containers. The first call of resourcesFolder() makes the folder,
 * moves the process into it and registers its removal at exit; later calls return the same path.
 * Helpers that take a path resolve it against that folder. The repository pair brackets one test:
 * it empties the folder and creates gRepository, then deletes it.
 */
#include "tests/engine/core/resources/resource_fixture.h"

#include <unistd.h>
#include <zip.h>
#include <zlib.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/engine_globals.h"
#include "engine/core/resources/file_system.h"
#include "engine/core/resources/packed_writer.h"
#include "engine/core/resources/repository.h"

namespace fs = std::filesystem;

namespace restest {

namespace {

// Set while a test process runs, so that a test program it starts (a death
// test's child above all, which ends without its exit handlers) makes its
// folder inside this one and leaves nothing behind in /tmp.
constexpr const char* kParentFolderVariable = "NONOGRAM_TEST_RESOURCES_PARENT";

// mkdtemp replaces the six X characters in place, so pattern holds the real folder name
// afterwards. A parent variable that names no existing folder is ignored, and the system's
// temporary folder is used.
std::string makeTemporaryFolder() {
    fs::path base = fs::temp_directory_path();
    if (const char* parent = std::getenv(kParentFolderVariable)) {
        std::error_code ignored;
        if (fs::is_directory(parent, ignored)) base = parent;
    }
    std::string pattern = (base / "nonogram-resources-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) std::abort();
    return pattern;
}

std::string gTemporaryFolder;
// The process that made the folder; a forked child inherits this value but has another pid.
pid_t gFolderOwner = 0;

void removeTemporaryFolder() {
    // A child forked by a death test shares the folder: it is its parent's to remove.
    if (::getpid() != gFolderOwner) return;
    std::error_code ignored;
    fs::remove_all(gTemporaryFolder, ignored);
}

}  // namespace

const std::string& resourcesFolder() {
    // The order matters: the current folder must change before resourcePaths() is first asked,
    // because the repository settles Resources in the current folder. The variable is set only
    // after this process has read it, so it affects only programs started from here.
    static const std::string folder = [] {
        gTemporaryFolder = makeTemporaryFolder();
        gFolderOwner = ::getpid();
        if (::chdir(gTemporaryFolder.c_str()) != 0) std::abort();
        std::atexit(removeTemporaryFolder);
        setenv(kParentFolderVariable, gTemporaryFolder.c_str(), 1);
        return resourcePaths().resourcesFolder;
    }();
    return folder;
}

// Deletes the entries but keeps the folder itself, since its path stays fixed for the whole
// process.
void clearResources() {
    for (const auto& entry : fs::directory_iterator(resourcesFolder())) fs::remove_all(entry.path());
}

void writeFile(const std::string& path, const std::string& content) {
    const fs::path full = fs::path(resourcesFolder()) / path;
    fs::create_directories(full.parent_path());
    std::ofstream out(full, std::ios::binary | std::ios::trunc);
    out << content;
}

void removePath(const std::string& path) {
    fs::remove_all(fs::path(resourcesFolder()) / path);
}

std::string readFile(const std::string& path) {
    std::ifstream in(fs::path(resourcesFolder()) / path, std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

std::string makeZip(const std::vector<ZipEntry>& entries, const std::string& path) {
    // Without a path the archive goes through a scratch file in gTemporaryFolder, which is set
    // only once resourcesFolder() has run. With "a/b.zip" the target is Resources/a/b.zip, and
    // folder a is made first.
    const std::string target = path.empty() ? gTemporaryFolder + "/scratch.zip" : resourcesFolder() + path;
    if (!path.empty()) fs::create_directories(fs::path(target).parent_path());
    zipFile zip = zipOpen64(target.c_str(), APPEND_STATUS_CREATE);
    EXPECT_NE(zip, nullptr);
    for (const ZipEntry& entry : entries) {
        zip_fileinfo info = {};
        // Minizip needs the checksum before the data when an entry is encrypted; a null password
        // leaves the entry plain.
        const uLong crc = crc32(0, reinterpret_cast<const Bytef*>(entry.content.data()),
                                static_cast<uInt>(entry.content.size()));
        const char* password = entry.password.empty() ? nullptr : entry.password.c_str();
        EXPECT_EQ(zipOpenNewFileInZip3_64(zip, entry.name.c_str(), &info, nullptr, 0, nullptr, 0, nullptr,
                                          Z_DEFLATED, Z_DEFAULT_COMPRESSION, 0, -MAX_WBITS, DEF_MEM_LEVEL,
                                          Z_DEFAULT_STRATEGY, password, crc, 0),
                  ZIP_OK);
        if (!entry.content.empty()) {
            zipWriteInFileInZip(zip, entry.content.data(), static_cast<unsigned>(entry.content.size()));
        }
        zipCloseFileInZip(zip);
    }
    // Closing writes the zip's central directory, so the bytes can be read back only after this.
    zipClose(zip, nullptr);
    std::ifstream in(target, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    if (path.empty()) fs::remove(target);
    return bytes.str();
}

std::string packed(const std::string& content) {
    const std::vector<unsigned char> bytes = ZOR::packZorlzo(content.data(), content.size());
    return std::string(bytes.begin(), bytes.end());
}

// Failures are silent: if the folder can't be made, the stream doesn't open and no seed is kept.
// An existing seed of the same name is overwritten.
void saveFuzzSeed(const std::string& target, const std::string& name, const std::string& bytes) {
    const fs::path folder = fs::path(NONOGRAM_BINARY_DIR) / "fuzz-seeds" / target;
    std::error_code ignored;
    fs::create_directories(folder, ignored);
    std::ofstream out(folder / name, std::ios::binary | std::ios::trunc);
    out << bytes;
}

// Clearing comes first because it also settles the folder and the current directory before the
// repository is constructed.
void beginRepositoryTest() {
    clearResources();
    gRepository = new ZOR::ZC_RESOURCE_REPOSITORY;
}

void endRepositoryTest() {
    delete gRepository;
    gRepository = nullptr;
}

}  // namespace restest
