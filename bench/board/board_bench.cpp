// Frames of a running 15 by 15 level as the gameplay steps and draws its
// board: every cell opened (so every clue is struck and plays its strike),
// the decoration, and the level-end sweep running over the picture cells,
// started again whenever it ends. On OpenGL through Mesa's llvmpipe without
// a display; the frame waits for the picture with glFinish.
// Counters per frame: update_ms, draw_ms, batches (triangle batches and
// point blocks that reached the device) and submissions (draw calls made to
// the renderer before batching).
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "engine/core/engine_globals.h"
#include "engine/core/render/renderer.h"
#include "engine/core/resources/file_system.h"
#include "engine/core/resources/repository.h"
#include "game/gameplay/element.h"
#include "game/gameplay/open_command.h"
#include "tests/game/gameplay/board_picture.h"

namespace {

using Clock = std::chrono::steady_clock;

// range(0) 1 draws the board, 0 only clears and presents the frame (what
// llvmpipe costs before anything is drawn).
void BM_RunningBoard(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    if (chdir(NONOGRAM_SOURCE_DIR) != 0 || SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        state.SkipWithError("no video");
        return;
    }
    SDL_Window* window = SDL_CreateWindow("bench", 0, 0, 1024, 768, SDL_WINDOW_OPENGL);
    auto renderer = std::make_unique<ZOR::ZC_RENDERER>();
    if (window == nullptr || renderer->init(window) != 1) {
        state.SkipWithError("no OpenGL renderer");
        return;
    }
    gRenderer = renderer.get();
    gRepository = new ZOR::ZC_RESOURCE_REPOSITORY();
    resourcePaths();
    {
        // A closed board, then every cell opened with the tool of its content.
        const std::string closed = "/tmp/nonogram-board-bench-state.txt";
        if (FILE* file = std::fopen(closed.c_str(), "w")) std::fclose(file);
        BoardPicture board;
        std::string error;
        if (!board.load(std::string(NONOGRAM_SOURCE_DIR) + "/Resources/pack03/001.xml", closed, error)) {
            state.SkipWithError(error.c_str());
        } else {
            for (gcElement* cell : board.process->list(LIST_ALL)) {
                const GEElement::Type tool = cell->type == GEElement::SQUARE ? GEElement::SQUARE : GEElement::CROSS;
                board.process->history.add(new gcCommand_Open(0.0f, {cell}, tool, &board.hub));
            }
            gFrameDelta = 1.0f / 60;
            double updateSeconds = 0, drawSeconds = 0;
            int batches = 0, submissions = 0;
            for (auto _ : state) {
                const Clock::time_point start = Clock::now();
                if (board.process->effectBots.isEmpty())
                    board.process->command({"effect_start", "line", "filled", "1.5", "0", "end_level"});
                board.ambient->update();
                board.process->update();
                const Clock::time_point updated = Clock::now();
                renderer->beginFrame();
                if (state.range(0) != 0) board.draw();
                renderer->flush();
                batches = renderer->flushCount;
                submissions = renderer->drawCalls;
                renderer->endFrame();
                glFinish();
                const Clock::time_point drawn = Clock::now();
                updateSeconds += std::chrono::duration<double>(updated - start).count();
                drawSeconds += std::chrono::duration<double>(drawn - updated).count();
            }
            const double frames = double(state.iterations());
            state.counters["update_ms"] = updateSeconds * 1000 / frames;
            state.counters["draw_ms"] = drawSeconds * 1000 / frames;
            state.counters["batches"] = batches;
            state.counters["submissions"] = submissions;
        }
        std::remove(closed.c_str());
    }
    delete gRepository;
    gRepository = nullptr;
    gRenderer = nullptr;
    renderer.reset();
    SDL_DestroyWindow(window);
}

BENCHMARK(BM_RunningBoard)->ArgName("board")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

BENCHMARK_MAIN();
