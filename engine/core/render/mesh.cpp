/*
 * Holds a mesh's geometry and passes it to the global renderer. draw and drawAt both turn a
 * transform into the renderer's world matrix and then call submit, which leaves that matrix alone.
 * The vertices live either in the mesh's own block or in someone else's array, and copying keeps
 * that distinction. Index list, texture and transform are plain pointers that copies share.
 */
#include "engine/core/render/mesh.h"

#include <algorithm>

#include "engine/core/engine_globals.h"
#include "engine/core/render/renderer.h"
#include "engine/core/render/transform.h"

namespace ZOR {

ZC_MESH::ZC_MESH(const ZC_MESH& other) { adoptCopy(other); }

ZC_MESH& ZC_MESH::operator=(const ZC_MESH& other) {
    // Without this test, self-assignment would free the block in adoptCopy before its vertices
    // were read.
    if (this != &other) adoptCopy(other);
    return *this;
}

void ZC_MESH::adoptCopy(const ZC_MESH& other) {
    vertexCount = other.vertexCount;
    indices = other.indices;
    indexCount = other.indexCount;
    texture = other.texture;
    renderState = other.renderState;
    transform = other.transform;
    // Only vertices that still point at the other mesh's own block are duplicated. If they were
    // pointed elsewhere, the copy shares that outside array, which must then outlive both meshes.
    if (other.vertexBlock && other.vertices == other.vertexBlock.get()) {
        vertexBlock = std::make_unique<ZS_VERTEX[]>(other.vertexCount);
        std::copy(other.vertices, other.vertices + other.vertexCount, vertexBlock.get());
        vertices = vertexBlock.get();
    } else {
        vertexBlock.reset();
        vertices = other.vertices;
    }
}

ZS_VERTEX* ZC_MESH::allocVertices(int count) {
    // Frees any earlier block, so pointers into it go stale. The index list is not touched and
    // must fit the new count.
    vertexBlock = std::make_unique<ZS_VERTEX[]>(count);  // value-initialised: every byte 0
    vertices = vertexBlock.get();
    vertexCount = count;
    return vertices;
}

float ZC_MESH::width() const { return vertexCount >= 4 ? vertices[1].x : 0.0f; }

float ZC_MESH::height() const { return vertexCount >= 4 ? vertices[3].y : 0.0f; }

void ZC_MESH::setHotSpot(int code, float offsetX, float offsetY) {
    if (!transform) return;
    // Code 5 gives column 2 and row 1, so a mesh of 100 by 40 gets its pivot at (100, 20) before
    // the offset.
    const int column = code % 3, row = code / 3;
    transform->pivotX = 0.5f * column * width() + offsetX;
    transform->pivotY = 0.5f * row * height() + offsetY;
}

void ZC_MESH::setHotSpotRaw(int code, float offsetX, float offsetY) { setHotSpot(code, offsetX, offsetY); }

int ZC_MESH::setTexture(ZS_TEXTURE* newTexture) {
    if (!vertices) return -1;
    texture = newTexture;
    if (newTexture) {
        renderState |= RS_TEXTURED;
    } else {
        renderState &= ~RS_TEXTURED;
    }
    return 1;
}

void ZC_MESH::setColor(ZS_COLOR color) {
    for (int i = 0; i < vertexCount; ++i) vertices[i].color = color;
}

void ZC_MESH::submit() const {
    if (!gRenderer || !vertices) return;
    gRenderer->drawTriangles(vertices, texture, renderState, vertexCount, indices, indexCount);
}

void ZC_MESH::draw() {
    if (!gRenderer) return;
    ZS_TRANSFORM3 world;
    // A mesh without a transform is drawn with a default one. The renderer's world matrix is not
    // put back afterwards.
    if (transform) transform->world(world);
    gRenderer->world.fromTransform(world);
    submit();
}

void ZC_MESH::drawAt(float x, float y, float rotation, float scaleX, float scaleY) {
    if (!gRenderer) return;
    ZS_TRANSFORM3 placement;
    // Only the pivot of this copy reaches the result, as position, rotation and scale are all
    // replaced below.
    if (transform) placement = *transform;
    placement.positionX = x, placement.positionY = y, placement.positionZ = 0;
    placement.rotationX = 0, placement.rotationY = 0, placement.rotationZ = rotation;
    placement.scaleX = scaleX;
    placement.scaleY = scaleY == 0 ? scaleX : scaleY;
    placement.scaleZ = 1;
    // The placement alone, without the parents; the mesh's own transform is left as it was.
    gRenderer->world.fromTransform(placement);
    submit();
}

}  // namespace ZOR
