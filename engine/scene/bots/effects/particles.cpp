#include "engine/scene/bots/effects/particles.h"

#include <cstdio>
#include <vector>

#include <pugixml.hpp>

#include "engine/core/engine_globals.h"
#include "engine/core/render/renderer.h"
#include "engine/core/resources/repository.h"
#include "engine/core/text/conversions.h"

namespace ZOR {

namespace {

// The numbers of a blank-separated text; runs of blanks make no extra numbers.
std::vector<float> numbers(const char* text)
{
    std::vector<float> values;
    for (const std::string& part : splitByChar(text, ' '))
        if (!part.empty())
            values.push_back(stringToFloat(part));
    return values;
}

// Two numbers x and y; a missing one reads 0.
void readPair(const char* text, float& x, float& y)
{
    const std::vector<float> values = numbers(text);
    x = values.size() > 0 ? values[0] : 0.0f;
    y = values.size() > 1 ? values[1] : 0.0f;
}

// Hexadecimal 0xAARRGGBB, each channel stored as a fraction of 255.
ZS_COLORf readColour(const char* text)
{
    const uint32_t packed = hexStringToUInt(text);
    return {float((packed >> 16) & 0xFF) / 255.0f, float((packed >> 8) & 0xFF) / 255.0f, float(packed & 0xFF) / 255.0f,
            float(packed >> 24) / 255.0f};
}

// "r" is a circle of that radius, "w h" the rectangle of that size, both
// around the centre of the logical screen.
void readArea(const char* text, ZC_PARTICLE_SYSTEM& system)
{
    const std::vector<float> values = numbers(text);
    if (values.empty())
        return;
    const float centreX = gRenderer ? float(gRenderer->width) / 2 : kLogicalWidth / 2;
    const float centreY = gRenderer ? float(gRenderer->height) / 2 : kLogicalHeight / 2;
    if (values.size() == 1) {
        system.areaKind = ZC_PARTICLE_SYSTEM::AREA_CIRCLE;
        system.areaX0 = centreX;
        system.areaY0 = centreY;
        system.areaRadius = values[0];
        return;
    }
    system.areaKind = ZC_PARTICLE_SYSTEM::AREA_RECTANGLE;
    system.areaX0 = centreX - values[0] / 2;
    system.areaX1 = centreX + values[0] / 2;
    system.areaY0 = centreY - values[1] / 2;
    system.areaY1 = centreY + values[1] / 2;
}

// A system made before the renderer holds no texture at all: the same as the default.
bool holdsDefaultTexture(const ZC_PARTICLE_SYSTEM& system)
{
    return system.texture == nullptr || system.texture == defaultTexture();
}

}  // namespace

G_PARTICLES::G_PARTICLES(const G_PARTICLES& other) : textureName(other.textureName), system(other.system)
{
    // Each copy gives its texture back on its own, so each takes its own use.
    if (holdsDefaultTexture(system) || !gRepository)
        return;
    if (ZC_RESOURCE_ITEM* item = gRepository->findByHandle(system.texture))
        item->useCount += 1;
}

G_PARTICLES::~G_PARTICLES()
{
    releaseTexture();
}

void G_PARTICLES::loadXml(const pugi::xml_node& element)
{
    const pugi::xml_attribute textureAttribute = element.attribute("texture");
    if (!textureAttribute)
        return;
    releaseTexture();
    ZC_PARTICLE_SYSTEM_EX& s = system;

    if (const pugi::xml_attribute multiply = element.attribute("multiply")) {
        // as_bool: true when the text begins with 1, t, T, y or Y.
        if (multiply.as_bool())
            s.renderState |= RS_ADDITIVE;
        else
            s.renderState &= ~uint32_t(RS_ADDITIVE);
    }
    if (const pugi::xml_attribute maxCount = element.attribute("maxCount"))
        s.capacity = stringToInt(maxCount.value());
    if (const pugi::xml_attribute spread = element.attribute("spreadAngle"))
        s.spreadAngle = stringToFloat(spread.value());
    if (const pugi::xml_attribute frequency = element.attribute("frequency")) {
        s.frequency = stringToFloat(frequency.value());
        // A frequency of 0 gives an infinite period: nothing is emitted.
        s.period = 1.0f / s.frequency;
    }
    if (const pugi::xml_attribute gravity = element.attribute("gravity")) {
        readPair(gravity.value(), s.gravity.x, s.gravity.y);
        s.gravity.z = 0;
    }
    if (const pugi::xml_attribute area = element.attribute("area"))
        readArea(area.value(), s);

    if (const pugi::xml_node lifetime = element.child("lifetime"))
        s.templateParticle.lifetime = stringToFloat(lifetime.text().get());
    if (const pugi::xml_node velocity = element.child("velocity")) {
        readPair(velocity.text().get(), s.velocity.x, s.velocity.y);
        s.velocity.z = 0;
        s.templateParticle.velocityX = s.velocity.x;
        s.templateParticle.velocityY = s.velocity.y;
        s.templateParticle.velocityZ = 0;
    }
    if (const pugi::xml_node tangent = element.child("tangent"))
        s.tangent = stringToFloat(tangent.text().get());
    if (const pugi::xml_node radial = element.child("radial"))
        s.radial = stringToFloat(radial.text().get());
    if (const pugi::xml_node startSize = element.child("startSize"))
        s.startSize = stringToFloat(startSize.text().get());
    if (const pugi::xml_node endSize = element.child("endSize"))
        s.endSize = stringToFloat(endSize.text().get());
    if (const pugi::xml_node colour = element.child("startColor"))
        s.startColor = readColour(colour.text().get());
    if (const pugi::xml_node colour = element.child("averColor"))
        s.middleColor = readColour(colour.text().get());
    if (const pugi::xml_node colour = element.child("endColor"))
        s.endColor = readColour(colour.text().get());

    textureName = textureAttribute.value();
}

void G_PARTICLES::acquireTexture()
{
    if (!holdsDefaultTexture(system) || textureName.empty())
        return;
    ZC_RESOURCE_ITEM* item = gRepository ? gRepository->find(textureName) : nullptr;
    ZS_TEXTURE* texture = item ? ZC_RESOURCE_ITEM::getTexture(item) : nullptr;
    if (!texture || texture == defaultTexture()) {
        // The default texture is transparent: the particles would vanish unnoticed.
        std::fprintf(stderr, "particle texture not found: %s\n", textureName.c_str());
        return;
    }
    item->useCount += 1;
    system.texture = texture;
}

void G_PARTICLES::releaseTexture()
{
    if (holdsDefaultTexture(system)) {
        system.texture = defaultTexture();
        return;
    }
    ZC_RESOURCE_ITEM::releaseTexture(system.texture);
    system.texture = defaultTexture();
}

}  // namespace ZOR
