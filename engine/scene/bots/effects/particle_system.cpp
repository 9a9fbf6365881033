/*
 * Keeps particles in a doubly linked live list that update() ages, colours and moves before emit()
 * may add one at the head. Expired particles pass through the dead list, which is emptied within
 * the same update. Random draws choose the spawn point first and the direction second, so changing
 * that order changes a repeatable run. Subclasses hook in after a particle is placed and after it
 * has moved, and draw() hands the live list to the renderer.
 */
#include "engine/scene/bots/effects/particle_system.h"

#include <cmath>
#include <numbers>

#include "engine/core/engine_globals.h"
#include "engine/core/render/renderer.h"
#include "engine/core/render/texture.h"
#include "engine/core/render/transform.h"
#include "engine/scene/bots/effects/particle_random.h"

namespace ZOR {

namespace {

ZS_COLORf blend(const ZS_COLORf& from, const ZS_COLORf& to, float t)
{
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
            from.a + (to.a - from.a) * t};
}

// Spawn coordinates go to whole pixels; far-off values are held in int range.
int wholePixels(float value)
{
    constexpr float kLimit = 1.0e9f;
    // Negated so that NaN also enters this branch and becomes 0; converting NaN or an out-of-range
    // float to int is undefined.
    if (!(value > -kLimit))
        return value != value ? 0 : -int(kLimit);
    if (value > kLimit)
        return int(kLimit);
    return int(value);
}

// A whole number between start and end (end excluded), or start when they meet.
float drawBetween(int start, int end)
{
    // Cannot overflow: the ends lie within 1e9 of zero, so the width stays within 2e9, below the
    // int limit of about 2.147e9.
    const int width = end - start;
    if (width == 0)
        return float(start);
    const int offset = particleRandomBelow(width > 0 ? width : -width);
    // Counts down when end lies below start: from 10 to 7 the offset is 0 to 2, giving 10, 9 or 8.
    return float(width > 0 ? start + offset : start - offset);
}

}  // namespace

ZC_PARTICLE_SYSTEM::ZC_PARTICLE_SYSTEM(ZS_TEXTURE* systemTexture) : texture(systemTexture)
{
    templateParticle.point.size = texture ? float(texture->height) : 0.0f;
    templateParticle.point.color = startColor.toARGB();
    templateParticle.life = 1.0f;
    templateParticle.lifetime = 2.0f;
    // emit() recomputes x and y from velocity for each particle but leaves z as it is here, so a
    // later change of velocity.z must also be made in the template.
    templateParticle.velocityX = velocity.x;
    templateParticle.velocityY = velocity.y;
    templateParticle.velocityZ = velocity.z;
}

// count, live and dead are left at their defaults, so the copy never shares particles that both
// destructors would free. A new parameter has to be added to this list or copies silently lose it.
ZC_PARTICLE_SYSTEM::ZC_PARTICLE_SYSTEM(const ZC_PARTICLE_SYSTEM& other)
    : capacity(other.capacity),
      gravity(other.gravity),
      velocity(other.velocity),
      spreadAngle(other.spreadAngle),
      startColor(other.startColor),
      middleColor(other.middleColor),
      endColor(other.endColor),
      renderState(other.renderState),
      templateParticle(other.templateParticle),
      worldTransform(other.worldTransform),
      emissionTimeLeft(other.emissionTimeLeft),
      emitting(other.emitting),
      frequency(other.frequency),
      period(other.period),
      emissionTimer(other.emissionTimer),
      texture(other.texture),
      areaKind(other.areaKind),
      areaX0(other.areaX0),
      areaY0(other.areaY0),
      areaX1(other.areaX1),
      areaY1(other.areaY1),
      areaRadius(other.areaRadius)
{
}

ZC_PARTICLE_SYSTEM::~ZC_PARTICLE_SYSTEM()
{
    freeList(live);
    freeList(dead);
    count = 0;
}

// Leaves the head null, so the list can be filled or freed again.
void ZC_PARTICLE_SYSTEM::freeList(ZS_PARTICLE*& head)
{
    while (head) {
        ZS_PARTICLE* next = head->next;
        delete head;
        head = next;
    }
}

void ZC_PARTICLE_SYSTEM::update()
{
    const float delta = gFrameDelta;
    for (ZS_PARTICLE* particle = live; particle;) {
        // Read before the particle is moved to the dead list, which overwrites its next pointer.
        ZS_PARTICLE* next = particle->next;
        if (particle->life < 0) {
            // Drawn once below 0 in the frame before; now it leaves.
            if (particle->previous)
                particle->previous->next = next;
            else
                live = next;
            if (next)
                next->previous = particle->previous;
            particle->previous = nullptr;
            particle->next = dead;
            dead = particle;
            --count;
            particle = next;
            continue;
        }
        float fraction;
        if (particle->lifetime > 0) {
            // Life runs from 1 down past 0 whatever the lifetime: with a lifetime of 2 s, a frame
            // of 0.5 s takes off 0.25.
            particle->life -= delta / particle->lifetime;
            fraction = particle->life;
        } else {
            // A lifetime of 0 (an empty <lifetime/>) would divide by zero:
            // such a particle ends at once, shown once in the end colour.
            particle->life = -1;
            fraction = 0;
        }
        // Each half of the life gets its own blend from 0 to 1: life 0.75 is halfway from start to
        // middle colour, life 0.25 halfway from middle to end.
        const ZS_COLORf colour = fraction > 0.5f ? blend(startColor, middleColor, (1 - fraction) * 2)
                                                 : blend(middleColor, endColor, 1 - 2 * fraction);
        particle->point.color = colour.toARGB();
        // Velocity changes before position, so this frame's acceleration already affects this
        // frame's move.
        particle->velocityX += gravity.x * delta;
        particle->velocityY += gravity.y * delta;
        particle->velocityZ += gravity.z * delta;
        particle->point.x += particle->velocityX * delta;
        particle->point.y += particle->velocityY * delta;
        particle->point.z += particle->velocityZ * delta;
        onParticleUpdated(*particle, delta);
        particle = next;
    }

    emissionTimer += delta;
    // Emitting after the ageing loop lets a new particle be drawn once at its spawn point with
    // full life.
    emit();
    freeList(dead);

    // Zero means no time limit, so the countdown is set to exactly 0 when it expires. Particles
    // already live carry on to their own end.
    if (emissionTimeLeft != 0) {
        emissionTimeLeft -= delta;
        if (emissionTimeLeft <= 0) {
            emissionTimeLeft = 0;
            emitting = false;
        }
    }
}

