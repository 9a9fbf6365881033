// Frames of 10,000 textured quads, as sprites submit them: a world matrix
// from each quad's transform, then the four vertices. One texture for all
// quads shows the batching; two alternating textures show the cost of a
// flush per quad. The GL runs draw through Mesa's llvmpipe without a display,
// finishing each frame before presenting it (a swap alone does not make the
// rasteriser draw there, and unfinished frames only pile up); the null-device
// runs measure the renderer's own processor time alone. Beside the wall time
// each run reports the processor time of the whole process per frame, the
// rasteriser's threads included, and the peak resident memory.
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <cstdlib>
#include <memory>

#include "engine/core/engine_globals.h"
#include "engine/core/render/gl_device.h"
#include "engine/core/render/quad.h"
#include "engine/core/render/renderer.h"
#include "engine/core/render/transform.h"

namespace {

using namespace ZOR;

constexpr int kQuads = 10000;

// A device that does nothing, so that only the renderer's work is timed.
class NullDevice : public ZC_RENDER_DEVICE {
public:
    bool reset(int, int, bool) override { return true; }
    Cooperation cooperation() override { return COOPERATION_OK; }
    bool beginScene() override { return true; }
    bool clear(ZS_COLOR, float, int) override { return true; }
    void endScene() override {}
    void present() override {}
    bool anisotropicMinification() const override { return true; }
    bool anisotropicMagnification() const override { return true; }
    void setBlending(bool) override {}
    void setAdditive(bool) override {}
    void setDepthTest(bool) override {}
    void setLighting(bool) override {}
    void setFilter(Filter, Filter) override {}
    void setPointSprites(bool) override {}
    void setAddressing(bool, bool) override {}
    void setAntialias(bool) override {}
    void setWorld(const ZS_MATRIX&) override {}
    void setView(const ZS_MATRIX&) override {}
    void setProjection(const ZS_MATRIX&) override {}
    TextureId createTexture(int, int, const ZS_COLOR*) override { return ++lastTexture_; }
    void updateTexture(TextureId, int, int, const ZS_COLOR*) override {}
    void deleteTexture(TextureId) override {}
    void bindTexture(TextureId) override {}
    void draw(Primitive, int, const ZS_VERTEX*, int, const uint16_t*, int) override {}
    void drawPoints(const ZS_POINT_VERTEX*, int) override {}

private:
    TextureId lastTexture_ = 0;
};

struct Scene {
    std::vector<std::unique_ptr<ZC_QUAD>> quads;
    std::vector<ZS_TRANSFORM3> transforms;

    Scene(ZS_TEXTURE* first, ZS_TEXTURE* second) : transforms(kQuads) {
        for (int i = 0; i < kQuads; ++i) {
            transforms[i].positionX = float((i * 7) % 1016);
            transforms[i].positionY = float((i * 13) % 760);
            transforms[i].rotationZ = (i % 3 == 0) ? 0.3f : 0.0f;
            auto quad = std::make_unique<ZC_QUAD>();
            quad->constructFromTexture(i % 2 == 0 ? first : second, &transforms[i]);
            quad->resize(8, 8);
            quads.push_back(std::move(quad));
        }
    }
    void drawFrame(ZC_RENDERER& renderer) {
        renderer.beginFrame();
        for (auto& quad : quads) quad->draw();
        renderer.endFrame();
    }
};

double processorSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

void runFrames(benchmark::State& state, ZC_RENDERER& renderer, bool alternate) {
    gRenderer = &renderer;
    ZS_TEXTURE* first = renderer.createTexture(8, 8);
    ZS_TEXTURE* second = alternate ? renderer.createTexture(8, 8) : first;
    Scene scene(first, second);
    int drawCalls = 0;
    const double startCpu = processorSeconds();
    for (auto _ : state) {
        scene.drawFrame(renderer);
        drawCalls = renderer.flushCount;
    }
    const double frames = static_cast<double>(state.iterations());
    state.counters["fps"] = benchmark::Counter(frames, benchmark::Counter::kIsRate);
    state.counters["draw_calls_per_frame"] = drawCalls;
    state.counters["process_cpu_ms_per_frame"] = frames > 0 ? 1000.0 * (processorSeconds() - startCpu) / frames : 0.0;
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peak_rss_mb"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
    gRenderer = nullptr;
}

void glFrames(benchmark::State& state, bool alternate) {
    SDL_Window* window = SDL_CreateWindow("bench", 0, 0, 1024, 768, SDL_WINDOW_OPENGL);
    if (!window) {
        state.SkipWithError(SDL_GetError());
        return;
    }
    {
        ZC_RENDERER renderer;
        if (renderer.init(window) != 1) {
            state.SkipWithError("no OpenGL renderer");
        } else {
            runFrames(state, renderer, alternate);
        }
    }
    SDL_DestroyWindow(window);
}

void nullFrames(benchmark::State& state, bool alternate) {
    ZC_RENDERER renderer;
    renderer.init(std::make_unique<NullDevice>());
    runFrames(state, renderer, alternate);
}

void BM_GlOneTexture(benchmark::State& state) { glFrames(state, false); }
void BM_GlTwoAlternatingTextures(benchmark::State& state) { glFrames(state, true); }
void BM_RendererOnlyOneTexture(benchmark::State& state) { nullFrames(state, false); }
void BM_RendererOnlyTwoAlternatingTextures(benchmark::State& state) { nullFrames(state, true); }

// Frames per second from the wall clock. The CPU column is the main thread's
// time per frame only; process_cpu_ms_per_frame counts every thread. Each
// run lasts a few seconds, for figures that hold from one run to the next.
BENCHMARK(BM_GlOneTexture)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(5.0);
BENCHMARK(BM_GlTwoAlternatingTextures)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(5.0);
BENCHMARK(BM_RendererOnlyOneTexture)->Unit(benchmark::kMillisecond)->MinTime(3.0);
BENCHMARK(BM_RendererOnlyTwoAlternatingTextures)->Unit(benchmark::kMillisecond)->MinTime(3.0);

}  // namespace

int main(int argc, char** argv) {
    // Without a display the benchmark still draws through real OpenGL, and
    // the device finishes every frame before it presents it.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("NONOGRAM_FINISH_FRAMES", "1", 1);
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    SDL_Quit();
    return 0;
}
