/*
 * Prepares a folder for a run, starts the real program in it and judges the run from what the
 * program printed. The script, save root and shot folder reach the program through environment
 * variables, and both output streams are kept as files beside the script. A run is normally made
 * with freshRunFolder first, because runScript writes into a folder that must already exist.
 */
#include "tests/game/app/e2e/e2e_runner.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace e2etest {

std::string freshRunFolder(const std::string& run) {
    const std::string folder = std::string(NONOGRAM_BINARY_DIR) + "/e2e/" + run;
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    std::filesystem::create_directories(folder + "/home", ignored);
    return folder;
}

std::string homeOf(const std::string& runFolder) { return runFolder + "/home"; }

std::string saveFolderOf(const std::string& home) { return home + "/nonogram/nonogram"; }

// A file that cannot be opened gives an empty string, the same as an empty file.
std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

bool writeFile(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
    return out.flush().good();
}

ScriptRun runScript(const std::string& runFolder, const std::string& script, const std::string& home,
                    double seconds) {
    ScriptRun run;
    run.folder = runFolder;
    const std::string scriptPath = runFolder + "/script.txt";
    writeFile(scriptPath, script);
    run.program = programtest::runProgram(NONOGRAM_SOURCE_DIR,
                                          {"SDL_VIDEODRIVER=offscreen", "ALSOFT_DRIVERS=null",
                                           "XDG_DATA_HOME=" + home, "NONOGRAM_INPUT_SCRIPT=" + scriptPath,
                                           "NONOGRAM_SHOT_DIR=" + runFolder},
                                          seconds);
    writeFile(runFolder + "/trace.txt", run.program.out);
    writeFile(runFolder + "/errors.txt", run.program.err);
    std::istringstream lines(run.program.out);
    std::string last;
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("script: ", 0) != 0) continue;
        if (line.find(" FAILED ") != std::string::npos) run.failures.push_back(line);
        // Lines about opened windows do not count as the last line, so a window opening after
        // "script: done" still leaves the run done.
        if (line.rfind("script: opened ", 0) != 0) last = line;
    }
    run.done = last == "script: done";
    return run;
}

}  // namespace e2etest
