#pragma once
// The gameplay files ("numbers", "ambient", "settings", "effects") are named
// by the edition's gameplay file, which the settings hold as a map.
#include <string>

namespace pugi {
class xml_document;
}

// The file named under `key`, as an XML resource with one use taken. A file
// the game cannot play without: when it is missing, the loading-error box
// names "gameplay." and the key, and the process ends.
pugi::xml_document* loadGameplayFile(const std::string& key);
