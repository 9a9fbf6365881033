#pragma once
// The small file-system functions the resource repository needs; start-up,
// the settings and the language manager use them too. Paths use "/".
#include <string>
#include <vector>

namespace ZOR {

struct ZS_RESOURCE_PATHS {
    std::string startFolder;      // the current folder at first use, with "/" appended
    std::string resourcesFolder;  // startFolder + "Resources/"
    std::string workingFolder;    // resourcesFolder once the process has moved there, else startFolder
};

}  // namespace ZOR

// Built by the first call: makes the Resources folder when it is missing and
// makes it the process's current folder, so relative paths resolve inside it.
const ZOR::ZS_RESOURCE_PATHS& resourcePaths();

// The process's current folder, backslashes turned into "/".
std::string currentDirectory();

// Creates every missing folder of the path; true when all of them exist afterwards.
bool makeDirectories(const std::string& path);

enum ListMode { LIST_FILES = 0, LIST_FOLDERS = 1 };
// The names in the folder that match "*." + mask ("*" matches every name),
// files only (mode 0) or sub-folders only (mode 1); any other mode lists
// nothing. "." and ".." never appear. Sorted by name, so that every run sees
// the same order.
std::vector<std::string> listDirectory(const std::string& folder, int mode, const std::string& mask);
std::vector<std::string> listDirectoryFiles(const std::string& folder);

constexpr int kZipSignature = 0x00034B50;  // "P", "K", 3 read as little-endian
// kZipSignature when the file starts with the zip signature, 0 for any
// other file, -1 when it cannot be opened.
int fileSignature(const std::string& path);

// A package or language path from data must stay inside the Resources
// folder: relative, with no ".." part.
bool isPathInsideResources(const std::string& relativePath);
