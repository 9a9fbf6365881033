#pragma once
// The textured rectangle of widgets, fonts and the loading screen: a mesh of
// four vertices (upper left, upper right, lower right, lower left) showing a
// texel rectangle of its texture, which may lie in the texture turned by a
// quarter turn.
#include "engine/core/render/mesh.h"

namespace ZOR {

// A part of a texture, its size in units and its rectangle in fractions of the texture.
struct ZS_TEXTURE_REGION {
    ZS_TEXTURE* texture = nullptr;
    float width = 0;
    float height = 0;
    float texTop = 0;
    float texRight = 1;
    float texLeft = 0;
    float texBottom = 1;
    bool rotated = false;
};

class ZC_QUAD : public ZC_MESH {
public:
    bool ownsTransform = false;
    float texLeft = 0, texTop = 0, texRight = 1, texBottom = 1;
    bool rotated = false;

    ZC_QUAD();
    ~ZC_QUAD();
    ZC_QUAD(const ZC_QUAD&) = delete;
    ZC_QUAD& operator=(const ZC_QUAD&) = delete;

    // The default quad, then the whole texture.
    void constructFromTexture(ZS_TEXTURE* wholeTexture, ZS_TRANSFORM3* useTransform);
    // Four zeroed vertices (transparent black until a texture is set) and the shared index list.
    void allocVertices();

    int setTextureWhole(ZS_TEXTURE* wholeTexture, ZS_TRANSFORM3* useTransform);
    // -1 without a texture. Otherwise binds it, sizes the quad to the region,
    // shows the region and makes every vertex opaque white; 1.
    int setTextureRegion(const ZS_TEXTURE_REGION& region, ZS_TRANSFORM3* useTransform);
    // Uses the given transform (not owned), or one of its own with scale 1 when none is given.
    void setTransform(ZS_TRANSFORM3* useTransform);

    // Shows frame i of a strip of n frames side by side; frames from n on lie below.
    void setStripFrame(int frameCount, int frame);
    // Shows one texel per unit from the upper left corner, so a quad larger
    // than its texture repeats it (with wrap addressing) instead of stretching.
    void cropTexels();
    // Draws the part left..right by top..bottom (fractions of the texel
    // rectangle) at (x, y), width by height, its upper left corner at the point.
    void drawRegion(float x, float y, float left, float top, float right, float bottom, int width, int height);

    void resize(float width, float height);
    // Texture coordinates of a part of the texel rectangle, in fractions of it.
    void showPart(float left, float top, float right, float bottom);

    // Frees the vertices, an owned transform and the quad itself.
    void destroy();

private:
    void releaseOwnedTransform();
};

}  // namespace ZOR
