#pragma once
// Reading players.xml and moving a damaged one out of the way.
#include <cstdint>
#include <string>

enum class PlayerFileRead { Missing, Read, Unreadable };

PlayerFileRead readPlayerFile(const std::string& path, std::string& bytes);

// Renames path to path + ".damaged-YYYYMMDD-HHMMSS" (local time of the
// given moment), adding "-2", "-3" ... rather than replace an earlier one.
// Answers the new name, empty when the rename failed.
std::string moveDamagedFileAside(const std::string& path, int64_t moment);
