// Mounts arbitrary bytes as a zip package and loads every entry it lists, as
// bytes and as XML; every path must end with nothing loaded and the package
// gone, with no leak, crash or read past a buffer.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "engine/core/engine_globals.h"
#include "engine/core/resources/file_system.h"
#include "engine/core/resources/repository.h"
#include "engine/core/resources/zip_archive.h"

namespace {

std::string gScratchFolder;

void removeScratchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(gScratchFolder, ignored);
}

const std::string& archivePath() {
    static const std::string path = [] {
        // The repository settles its Resources folder in the current folder
        // at first use and moves there; the fuzzer's corpus paths are
        // relative to where it started, so it goes back afterwards.
        const std::string started = currentDirectory();
        char pattern[] = "/tmp/nonogram-fuzz-zip-XXXXXX";
        if (::mkdtemp(pattern) == nullptr || ::chdir(pattern) != 0) std::abort();
        const std::string archive = resourcePaths().resourcesFolder + "fuzz.zip";
        if (::chdir(started.c_str()) != 0) std::abort();
        gScratchFolder = pattern;
        std::atexit(removeScratchFolder);
        gRepository = new ZOR::ZC_RESOURCE_REPOSITORY;
        return archive;
    }();
    return path;
}

void loadEntry(ZOR::ZC_RESOURCE_ITEM& item) {
    if (item.readBytes() == 1) {
        // Zip bytes are followed by a zero that the size does not count.
        if (item.size < 0 || static_cast<const char*>(item.data)[item.size] != 0) __builtin_trap();
    } else if (item.data != nullptr) {
        __builtin_trap();
    }
    item.unload();
    if (pugi::xml_document* document = item.getXml()) {
        ++item.useCount;
        if (!ZOR::ZC_RESOURCE_ITEM::releaseXml(document)) __builtin_trap();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string& path = archivePath();
    std::FILE* out = std::fopen(path.c_str(), "wb");
    if (out == nullptr) std::abort();
    if (size > 0) std::fwrite(data, 1, size, out);
    std::fclose(out);

    std::vector<std::string> names;
    listZipEntries(path, names);

    if (gRepository->mount("fuzz.zip") != 1) return 0;
    for (const auto& entry : gRepository->findPackage("fuzz.zip")->items) loadEntry(*entry.second);
    for (const std::string& name : names) gRepository->find("fuzz.zip " + name);
    gRepository->releaseUnused();
    gRepository->unmount("fuzz.zip");
    if (gRepository->findPackage("fuzz.zip") != nullptr) __builtin_trap();
    return 0;
}
