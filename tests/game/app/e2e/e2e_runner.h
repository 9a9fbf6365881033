#pragma once
// Runs the real program under an input script, as a player would drive it,
// in a folder of its own under build/e2e/: the script, the shots and the
// save folder (XDG_DATA_HOME) all live there.
#include <string>
#include <vector>

#include "tests/game/app/program_runner.h"

namespace e2etest {

struct ScriptRun {
    programtest::ProgramResult program;
    std::string folder;  // build/e2e/<run>
    std::vector<std::string> failures;  // the trace's "FAILED" lines
    bool done = false;                  // the trace's last script line is "script: done"
};

// build/e2e/<run>, emptied; its "home" is the run's save root.
std::string freshRunFolder(const std::string& run);
std::string homeOf(const std::string& runFolder);
// Where the game keeps players.xml and game.xml under a home.
std::string saveFolderOf(const std::string& home);

// Writes the script into the run folder and plays it; home may be another
// run's, so a run can go on from where an earlier one left.
ScriptRun runScript(const std::string& runFolder, const std::string& script, const std::string& home,
                    double seconds = 300.0);

std::string readFile(const std::string& path);
bool writeFile(const std::string& path, const std::string& bytes);

}  // namespace e2etest
