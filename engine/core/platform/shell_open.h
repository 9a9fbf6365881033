#pragma once
// Opens a file or address with the desktop's default program.
#include <string>

namespace plat {

// Starts "xdg-open" with the path as its only argument, without a shell, in
// its own session, and does not wait for it. False when it could not start.
bool openWithDesktop(const std::string& path);

// The program started by openWithDesktop; tests point it at a recorder.
void setDesktopOpener(const std::string& program);

}  // namespace plat
