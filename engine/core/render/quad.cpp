/*
 * Makes a four-vertex rectangle that shows all or part of a texture. Each way of setting a texture
 * ends in setTextureRegion, which chooses the transform, stores the texel rectangle, sizes the
 * corners and has showPart work out their texture coordinates. Later calls to showPart take
 * fractions of that stored rectangle, so strips and repeats need no new region. The quad may own
 * its transform, and ownsTransform decides whether it is deleted.
 */
#include "engine/core/render/quad.h"

#include "engine/core/render/texture.h"
#include "engine/core/render/transform.h"

namespace ZOR {

namespace {

// One index list serves every quad.
constexpr uint16_t kQuadIndices[6] = {0, 1, 2, 0, 2, 3};

// The upper filter bits and the primitive bits that the quad's default word must not inherit.
constexpr RenderState kClearedByQuad = (1u << 6) | (1u << 7) | (1u << 12) | (1u << 14);

}  // namespace

ZC_QUAD::ZC_QUAD() {
    allocVertices();
    // The bits are cleared before the default is added, so a bit that is also in RS_DEFAULT_MESH
    // ends up set.
    renderState = (renderState & ~kClearedByQuad) | RS_DEFAULT_MESH;
}

// The base destructor is not virtual, so a quad on the heap must be deleted as a ZC_QUAD.
ZC_QUAD::~ZC_QUAD() { releaseOwnedTransform(); }

// Valid only for a quad made with new, and the quad must not be used afterwards.
void ZC_QUAD::destroy() { delete this; }

void ZC_QUAD::releaseOwnedTransform() {
    // A borrowed transform is only forgotten, never deleted.
    if (ownsTransform) delete transform;
    transform = nullptr;
    ownsTransform = false;
}

void ZC_QUAD::constructFromTexture(ZS_TEXTURE* wholeTexture, ZS_TRANSFORM3* useTransform) {
    setTextureWhole(wholeTexture, useTransform);
}

void ZC_QUAD::allocVertices() {
    ZC_MESH::allocVertices(4);
    indices = kQuadIndices;
    indexCount = 6;
}

int ZC_QUAD::setTextureWhole(ZS_TEXTURE* wholeTexture, ZS_TRANSFORM3* useTransform) {
    // Without a texture the region stays empty, and setTextureRegion answers -1 before it changes
    // anything.
    ZS_TEXTURE_REGION whole;
    whole.texture = wholeTexture;
    if (wholeTexture) {
        whole.width = static_cast<float>(wholeTexture->width);
        whole.height = static_cast<float>(wholeTexture->height);
    }
    return setTextureRegion(whole, useTransform);
}

int ZC_QUAD::setTextureRegion(const ZS_TEXTURE_REGION& region, ZS_TRANSFORM3* useTransform) {
    if (!region.texture) return -1;
    setTransform(useTransform);
    setTexture(region.texture);
    texLeft = region.texLeft;
    texTop = region.texTop;
    texRight = region.texRight;
    texBottom = region.texBottom;
    rotated = region.rotated;
    resize(region.width, region.height);
    // Reads the texel rectangle and the rotated flag, so both must be stored before this call.
    showPart(0, 0, 1, 1);
    setColor(0xFFFFFFFF);
    return 1;
}

void ZC_QUAD::setTransform(ZS_TRANSFORM3* useTransform) {
    // The old transform goes first, so a caller must not pass in the one this quad owns.
    releaseOwnedTransform();
    if (useTransform) {
        transform = useTransform;
    } else {
        transform = new ZS_TRANSFORM3();
        ownsTransform = true;
    }
}

void ZC_QUAD::resize(float width, float height) {
    // Vertex 0 is the fixed corner; only the right and lower edges move.
    vertices[1].x = vertices[2].x = vertices[0].x + width;
    vertices[2].y = vertices[3].y = vertices[0].y + height;
}

void ZC_QUAD::showPart(float left, float top, float right, float bottom) {
    const float du = texRight - texLeft, dv = texBottom - texTop;
    // Corners in vertex order: upper left, upper right, lower right, lower left.
    const float across[4] = {left, right, right, left};
    const float down[4] = {top, top, bottom, bottom};
    for (int i = 0; i < 4; ++i) {
        if (rotated) {
            // The region lies turned in the texture: across the quad runs up the texture's v, down it along u.
            vertices[i].u = texLeft + du * down[i];
            // The upper left corner (0, 0) gets texLeft and texBottom, and the upper right corner
            // (1, 0) gets texLeft and texTop.
            vertices[i].v = texTop + dv * (1 - across[i]);
        } else {
            vertices[i].u = texLeft + du * across[i];
            vertices[i].v = texTop + dv * down[i];
        }
    }
}

void ZC_QUAD::setStripFrame(int frameCount, int frame) {
    if (frameCount <= 0) return;
    // Frame 5 with 4 frames per row gives column 1 and row 1, so the part runs from 0.25 to 0.5
    // across and from 1 to 2 down, one whole texel rectangle below the first row.
    const int column = frame % frameCount, row = frame / frameCount;
    const float n = static_cast<float>(frameCount);
    showPart(column / n, static_cast<float>(row), (column + 1) / n, static_cast<float>(row + 1));
}

void ZC_QUAD::cropTexels() {
    if (!texture || texture->width <= 0 || texture->height <= 0) return;
    // The size is cut to whole units first: a width of 100.7 over a texture 32 wide gives 100 / 32
    // = 3.125 repeats. One texel per unit holds when the texel rectangle spans the whole texture.
    const float fx = static_cast<float>(static_cast<int>(width())) / static_cast<float>(texture->width);
    const float fy = static_cast<float>(static_cast<int>(height())) / static_cast<float>(texture->height);
    showPart(0, 0, fx, fy);
}

void ZC_QUAD::drawRegion(float x, float y, float left, float top, float right, float bottom, int width, int height) {
    // Unlike drawAt, this changes the quad for good: position, size, pivot and texture coordinates
    // keep their new values after the draw.
    if (!transform) setTransform(nullptr);
    transform->positionX = x;
    transform->positionY = y;
    showPart(left, top, right, bottom);
    resize(static_cast<float>(width), static_cast<float>(height));
    setHotSpot(0, 0, 0);
    draw();
}

}  // namespace ZOR
