// The real program, started as a player starts it, without a display.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace {

struct ProgramResult {
    int status = -1;  // as the shell sees it
    std::string out;
    std::string err;
    double wallSeconds = 0.0;
};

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

// Starts build/nonogram in folder with extra environment entries; after
// seconds (if it still runs) sends SIGTERM, as a desktop does when it closes
// a session, and waits for the end.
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
        for (const std::string& extra : extraEnvironment)
            replaced = replaced || text.compare(0, extra.find('=') + 1, extra, 0, extra.find('=') + 1) == 0;
        if (!replaced) environment.push_back(text);
    }
    std::vector<char*> envp;
    for (std::string& entry : environment) envp.push_back(entry.data());
    envp.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
    char* argv[] = {const_cast<char*>(program.c_str()), nullptr};

    ProgramResult run;
    const auto start = std::chrono::steady_clock::now();
    pid_t child = 0;
    const int spawned = posix_spawn(&child, program.c_str(), &actions, nullptr, argv, envp.data());
    posix_spawn_file_actions_destroy(&actions);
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
        waitpid(child, &status, 0);
    }
    run.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    run.out = readAll(outPath);
    run.err = readAll(errPath);
    std::remove(outPath.c_str());
    std::remove(errPath.c_str());
    return run;
}

TEST(ProgramRun, EndsWith148OnSigtermAndItsClockFollowsRealTime) {
    const ProgramResult run = runProgram(NONOGRAM_SOURCE_DIR, {"NONOGRAM_CLOCK_REPORT=1"}, 10.0);
    ASSERT_EQ(run.status, 148) << run.err;  // 100500, as Linux keeps it

    long frames = 0;
    double game = 0.0;
    double real = 0.0;
    unsigned longestGapMs = 0;
    long hitches = 0;
    const char* line = std::strstr(run.out.c_str(), "clock: ");
    ASSERT_NE(line, nullptr) << run.out;
    ASSERT_EQ(std::sscanf(line, "clock: frames=%ld game=%lf real=%lf longest_gap_ms=%u hitches=%ld", &frames, &game,
                          &real, &longestGapMs, &hitches),
              5)
        << line;
    std::printf("game clock %.3f s over %.3f s of real time (%+.2f%%), %ld frames, longest gap %u ms, %ld gaps over 25 ms\n",
                game, real, 100.0 * (game - real) / real, frames, longestGapMs, hitches);
    // Most of the run ran the loop, at about 60 frames a second.
    EXPECT_GT(real, 7.0);
    EXPECT_LE(real, run.wallSeconds);
    EXPECT_GT(static_cast<double>(frames), 30.0 * real);
    EXPECT_LT(static_cast<double>(frames), 62.0 * real);
    // Presenting does not wait here, so only the pacing keeps the game's clock honest.
    EXPECT_NEAR(game, real, 0.005 * real);
    // A shared machine may stall the program once or twice; a hitch of the
    // pacing itself would show every second.
    EXPECT_LE(hitches, 2);
}

TEST(ProgramRun, AWindowThatCannotBeMadeEndsWith108AndSaysWhy) {
    const ProgramResult run = runProgram(NONOGRAM_SOURCE_DIR, {"SDL_VIDEODRIVER=no-such-driver"}, 20.0);
    EXPECT_EQ(run.status, 108);  // -100500
    EXPECT_NE(run.err.find("[Error] The game window could not be created"), std::string::npos) << run.err;
}

TEST(ProgramRun, WithoutResourcesEndsWith108) {
    const ProgramResult run = runProgram(std::string(NONOGRAM_BINARY_DIR) + "/test-home", {}, 20.0);
    EXPECT_EQ(run.status, 108);
    EXPECT_NE(run.err.find("Resources"), std::string::npos) << run.err;
}

}  // namespace
