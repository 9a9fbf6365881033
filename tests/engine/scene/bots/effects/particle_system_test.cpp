// Particle systems on their own: emission, ageing, colour keys, growth and
// the shared generator, with delta 1/64 s so that every sum is exact; drawing
// through a renderer on the recording device.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/engine_globals.h"
#include "engine/core/render/transform.h"
#include "engine/scene/bots/effects/particle_random.h"
#include "engine/scene/bots/effects/particle_system.h"
#include "tests/engine/core/render/recording_renderer.h"

namespace {

using namespace ZOR;

// 64 updates make exactly 1 s, so the tests can compare many results for equality.
constexpr float kDelta = 1.0f / 64;

// Counts the births, which the list alone cannot show.
class CountingSystem : public ZC_PARTICLE_SYSTEM_EX {
public:
    CountingSystem() : ZC_PARTICLE_SYSTEM_EX(nullptr) {}
    int births = 0;

protected:
    void onParticleEmitted(ZS_PARTICLE& particle) override
    {
        // The base version still has to run, or these particles would miss the set-up that the
        // derived system gives at birth.
        ZC_PARTICLE_SYSTEM_EX::onParticleEmitted(particle);
        ++births;
    }
};

// Sets the global frame time, which stays at this value after the call.
void run(ZC_PARTICLE_SYSTEM& system, int updates, float delta = kDelta)
{
    gFrameDelta = delta;
    for (int i = 0; i < updates; ++i)
        system.update();
}

// One particle now, and no more.
void emitOne(ZC_PARTICLE_SYSTEM& system)
{
    system.emitting = true;
    // A full period on the timer makes a particle due at once, without an update. Switching
    // emission off afterwards lets later updates age the particle without adding new ones.
    system.emissionTimer = system.period;
    system.emit();
    system.emitting = false;
}

void emitOften(ZC_PARTICLE_SYSTEM& system, float lifetime)
{
    system.frequency = 100;
    // Period and frequency are separate fields, so both are set to match. 0.01 s is shorter than
    // an update of 1/64 s, about 0.0156 s, so a particle is due in each update.
    system.period = 0.01f;
    system.templateParticle.lifetime = lifetime;
    system.emitting = true;
}

bool finite(const ZS_PARTICLE& p)
{
    for (float value : {p.point.x, p.point.y, p.point.z, p.point.size, p.life, p.velocityX, p.velocityY, p.velocityZ})
        if (!std::isfinite(value))
            return false;
    return true;
}

TEST(ParticleRandom, ResetGivesTheSameSequenceFromStateZero)
{
    resetParticleRandom();
    // The unit value is the upper half of the state over 65535: 0x3C6E is 15470.
    EXPECT_FLOAT_EQ(particleRandomUnit(), 15470 / 65535.0f);  // state 0x3C6EF35F
    // The bounded value uses the whole state: 0x47502932 is 1196435762, and the remainder by 100
    // is 62.
    EXPECT_EQ(particleRandomBelow(100), 62);                 // state 0x47502932
    EXPECT_FLOAT_EQ(particleRandomUnit(), 53708 / 65535.0f);  // state 0xD1CCF6E9
    resetParticleRandom();
    EXPECT_FLOAT_EQ(particleRandomUnit(), 15470 / 65535.0f);
}

TEST(ParticleEmission, AtMostOneParticleIsBornPerUpdate)
{
    CountingSystem system;
    emitOften(system, 100);
    for (int update = 1; update <= 60; ++update) {
        run(system, 1);
        // About 1.56 particles fall due per update, but one is born. The lifetime of 100 s keeps
        // the first from leaving during the 60 updates, so count and births stay equal.
        ASSERT_EQ(system.births, update);
        ASSERT_EQ(system.count, update);
    }
}

TEST(ParticleEmission, AFullSystemWaitsForTheFirstToLeave)
{
    // Lifetime 1/32 s: the first, born in update 1, is at 0 after update 3,
    // below 0 after update 4 (still drawn) and leaves in update 5.
    CountingSystem system;
    emitOften(system, 1.0f / 32);
    system.capacity = 3;
    // Update 4 finds the system full and gives no birth. In update 5 the first particle leaves
    // before the emission, so the fourth is born and the count stays at 3.
    const int births[] = {1, 2, 3, 3, 4};
    const int counts[] = {1, 2, 3, 3, 3};
    for (int update = 0; update < 5; ++update) {
        run(system, 1);
        EXPECT_EQ(system.births, births[update]) << "update " << update + 1;
        EXPECT_EQ(system.count, counts[update]) << "update " << update + 1;
    }
}

TEST(ParticleEmission, TheEmissionTimeRunsOutAndSwitchesEmissionOff)
{
    CountingSystem system;
    emitOften(system, 100);
    system.emissionTimeLeft = 0.5f;
    // 0.5 s is 32 updates, so after 31 there is 1/64 s left. The 32nd takes the time to 0 and
    // still emits, which makes 32 births.
    run(system, 31);
    EXPECT_TRUE(system.emitting);
    run(system, 1);
    EXPECT_FALSE(system.emitting);
    EXPECT_EQ(system.emissionTimeLeft, 0.0f);
    EXPECT_EQ(system.births, 32);
    run(system, 10);
    EXPECT_EQ(system.births, 32);
}

TEST(ParticleLife, TheColourPassesTheKeysAndTheParticleIsDrawnOnceBelowZero)
{
    ZC_PARTICLE_SYSTEM system(nullptr);
    emitOne(system);
    ASSERT_EQ(system.count, 1);
    EXPECT_EQ(system.live->point.color, 0xFFFFFFFFu);
    run(system, 64);
    EXPECT_EQ(system.live->point.color, 0xFF01FF01u) << "the middle colour after 1 s";
    run(system, 64);
    EXPECT_EQ(system.live->point.color, 0x88FFF701u) << "the end colour after 2 s";
    // After 128 updates the life of 2 s is exactly 0, which does not yet count as over. Update 129
    // takes it below 0 and leaves the particle in for one last draw; update 130 removes it.
    EXPECT_EQ(system.live->life, 0.0f);
    run(system, 1);
    ASSERT_EQ(system.count, 1);
    EXPECT_LT(system.live->life, 0.0f);
    run(system, 1);
    EXPECT_EQ(system.count, 0);
    EXPECT_EQ(system.live, nullptr);
}

TEST(ParticleLife, ALifetimeOfZeroEndsAtTheFirstUpdate)
{
    // With a delta of 0 as well, the age over the lifetime would be 0 / 0. The particle must still
    // end, with finite values and the end colour.
    for (float delta : {kDelta, 0.0f}) {
        SCOPED_TRACE(delta);
        CountingSystem system;
        system.templateParticle.lifetime = 0;
        emitOne(system);
        run(system, 1, delta);
        ASSERT_EQ(system.count, 1);
        EXPECT_LT(system.live->life, 0.0f);
        EXPECT_EQ(system.live->point.color, 0x88FFF701u);
        EXPECT_EQ(system.live->point.size, system.startSize) << "it does not grow";
        EXPECT_TRUE(finite(*system.live));
        run(system, 1, delta);
        EXPECT_EQ(system.count, 0);
    }
}

TEST(ParticleLife, TheSizeGrowsFromStartToEndOverTheLife)
{
    CountingSystem system;
    emitOne(system);
    EXPECT_EQ(system.live->point.size, 4.0f);
    run(system, 64);
    // Half of the 2 s life: 4 + (20 - 4) * 0.5 = 12.
    EXPECT_EQ(system.live->point.size, 12.0f);
    run(system, 64);
    EXPECT_EQ(system.live->point.size, 20.0f);
}

TEST(ParticleMotion, GravitySpreadAndTheTwoAccelerations)
{
    // Straight down under gravity alone: v = g t, x = sum of v dt.
    CountingSystem falling;
    falling.velocity = {0, 0, 0};
    falling.gravity = {0, 64, 0};
    emitOne(falling);
    run(falling, 4);
    EXPECT_FLOAT_EQ(falling.live->velocityY, 4.0f);
    // Gravity adds 64 / 64 = 1 to the speed per update, giving 1, 2, 3, 4. The sum includes the 4
    // and has no leading 0, so the speed changes before the position moves.
    EXPECT_FLOAT_EQ(falling.live->point.y, (1 + 2 + 3 + 4) / 64.0f);

    // Without speed there is no direction: the accelerations leave it still.
    CountingSystem still;
    // The accelerations follow the direction of travel, and a zero speed has none; scaling it to
    // unit length would divide by zero.
    still.velocity = {0, 0, 0};
    still.gravity = {0, 0, 0};
    still.radial = 30;
    still.tangent = 30;
    emitOne(still);
    run(still, 32);
    EXPECT_EQ(still.live->velocityX, 0.0f);
    EXPECT_EQ(still.live->velocityY, 0.0f);
    EXPECT_EQ(still.live->point.x, 0.0f);

    // Radial speeds a particle up along its way; tangent turns it to its left.
    CountingSystem turning;
    turning.velocity = {10, 0, 0};
    turning.gravity = {0, 0, 0};
    turning.radial = 64;
    turning.tangent = 64;
    emitOne(turning);
    run(turning, 1);
    // Both accelerations add 64 / 64 = 1: the radial one along x, 10 to 11, and the tangent one
    // along y, which is the left of (1, 0) here.
    EXPECT_FLOAT_EQ(turning.live->velocityX, 11.0f);
    EXPECT_FLOAT_EQ(turning.live->velocityY, 1.0f);

    // Every emission direction lies within half the spread of the base.
    resetParticleRandom();
    ZC_PARTICLE_SYSTEM spread(nullptr);
    spread.velocity = {0, 150, 0};
    spread.spreadAngle = 1.0f;
    for (int i = 0; i < 50; ++i)
        emitOne(spread);
    for (const ZS_PARTICLE* p = spread.live; p; p = p->next) {
        // The spread turns the velocity without changing its length. No update runs, so these are
        // the speeds at birth.
        EXPECT_NEAR(std::hypot(p->velocityX, p->velocityY), 150.0f, 0.01f);
        // The base points along +y, so this angle is 0 for the base direction. A spread of 1
        // radian allows 0.5 to either side, with a little room for rounding.
        EXPECT_LE(std::fabs(std::atan2(-p->velocityX, p->velocityY)), 0.5f + 1e-5f);
    }
}

TEST(ParticleArea, AMovedRectangleKeepsItsKind)
{
    ZC_PARTICLE_SYSTEM system(nullptr);
    system.velocity = {0, 0, 0};
    system.areaKind = ZC_PARTICLE_SYSTEM::AREA_RECTANGLE;
    system.areaX0 = -40, system.areaX1 = 0, system.areaY0 = 10, system.areaY1 = 20;
    for (int i = 0; i < 30; ++i)
        emitOne(system);
    for (const ZS_PARTICLE* p = system.live; p; p = p->next) {
        EXPECT_GE(p->point.x, -40.0f);
        // The low edge can be hit while the high edge is left out.
        EXPECT_LT(p->point.x, 0.0f);
        EXPECT_GE(p->point.y, 10.0f);
        EXPECT_LT(p->point.y, 20.0f);
    }
    system.centreAreaOn(100, 100);
    EXPECT_EQ(system.areaKind, ZC_PARTICLE_SYSTEM::AREA_RECTANGLE);
    // The size is kept and the place changes: a width of 40 around 100 gives 80 to 120, and a
    // height of 10 gives 95 to 105.
    EXPECT_EQ(system.areaX0, 80.0f);
    EXPECT_EQ(system.areaX1, 120.0f);
    EXPECT_EQ(system.areaY0, 95.0f);
    EXPECT_EQ(system.areaY1, 105.0f);
}

class ParticleDrawing : public RecordingRenderer {};

TEST_F(ParticleDrawing, OnePointDrawAfterTheFlushUnderTheParentChain)
{
    ZS_TEXTURE* texture = renderer.createTexture(8, 8);
    ZC_PARTICLE_SYSTEM_EX system(texture);
    system.velocity = {0, 0, 0};
    system.areaX0 = 1, system.areaY0 = 2;
    for (int i = 0; i < 3; ++i)
        emitOne(system);

    ZS_TRANSFORM3 parent;
    parent.positionX = 100, parent.positionY = 50, parent.scaleX = parent.scaleY = 2;
    ZS_TRANSFORM3 own;
    own.positionX = 10;
    own.parent = &parent;
    system.worldTransform = &own;

    // Leaves a quad waiting in the batch. The points go to the device directly, so the quad has to
    // be flushed first to stay behind them.
    submitQuad(renderer.defaultTexture, RS_DEFAULT_MESH);
    system.draw();
    ASSERT_EQ(device->draws.size(), 2u);
    EXPECT_EQ(device->draws[0].primitive, ZC_RENDER_DEVICE::DRAW_TRIANGLES) << "the pending quad first";
    const auto& points = device->draws[1];
    EXPECT_EQ(points.primitive, ZC_RENDER_DEVICE::DRAW_POINTS);
    EXPECT_EQ(points.texture, texture->deviceTexture);
    ASSERT_EQ(points.points.size(), 3u);
    // The own transform moves x from 1 to 11, then the parent doubles it and adds 100: 122. For y
    // it is 50 + 2 * 2 = 54.
    EXPECT_FLOAT_EQ(points.points[0].x, 100 + (10 + 1) * 2);
    EXPECT_FLOAT_EQ(points.points[0].y, 50 + 2 * 2);
    EXPECT_EQ(points.points[0].size, 4.0f) << "sizes are pixels, not scaled";
    EXPECT_EQ(renderer.currentState, system.renderState);

    // Without a transform: the identity, whatever the renderer held before.
    device->clearLog();
    // The parent's scale and offset are still in the renderer from the draw before; the plain 1
    // and 2 below show that they are replaced.
    system.worldTransform = nullptr;
    system.draw();
    ASSERT_EQ(device->draws.size(), 1u);
    EXPECT_FLOAT_EQ(device->draws[0].points[0].x, 1.0f);
    EXPECT_FLOAT_EQ(device->draws[0].points[0].y, 2.0f);
}

TEST_F(ParticleDrawing, AnEmptySystemLeavesTheBatchAlone)
{
    ZC_PARTICLE_SYSTEM system;
    submitQuad(renderer.defaultTexture, RS_DEFAULT_MESH);
    system.draw();
    EXPECT_TRUE(device->draws.empty());
    // The quad's four vertices are still pending: with no particles, draw() must not even flush,
    // or it would split the batch for nothing.
    EXPECT_EQ(renderer.batchVertices, 4);
}

}  // namespace
