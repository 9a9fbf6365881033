/*
 * Loads glyph metrics from a pugixml description and draws text by re-framing one shared quad over
 * the picture. drawFormat formats into the member buffer and hands it to drawText, which works out
 * the alignment offsets and calls drawGlyph per character; the advance it returns moves the pen
 * on. The constructor runs the load, so the quad and its transform exist before anything is drawn
 * or measured.
 */
#include "engine/core/text/font_mesh.h"

#include <pugixml.hpp>

#include "engine/core/render/quad.h"
#include "engine/core/render/transform.h"
#include "engine/core/render/texture.h"
#include "engine/core/text/font_description.h"

namespace ZOR {

namespace {

constexpr int kQuestionMark = 63;

// The start offset of a block of that extent in a hot-spot column or row.
int alignBy(int place, int extent) { return place == 1 ? -(extent / 2) : place == 2 ? -extent : 0; }

}  // namespace

ZC_MESH_FONT::ZC_MESH_FONT(const pugi::xml_node& root, ZS_TEXTURE* texture) : text(600, 0) {
    loadXml(root, texture);
    letterSpacing = 0;
    lineSpacing = 0;
}

// Defined here because deleting the quad through unique_ptr needs the complete ZC_QUAD, which the
// header only forward-declares.
ZC_MESH_FONT::~ZC_MESH_FONT() = default;

int ZC_MESH_FONT::loadXml(const pugi::xml_node& root, ZS_TEXTURE* texture) {
    lineHeight = readSignedAttribute(root.child("common"), "lineHeight");
    letterSpacing = 0;

    quad = std::make_unique<ZC_QUAD>();
    quad->constructFromTexture(texture, nullptr);
    // The quad takes a transform of its own only with a picture; advances and
    // offsets read its scale either way.
    if (!quad->transform) quad->setTransform(nullptr);
    textureWidth = texture ? static_cast<float>(texture->width) : 0.0f;
    textureHeight = texture ? static_cast<float>(texture->height) : 0.0f;
    textMargin = 0;
    // A repeated load must not keep earlier glyphs, whose fractions were worked out for another
    // picture.
    glyphs.clear();

    for (pugi::xml_node element : root.child("chars").children()) {
        ZS_MESH_GLYPH glyph;
        glyph.id = readSignedAttribute(element, "id");
        int x = readSignedAttribute(element, "x");
        int y = readSignedAttribute(element, "y");
        glyph.width = readSignedAttribute(element, "width");
        glyph.height = readSignedAttribute(element, "height");
        glyph.xoffset = readSignedAttribute(element, "xoffset");
        glyph.yoffset = readSignedAttribute(element, "yoffset");
        glyph.xadvance = readSignedAttribute(element, "xadvance");
        // The real picture size, not the description's scale.
        glyph.texLeft = texelFraction(static_cast<float>(x), textureWidth);
        glyph.texTop = texelFraction(static_cast<float>(y), textureHeight);
        // With a picture 256 wide, a glyph at x 32 and 16 wide spans 32 / 256 = 0.125 to 48 / 256
        // = 0.1875.
        glyph.texRight = texelFraction(static_cast<float>(x + glyph.width), textureWidth);
        glyph.texBottom = texelFraction(static_cast<float>(y + glyph.height), textureHeight);
        glyphs[glyph.id] = glyph;  // a later glyph of the same id replaces the earlier
    }
    if (glyphs.empty()) return -1;

    textMargin = 20;
    quad->setHotSpot(4, 0, 0);
    // Code 0 is column 0, row 0, so both offsets are 0 and text starts at the point given to
    // drawText.
    alignment = 0;
    return 1;
}

void ZC_MESH_FONT::drawFormat(float x, float y, const WChar* format, std::initializer_list<FormatArg> args) {
    // capacity tells the formatter how much room the buffer has, so it must not exceed
    // text.size(); both start at 600.
    int count = formatWideV(text.data(), capacity, format, args.begin(), static_cast<int>(args.size()));
    if (count == 0) return;
    drawText(static_cast<int>(x), static_cast<int>(y), text.data());
}

void ZC_MESH_FONT::drawText(int x, int y, const WChar* characters) {
    if (!characters) return;
    int offsetX = alignOffsetX(characters);
    int offsetY = alignOffsetY(characters);
    int line = 0;
    float run = 0.0f;  // the advances so far on this line
    for (const WChar* at = characters; *at != 0; ++at) {
        // Character 10 is the line feed. It draws nothing, and the next line is aligned by its own
        // width, while offsetY was set once for the whole block.
        if (*at == 10) {
            ++line;
            run = 0.0f;
            offsetX = alignBy(hotSpotColumn(alignment), lineWidth(at + 1));
            continue;
        }
        // run stays a float and is cut to whole units only for the position, so fractions are not
        // lost along the line: advances of 9 at scale 0.5 put the second glyph at +4 and the third
        // at +9.
        int advance = drawGlyph(*at, static_cast<int>(static_cast<float>(x) + run + static_cast<float>(offsetX)),
                                y + offsetY + (lineHeight + lineSpacing) * line);
        // A character that drew nothing adds no letter spacing either, so it leaves no gap.
        if (advance != 0) run += static_cast<float>(advance + letterSpacing) * quad->transform->scaleX;
    }
}

int ZC_MESH_FONT::drawGlyph(int code, int x, int y) {
    if (glyphs.empty()) return 0;
    auto found = glyphs.find(code);
    if (found == glyphs.end()) found = glyphs.find(kQuestionMark);
    if (found == glyphs.end()) return 0;
    const ZS_MESH_GLYPH& glyph = found->second;
    quad->drawRegion(static_cast<float>(x + glyph.xoffset),
                     static_cast<float>(y) + static_cast<float>(glyph.yoffset) * quad->transform->scaleY,
                     glyph.texLeft, glyph.texTop, glyph.texRight, glyph.texBottom, glyph.width, glyph.height);
    return glyph.xadvance;
}

// The raw advance from the description: no scale, no letter spacing and no question mark standing
// in.
int ZC_MESH_FONT::glyphAdvance(int code) const {
    auto found = glyphs.find(code);
    return found == glyphs.end() ? 0 : found->second.xadvance;
}

// Stops at a line feed, which lets drawText pass the rest of the text after a break. The sum is
// cut to an int after each glyph: two advances of 9 at scale 0.5 give 4, then 8.
int ZC_MESH_FONT::lineWidth(const WChar* characters) const {
    if (glyphs.empty() || !characters) return 0;
    int width = 0;
    for (; *characters != 0 && *characters != 10; ++characters) {
        auto found = glyphs.find(*characters);
        if (found == glyphs.end() || found->second.xadvance <= 0) continue;
        width = static_cast<int>(static_cast<float>(width) +
                                 static_cast<float>(found->second.xadvance + letterSpacing) * quad->transform->scaleX);
    }
    return width;
}

int ZC_MESH_FONT::alignOffsetX(const WChar* characters) const {
    return alignBy(hotSpotColumn(alignment), lineWidth(characters));
}

// Each line feed opens a line, even at the end of the text. Two lines of height 20 in the middle
// row give -(40 / 2) = -20.
int ZC_MESH_FONT::alignOffsetY(const WChar* characters) const {
    if (!characters) return 0;
    int lines = 1;
    for (; *characters != 0; ++characters) {
        if (*characters == 10) ++lines;
    }
    return alignBy(hotSpotRow(alignment), lineHeight * lines);
}

}  // namespace ZOR
