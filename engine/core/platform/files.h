#pragma once
// Files and folders: what a path is, creating a folder, listing a folder and
// the process's current folder. Paths use "/".
#include <string>
#include <vector>

namespace plat {

enum class PathKind { Missing, File, Directory };

PathKind pathKind(const std::string& path);

// Creates one folder (its parent must exist). False when it could not be
// created, also when it already exists.
bool createDirectory(const std::string& path);

enum class ListKind { Files, Directories };

// The names in a folder, sorted by byte value, never "." or "..". A folder
// that cannot be read lists nothing.
std::vector<std::string> listDirectory(const std::string& folder, ListKind kind);

// Empty when the current folder cannot be read.
std::string currentDirectory();
bool setCurrentDirectory(const std::string& path);

}  // namespace plat
