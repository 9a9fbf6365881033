#pragma once
// A device in front of another that holds a frame's calls back until present
// and drops the frame when it would draw exactly what the last drawn one did.
// Menus stand still most of the time; on a software rasteriser every frame
// redrawn for nothing costs most of a core.
//
// A frame is "the same" when it starts from the same states and makes the
// same calls with the same bytes. Texture changes, resets and window events
// (exposure, resizing) always make the next frame draw, since they change the
// picture without changing the calls.
#include <atomic>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/render/render_device.h"

union SDL_Event;

namespace ZOR {

class ZC_FRAME_SKIP_DEVICE : public ZC_RENDER_DEVICE {
public:
    explicit ZC_FRAME_SKIP_DEVICE(std::unique_ptr<ZC_RENDER_DEVICE> inner);
    ~ZC_FRAME_SKIP_DEVICE() override;
    ZC_FRAME_SKIP_DEVICE(const ZC_FRAME_SKIP_DEVICE&) = delete;
    ZC_FRAME_SKIP_DEVICE& operator=(const ZC_FRAME_SKIP_DEVICE&) = delete;

    // Frames presented and frames dropped as repeats.
    int framesDrawn = 0;
    int framesSkipped = 0;

    // The next frame is drawn whatever it holds. Any thread.
    void invalidate() { invalidated_.store(true); }

    void submitHeldCalls() override;

    bool reset(int backBufferWidth, int backBufferHeight, bool fullscreen) override;
    Cooperation cooperation() override { return inner_->cooperation(); }
    bool beginScene() override;
    bool clear(ZS_COLOR color, float depth, int stencil) override;
    void endScene() override;
    void present() override;

    bool anisotropicMinification() const override { return inner_->anisotropicMinification(); }
    bool anisotropicMagnification() const override { return inner_->anisotropicMagnification(); }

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
    enum Op : uint8_t {
        OP_CLEAR,
        OP_END_SCENE,
        OP_BLENDING,
        OP_ADDITIVE,
        OP_DEPTH_TEST,
        OP_LIGHTING,
        OP_FILTER,
        OP_POINT_SPRITES,
        OP_ADDRESSING,
        OP_ANTIALIAS,
        OP_WORLD,
        OP_VIEW,
        OP_PROJECTION,
        OP_BIND,
        OP_DRAW,
        OP_POINTS,
    };

    // Every state a frame can rely on without setting it, as the calls so far left it.
    struct States {
        bool blending = false, additive = false, depthTest = false, lighting = false;
        Filter minification = FILTER_POINT, magnification = FILTER_POINT;
        bool pointSprites = false, wrapU = false, wrapV = false, antialias = false;
        ZS_MATRIX world, view, projection;
        TextureId texture = 0;
    };

    std::unique_ptr<ZC_RENDER_DEVICE> inner_;
    States states_;
    // The frame being made (its starting states, then its calls) and the last one drawn.
    std::vector<unsigned char> frame_, last_;
    size_t replayed_ = 0;  // how much of frame_ the inner device has already been given
    bool inScene_ = false;
    bool forced_ = false;       // part of this frame already went to the inner device
    bool skipPresent_ = false;  // the frame just ended repeated the last one drawn
    std::atomic<bool> invalidated_{true};

    static int onEvent(void* self, SDL_Event* event);

    template <typename T>
    void put(const T& value);
    void putBytes(const void* bytes, size_t count);
    void putStates();
    // Outside a scene a call goes straight on; inside one it is written down.
    bool holding(Op op);
    void replay(size_t from);
    void applyStates(const unsigned char*& at);
};

}  // namespace ZOR
