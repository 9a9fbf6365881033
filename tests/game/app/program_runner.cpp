/*
 * Runs the built program as a child process and gathers how it ended. runProgram points the
 * child's standard output and error at two files in the test-home folder, polls for its end, sends
 * SIGTERM at the time limit, and reads the files back through readAll only once the child has been
 * waited for, so the text is complete. The file names carry the id of this process, so runs within
 * one test program must follow one another.
 */
#include "tests/game/app/program_runner.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <thread>

extern char** environ;

namespace programtest {

namespace {

// A file that cannot be opened gives the same empty text as an empty one.
std::string readAll(const std::string& path) {
    std::string text;
    if (FILE* file = std::fopen(path.c_str(), "rb")) {
        char buffer[4096];
        size_t n;
        while ((n = std::fread(buffer, 1, sizeof buffer, file)) > 0) text.append(buffer, n);
        std::fclose(file);
    }
    return text;
}

}  // namespace

ProgramResult runProgram(const std::string& folder, const std::vector<std::string>& extraEnvironment, double seconds) {
    const std::string program = std::string(NONOGRAM_BINARY_DIR) + "/nonogram";
    // Test programs run side by side: each run writes files of its own.
    const std::string stem = std::string(NONOGRAM_BINARY_DIR) + "/test-home/program-run-" + std::to_string(getpid());
    const std::string outPath = stem + ".out";
    const std::string errPath = stem + ".err";

    // The test's own environment, with the extra entries in place of any of the same name.
    std::vector<std::string> environment(extraEnvironment);
    for (char** entry = environ; *entry; ++entry) {
        const std::string text = *entry;
        bool replaced = false;
        // Both entries are compared up to and including the '=' of the extra one, so "A=1"
        // replaces "A=2" but leaves "AB=2" alone.
        for (const std::string& extra : extraEnvironment)
            replaced = replaced || text.compare(0, extra.find('=') + 1, extra, 0, extra.find('=') + 1) == 0;
        if (!replaced) environment.push_back(text);
    }
    // These pointers lead into the strings of environment, which must not change until the spawn
    // is done. The null pointer ends the list.
    std::vector<char*> envp;
    for (std::string& entry : environment) envp.push_back(entry.data());
    envp.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // The actions run in the child in the order added, so both files are opened before the folder
    // changes; the test's own working folder stays as it is.
    posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
    char* argv[] = {const_cast<char*>(program.c_str()), nullptr};

    ProgramResult run;
    const auto start = std::chrono::steady_clock::now();
    pid_t child = 0;
    const int spawned = posix_spawn(&child, program.c_str(), &actions, nullptr, argv, envp.data());
    posix_spawn_file_actions_destroy(&actions);
    // A failed spawn returns the defaults, with status -1, which no ended child can give.
    if (spawned != 0) return run;

    int status = 0;
    bool ended = false;
    while (std::chrono::steady_clock::now() - start < std::chrono::duration<double>(seconds)) {
        if (waitpid(child, &status, WNOHANG) == child) {
            ended = true;
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    if (!ended) {
        kill(child, SIGTERM);
        // This wait has no limit: the program must end on SIGTERM, or the test waits with it.
        waitpid(child, &status, 0);
    }
    run.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // Status as a shell gives it: an exit code stays as it is, while death by a signal adds 128,
    // so a SIGTERM (15) the program did not handle would read 143.
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    run.out = readAll(outPath);
    run.err = readAll(errPath);
    std::remove(outPath.c_str());
    std::remove(errPath.c_str());
    return run;
}

}  // namespace programtest
