/*
 * Builds a sprite as a four-vertex mesh over one transform and keeps texture, size and pivot in
 * step. The other constructors delegate to the default one, which creates the transform and
 * attaches the default texture; that first attachment also creates the vertices the other methods
 * write to. acquireTexture looks the name up and counts a use, releaseTexture gives it back, and
 * both switch textures through attachTexture. No flag records whether a use is held: showing a
 * texture other than the default one means that it is.
 */
#include "engine/core/render/sprite.h"

#include <algorithm>
#include <pugixml.hpp>
#include <vector>

#include "engine/core/engine_globals.h"
#include "engine/core/render/renderer.h"
#include "engine/core/resources/repository.h"
#include "engine/core/resources/resource_item.h"
#include "engine/core/text/conversions.h"

namespace ZOR {

namespace {

// Two triangles sharing the diagonal from vertex 0 (upper left) to vertex 2 (lower right); 1 is
// the upper right and 3 the lower left.
constexpr uint16_t kQuadIndices[6] = {0, 1, 2, 0, 2, 3};

}  // namespace

// Without a renderer this is null, so a sprite with a null texture then counts as showing the
// default one.
ZS_TEXTURE* defaultTexture() { return gRenderer ? gRenderer->defaultTexture : nullptr; }

G_SPRITE::G_SPRITE() {
    mesh.transform = new ZS_TRANSFORM3();
    ownsTransform = true;
    // Bits 6, 7, 12, 14 and 17 are cleared first, so that RS_DEFAULT_MESH alone decides them; the
    // mesh's other bits stay set.
    mesh.renderState = (mesh.renderState & ~((1u << 6) | (1u << 7) | (1u << 12) | (1u << 14) | (1u << 17))) |
                       RS_DEFAULT_MESH;
    attachTexture(defaultTexture());
}

G_SPRITE::G_SPRITE(const std::string& name) : G_SPRITE() { textureName = name; }

// Virtual calls made during construction do not reach a derived class, so a subclass has to read
// its own elements in its own constructor.
G_SPRITE::G_SPRITE(const pugi::xml_node& element) : G_SPRITE() { G_SPRITE::loadXml(element); }

G_SPRITE::G_SPRITE(const G_SPRITE& other) : G_SPRITE() { copyFrom(other); }

G_SPRITE& G_SPRITE::operator=(const G_SPRITE& other) {
    // On self-assignment copyFrom would delete the transform before copying it.
    if (this != &other) copyFrom(other);
    return *this;
}

G_SPRITE::~G_SPRITE() {
    if (!showsDefaultTexture()) releaseTexture();
    if (ownsTransform) delete mesh.transform;
    // The mesh member is destroyed after this body, so it must not keep a pointer to the deleted
    // transform.
    mesh.transform = nullptr;
}

void G_SPRITE::copyFrom(const G_SPRITE& other) {
    // Must come first: acquireTexture below does nothing unless the default texture shows.
    releaseTexture();
    if (ownsTransform) delete mesh.transform;
    ownsTransform = other.ownsTransform;
    // An owned transform is duplicated, while a borrowed one is shared and has to outlive both
    // sprites.
    mesh.transform = other.ownsTransform ? new ZS_TRANSFORM3(*other.mesh.transform) : other.mesh.transform;
    mesh.renderState = other.mesh.renderState;
    std::copy(other.mesh.vertices, other.mesh.vertices + 4, mesh.vertices);  // colours and texels too
    textureName = other.textureName;
    width = other.width;
    height = other.height;
    hotSpot = other.hotSpot;
    // The copy takes its own use of the same texture.
    if (!other.showsDefaultTexture()) acquireTexture();
}

bool G_SPRITE::loadXml(const pugi::xml_node& element) {
    if (!element) return false;

    // FILE wins over the TEXTURE attribute; with neither, the name becomes empty and
    // acquireTexture leaves the sprite alone.
    if (pugi::xml_node file = element.child("FILE")) textureName = file.text().get();
    else textureName = element.attribute("TEXTURE").value();

    if (pugi::xml_node spot = element.child("HOT_SPOT")) setHotSpot(hotSpotFromName(spot.text().get()));
    if (pugi::xml_node position = element.child("POS")) {
        ZS_VECTOR2 at{mesh.transform->positionX, mesh.transform->positionY};
        at.parse(position.text().get());
        mesh.transform->positionX = at.x;
        mesh.transform->positionY = at.y;
        mesh.transform->positionZ = 0;
    }
    // Read after POS, so a complete TRANSFORM replaces that position, while one with fewer than
    // twelve parts leaves it standing.
    if (pugi::xml_node placement = element.child("TRANSFORM")) mesh.transform->parse(placement.text().get());
    if (pugi::xml_node size = element.child("SIZE")) {
        ZS_VECTOR2 wh{width, height};
        wh.parse(size.text().get());
        setSize(wh.x, wh.y);
    }
    if (pugi::xml_node colour = element.child("COLOR")) {
        ZS_COLOR packed = 0xFFFFFFFF;
        parseColorARGB(colour.text().get(), packed);
        mesh.setColor(packed);
    }
    if (pugi::xml_node texel = element.child("TEXEL")) {
        std::vector<std::string> parts = splitByChar(texel.text().get(), ' ');
        // The order is left, top, right, bottom: "0 0 0.5 1" shows the left half of the texture.
        // Fewer than four parts change nothing.
        if (parts.size() >= 4) {
            setTexels(stringToFloat(parts[0]), stringToFloat(parts[1]), stringToFloat(parts[2]),
                      stringToFloat(parts[3]));
        }
    }
    return true;
}

void G_SPRITE::acquireTexture() {
    if (!showsDefaultTexture() || textureName.empty()) return;
    ZC_RESOURCE_ITEM* item = gRepository ? gRepository->find(textureName) : nullptr;
    ZS_TEXTURE* texture = item ? ZC_RESOURCE_ITEM::getTexture(item) : nullptr;
    // No use is counted for the default texture, because releaseTexture returns early for it and
    // would never give the use back.
    if (!texture || texture == defaultTexture()) {
        attachTexture(defaultTexture());
        return;
    }
    item->useCount += 1;
    attachTexture(texture);
}

void G_SPRITE::releaseTexture() {
    if (showsDefaultTexture()) return;
    ZC_RESOURCE_ITEM::releaseTexture(mesh.texture);
    attachTexture(defaultTexture());
}

void G_SPRITE::attachTexture(ZS_TEXTURE* texture) {
    // Runs on the first attachment only, so later texture changes keep the colours and texels set
    // since. The index array is static and shared by the sprites.
    if (!mesh.vertices) {
        mesh.allocVertices(4);
        mesh.setColor(0xFFFFFFFF);
        mesh.indices = kQuadIndices;
        mesh.indexCount = 6;
        setTexels(0, 0, 1, 1);
    }
    mesh.setTexture(texture);
    // One unset dimension is enough for both to be taken from the texture. The default texture is
    // left out, so its size never sticks; once a real size is stored, later textures are fitted to
    // it.
    if (texture && texture != defaultTexture() && (width == -1 || height == -1)) {
        width = static_cast<float>(texture->width);
        height = static_cast<float>(texture->height);
        resizeVertices();
    }
    setHotSpot(hotSpot);
}

void G_SPRITE::setTextureName(const std::string& name) {
    // While the default texture shows, only the name is recorded and loading waits for
    // acquireTexture. Otherwise the old use is returned and the new texture taken at once.
    if (showsDefaultTexture()) {
        textureName = name;
        return;
    }
    releaseTexture();
    textureName = name;
    acquireTexture();
}

void G_SPRITE::setHotSpot(int code, float offsetX, float offsetY) {
    // A code outside 0 to 8 falls back to the centre.
    if (code < 0 || code > 8) code = 4;
    hotSpot = code;
    mesh.setHotSpot(code, offsetX, offsetY);
}

void G_SPRITE::setSize(float w, float h) {
    width = w;
    height = h;
    resizeVertices();
    setHotSpot(hotSpot);
}

void G_SPRITE::resizeVertices() {
    ZS_VERTEX* v = mesh.vertices;
    v[1].x = v[2].x = v[0].x + width;
    v[2].y = v[3].y = v[0].y + height;
}

void G_SPRITE::setTexels(float left, float top, float right, float bottom) {
    ZS_VERTEX* v = mesh.vertices;
    v[0].u = v[3].u = left;
    v[1].u = v[2].u = right;
    v[0].v = v[1].v = top;
    v[2].v = v[3].v = bottom;
}

// Takes the extent from the vertices, cut to whole units: a right edge at 100.9 on a texture 50
// wide gives u = 100 / 50 = 2, two repeats. The size check avoids a division by zero.
void G_SPRITE::tileTexels() {
    if (!mesh.texture || mesh.texture->width <= 0 || mesh.texture->height <= 0) return;
    float u = static_cast<float>(static_cast<int>(mesh.vertices[1].x)) / static_cast<float>(mesh.texture->width);
    float v = static_cast<float>(static_cast<int>(mesh.vertices[3].y)) / static_cast<float>(mesh.texture->height);
    setTexels(0, 0, u, v);
}

void G_SPRITE::draw() { mesh.draw(); }

// Resolves the parents first, then steps back by the pivot: world x 400 with pivot 50 and width
// 100 covers 350 to 450.
bool G_SPRITE::containsMouse(float mouseX, float mouseY) const {
    ZS_TRANSFORM3 placed;
    mesh.transform->world(placed);
    float left = placed.positionX - placed.pivotX;
    float top = placed.positionY - placed.pivotY;
    return mouseX >= left && mouseX <= left + width && mouseY >= top && mouseY <= top + height;
}

bool G_SPRITE::showsDefaultTexture() const { return mesh.texture == defaultTexture(); }

}  // namespace ZOR
