#pragma once
// The smallest drawable: vertices, a 16-bit index list, a texture, a render
// state and a transform, submitted to the renderer's batch.
#include <cstdint>
#include <memory>

#include "engine/core/render/render_state.h"
#include "engine/core/render/vertex.h"
#include "engine/core/types.h"

namespace ZOR {

struct ZS_TEXTURE;
struct ZS_TRANSFORM3;

class ZC_MESH {
public:
    ZS_VERTEX* vertices = nullptr;
    int vertexCount = 0;
    const uint16_t* indices = nullptr;
    int indexCount = 0;
    ZS_TEXTURE* texture = nullptr;  // not owned
    RenderState renderState = 0;
    ZS_TRANSFORM3* transform = nullptr;      // not owned by the mesh
    std::unique_ptr<ZS_VERTEX[]> vertexBlock;  // the storage of `vertices` when the mesh made it

    ZC_MESH() = default;
    // A copy gets vertices of its own when the original owned its vertices.
    ZC_MESH(const ZC_MESH& other);
    ZC_MESH& operator=(const ZC_MESH& other);
    ZC_MESH(ZC_MESH&&) = default;
    ZC_MESH& operator=(ZC_MESH&&) = default;
    ~ZC_MESH() = default;

    // A block of count vertices, every byte 0, that the mesh owns.
    ZS_VERTEX* allocVertices(int count);

    // The first four vertices make the mesh's rectangle: vertex 0 at the
    // origin, the width at vertex 1, the height at vertex 3.
    float width() const;
    float height() const;

    // Puts the transform's pivot on a point of the 3 by 3 grid (0 upper left,
    // 4 centre, 8 lower right) plus an offset; the position is not changed.
    void setHotSpot(int code, float offsetX, float offsetY);
    void setHotSpotRaw(int code, float offsetX, float offsetY);

    // -1 without vertices; binds the texture and sets RS_TEXTURED (clears it for none); 1.
    int setTexture(ZS_TEXTURE* newTexture);
    void setColor(ZS_COLOR color);

    // Draws under the world transform of `transform` (its parents included).
    void draw();
    // Draws once at (x, y) turned by rotation and scaled by (scaleX, scaleY),
    // where scaleY 0 means scaleX; the transform is the same afterwards.
    void drawAt(float x, float y, float rotation, float scaleX, float scaleY);
    // Hands the vertices to the renderer under its current world matrix.
    void submit() const;

private:
    void adoptCopy(const ZC_MESH& other);
};

}  // namespace ZOR
