// Frames of particle systems, filled by emit with a lifetime that never runs
// out, updated and drawn as the game does each frame:
// - one system of 8096 particles (a full system at its default capacity);
// - 50 systems of 200, each drawn after a sprite as the bonus coins draw, so
//   that every system costs a flush of the triangle batch before its points;
// - one system of 10,000, for the share of a 16.7 ms frame.
// Each runs on OpenGL (Mesa's llvmpipe without a display; the draw time then
// waits for the picture with glFinish) and on a device that does nothing,
// which leaves the processor time of the systems and the renderer alone.
// Counters: update_ms and draw_ms per frame, device_draws per frame (every
// triangle batch and point block that reached the device).
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <numbers>
#include <vector>

#include "engine/core/engine_globals.h"
#include "engine/core/render/gl_device.h"
#include "engine/core/render/quad.h"
#include "engine/core/render/renderer.h"
#include "engine/core/render/transform.h"
#include "engine/scene/bots/effects/particle_random.h"
#include "engine/scene/bots/effects/particle_system.h"

namespace {

using namespace ZOR;
using Clock = std::chrono::steady_clock;

// Counts what reaches the device and passes it on to the real one, if any.
class CountingDevice : public ZC_RENDER_DEVICE {
public:
    explicit CountingDevice(std::unique_ptr<ZC_RENDER_DEVICE> real) : real_(std::move(real)) {}

    int draws = 0;

    bool reset(int w, int h, bool full) override { return real_ ? real_->reset(w, h, full) : true; }
    Cooperation cooperation() override { return real_ ? real_->cooperation() : COOPERATION_OK; }
    bool beginScene() override { return real_ ? real_->beginScene() : true; }
    bool clear(ZS_COLOR c, float d, int s) override { return real_ ? real_->clear(c, d, s) : true; }
    void endScene() override { if (real_) real_->endScene(); }
    void present() override { if (real_) real_->present(); }
    bool anisotropicMinification() const override { return real_ && real_->anisotropicMinification(); }
    bool anisotropicMagnification() const override { return real_ && real_->anisotropicMagnification(); }
    void setBlending(bool on) override { if (real_) real_->setBlending(on); }
    void setAdditive(bool on) override { if (real_) real_->setAdditive(on); }
    void setDepthTest(bool on) override { if (real_) real_->setDepthTest(on); }
    void setLighting(bool on) override { if (real_) real_->setLighting(on); }
    void setFilter(Filter a, Filter b) override { if (real_) real_->setFilter(a, b); }
    void setPointSprites(bool on) override { if (real_) real_->setPointSprites(on); }
    void setAddressing(bool u, bool v) override { if (real_) real_->setAddressing(u, v); }
    void setAntialias(bool on) override { if (real_) real_->setAntialias(on); }
    void setWorld(const ZS_MATRIX& m) override { if (real_) real_->setWorld(m); }
    void setView(const ZS_MATRIX& m) override { if (real_) real_->setView(m); }
    void setProjection(const ZS_MATRIX& m) override { if (real_) real_->setProjection(m); }
    TextureId createTexture(int w, int h, const ZS_COLOR* t) override
    {
        return real_ ? real_->createTexture(w, h, t) : ++lastTexture_;
    }
    void updateTexture(TextureId id, int w, int h, const ZS_COLOR* t) override
    {
        if (real_)
            real_->updateTexture(id, w, h, t);
    }
    void deleteTexture(TextureId id) override { if (real_) real_->deleteTexture(id); }
    void bindTexture(TextureId id) override { if (real_) real_->bindTexture(id); }
    void draw(Primitive p, int n, const ZS_VERTEX* v, int vn, const uint16_t* i, int in) override
    {
        ++draws;
        if (real_)
            real_->draw(p, n, v, vn, i, in);
    }
    void drawPoints(const ZS_POINT_VERTEX* points, int count) override
    {
        ++draws;
        if (real_)
            real_->drawPoints(points, count);
    }

private:
    std::unique_ptr<ZC_RENDER_DEVICE> real_;
    TextureId lastTexture_ = 0;
};

struct Effects {
    std::vector<std::unique_ptr<ZC_PARTICLE_SYSTEM_EX>> systems;
    std::vector<ZS_TRANSFORM3> spritePlaces;
    std::vector<std::unique_ptr<ZC_QUAD>> sprites;  // one before each system, or none

