#pragma once
// The render device on OpenGL 2.1 with one small shader pair, through SDL's
// GL context. The context is made on the first reset and lives on the main
// thread; every call here must come from that thread.
#include <unordered_map>

#include "engine/core/render/render_device.h"

struct SDL_Window;

namespace ZOR {

class ZC_GL_DEVICE : public ZC_RENDER_DEVICE {
public:
    explicit ZC_GL_DEVICE(SDL_Window* window);
    ~ZC_GL_DEVICE() override;
    ZC_GL_DEVICE(const ZC_GL_DEVICE&) = delete;
    ZC_GL_DEVICE& operator=(const ZC_GL_DEVICE&) = delete;

    bool reset(int backBufferWidth, int backBufferHeight, bool fullscreen) override;
    Cooperation cooperation() override;
    bool beginScene() override;
    bool clear(ZS_COLOR color, float depth, int stencil) override;
    void endScene() override;
    void present() override;

    // Every quad of the game faces the screen, where anisotropic filtering picks
    // the same texels as linear filtering; on a software rasteriser it would
    // double the cost of a textured frame for nothing.
    bool anisotropicMinification() const override { return false; }
    bool anisotropicMagnification() const override { return false; }

    void setBlending(bool on) override;
    void setAdditive(bool on) override;
    void setDepthTest(bool on) override;
    void setLighting(bool on) override;
    void setFilter(Filter minification, Filter magnification) override;
    void setPointSprites(bool on) override;
    void setAddressing(bool wrapU, bool wrapV) override;
    void setAntialias(bool on) override;

    void setWorld(const ZS_MATRIX& matrix) override;
    void setView(const ZS_MATRIX& matrix) override;
    void setProjection(const ZS_MATRIX& matrix) override;

    TextureId createTexture(int width, int height, const ZS_COLOR* texels) override;
    void updateTexture(TextureId texture, int width, int height, const ZS_COLOR* texels) override;
    void deleteTexture(TextureId texture) override;
    void bindTexture(TextureId texture) override;

    void draw(Primitive primitive, int primitiveCount, const ZS_VERTEX* vertices, int vertexCount,
              const uint16_t* indices, int indexCount) override;
    void drawPoints(const ZS_POINT_VERTEX* points, int count) override;

private:
    // Sampler settings live in each GL texture, so they are applied to the
    // bound texture just before it is drawn.
    struct Sampler {
        int minification = 0, magnification = 0, wrapS = 0, wrapT = 0;
        bool operator==(const Sampler&) const = default;
    };

    SDL_Window* window_;
    void* context_ = nullptr;
    enum ProgramKind { PROGRAM_COLOR, PROGRAM_TEXTURE, PROGRAM_POINT_SPRITE, PROGRAM_COUNT };
    struct Program {
        unsigned id = 0;
        int matrixUniform = -1;
        unsigned matrixVersion = 0;  // the matrix last given to this program
    };
    Program programs_[PROGRAM_COUNT];
    int usedProgram_ = -1;
    unsigned vertexBuffer_ = 0, indexBuffer_ = 0;
    bool finishFrames_ = false;  // NONOGRAM_FINISH_FRAMES=1: glFinish before each present
    // Depth and stencil are cleared each frame only once a draw has tested
    // depth; the values of the last clear asked for are kept until then.
    bool depthUsed_ = false;
    float depthClearValue_ = 1;
    int stencilClearValue_ = 0;

    bool pointSprites_ = false;
    int antialias_ = -1;  // -1 until first set: the context's own default is not assumed
    Sampler sampler_;
    TextureId boundTexture_ = 0;
    std::unordered_map<TextureId, Sampler> textureSamplers_;
    ZS_MATRIX world_, view_, projection_;
    bool matrixDirty_ = true;
    ZS_MATRIX combinedMatrix_;
    unsigned matrixVersion_ = 0;

    enum Layout { LAYOUT_NONE, LAYOUT_TRIANGLES, LAYOUT_POINTS };
    Layout layout_ = LAYOUT_NONE;

    bool createContext();
    bool createPrograms();
    void prepareDraw(bool points);
    void useLayout(Layout layout);
};

}  // namespace ZOR
