#pragma once
// Starts the real program as a player starts it, without a display, and
// collects what it said and how it ended.
#include <string>
#include <vector>

namespace programtest {

struct ProgramResult {
    int status = -1;  // as the shell sees it
    std::string out;
    std::string err;
    double wallSeconds = 0.0;
};

// Starts build/nonogram in folder with extra environment entries; after
// seconds (if it still runs) sends SIGTERM, as a desktop does when it closes
// a session, and waits for the end.
ProgramResult runProgram(const std::string& folder, const std::vector<std::string>& extraEnvironment, double seconds);

}  // namespace programtest
