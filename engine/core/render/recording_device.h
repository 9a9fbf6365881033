#pragma once
// A render device that draws nothing and writes down what it was asked to do,
// for tests of everything that draws through the renderer.
#include <map>
#include <string>
#include <vector>

#include "engine/core/render/render_device.h"

namespace ZOR {

class ZC_RECORDING_DEVICE : public ZC_RENDER_DEVICE {
public:
    struct Draw {
        Primitive primitive;
        int primitiveCount;
        TextureId texture;
        ZS_MATRIX world;
        std::vector<ZS_VERTEX> vertices;
        std::vector<uint16_t> indices;
        std::vector<ZS_POINT_VERTEX> points;
    };

    // Every state call as short text ("blend 1", "filter point point", ...), in order.
    std::vector<std::string> calls;
    std::vector<Draw> draws;

    // What the next calls answer.
    bool failReset = false;
    bool failBeginScene = false;
    bool failClear = false;
    Cooperation nextCooperation = COOPERATION_OK;
    bool anisotropic = true;

    int resets = 0;
    int presents = 0;
    int scenesBegun = 0;
    int scenesEnded = 0;
    ZS_MATRIX view, projection;
    TextureId boundTexture = 0;
    std::vector<TextureId> liveTextures;
    std::map<TextureId, std::vector<ZS_COLOR>> textureTexels;  // what each texture was last given
    std::vector<TextureId> deletedTextures;

    // Forgets the calls and draws so far.
    void clearLog();
    // The calls recorded since the last clearLog that begin with the prefix.
    std::vector<std::string> callsStartingWith(const std::string& prefix) const;

    bool reset(int backBufferWidth, int backBufferHeight, bool fullscreen) override;
    Cooperation cooperation() override { return nextCooperation; }
    bool beginScene() override;
    bool clear(ZS_COLOR color, float depth, int stencil) override;
    void endScene() override;
    void present() override;

    bool anisotropicMinification() const override { return anisotropic; }
    bool anisotropicMagnification() const override { return anisotropic; }

    void setBlending(bool on) override;
    void setAdditive(bool on) override;
    void setDepthTest(bool on) override;
    void setLighting(bool on) override;
    void setFilter(Filter minification, Filter magnification) override;
    void setPointSprites(bool on) override;
    void setAddressing(bool wrapU, bool wrapV) override;
    void setAntialias(bool on) override;

    void setWorld(const ZS_MATRIX& matrix) override { world_ = matrix; }
    void setView(const ZS_MATRIX& matrix) override { view = matrix; }
    void setProjection(const ZS_MATRIX& matrix) override { projection = matrix; }

    TextureId createTexture(int width, int height, const ZS_COLOR* texels) override;
    void updateTexture(TextureId texture, int width, int height, const ZS_COLOR* texels) override;
    void deleteTexture(TextureId texture) override;
    void bindTexture(TextureId texture) override;

    void draw(Primitive primitive, int primitiveCount, const ZS_VERTEX* vertices, int vertexCount,
              const uint16_t* indices, int indexCount) override;
    void drawPoints(const ZS_POINT_VERTEX* points, int count) override;

private:
    ZS_MATRIX world_;
    TextureId nextTexture_ = 1;
};

}  // namespace ZOR