void ZC_PARTICLE_SYSTEM::emit()
{
    // Written so that a period that is not a number emits nothing.
    if (!emitting || count >= capacity || !(period <= emissionTimer))
        return;
    ZS_PARTICLE* particle = new ZS_PARTICLE(templateParticle);
    particle->point.color = startColor.toARGB();
    placeNewParticle(*particle);

    // Lies between minus and plus half the spread; the next lines rotate the base velocity by it
    // in the xy plane, keeping the speed.
    const float turn = spreadAngle / 2 - particleRandomUnit() * spreadAngle;
    const float c = std::cos(turn), s = std::sin(turn);
    particle->velocityX = velocity.x * c - velocity.y * s;
    particle->velocityY = velocity.x * s + velocity.y * c;

    onParticleEmitted(*particle);
    particle->previous = nullptr;
    particle->next = live;
    if (live)
        live->previous = particle;
    live = particle;
    ++count;
    // Restarts at 0 instead of carrying the excess over: with a period of 0.25 s and frames of 0.1
    // s, a particle comes every 0.3 s.
    emissionTimer = 0;
}

void ZC_PARTICLE_SYSTEM::placeNewParticle(ZS_PARTICLE& particle)
{
    if (areaKind == AREA_RECTANGLE) {
        particle.point.x = drawBetween(wholePixels(areaX0), wholePixels(areaX1));
        particle.point.y = drawBetween(wholePixels(areaY0), wholePixels(areaY1));
        return;
    }
    // Uniform in the distance, so particles gather towards the centre.
    const float distance = particleRandomUnit() * areaRadius;
    const float angle = particleRandomUnit() * 2 * std::numbers::pi_v<float>;
    particle.point.x = areaX0 + std::cos(angle) * distance;
    particle.point.y = areaY0 + std::sin(angle) * distance;
}

void ZC_PARTICLE_SYSTEM::draw()
{
    // Nothing to draw: no flush, no state change for an idle trail.
    if (!gRenderer || !live)
        return;
    gRenderer->flush();
    ZS_TRANSFORM3 placed;
    if (worldTransform)
        worldTransform->world(placed);
    gRenderer->world.fromTransform(placed);
    gRenderer->drawPoints(live, texture, renderState);
}

void ZC_PARTICLE_SYSTEM::centreAreaOn(float x, float y)
{
    if (areaKind == AREA_CIRCLE) {
        areaX0 = x;
        areaY0 = y;
        return;
    }
    // Half sizes are taken before the corners are overwritten: a rectangle from 0 to 100 centred
    // on 30 becomes -20 to 80.
    const float halfWidth = (areaX1 - areaX0) / 2, halfHeight = (areaY1 - areaY0) / 2;
    areaX0 = x - halfWidth;
    areaX1 = x + halfWidth;
    areaY0 = y - halfHeight;
    areaY1 = y + halfHeight;
}

void ZC_PARTICLE_SYSTEM::onParticleEmitted(ZS_PARTICLE&) {}

void ZC_PARTICLE_SYSTEM::onParticleUpdated(ZS_PARTICLE&, float) {}

void ZC_PARTICLE_SYSTEM_EX::onParticleEmitted(ZS_PARTICLE& particle)
{
    // Replaces the size taken from the texture height in the template.
    particle.point.size = startSize;
}

// Size grows in steps that add up to the whole difference over the life: from 4 to 20 in 2 s, a
// 0.5 s frame adds 4. The velocity changes made here first move the particle in the next update.
void ZC_PARTICLE_SYSTEM_EX::onParticleUpdated(ZS_PARTICLE& particle, float delta)
{
    // A particle without a lifetime has ended already and does not grow.
    if (particle.lifetime > 0)
        particle.point.size += (endSize - startSize) * delta / particle.lifetime;

    float dx = particle.velocityX, dy = particle.velocityY, dz = particle.velocityZ;
    const float speed = std::sqrt(dx * dx + dy * dy + dz * dz);
    // A particle at rest has no direction; the zero vector then makes both accelerations add
    // nothing.
    if (speed != 0) {
        dx /= speed;
        dy /= speed;
        dz /= speed;
    }
    particle.velocityX += dx * radial * delta;
    particle.velocityY += dy * radial * delta;
    particle.velocityZ += dz * radial * delta;
    // (-dy, dx) is the direction of travel turned a quarter circle, so a particle moving along +x
    // is pushed towards +y when tangent is positive.
    particle.velocityX += -dy * tangent * delta;
    particle.velocityY += dx * tangent * delta;
    particle.velocityZ += dz * tangent * delta;
}

}  // namespace ZOR
