#pragma once
// What the renderer asks of a graphics device. The renderer decides what to
// draw and which states change; a device only carries the calls out. The
// OpenGL device draws for the game, the recording device stands in for it in
// tests.
#include <cstdint>

#include "engine/core/render/matrix.h"
#include "engine/core/render/vertex.h"
#include "engine/core/types.h"

namespace ZOR {

class ZC_RENDER_DEVICE {
public:
    enum Cooperation { COOPERATION_OK, COOPERATION_LOST, COOPERATION_NEEDS_RESET };
    enum Filter { FILTER_POINT, FILTER_LINEAR, FILTER_ANISOTROPIC };
    enum Primitive { DRAW_POINTS, DRAW_LINES, DRAW_TRIANGLES };
    using TextureId = uint32_t;  // 0 is no texture

    virtual ~ZC_RENDER_DEVICE() = default;

    // Makes the device on the first call and fits it to a new back buffer on
    // later ones. Afterwards the texture filter is point and point sprites are
    // off; the renderer sets every other state it relies on.
    virtual bool reset(int backBufferWidth, int backBufferHeight, bool fullscreen) = 0;
    virtual Cooperation cooperation() = 0;
    virtual bool beginScene() = 0;
    virtual bool clear(ZS_COLOR color, float depth, int stencil) = 0;
    virtual void endScene() = 0;
    virtual void present() = 0;

    // A device that holds calls back carries them out now, so that what was
    // drawn so far can be read back; the others have nothing to do.
    virtual void submitHeldCalls() {}

    virtual bool anisotropicMinification() const = 0;
    virtual bool anisotropicMagnification() const = 0;

    virtual void setBlending(bool on) = 0;
    virtual void setAdditive(bool on) = 0;  // destination factor one, else inverse source alpha
    virtual void setDepthTest(bool on) = 0;
    virtual void setLighting(bool on) = 0;
    virtual void setFilter(Filter minification, Filter magnification) = 0;
    virtual void setPointSprites(bool on) = 0;
    virtual void setAddressing(bool wrapU, bool wrapV) = 0;  // clamp where not wrapped
    virtual void setAntialias(bool on) = 0;

    // Positions reach the device in world space; these three place them on the picture.
    virtual void setWorld(const ZS_MATRIX& matrix) = 0;
    virtual void setView(const ZS_MATRIX& matrix) = 0;
    virtual void setProjection(const ZS_MATRIX& matrix) = 0;

    // Texels are packed 0xAARRGGBB, row by row from the top. 0 on failure.
    virtual TextureId createTexture(int width, int height, const ZS_COLOR* texels) = 0;
    virtual void updateTexture(TextureId texture, int width, int height, const ZS_COLOR* texels) = 0;
    virtual void deleteTexture(TextureId texture) = 0;
    virtual void bindTexture(TextureId texture) = 0;

    // Without indices (indexCount 0) the vertices are drawn in order.
    virtual void draw(Primitive primitive, int primitiveCount, const ZS_VERTEX* vertices, int vertexCount,
                      const uint16_t* indices, int indexCount) = 0;
    virtual void drawPoints(const ZS_POINT_VERTEX* points, int count) = 0;
};

}  // namespace ZOR
