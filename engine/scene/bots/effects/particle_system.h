#pragma once
// Point-sprite particle systems. A system emits at most one particle per
// update, at a set frequency, from a rectangle or a circle; ages each one over
// its lifetime, moves it under a constant acceleration, fades its colour
// through three keys, and draws all of them in one point batch.
#include "engine/core/render/particle.h"
#include "engine/core/render/render_state.h"
#include "engine/core/render/sprite.h"
#include "engine/core/types.h"

namespace ZOR {

struct ZS_TEXTURE;
struct ZS_TRANSFORM3;

class ZC_PARTICLE_SYSTEM {
public:
    // The kind is kept apart from the coordinates: a rectangle moved until
    // its right edge is at x = 0 stays a rectangle.
    enum AreaKind { AREA_CIRCLE, AREA_RECTANGLE };

    int count = 0;        // live particles
    int capacity = 8096;  // "maxCount"
    ZS_VECTOR3 gravity{0, 140, 0};
    ZS_VECTOR3 velocity{0, 150, 0};  // base emission velocity; its length is the speed
    float spreadAngle = 0;           // radians, half of it on either side of the base velocity
    ZS_COLORf startColor{1, 1, 1, 1};
    ZS_COLORf middleColor{1 / 255.0f, 1, 1 / 255.0f, 1};  // at half of the life
    ZS_COLORf endColor{1, 247 / 255.0f, 1 / 255.0f, 136 / 255.0f};
    RenderState renderState = 0x3416;  // additive point sprites
    ZS_PARTICLE templateParticle;      // copied into every new particle
    ZS_PARTICLE* live = nullptr;       // newest first
    ZS_PARTICLE* dead = nullptr;
    ZS_TRANSFORM3* worldTransform = nullptr;  // not owned; none draws in screen space
    float emissionTimeLeft = 0;               // above 0: emission stops when it runs out
    bool emitting = false;
    float frequency = 1;  // particles per second
    float period = 1;     // 1 / frequency
    float emissionTimer = 0;
    ZS_TEXTURE* texture;
    AreaKind areaKind = AREA_CIRCLE;
    float areaX0 = 0, areaY0 = 0, areaX1 = 0, areaY1 = 0, areaRadius = 0;

    explicit ZC_PARTICLE_SYSTEM(ZS_TEXTURE* systemTexture = defaultTexture());
    // Every parameter and the texture pointer, without the particles.
    ZC_PARTICLE_SYSTEM(const ZC_PARTICLE_SYSTEM& other);
    ZC_PARTICLE_SYSTEM& operator=(const ZC_PARTICLE_SYSTEM&) = delete;
    virtual ~ZC_PARTICLE_SYSTEM();

    // One frame of gFrameDelta: ages and moves the particles, then emits.
    virtual void update();
    // At most one particle: only while emitting, below capacity, and once
    // the emission timer has reached the period.
    void emit();
    // One point draw of the live particles under the world transform.
    void draw();
    // Puts the centre of the spawn area at (x, y); its kind and size stay.
    void centreAreaOn(float x, float y);

protected:
    virtual void onParticleEmitted(ZS_PARTICLE& particle);
    virtual void onParticleUpdated(ZS_PARTICLE& particle, float delta);

private:
    void placeNewParticle(ZS_PARTICLE& particle);
    static void freeList(ZS_PARTICLE*& head);
};

// Adds a size that grows from a start to an end size over the life, and
// accelerations along (radial) and across (tangent) the direction of travel.
class ZC_PARTICLE_SYSTEM_EX : public ZC_PARTICLE_SYSTEM {
public:
    using ZC_PARTICLE_SYSTEM::ZC_PARTICLE_SYSTEM;

    float startSize = 4;
    float endSize = 20;
    float tangent = 0;
    float radial = 0;

protected:
    void onParticleEmitted(ZS_PARTICLE& particle) override;
    void onParticleUpdated(ZS_PARTICLE& particle, float delta) override;
};

}  // namespace ZOR
