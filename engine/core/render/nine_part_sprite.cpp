/*
 * Lays out nine sprites around one centre so that they form a panel of the requested size. The
 * constructor ties the parts to the shared transform, names are set next, and acquireTextures then
 * reads the corner sizes and calls layout. layout resizes the edges and the middle and places each
 * part through its pivot. After a change of width or height, layout has to run again before draw
 * shows it.
 */
#include "engine/core/render/nine_part_sprite.h"

#include <algorithm>
#include <pugixml.hpp>

#include "engine/core/render/render_state.h"

namespace ZOR {

namespace {

constexpr RenderState kWrapU = 1u << RS_ADDRESS_SHIFT;
constexpr RenderState kWrapV = 2u << RS_ADDRESS_SHIFT;

float partWidth(const G_SPRITE* part) { return part ? part->width : 0.0f; }
float partHeight(const G_SPRITE* part) { return part ? part->height : 0.0f; }

// Half the size of the first part that shows a real texture.
float halfOf(const G_SPRITE* a, const G_SPRITE* b, const G_SPRITE* c, bool wide) {
    // The order of the arguments is the order of preference, and layout passes the middle first.
    // With no textured part the half size is 0, so the corners meet at the centre.
    for (const G_SPRITE* part : {a, b, c}) {
        if (!part->showsDefaultTexture()) return (wide ? part->width : part->height) / 2;
    }
    return 0;
}

}  // namespace

// The parts keep a pointer to this object's transform, so the object must stay where it was built.
G_SPRITE9::G_SPRITE9() { linkParts(); }

bool G_SPRITE9::loadXml(const pugi::xml_node& element) {
    if (!element) return false;
    static const char* const kAttributes[PART_COUNT] = {"ul", "up", "ur", "rt", "dr", "dn", "dl", "lt", "mid"};
    std::string names[PART_COUNT];
    // pugixml answers an empty string for an absent attribute, which setTextureNames then skips.
    for (int i = 0; i < PART_COUNT; ++i) names[i] = element.attribute(kAttributes[i]).value();
    setTextureNames(names);
    return true;
}

void G_SPRITE9::setTextureNames(const std::string names[PART_COUNT]) {
    for (int i = 0; i < PART_COUNT; ++i) {
        if (!names[i].empty()) parts[i].setTextureName(names[i]);
    }
}

void G_SPRITE9::acquireTextures() {
    for (G_SPRITE& part : parts) part.acquireTexture();
    // Corner sizes are read only now, after the parts have taken their textures. The minimum is
    // stored but not applied to width and height.
    const G_SPRITE* left = sideCorner(UL, DL);
    const G_SPRITE* right = sideCorner(UR, DR);
    minWidth = partWidth(left) + partWidth(right);
    minHeight = partHeight(left) + partHeight(right);
    layout();
}

void G_SPRITE9::releaseTextures() {
    for (G_SPRITE& part : parts) part.releaseTexture();
}

const G_SPRITE* G_SPRITE9::sideCorner(Part upper, Part lower) const {
    if (!parts[upper].showsDefaultTexture()) return &parts[upper];
    if (!parts[lower].showsDefaultTexture()) return &parts[lower];
    // partWidth and partHeight turn null into 0, so a side without a textured corner takes up no
    // room.
    return nullptr;
}

void G_SPRITE9::layout() {
    const G_SPRITE* left = sideCorner(UL, DL);
    const G_SPRITE* right = sideCorner(UR, DR);
    // A size below the minimum would turn the inner parts inside out.
    float innerWidth = std::max(0.0f, width - partWidth(left) - partWidth(right));
    // With height 100 and corners of 20 and 30 the inner height is 50; with height 40 it is 0
    // instead of -10.
    float innerHeight = std::max(0.0f, height - partHeight(left) - partHeight(right));

    parts[MID].setSize(innerWidth, innerHeight);
    parts[UP].setSize(innerWidth, parts[UP].height);
    parts[DN].setSize(innerWidth, parts[DN].height);
    parts[LT].setSize(parts[LT].width, innerHeight);
    parts[RT].setSize(parts[RT].width, innerHeight);

    // Read after the resizing above, so these halves belong to the new inner size.
    float hw = halfOf(&parts[MID], &parts[UP], &parts[DN], true);
    float hh = halfOf(&parts[MID], &parts[LT], &parts[RT], false);

    // Each part hangs from the shared centre by the corner or edge that faces it.
    struct Placement {
        Part part;
        int hotSpot;
        float offsetX, offsetY;
    };
    // The offset adds to the pivot, and the pivot is subtracted when drawing, so a positive offset
    // moves a part left or up. With hw 30 and hh 10, the lower right corner of UL lands at (-30,
    // -10) from the centre, which is the centre of the middle part.
    const Placement placements[PART_COUNT] = {
        {MID, 4, 0, 0},   {UL, 8, hw, hh},  {UP, 7, 0, hh},   {UR, 6, -hw, hh},  {LT, 5, hw, 0},
        {RT, 3, -hw, 0},  {DL, 2, hw, -hh}, {DN, 1, 0, -hh},  {DR, 0, -hw, -hh},
    };
    for (const Placement& p : placements) {
        G_SPRITE& part = parts[p.part];
        // The pivot alone places the part; the parent transform supplies the panel's position.
        part.transform()->positionX = 0;
        part.transform()->positionY = 0;
        part.setHotSpot(p.hotSpot, p.offsetX, p.offsetY);
    }
}

void G_SPRITE9::linkParts() {
    for (G_SPRITE& part : parts) {
        part.transform()->parent = &transform;
        // Clearing first makes repeated calls harmless and leaves the corners without wrap bits.
        part.mesh.renderState &= ~RS_ADDRESS_MASK;
    }
    parts[UP].mesh.renderState |= kWrapU;
    parts[DN].mesh.renderState |= kWrapU;
    parts[LT].mesh.renderState |= kWrapV;
    parts[RT].mesh.renderState |= kWrapV;
    parts[MID].mesh.renderState |= kWrapU | kWrapV;
}

void G_SPRITE9::draw() {
    // Parts are drawn in enum order, the middle last.
    for (G_SPRITE& part : parts) {
        if (!part.showsDefaultTexture()) part.draw();
    }
}

}  // namespace ZOR
