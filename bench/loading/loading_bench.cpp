// The loading screen on the shipped Resources: how long the loader takes to
// reach 100, and how long the main thread's longest frame meanwhile is (the
// spinner and the splashes must keep moving while the loader works). Runs
// the game's own hooks without a display or a sound card; one start-up per
// iteration.
//   build/bench/loading_bench
#include <benchmark/benchmark.h>

#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>

#include "engine/core/engine.h"
#include "game/app/app_hooks.h"
#include "game/app/loader_screen.h"

namespace {

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

void BM_LoaderTimeTo100(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("ALSOFT_DRIVERS", "null", 0);
    char folder[] = "/tmp/loading-bench-XXXXXX";
    if (!mkdtemp(folder)) {
        state.SkipWithError("no temporary folder");
        return;
    }
    setenv("XDG_DATA_HOME", folder, 1);
    // The first frame uploads the loading screen's pictures, and the last one
    // hands over to the game: each is counted apart from the frames between.
    double loaderMs = 0.0, longestFrameMs = 0.0, longestGapMs = 0.0, handOverMs = 0.0;
    double firstFrameMs = 0.0, lastFrameMs = 0.0;
    for (auto _ : state) {
        if (chdir(NONOGRAM_SOURCE_DIR) != 0) {
            state.SkipWithError("no source folder");
            break;
        }
        gAppState = ZOR::engineAppStateInit();
        ZOR::setHook(ZOR::HOOK_UPDATE, onAppUpdate);
        ZOR::setHook(ZOR::HOOK_FRAME, onAppFrame);
        ZOR::setHook(ZOR::HOOK_INIT, onAppInit);
        ZOR::setHook(ZOR::HOOK_SHUTDOWN, onAppShutdown);
        const Clock::time_point start = Clock::now();
        if (ZOR::engineInit("") < 0) {
            state.SkipWithError("the engine did not start");
            break;
        }
        auto* screen = static_cast<gcLoaderScreen*>(gLoaderScreen);
        gAppState->running = true;
        Clock::time_point lastFrame = Clock::now();
        int lastCount = gAppState->frameCount;
        bool reached = false;
        while (gAppMode == 0 && gAppState->running) {
            const Clock::time_point stepStart = Clock::now();
            if (!reached && screen->hasResult()) {
                reached = true;
                loaderMs = msSince(start);
            }
            ZOR::engineStepOnce(0);
            if (gAppState->frameCount != lastCount) {
                const bool first = lastCount == 0;
                lastCount = gAppState->frameCount;
                const double frameMs = msSince(stepStart);
                if (first) {
                    firstFrameMs = frameMs;
                } else if (gAppMode != 0) {
                    lastFrameMs = frameMs;
                } else {
                    longestFrameMs = std::max(longestFrameMs, frameMs);
                }
                longestGapMs = std::max(longestGapMs, std::chrono::duration<double, std::milli>(Clock::now() - lastFrame).count());
                lastFrame = Clock::now();
            }
        }
        handOverMs = msSince(start);
        onAppShutdown(0);
    }
    state.counters["loader_to_100_ms"] = loaderMs;
    state.counters["longest_loading_frame_ms"] = longestFrameMs;
    state.counters["longest_gap_between_frames_ms"] = longestGapMs;
    state.counters["hand_over_ms"] = handOverMs;
    state.counters["first_frame_ms"] = firstFrameMs;
    state.counters["hand_over_frame_ms"] = lastFrameMs;
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_LoaderTimeTo100)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
