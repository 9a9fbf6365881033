#pragma once
// The renderer: one instance behind gRenderer draws everything the game shows.
//
// Meshes submit indexed triangles; the renderer transforms their positions on
// the processor by `world` and gathers them into one batch of up to 8192
// vertices, which goes to the device only when the render state, the texture
// or the room changes. Particles go as point sprites in blocks of 512. The
// device holds only the camera, the view rotation and the projection, which
// make the logical 1024 by 768 rectangle at depth 0 fill the picture with y
// downward.
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/render/camera.h"
#include "engine/core/render/matrix.h"
#include "engine/core/render/render_device.h"
#include "engine/core/render/render_state.h"
#include "engine/core/render/texture.h"
#include "engine/core/render/vertex.h"
#include "engine/core/types.h"

struct SDL_Window;

namespace ZOR {

struct ZS_PARTICLE;

class ZC_RENDERER {
public:
    // Statistics of the current frame, cleared by beginFrame.
    int drawCalls = 0;     // triangle submissions
    int flushCount = 0;    // batches drawn
    int stateChanges = 0;  // render-state applications

    RenderState currentState = 0;
    ZS_TEXTURE* currentTexture = nullptr;
    int vertexCapacity = 8192;
    int pointCapacity = 4096;
    ZS_TEXTURE* defaultTexture = nullptr;  // 16 by 16, transparent; stands in for every image that fails
    int frameState = 1;                    // 1 outside a frame, 0 inside
    SDL_Window* window = nullptr;
    ZS_COLOR clearColor = 0xFF444444;
    float nearPlane = 0.1f;
    float farPlane = 0;  // computed on the first projection when 0

    ZS_MATRIX world;       // applied on the processor to every submitted vertex and point
    ZS_MATRIX projection;  // perspective x letterbox
    ZS_MATRIX letterbox;
    ZS_MATRIX view;
    ZC_CAMERA* camera = nullptr;
    std::unique_ptr<ZC_CAMERA> cameraB, cameraA;  // bit 17 of the state selects A

    int pointsUsed = 0;
    int batchVertices = 0;
    int batchIndices = 0;

    bool fullscreen = false;
    bool desktopScaling = false;
    int width = 0, height = 0;                      // the logical size last set
    int backBufferWidth = 0, backBufferHeight = 0;  // the back-buffer size last set

    std::unique_ptr<ZC_RENDER_DEVICE> device;

    ZC_RENDERER();
    ~ZC_RENDERER();
    ZC_RENDERER(const ZC_RENDERER&) = delete;
    ZC_RENDERER& operator=(const ZC_RENDERER&) = delete;

    // Draws into the window through OpenGL. 1, or -1 when no device or default texture can be made.
    int init(SDL_Window* deviceWindow);
    // The same on a device of the caller's choice (tests use the recording device).
    int init(std::unique_ptr<ZC_RENDER_DEVICE> renderDevice);
    void setMode(int w, int h, bool fullscreenMode, bool scaleToDesktop);

    // 1 ready; -1 device lost, inside a frame already, or clearing failed;
    // RC_RESET the device was just reset (the frame is skipped); 0 no scene.
    int beginFrame();
    // 0; -1 outside a frame.
    int endFrame();

    void drawTriangles(const ZS_VERTEX* vertices, ZS_TEXTURE* texture, RenderState state, int vertexCount,
                       const uint16_t* indices, int indexCount);
    // Draws a particle list as points; particle systems flush the triangle batch first.
    void drawPoints(const ZS_PARTICLE* first, ZS_TEXTURE* texture, RenderState state);
    void flush();
    // True when the word was applied, false when it is the same as the current one.
    bool applyRenderState(RenderState state);

    // Texture records may be made on any thread; they are uploaded when first drawn.
    ZS_TEXTURE* createTexture(int w, int h);
    ZS_TEXTURE* loadTexture(const std::string& path);
    ZS_TEXTURE* loadTextureFromMemory(const void* bytes, size_t byteCount);
    // Replaces every texel (width x height packed 0xAARRGGBB).
    bool writeTexels(ZS_TEXTURE* texture, const ZS_COLOR* texels);
    // True when the record was the renderer's and is freed now.
    bool deleteTexture(ZS_TEXTURE* texture);
    // 1 deleted; -1 for none, the default texture or a record that is not the renderer's.
    int releaseTexture(ZS_TEXTURE* texture);

    void resetDevice();

    // The texture table, for the repository's checks and the tests.
    bool ownsTexture(ZS_TEXTURE* texture);
    size_t textureCount();

private:
    std::vector<ZS_VERTEX> batchVertexData_;
    std::vector<uint16_t> batchIndexData_;
    std::vector<ZS_POINT_VERTEX> pointData_;
    std::vector<ZS_VERTEX> oversizeVertices_;
    std::vector<uint16_t> oversizeIndices_;
    ZC_RENDER_DEVICE::Filter deviceMinFilter_ = ZC_RENDER_DEVICE::FILTER_POINT;
    ZC_RENDER_DEVICE::Filter deviceMagFilter_ = ZC_RENDER_DEVICE::FILTER_POINT;
    bool deviceReady_ = false;

    // The texture table is shared with the loader thread.
    std::mutex texturesLock_;
    std::map<ZS_TEXTURE*, std::unique_ptr<ZS_TEXTURE>> textures_;
    std::vector<ZC_RENDER_DEVICE::TextureId> deviceTexturesToDelete_;
    std::thread::id mainThread_;

    ZS_TEXTURE* addTexture(ZS_IMAGE&& image);
    ZS_TEXTURE* failedLoad(const std::string& what, const std::string& reason);
    void startBatch(ZS_TEXTURE* texture, RenderState state);
    void bindTexture(ZS_TEXTURE* texture);
    void uploadIfPending(ZS_TEXTURE* texture);
    void deleteQueuedDeviceTextures();
    void applyFilter(uint32_t filter);
    void buildProjection();
    void drawOversize(const ZS_VERTEX* vertices, int vertexCount, const uint16_t* indices, int indexCount);
    void drawPointBlock(int count);
    void submitBatch(const ZS_VERTEX* vertices, int vertexCount, const uint16_t* indices, int indexCount);
};

// Aspect correction in scaled fullscreen: the picture keeps its proportions
// inside a back buffer of another shape, with bars on the longer sides.
ZS_MATRIX letterboxMatrix(bool fullscreen, bool desktopScaling, int backBufferWidth, int backBufferHeight, int width,
                          int height);
// The perspective that makes a width x height picture at depth 0 fill the view.
ZS_MATRIX perspectiveFor(int width, int height, float nearPlane, float farPlane);
// The far plane the renderer uses for a picture height.
float farPlaneFor(int height);

}  // namespace ZOR
