/*
 * Turns mesh and particle submissions into device calls, keeping its own copy of the device's
 * state so that only differences are sent. After init, a frame runs from beginFrame through the
 * submissions to endFrame. drawTriangles collects meshes in one batch, and flush hands it to the
 * device through submitBatch. The batch is drawn with whatever currentState, currentTexture and
 * camera hold at that moment, so it has to be flushed before any of them changes. Texture records
 * sit in a table guarded by texturesLock_; their texels reach the device when the texture is bound
 * on the main thread.
 */
#include "engine/core/render/renderer.h"

#include <cmath>
#include <cstdio>
#include <numbers>

#include "engine/core/hooks.h"
#include "engine/core/platform/main_window.h"
#include "engine/core/platform/message_box.h"
#include "engine/core/render/gl_device.h"
#include "engine/core/render/particle.h"
#include "engine/core/result_codes.h"

namespace ZOR {

namespace {

// Points are written and drawn in blocks of this size. pointCapacity must be at least this large,
// because drawPoints fills a block from offset 0 without a further check.
constexpr int kPointBlock = 512;
constexpr int kLargestTextureSide = 16384;

// Room for vertexCapacity - 2 triangles of three indices each: 8192 vertices give 8190 * 3 = 24570
// indices.
int indexCapacityFor(int vertexCapacity) { return (vertexCapacity - 2) * 3; }

// The texture a submission binds: its own when its word asks for one, else none.
ZS_TEXTURE* textureToBind(ZS_TEXTURE* texture, RenderState state) { return (state & RS_TEXTURED) ? texture : nullptr; }

// The desktop as the main window measured it; without one the logical size stands in.
void desktopSize(int fallbackWidth, int fallbackHeight, int& outWidth, int& outHeight) {
    // Both sides must be known; a single measured side counts as no measurement.
    const bool measured = gDesktopWidth > 0 && gDesktopHeight > 0;
    outWidth = measured ? gDesktopWidth : fallbackWidth;
    outHeight = measured ? gDesktopHeight : fallbackHeight;
}

}  // namespace

// Scales down the axis on which the back buffer has room to spare. For 1024 by 768 on 1920 by
// 1080, sx is 1.875 and sy 1.40625, so x is scaled by 0.75: the picture covers 1440 of the 1920
// columns and leaves 240 on either side. Outside scaled fullscreen, or with equal sizes, the
// matrix is returned as constructed.
ZS_MATRIX letterboxMatrix(bool fullscreen, bool desktopScaling, int backBufferWidth, int backBufferHeight, int width,
                          int height) {
    ZS_MATRIX m;
    if (!fullscreen || !desktopScaling || width <= 0 || height <= 0) return m;
    if (backBufferWidth == width && backBufferHeight == height) return m;
    const float sx = static_cast<float>(backBufferWidth) / width;
    const float sy = static_cast<float>(backBufferHeight) / height;
    if (sx > sy) m.m[0][0] = sy / sx;
    if (sy > sx) m.m[1][1] = sx / sy;
    return m;
}

// Twice the distance at which the 45 degree view of perspectiveFor spans height + 1 units. For 768
// that distance is 384.5 / tan(22.5 degrees), about 928, so the far plane lies near 1857. The
// angle here is half of the one in perspectiveFor, and the two must change together.
float farPlaneFor(int height) { return 2 * ((height + 1) / 2.0f) / std::tan(std::numbers::pi_v<float> / 8); }

ZS_MATRIX perspectiveFor(int width, int height, float nearPlane, float farPlane) {
    const float aspect = static_cast<float>(width + 1) / static_cast<float>(height + 1);
    return ZS_MATRIX::perspectiveFovLH(std::numbers::pi_v<float> / 4, aspect, nearPlane, farPlane);
}

ZC_RENDERER::ZC_RENDERER() = default;

ZC_RENDERER::~ZC_RENDERER() {
    // defaultTexture only points into textures_, which owns the record. Its device texture is
    // deleted first, while both the record and the device still exist.
    if (defaultTexture && device && defaultTexture->deviceTexture) device->deleteTexture(defaultTexture->deviceTexture);
    defaultTexture = nullptr;
    std::lock_guard<std::mutex> guard(texturesLock_);
    textures_.clear();
}

int ZC_RENDERER::init(SDL_Window* deviceWindow) {
    window = deviceWindow;
    return init(std::make_unique<ZC_GL_DEVICE>(deviceWindow));
}

int ZC_RENDERER::init(std::unique_ptr<ZC_RENDER_DEVICE> renderDevice) {
    // writeTexels and deleteTexture compare against this thread before they touch the device, so
    // init has to run on the thread that will draw.
    mainThread_ = std::this_thread::get_id();
    device = std::move(renderDevice);
    nearPlane = 0.1f;
    // Zero makes buildProjection compute the far plane from the height, so both planes must be set
    // before setMode, which builds the projection.
    farPlane = 0;
    if (!(width == 1024 && height == 768 && !fullscreen && !desktopScaling)) setMode(1024, 768, false, false);
    // Without a device nothing could ever be drawn: start-up must hear of it.
    if (!deviceReady_) return RC_FAIL;
    defaultTexture = createTexture(16, 16);
    if (!defaultTexture) return RC_FAIL;
    flush();
    camera = cameraA.get();
    device->setProjection(projection);
    return RC_OK;
}

// Does nothing when all four values are unchanged; otherwise it resets the device, which drops
// pending triangles instead of drawing them. The back buffer takes the desktop size only in scaled
// fullscreen, while width and height stay the logical size.
void ZC_RENDERER::setMode(int w, int h, bool fullscreenMode, bool scaleToDesktop) {
    if (w == width && h == height && fullscreenMode == fullscreen && scaleToDesktop == desktopScaling) return;
    width = w;
    height = h;
    fullscreen = fullscreenMode;
    desktopScaling = scaleToDesktop;
    if (fullscreen && desktopScaling) {
        desktopSize(w, h, backBufferWidth, backBufferHeight);
    } else {
        backBufferWidth = w;
        backBufferHeight = h;
    }
    resetDevice();
}

void ZC_RENDERER::resetDevice() {
    // Cleared first, so that after a failed reset the draw calls return at once and beginFrame
    // reports failure.
    deviceReady_ = false;
    batchVertices = 0;
    batchIndices = 0;
    pointsUsed = 0;
    if (!device || !device->reset(backBufferWidth, backBufferHeight, fullscreen)) return;
    deviceReady_ = true;

    // The buffers get their size here, so a changed vertexCapacity or pointCapacity must be
    // followed by a reset before anything is drawn; the draw calls check against the capacities,
    // not against the vectors.
    batchVertexData_.assign(vertexCapacity, ZS_VERTEX{});
    batchIndexData_.assign(indexCapacityFor(vertexCapacity), 0);
    pointData_.assign(pointCapacity, ZS_POINT_VERTEX{});

    // From here the recorded state and the device must agree, since applyRenderState sends only
    // differences. The four calls below match the recorded word: blending on, the rest off. Point
    // filtering and point sprites off are what the device's reset promises.
    currentState = RS_AFTER_RESET;
    device->setDepthTest(false);
    device->setLighting(false);
    device->setBlending(true);
    device->setAdditive(false);
    deviceMinFilter_ = ZC_RENDER_DEVICE::FILTER_POINT;
    deviceMagFilter_ = ZC_RENDER_DEVICE::FILTER_POINT;
    // A reset unbinds the texture, so the next submission must bind again.
    currentTexture = nullptr;
    device->bindTexture(0);

    // Yaw and roll of half a turn: y and z turn around, so y runs downward on the picture.
    view = ZS_MATRIX::rotationYawPitchRoll(std::numbers::pi_v<float>, 0, std::numbers::pi_v<float>);
    device->setView(view);
    buildProjection();
    // Only after buildProjection, which creates the cameras on the first reset.
    camera = cameraA.get();
    callHook(HOOK_DEVICE_RESET);
}

void ZC_RENDERER::buildProjection() {
    letterbox = letterboxMatrix(fullscreen, desktopScaling, backBufferWidth, backBufferHeight, width, height);
    // Computed once and then kept: a later mode with another height uses the same far plane unless
    // farPlane is set back to 0.
    if (farPlane == 0) farPlane = farPlaneFor(height);
    projection = perspectiveFor(width, height, nearPlane, farPlane) * letterbox;
    // The two cameras are made together, so testing one is enough. Later calls resize them in
    // place, which keeps the camera pointer valid.
    if (cameraA) {
        cameraA->setSize(width, height);
        cameraB->setSize(width, height);
    } else {
        cameraA = std::make_unique<ZC_CAMERA>(width, height);
        cameraB = std::make_unique<ZC_CAMERA>(width, height);
    }
    device->setProjection(projection);
}

// frameState turns to 0 only when the scene is open and cleared. After any other result the
// renderer is still outside a frame, endFrame refuses, and the next beginFrame starts over.
int ZC_RENDERER::beginFrame() {
    if (frameState != 1 || !device) return RC_FAIL;
    // Runs here because beginFrame belongs to the main thread, the one allowed to delete device
    // textures.
    deleteQueuedDeviceTextures();
    switch (device->cooperation()) {
        case ZC_RENDER_DEVICE::COOPERATION_LOST:
            return RC_FAIL;
        case ZC_RENDER_DEVICE::COOPERATION_NEEDS_RESET:
            resetDevice();
            return RC_RESET;
        case ZC_RENDER_DEVICE::COOPERATION_OK:
            break;
    }
    if (!deviceReady_) return RC_FAIL;
    if (!device->beginScene()) return 0;
    if (!device->clear(clearColor, 1.0f, 0)) {
        // A scene left open would make every later frame fail to begin.
        device->endScene();
        return RC_FAIL;
    }
    frameState = 0;
    drawCalls = 0;
    flushCount = 0;
    stateChanges = 0;
    return RC_OK;
}

int ZC_RENDERER::endFrame() {
    if (frameState != 0) return RC_FAIL;
    // The last batch has no following state change to push it out, and it must reach the device
    // before the scene ends.
    flush();
    device->endScene();
    device->present();
    frameState = 1;
    return 0;
}

void ZC_RENDERER::drawTriangles(const ZS_VERTEX* vertices, ZS_TEXTURE* texture, RenderState state, int vertexCount,
                                const uint16_t* indices, int indexCount) {
    if (!deviceReady_ || !vertices || vertexCount < 0) return;
    if (!indices) indexCount = 0;
    if (indexCount < 0) return;
    ++drawCalls;

    // A mesh larger than the whole batch would overrun the buffers: it goes to the device on its own.
    if (vertexCount > vertexCapacity || indexCount > indexCapacityFor(vertexCapacity)) {
        startBatch(texture, state);
        drawOversize(vertices, vertexCount, indices, indexCount);
        return;
    }

    // Compared with what would be bound: meshes that carry a texture but do not
    // ask for it share a batch instead of flushing one each.
    if (renderStateDiffers(state, currentState) || textureToBind(texture, state) != currentTexture ||
        batchVertices + vertexCount > vertexCapacity || batchIndices + indexCount > indexCapacityFor(vertexCapacity)) {
        startBatch(texture, state);
    }

    // World is applied at submission, so meshes placed by different world matrices can share a
    // batch. The whole vertex is copied first, then its position is overwritten with the
    // transformed one.
    ZS_VERTEX* out = batchVertexData_.data() + batchVertices;
    for (int i = 0; i < vertexCount; ++i) {
        out[i] = vertices[i];
        world.transformPoint(vertices[i].x, vertices[i].y, vertices[i].z, out[i].x, out[i].y, out[i].z);
    }
    uint16_t* outIndices = batchIndexData_.data() + batchIndices;
    // Indices count from the mesh's own first vertex, so they are shifted by what the batch
    // already holds: with 100 vertices waiting, index 2 becomes 102. The sum must fit 16 bits,
    // which limits vertexCapacity to 65536.
    for (int i = 0; i < indexCount; ++i) outIndices[i] = static_cast<uint16_t>(indices[i] + batchVertices);
    batchIndices += indexCount;
    batchVertices += vertexCount;
}

// The order matters: the waiting batch is drawn with the old texture and state before either is
// replaced.
void ZC_RENDERER::startBatch(ZS_TEXTURE* texture, RenderState state) {
    flush();
    ZS_TEXTURE* bound = textureToBind(texture, state);
    bindTexture(bound);
    currentTexture = bound;
    applyRenderState(state);
}

void ZC_RENDERER::drawOversize(const ZS_VERTEX* vertices, int vertexCount, const uint16_t* indices, int indexCount) {
    oversizeVertices_.assign(vertices, vertices + vertexCount);
    // Input and output are the same fields, so transformPoint has to read all three coordinates
    // before it writes one. The work is done on a copy because the caller's vertices are const.
    for (ZS_VERTEX& v : oversizeVertices_) world.transformPoint(v.x, v.y, v.z, v.x, v.y, v.z);
    oversizeIndices_.assign(indices, indices + indexCount);
    ++flushCount;
    // The mesh starts at vertex 0 of its own buffer, so its indices need no shift. startBatch has
    // already emptied the batch and set the state that submitBatch reads.
    submitBatch(oversizeVertices_.data(), vertexCount, oversizeIndices_.data(), indexCount);
}

void ZC_RENDERER::flush() {
    if (batchVertices == 0) return;
    ++flushCount;
    submitBatch(batchVertexData_.data(), batchVertices, batchIndexData_.data(), batchIndices);
    // The counters are cleared even when submitBatch draws nothing, as for primitive kinds 4 to 7;
    // those vertices are dropped.
    batchVertices = 0;
    batchIndices = 0;
}

void ZC_RENDERER::submitBatch(const ZS_VERTEX* vertices, int vertexCount, const uint16_t* indices, int indexCount) {
    // Without indices the vertices themselves are counted. The divisions below drop an incomplete
    // primitive: 10 indices make 3 triangles, and 2 make none, so nothing is sent.
    const int count = indexCount != 0 ? indexCount : vertexCount;
    ZC_RENDER_DEVICE::Primitive primitive;
    int primitiveCount;
    switch (primitiveOf(currentState)) {
        case PRIMITIVE_TRIANGLES:
            primitive = ZC_RENDER_DEVICE::DRAW_TRIANGLES;
            primitiveCount = count / 3;
            break;
        case PRIMITIVE_LINES:
            primitive = ZC_RENDER_DEVICE::DRAW_LINES;
            primitiveCount = count / 2;
            break;
        case PRIMITIVE_POINTS:
        case PRIMITIVE_POINT_SPRITES:
            primitive = ZC_RENDER_DEVICE::DRAW_POINTS;
            primitiveCount = count;
            break;
        default:  // kinds 4 to 7 draw nothing
            return;
    }
    if (primitiveCount == 0) return;
    // The vertices are in world space already, so the device's world matrix carries the camera. It
    // is read at submission, so a camera moved before the flush also moves the triangles still
    // waiting.
    if (camera) device->setWorld(camera->matrix);
    device->draw(primitive, primitiveCount, vertices, vertexCount, indexCount != 0 ? indices : nullptr, indexCount);
}

// Callers flush first, as startBatch and drawPoints do, because waiting triangles belong to the
// old word. Going from the reset word 0x20002 to 0x2432 changes bits 0x22430: the filter becomes
// 3, the primitive triangles, and the cleared bit 17 selects camera B, while blending stays as it
// is.
bool ZC_RENDERER::applyRenderState(RenderState state) {
    if (sameRenderState(state, currentState)) return false;
    ++stateChanges;
    const RenderState old = currentState;
    const RenderState changed = state ^ old;

    // Blending follows both bits together, so a word that clears RS_NO_BLEND turns blending back on.
    if (blends(state) != blends(old)) device->setBlending(blends(state));
    if (changed & RS_ADDITIVE) device->setAdditive(state & RS_ADDITIVE);
    if (changed & RS_DEPTH) device->setDepthTest(state & RS_DEPTH);
    if (changed & RS_LIGHTING) device->setLighting(state & RS_LIGHTING);
    if (changed & RS_FILTER_MASK) applyFilter(filterOf(state));
    if (changed & RS_PRIMITIVE_MASK) device->setPointSprites(primitiveOf(state) == PRIMITIVE_POINT_SPRITES);
    if (changed & RS_CAMERA_A) {
        // submitBatch reads the camera pointer, so nothing may be waiting when it changes. Coming
        // from startBatch or drawPoints the batch is already empty.
        flush();
        camera = (state & RS_CAMERA_A) ? cameraA.get() : cameraB.get();
        device->setProjection(projection);
    }
    device->setAddressing(wrapsU(state), wrapsV(state));
    // Antialiasing is sent only along with another change: a word that differs in bit 18 alone
    // returned at the top, and its mesh is drawn with the setting applied last.
    device->setAntialias(state & RS_ANTIALIAS);
    currentState = state;
    return true;
}

void ZC_RENDERER::applyFilter(uint32_t filter) {
    using Filter = ZC_RENDER_DEVICE::Filter;
    Filter minification, magnification;
    switch (filter) {
        case 0:
        case 1:
            minification = magnification = ZC_RENDER_DEVICE::FILTER_POINT;
            break;
        case 2:
            minification = magnification = ZC_RENDER_DEVICE::FILTER_LINEAR;
            break;
        case 3:
            minification =
                device->anisotropicMinification() ? ZC_RENDER_DEVICE::FILTER_ANISOTROPIC : ZC_RENDER_DEVICE::FILTER_LINEAR;
            magnification = device->anisotropicMagnification() ? ZC_RENDER_DEVICE::FILTER_ANISOTROPIC
                                                               : ZC_RENDER_DEVICE::FILTER_LINEAR;
            break;
        default:  // values above 3 leave the filter alone
            return;
    }
    // Compares real filters, not the numbers in the word: going from 0 to 1, or from 2 to 3 on a
    // device without anisotropic filtering, sends nothing.
    if (minification == deviceMinFilter_ && magnification == deviceMagFilter_) return;
    deviceMinFilter_ = minification;
    deviceMagFilter_ = magnification;
    device->setFilter(minification, magnification);
}

void ZC_RENDERER::drawPoints(const ZS_PARTICLE* first, ZS_TEXTURE* texture, RenderState state) {
    if (!deviceReady_) return;
    // Pending triangles belong to the state before the points.
    flush();
    applyRenderState(state);
    if ((currentState & RS_TEXTURED) && texture) {
        bindTexture(texture);
        // Kept in step with the binding, so the next mesh with the old texture binds it again.
        currentTexture = texture;
    }
    // pointData_ is used as a ring of whole blocks, eight with 4096 points. A block that would run
    // past the end starts again at 0.
    if (pointsUsed + kPointBlock > pointCapacity) pointsUsed = 0;
    int inBlock = 0;
    for (const ZS_PARTICLE* particle = first; particle; particle = particle->next) {
        ZS_POINT_VERTEX& out = pointData_[pointsUsed + inBlock];
        out = particle->point;
        world.transformPoint(out.x, out.y, out.z, out.x, out.y, out.z);
        if (++inBlock == kPointBlock) {
            // drawPointBlock reads from pointsUsed, so the block is drawn before the offset moves
            // on.
            drawPointBlock(inBlock);
            pointsUsed += kPointBlock;
            if (pointsUsed + kPointBlock > pointCapacity) pointsUsed = 0;
            inBlock = 0;
        }
    }
    if (inBlock > 0) drawPointBlock(inBlock);
    // A partly filled block uses up a whole one, so the next list starts on a block boundary: 600
    // particles draw 512 and then 88 points and advance the offset by 1024.
    pointsUsed += kPointBlock;
}

void ZC_RENDERER::drawPointBlock(int count) {
    if (camera) device->setWorld(camera->matrix);
    device->drawPoints(pointData_.data() + pointsUsed, count);
}

ZS_TEXTURE* ZC_RENDERER::createTexture(int w, int h) {
    if (w <= 0 || h <= 0 || w > kLargestTextureSide || h > kLargestTextureSide) return nullptr;
    ZS_IMAGE blank;
    blank.width = w;
    blank.height = h;
    blank.texels.assign(static_cast<size_t>(w) * h, 0);
    return addTexture(std::move(blank));
}

// Makes no device call, which is what allows loading on any thread. The raw pointer is taken
// before the record moves into the table, where it serves as the key and as the handle given to
// callers.
ZS_TEXTURE* ZC_RENDERER::addTexture(ZS_IMAGE&& image) {
    auto record = std::make_unique<ZS_TEXTURE>();
    record->width = image.width;
    record->height = image.height;
    record->pendingTexels = std::move(image.texels);
    record->uploadPending.store(true, std::memory_order_release);
    ZS_TEXTURE* texture = record.get();
    std::lock_guard<std::mutex> guard(texturesLock_);
    textures_.emplace(texture, std::move(record));
    return texture;
}

ZS_TEXTURE* ZC_RENDERER::loadTexture(const std::string& path) {
    // An empty path is not a failure and prints nothing. Any other path is decoded on each call,
    // so loading the same file twice gives two records.
    if (path.empty()) return defaultTexture;
    ZS_IMAGE image;
    std::string reason;
    // Decoding is done without holding texturesLock_, so a slow image does not block the drawing
    // thread.
    if (!decodeImageFile(path, image, reason)) return failedLoad(path, reason);
    return addTexture(std::move(image));
}

ZS_TEXTURE* ZC_RENDERER::loadTextureFromMemory(const void* bytes, size_t byteCount) {
    ZS_IMAGE image;
    std::string reason;
    if (!decodeImage(bytes, byteCount, image, reason)) return failedLoad("image in memory", reason);
    return addTexture(std::move(image));
}

ZS_TEXTURE* ZC_RENDERER::failedLoad(const std::string& what, const std::string& reason) {
    // The default texture is transparent: without this line missing art would go unnoticed.
    std::fprintf(stderr, "texture not loaded (%s): %s\n", what.c_str(), reason.c_str());
    // Reached when an image fails before init has made the default texture; the caller then gets
    // null.
    if (!defaultTexture) plat::showMessageBox("error", "defaultTexture not exist!!!");
    return defaultTexture;
}

bool ZC_RENDERER::writeTexels(ZS_TEXTURE* texture, const ZS_COLOR* texels) {
    if (!texture || !texels) return false;
    {
        std::lock_guard<std::mutex> guard(texturesLock_);
        // The pointer is looked up before it is read through, so a record already deleted is
        // refused. The caller must supply width times height texels of the record's size.
        if (textures_.find(texture) == textures_.end()) return false;
        texture->pendingTexels.assign(texels, texels + static_cast<size_t>(texture->width) * texture->height);
        texture->uploadPending.store(true, std::memory_order_release);
    }
    // A bound texture is not bound again by the next submission, so it takes its texels now,
    // after the batch drawn with the old ones.
    if (texture == currentTexture && std::this_thread::get_id() == mainThread_) {
        flush();
        uploadIfPending(texture);
    }
    return true;
}

// Runs on the main thread, since it calls the device. The flag is tested without the lock, so
// binding an unchanged texture stays cheap; the texels are read under it, so a write from another
// thread cannot replace them during the upload.
void ZC_RENDERER::uploadIfPending(ZS_TEXTURE* texture) {
    if (!texture->uploadPending.load(std::memory_order_acquire)) return;
    std::lock_guard<std::mutex> guard(texturesLock_);
    const ZS_COLOR* texels = texture->pendingTexels.data();
    if (texture->deviceTexture == 0) {
        texture->deviceTexture = device->createTexture(texture->width, texture->height, texels);
    } else {
        device->updateTexture(texture->deviceTexture, texture->width, texture->height, texels);
    }
    texture->pendingTexels = {};
    texture->uploadPending.store(false, std::memory_order_release);
}

void ZC_RENDERER::bindTexture(ZS_TEXTURE* texture) {
    // A new record has device texture 0 until its first upload, so the upload must come before the
    // bind. currentTexture is left to the callers to update.
    if (texture) uploadIfPending(texture);
    device->bindTexture(texture ? texture->deviceTexture : 0);
}

bool ZC_RENDERER::deleteTexture(ZS_TEXTURE* texture) {
    // Everything that failed to load points at the default texture; freeing it would leave them dangling.
    if (!texture || texture == defaultTexture) return false;
    const bool onMainThread = std::this_thread::get_id() == mainThread_;
    if (onMainThread && texture == currentTexture) {
        // The waiting batch may still use this texture, so it is drawn before the texture goes
        // away.
        flush();
        currentTexture = nullptr;
        device->bindTexture(0);
    }
    ZC_RENDER_DEVICE::TextureId id = 0;
    {
        std::lock_guard<std::mutex> guard(texturesLock_);
        auto found = textures_.find(texture);
        if (found == textures_.end()) return false;
        // The id is read before the erase, which frees the record. It is 0 for a texture that was
        // never uploaded, and then the device has nothing to delete.
        id = texture->deviceTexture;
        textures_.erase(found);
        // The GL context lives on the main thread: other threads leave the device texture to its next frame.
        if (id != 0 && !onMainThread) {
            deviceTexturesToDelete_.push_back(id);
            id = 0;
        }
    }
    if (id != 0) device->deleteTexture(id);
    return true;
}

int ZC_RENDERER::releaseTexture(ZS_TEXTURE* texture) {
    if (!texture || texture == defaultTexture) return RC_FAIL;
    return deleteTexture(texture) ? RC_OK : RC_FAIL;
}

void ZC_RENDERER::deleteQueuedDeviceTextures() {
    std::vector<ZC_RENDER_DEVICE::TextureId> queued;
    {
        std::lock_guard<std::mutex> guard(texturesLock_);
        // The swap empties the shared list in one step, so other threads can queue more while the
        // device deletes these without the lock held.
        queued.swap(deviceTexturesToDelete_);
    }
    for (ZC_RENDER_DEVICE::TextureId id : queued) device->deleteTexture(id);
}

bool ZC_RENDERER::ownsTexture(ZS_TEXTURE* texture) {
    std::lock_guard<std::mutex> guard(texturesLock_);
    // Only compares the pointer with the table's keys, so it may be asked about a record that was
    // already freed.
    return textures_.find(texture) != textures_.end();
}

size_t ZC_RENDERER::textureCount() {
    std::lock_guard<std::mutex> guard(texturesLock_);
    return textures_.size();
}

}  // namespace ZOR
