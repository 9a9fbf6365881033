#pragma once
// The per-user data folder, where the game keeps its saves.
#include <string>

namespace plat {

// $XDG_DATA_HOME when it is an absolute path, else $HOME/.local/share (the
// home folder from the password database when HOME is not set). No "/" at
// the end. Empty when no home folder is known.
std::string userDataFolder();

}  // namespace plat
