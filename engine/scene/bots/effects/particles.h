#pragma once
// The named, loadable particle system: a texture name and a system read from
// a particle description. Descriptions are read on the loader thread; the
// texture is taken from the repository only when asked (acquireTexture), and
// until then, or when it cannot be had, the system holds the renderer's
// default texture, which is transparent.
#include <string>

#include "engine/scene/bots/effects/particle_system.h"

namespace pugi {
class xml_node;
}

namespace ZOR {

class G_PARTICLES {
public:
    std::string textureName;  // a resource name; empty when none
    ZC_PARTICLE_SYSTEM_EX system;

    G_PARTICLES() = default;
    // Every parameter, without particles; a copy of a system that holds a
    // real texture takes a use of its own.
    G_PARTICLES(const G_PARTICLES& other);
    G_PARTICLES& operator=(const G_PARTICLES&) = delete;
    virtual ~G_PARTICLES();

    // Reads a particle description. Without a "texture" attribute nothing is
    // read; with one, the system goes back to the default texture first.
    void loadXml(const pugi::xml_node& element);
    // Takes one use of the named texture while the default one is held.
    void acquireTexture();
    // Gives the texture's use back and holds the default texture again.
    void releaseTexture();
};

}  // namespace ZOR
