/*
 * Holds back the calls made between beginScene and endScene as a run of bytes, and sends them to
 * the inner device only when that run differs from the previous frame's or something else calls
 * for drawing. The run opens with the full device state, followed by an operation code and
 * operands for each call, so equal bytes mean the same picture from the same start. Texture
 * changes and resets inside a scene send out what is held so far and rule out skipping. The
 * endScene call decides, and the following present either passes through or is dropped. Outside a
 * scene, calls go straight to the inner device while the states are still recorded.
 */
#include "engine/core/render/frame_skip_device.h"

#include <SDL.h>

#include <cstring>

namespace ZOR {

namespace {

// Vertex and index arrays start on this boundary inside a frame's bytes, so
// that the inner device is handed properly aligned arrays.
constexpr size_t kArrayAlignment = 8;

// Reads the next operand and moves past it. T must be the type that was put there, since the bytes
// carry no type or length. The copy is needed because operands are packed without padding and may
// lie at odd offsets.
template <typename T>
T take(const unsigned char*& at) {
    T value;
    std::memcpy(&value, at, sizeof value);
    at += sizeof value;
    return value;
}

// Rounds up to the next multiple of 8 and leaves multiples alone: 13 gives 20 / 8 * 8 = 16, and 16
// gives 23 / 8 * 8 = 16.
size_t aligned(size_t offset) { return (offset + kArrayAlignment - 1) / kArrayAlignment * kArrayAlignment; }

// The distance is measured from the start of the frame, not from the address, so the reader skips
// exactly the padding that putBytes wrote.
const unsigned char* alignedIn(const unsigned char* base, const unsigned char* at) {
    return base + aligned(static_cast<size_t>(at - base));
}

}  // namespace

// The watch keeps a bare pointer to this object, so the destructor has to remove it with the same
// function and pointer pair; otherwise SDL would call into a destroyed device.
ZC_FRAME_SKIP_DEVICE::ZC_FRAME_SKIP_DEVICE(std::unique_ptr<ZC_RENDER_DEVICE> inner) : inner_(std::move(inner)) {
    SDL_AddEventWatch(onEvent, this);
}

ZC_FRAME_SKIP_DEVICE::~ZC_FRAME_SKIP_DEVICE() { SDL_DelEventWatch(onEvent, this); }

// SDL may run a watch on another thread than the one drawing, so this does no more than mark the
// picture as lost and leaves the frame bytes alone.
int ZC_FRAME_SKIP_DEVICE::onEvent(void* self, SDL_Event* event) {
    // An uncovered, resized or restored window has lost what it showed.
    if (event->type == SDL_WINDOWEVENT) static_cast<ZC_FRAME_SKIP_DEVICE*>(self)->invalidate();
    // SDL ignores the answer of an event watch; the event stays in the queue for the pump.
    return 0;
}

// Frames are compared byte by byte, so 0.0f and -0.0f count as different, which costs no more than
// a redraw.
template <typename T>
void ZC_FRAME_SKIP_DEVICE::put(const T& value) {
    const size_t at = frame_.size();
    frame_.resize(at + sizeof value);
    std::memcpy(frame_.data() + at, &value, sizeof value);
}

// The padding is written as zeros so that it cannot make two equal frames differ. It is added even
// when count is 0, because replay aligns its position before every array, empty or not.
void ZC_FRAME_SKIP_DEVICE::putBytes(const void* bytes, size_t count) {
    frame_.resize(aligned(frame_.size()), 0);
    const size_t at = frame_.size();
    frame_.resize(at + count);
    if (count > 0) std::memcpy(frame_.data() + at, bytes, count);
}

// Written field by field, so padding inside the state structure stays out of the comparison. The
// flags and filters take 4 + 8 + 4 = 16 bytes, then come the three matrices and the texture. The
// order and widths must match applyStates.
void ZC_FRAME_SKIP_DEVICE::putStates() {
    put<uint8_t>(states_.blending);
    put<uint8_t>(states_.additive);
    put<uint8_t>(states_.depthTest);
    put<uint8_t>(states_.lighting);
    put<int32_t>(states_.minification);
    put<int32_t>(states_.magnification);
    put<uint8_t>(states_.pointSprites);
    put<uint8_t>(states_.wrapU);
    put<uint8_t>(states_.wrapV);
    put<uint8_t>(states_.antialias);
    put(states_.world);
    put(states_.view);
    put(states_.projection);
    put<uint32_t>(states_.texture);
}

// The counterpart of putStates: a state added to one must be added at the same place in the other,
// or everything read after it is shifted.
void ZC_FRAME_SKIP_DEVICE::applyStates(const unsigned char*& at) {
    const bool blending = take<uint8_t>(at) != 0;
    const bool additive = take<uint8_t>(at) != 0;
    const bool depthTest = take<uint8_t>(at) != 0;
    const bool lighting = take<uint8_t>(at) != 0;
    const auto minification = static_cast<Filter>(take<int32_t>(at));
    const auto magnification = static_cast<Filter>(take<int32_t>(at));
    const bool pointSprites = take<uint8_t>(at) != 0;
    const bool wrapU = take<uint8_t>(at) != 0;
    const bool wrapV = take<uint8_t>(at) != 0;
    const bool antialias = take<uint8_t>(at) != 0;
    inner_->setBlending(blending);
    inner_->setAdditive(additive);
    inner_->setDepthTest(depthTest);
    inner_->setLighting(lighting);
    inner_->setFilter(minification, magnification);
    inner_->setPointSprites(pointSprites);
    inner_->setAddressing(wrapU, wrapV);
    inner_->setAntialias(antialias);
    // One take per statement fixes the order in which the matrices are read.
    inner_->setWorld(take<ZS_MATRIX>(at));
    inner_->setView(take<ZS_MATRIX>(at));
    inner_->setProjection(take<ZS_MATRIX>(at));
    inner_->bindTexture(take<uint32_t>(at));
}

// Not a plain question: inside a scene it also writes the operation code. The caller must then put
// the operands at once, in the order and types replay reads them.
bool ZC_FRAME_SKIP_DEVICE::holding(Op op) {
    if (!inScene_) return false;
    put(op);
    return true;
}

// Sends the recorded calls from the given offset to the end. The offset must be 0 or the end of an
// earlier replay, since any other would land inside an operand. The pointers go straight into
// frame_, so nothing may be put while this runs.
void ZC_FRAME_SKIP_DEVICE::replay(size_t from) {
    const unsigned char* const base = frame_.data();
    const unsigned char* at = base + from;
    const unsigned char* const end = base + frame_.size();
    // Whatever the inner device was left with, the frame starts from the states it was made from.
    if (from == 0) applyStates(at);
    while (at < end) {
        switch (take<Op>(at)) {
            case OP_CLEAR: {
                // The order in which arguments are evaluated is unspecified, so all operands but
                // the last are taken into locals first; the other cases with several operands do
                // the same.
                const auto color = take<ZS_COLOR>(at);
                const auto depth = take<float>(at);
                inner_->clear(color, depth, take<int32_t>(at));
                break;
            }
            case OP_END_SCENE: break;
            case OP_BLENDING: inner_->setBlending(take<uint8_t>(at) != 0); break;
            case OP_ADDITIVE: inner_->setAdditive(take<uint8_t>(at) != 0); break;
            case OP_DEPTH_TEST: inner_->setDepthTest(take<uint8_t>(at) != 0); break;
            case OP_LIGHTING: inner_->setLighting(take<uint8_t>(at) != 0); break;
            case OP_FILTER: {
                const auto minification = static_cast<Filter>(take<int32_t>(at));
                inner_->setFilter(minification, static_cast<Filter>(take<int32_t>(at)));
                break;
            }
            case OP_POINT_SPRITES: inner_->setPointSprites(take<uint8_t>(at) != 0); break;
            case OP_ADDRESSING: {
                const bool wrapU = take<uint8_t>(at) != 0;
                inner_->setAddressing(wrapU, take<uint8_t>(at) != 0);
                break;
            }
            case OP_ANTIALIAS: inner_->setAntialias(take<uint8_t>(at) != 0); break;
            case OP_WORLD: inner_->setWorld(take<ZS_MATRIX>(at)); break;
            case OP_VIEW: inner_->setView(take<ZS_MATRIX>(at)); break;
            case OP_PROJECTION: inner_->setProjection(take<ZS_MATRIX>(at)); break;
            case OP_BIND: inner_->bindTexture(take<uint32_t>(at)); break;
            case OP_DRAW: {
                const auto primitive = static_cast<Primitive>(take<int32_t>(at));
                const auto primitiveCount = take<int32_t>(at);
                const auto vertexCount = take<int32_t>(at);
                const auto indexCount = take<int32_t>(at);
                at = alignedIn(base, at);
                const auto* vertices = reinterpret_cast<const ZS_VERTEX*>(at);
                at += static_cast<size_t>(vertexCount) * sizeof(ZS_VERTEX);
                at = alignedIn(base, at);
                // A count of 0 becomes a null pointer again, so a draw made without indices
                // reaches the inner device without them.
                const auto* indices = indexCount > 0 ? reinterpret_cast<const uint16_t*>(at) : nullptr;
                at += static_cast<size_t>(indexCount) * sizeof(uint16_t);
                inner_->draw(primitive, primitiveCount, vertices, vertexCount, indices, indexCount);
                break;
            }
            case OP_POINTS: {
                const auto count = take<int32_t>(at);
                at = alignedIn(base, at);
                const auto* points = reinterpret_cast<const ZS_POINT_VERTEX*>(at);
                at += static_cast<size_t>(count) * sizeof(ZS_POINT_VERTEX);
                inner_->drawPoints(points, count);
                break;
            }
        }
    }
    // The next replay in this scene carries on from here. The state block makes this greater than
    // 0, so the starting states are not applied a second time over later changes.
    replayed_ = frame_.size();
}

// Commits the frame to being drawn: once part of it has gone out, the rest must follow, and
// forced_ makes endScene see to that.
void ZC_FRAME_SKIP_DEVICE::submitHeldCalls() {
    if (!inScene_) return;
    replay(replayed_);
    forced_ = true;
}

bool ZC_FRAME_SKIP_DEVICE::reset(int backBufferWidth, int backBufferHeight, bool fullscreen) {
    // A reset inside a scene (a display change asked for during a frame) comes
    // after the calls before it and starts the states over for those after.
    submitHeldCalls();
    invalidate();
    // What a reset leaves behind, as every device promises.
    states_.minification = FILTER_POINT;
    // The other recorded states are kept, and the next replayed frame sets them on the inner
    // device again through its state block.
    states_.magnification = FILTER_POINT;
    states_.pointSprites = false;
    return inner_->reset(backBufferWidth, backBufferHeight, fullscreen);
}

// When the inner device refuses the scene, nothing is recorded and later calls keep going straight
// through.
bool ZC_FRAME_SKIP_DEVICE::beginScene() {
    if (!inner_->beginScene()) return false;
    inScene_ = true;
    forced_ = false;
    replayed_ = 0;
    frame_.clear();
    putStates();
    return true;
}

// Held back, a clear cannot report a failure: it answers true, and the inner
// device's answer is lost when the frame is replayed.
bool ZC_FRAME_SKIP_DEVICE::clear(ZS_COLOR color, float depth, int stencil) {
    if (!holding(OP_CLEAR)) return inner_->clear(color, depth, stencil);
    put(color);
    put(depth);
    put<int32_t>(stencil);
    return true;
}

void ZC_FRAME_SKIP_DEVICE::endScene() {
    if (inScene_) {
        // Carries no operands and replay passes over it; the real endScene is called below whether
        // or not the frame was replayed, to match the inner beginScene.
        put(OP_END_SCENE);
        // Reads and clears the mark in one step, so an event arriving meanwhile is not lost but
        // counts for the next frame. It must come before the invalidate for a forced frame below,
        // which is meant for that next frame too.
        const bool invalidated = invalidated_.exchange(false);
        skipPresent_ = !forced_ && !invalidated && frame_ == last_;
        if (!skipPresent_) replay(replayed_);
        // A frame sent out in parts may show texels that changed between its
        // parts; the next frame, with the same calls, must not be taken for it.
        if (forced_) invalidate();
        // This frame becomes the one to compare with, skipped or not; the older bytes now in
        // frame_ are dropped by the next beginScene.
        frame_.swap(last_);
        inScene_ = false;
    }
    inner_->endScene();
}

// The skip holds for one present: a second one without a new scene reaches the inner device.
void ZC_FRAME_SKIP_DEVICE::present() {
    if (skipPresent_) {
        skipPresent_ = false;
        ++framesSkipped;
        return;
    }
    inner_->present();
    ++framesDrawn;
}

// Like the other state setters, records the value even outside a scene, because beginScene opens
// the next frame's bytes with it. Without that, two frames with equal calls but different starting
// states would look the same.
void ZC_FRAME_SKIP_DEVICE::setBlending(bool on) {
    states_.blending = on;
    if (holding(OP_BLENDING)) put<uint8_t>(on);
    else inner_->setBlending(on);
}

void ZC_FRAME_SKIP_DEVICE::setAdditive(bool on) {
    states_.additive = on;
    if (holding(OP_ADDITIVE)) put<uint8_t>(on);
    else inner_->setAdditive(on);
}

void ZC_FRAME_SKIP_DEVICE::setDepthTest(bool on) {
    states_.depthTest = on;
    if (holding(OP_DEPTH_TEST)) put<uint8_t>(on);
    else inner_->setDepthTest(on);
}

void ZC_FRAME_SKIP_DEVICE::setLighting(bool on) {
    states_.lighting = on;
    if (holding(OP_LIGHTING)) put<uint8_t>(on);
    else inner_->setLighting(on);
}

void ZC_FRAME_SKIP_DEVICE::setFilter(Filter minification, Filter magnification) {
    states_.minification = minification;
    states_.magnification = magnification;
    if (holding(OP_FILTER)) {
        put<int32_t>(minification);
        put<int32_t>(magnification);
    } else {
        inner_->setFilter(minification, magnification);
    }
}

void ZC_FRAME_SKIP_DEVICE::setPointSprites(bool on) {
    states_.pointSprites = on;
    if (holding(OP_POINT_SPRITES)) put<uint8_t>(on);
    else inner_->setPointSprites(on);
}

void ZC_FRAME_SKIP_DEVICE::setAddressing(bool wrapU, bool wrapV) {
    states_.wrapU = wrapU;
    states_.wrapV = wrapV;
    if (holding(OP_ADDRESSING)) {
        put<uint8_t>(wrapU);
        put<uint8_t>(wrapV);
    } else {
        inner_->setAddressing(wrapU, wrapV);
    }
}

void ZC_FRAME_SKIP_DEVICE::setAntialias(bool on) {
    states_.antialias = on;
    if (holding(OP_ANTIALIAS)) put<uint8_t>(on);
    else inner_->setAntialias(on);
}

void ZC_FRAME_SKIP_DEVICE::setWorld(const ZS_MATRIX& matrix) {
    states_.world = matrix;
    if (holding(OP_WORLD)) put(matrix);
    else inner_->setWorld(matrix);
}

void ZC_FRAME_SKIP_DEVICE::setView(const ZS_MATRIX& matrix) {
    states_.view = matrix;
    if (holding(OP_VIEW)) put(matrix);
    else inner_->setView(matrix);
}

void ZC_FRAME_SKIP_DEVICE::setProjection(const ZS_MATRIX& matrix) {
    states_.projection = matrix;
    if (holding(OP_PROJECTION)) put(matrix);
    else inner_->setProjection(matrix);
}

// Texels change the picture without changing a call: the frame so far goes
// out first, so that its draws see the old texels, and the next frame draws.
ZC_RENDER_DEVICE::TextureId ZC_FRAME_SKIP_DEVICE::createTexture(int width, int height, const ZS_COLOR* texels) {
    submitHeldCalls();
    invalidate();
    return inner_->createTexture(width, height, texels);
}

void ZC_FRAME_SKIP_DEVICE::updateTexture(TextureId texture, int width, int height, const ZS_COLOR* texels) {
    submitHeldCalls();
    invalidate();
    inner_->updateTexture(texture, width, height, texels);
}

void ZC_FRAME_SKIP_DEVICE::deleteTexture(TextureId texture) {
    // Held draws that use this texture must reach the inner device while it still exists.
    submitHeldCalls();
    invalidate();
    // A device unbinds a texture it deletes.
    if (states_.texture == texture) states_.texture = 0;
    inner_->deleteTexture(texture);
}

void ZC_FRAME_SKIP_DEVICE::bindTexture(TextureId texture) {
    states_.texture = texture;
    if (holding(OP_BIND)) put<uint32_t>(texture);
    else inner_->bindTexture(texture);
}

// Inside a scene the arrays are copied, so the caller may reuse them at once.
void ZC_FRAME_SKIP_DEVICE::draw(Primitive primitive, int primitiveCount, const ZS_VERTEX* vertices, int vertexCount,
                                const uint16_t* indices, int indexCount) {
    if (!inScene_) {
        inner_->draw(primitive, primitiveCount, vertices, vertexCount, indices, indexCount);
        return;
    }
    // A negative count would turn into a huge size when converted to size_t, and a null array has
    // nothing to copy; both are recorded as 0 elements. This has to happen before the counts are
    // put, because replay uses them to step over the arrays.
    if (!vertices || vertexCount < 0) vertexCount = 0;
    if (!indices || indexCount < 0) indexCount = 0;
    put(OP_DRAW);
    put<int32_t>(primitive);
    put<int32_t>(primitiveCount);
    put<int32_t>(vertexCount);
    put<int32_t>(indexCount);
    putBytes(vertices, static_cast<size_t>(vertexCount) * sizeof(ZS_VERTEX));
    putBytes(indices, static_cast<size_t>(indexCount) * sizeof(uint16_t));
}

// Recorded in the same way as draw, with one count and one aligned array.
void ZC_FRAME_SKIP_DEVICE::drawPoints(const ZS_POINT_VERTEX* points, int count) {
    if (!inScene_) {
        inner_->drawPoints(points, count);
        return;
    }
    if (!points || count < 0) count = 0;
    put(OP_POINTS);
    put<int32_t>(count);
    putBytes(points, static_cast<size_t>(count) * sizeof(ZS_POINT_VERTEX));
}

}  // namespace ZOR