    Effects(int systemCount, int particlesEach, bool withSprites, ZS_TEXTURE* spark, ZS_TEXTURE* coin)
        : spritePlaces(systemCount)
    {
        resetParticleRandom();
        for (int i = 0; i < systemCount; ++i) {
            auto system = std::make_unique<ZC_PARTICLE_SYSTEM_EX>(spark);
            system->capacity = particlesEach;
            system->gravity = {0, 0, 0};
            system->velocity = {0, 5, 0};
            system->spreadAngle = 2 * std::numbers::pi_v<float>;
            system->templateParticle.lifetime = 1.0e9f;
            system->startSize = 12;
            system->endSize = 4;
            system->areaKind = ZC_PARTICLE_SYSTEM::AREA_RECTANGLE;
            system->areaX0 = 0, system->areaY0 = 0, system->areaX1 = 1024, system->areaY1 = 768;
            system->emitting = true;
            for (int n = 0; n < particlesEach; ++n) {
                system->emissionTimer = system->period;
                system->emit();
            }
            system->emitting = false;
            systems.push_back(std::move(system));
            if (withSprites) {
                spritePlaces[i].positionX = float((i * 97) % 1000);
                spritePlaces[i].positionY = float((i * 61) % 740);
                auto sprite = std::make_unique<ZC_QUAD>();
                sprite->constructFromTexture(coin, &spritePlaces[i]);
                sprite->resize(24, 24);
                sprites.push_back(std::move(sprite));
            }
        }
    }
};

void runFrames(benchmark::State& state, ZC_RENDERER& renderer, CountingDevice& device, bool onGl)
{
    gRenderer = &renderer;
    gFrameDelta = 1.0f / 60;
    const int systemCount = int(state.range(0)), particlesEach = int(state.range(1));
    ZS_TEXTURE* spark = renderer.createTexture(32, 32);
    ZS_TEXTURE* coin = renderer.createTexture(24, 24);
    Effects effects(systemCount, particlesEach, state.range(2) != 0, spark, coin);

    double updateSeconds = 0, drawSeconds = 0;
    int drawsPerFrame = 0;
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        for (auto& system : effects.systems)
            system->update();
        const Clock::time_point updated = Clock::now();
        renderer.beginFrame();
        device.draws = 0;
        for (size_t i = 0; i < effects.systems.size(); ++i) {
            if (!effects.sprites.empty())
                effects.sprites[i]->draw();
            effects.systems[i]->draw();
        }
        renderer.endFrame();
        if (onGl)
            glFinish();
        const Clock::time_point drawn = Clock::now();
        drawsPerFrame = device.draws;
        updateSeconds += std::chrono::duration<double>(updated - start).count();
        drawSeconds += std::chrono::duration<double>(drawn - updated).count();
    }
    const double frames = double(state.iterations());
    state.counters["update_ms"] = updateSeconds * 1000 / frames;
    state.counters["draw_ms"] = drawSeconds * 1000 / frames;
    state.counters["device_draws"] = drawsPerFrame;
    state.counters["particles"] = systemCount * particlesEach;
    gRenderer = nullptr;
}

void BM_Gl(benchmark::State& state)
{
    SDL_Window* window = SDL_CreateWindow("bench", 0, 0, 1024, 768, SDL_WINDOW_OPENGL);
    if (!window) {
        state.SkipWithError(SDL_GetError());
        return;
    }
    {
        auto counting = std::make_unique<CountingDevice>(std::make_unique<ZC_GL_DEVICE>(window));
        CountingDevice& device = *counting;
        ZC_RENDERER renderer;
        renderer.window = window;
        if (renderer.init(std::move(counting)) != 1)
            state.SkipWithError("no OpenGL renderer");
        else
            runFrames(state, renderer, device, true);
    }
    SDL_DestroyWindow(window);
}

void BM_NullDevice(benchmark::State& state)
{
    auto counting = std::make_unique<CountingDevice>(nullptr);
    CountingDevice& device = *counting;
    ZC_RENDERER renderer;
    renderer.init(std::move(counting));
    runFrames(state, renderer, device, false);
}

// Arguments: systems, particles in each, a sprite before each system.
void cases(benchmark::internal::Benchmark* b)
{
    b->ArgNames({"systems", "each", "sprites"});
    b->Args({1, 8096, 0});
    b->Args({50, 200, 1});
    b->Args({1, 10000, 0});
    b->Unit(benchmark::kMillisecond);
}

BENCHMARK(BM_Gl)->Apply(cases)->UseRealTime();
BENCHMARK(BM_NullDevice)->Apply(cases);

}  // namespace

int main(int argc, char** argv)
{
    // Without a display the benchmark still draws through real OpenGL.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    if (SDL_Init(SDL_INIT_VIDEO) != 0)
        return 1;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    SDL_Quit();
    return 0;
}
