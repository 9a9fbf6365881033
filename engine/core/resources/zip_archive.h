#pragma once
// Zip packages, read through minizip's unzip part.
#include <cstdint>
#include <string>
#include <vector>

// Appends the name of every entry of the archive in archive order, folder
// entries included; a name longer than 259 bytes is cut there. False when the
// archive cannot be opened or its directory is damaged (the names read
// before the damage stay appended).
bool listZipEntries(const std::string& archivePath, std::vector<std::string>& names);

// The content of the first entry named exactly entryName, tried with the
// password first when it is not empty, then without.
struct ZS_ZIP_ENTRY {
    char* bytes = nullptr;  // new[]: size bytes of content, then one zero byte
    int32_t size = 0;
};
// 1 read; -1 the archive cannot be opened; -108 no such entry, or it cannot
// be opened; -109 the entry is shorter than its header says, fails its
// check, or is too large for a resource.
int readZipEntry(const std::string& archivePath, const std::string& entryName, const std::string& password,
                 ZS_ZIP_ENTRY& out);
