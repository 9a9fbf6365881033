#pragma once
// The textured rectangle game code places and draws. A sprite names its
// texture and takes it from the repository only when asked, so descriptions
// can be read on the loader thread and textures acquired later; until then,
// and when the texture cannot be had, it shows the renderer's default texture.
#include <string>

#include "engine/core/render/mesh.h"
#include "engine/core/render/transform.h"

namespace pugi {
class xml_node;
}

namespace ZOR {

class G_SPRITE {
public:
    ZC_MESH mesh;
    std::string textureName;  // a resource name
    float width = -1;         // -1: taken from the texture
    float height = -1;
    int hotSpot = 4;  // 0 to 8, row by row from the upper left; 4 is the centre
    bool ownsTransform = true;

    G_SPRITE();
    explicit G_SPRITE(const std::string& name);
    explicit G_SPRITE(const pugi::xml_node& element);
    G_SPRITE(const G_SPRITE& other);
    G_SPRITE& operator=(const G_SPRITE& other);
    virtual ~G_SPRITE();

    // Reads a sprite element; false for a missing element. Loads no texture.
    virtual bool loadXml(const pugi::xml_node& element);
    // Takes the named texture from the repository while the default one shows.
    virtual void acquireTexture();
    // Gives the texture's use back and shows the default texture again.
    virtual void releaseTexture();

    void attachTexture(ZS_TEXTURE* texture);
    void setTextureName(const std::string& name);
    // The pivot at one of the nine hot spots of the rectangle, plus an offset.
    void setHotSpot(int code, float offsetX = 0, float offsetY = 0);
    // A size of the sprite's own; the hot spot follows it.
    void setSize(float w, float h);
    // Texture coordinates for one texel per unit, so a wrapping texture repeats.
    void tileTexels();
    void draw();
    // The unscaled, unrotated rectangle around the world position, edges included.
    bool containsMouse(float mouseX, float mouseY) const;

    ZS_TRANSFORM3* transform() const { return mesh.transform; }
    bool showsDefaultTexture() const;

protected:
    // The texel rectangle of the four vertices, left/top to right/bottom.
    void setTexels(float left, float top, float right, float bottom);

private:
    void copyFrom(const G_SPRITE& other);
    void resizeVertices();
};

// The renderer's stand-in for every texture that cannot be had (none without a renderer).
ZS_TEXTURE* defaultTexture();

}  // namespace ZOR
