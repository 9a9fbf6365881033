/*
 * Turns a bitmap-font description into glyph records and draws formatted text from them as
 * textured quads. Loading fills the glyph map, then the kerning pairs, then sizes the vertex,
 * index and text buffers together; drawing depends on that and does nothing before it. A draw
 * formats into the shared text buffer, lays the characters out around the origin, and places the
 * block through the transform. Each draw overwrites the vertices and text of the one before, while
 * the index pattern stays fixed.
 */
#include "engine/core/text/font.h"

#include <pugixml.hpp>

#include "engine/core/engine_globals.h"
#include "engine/core/render/matrix.h"
#include "engine/core/render/renderer.h"
#include "engine/core/text/font_description.h"

namespace ZOR {

namespace {

// Indices are 16-bit, so one draw can address at most this many quads.
constexpr unsigned kMaxCharacters = 65536 / 4 - 1;

}  // namespace

ZC_FONT::ZC_FONT() : renderState(RS_DEFAULT_MESH) {}

ZC_FONT::~ZC_FONT() { clear(); }

// Old glyphs are cleared first, since emplace would otherwise keep them over new ones with the
// same id. A description without a chars element still loads, with no glyphs to draw.
bool ZC_FONT::load(const pugi::xml_document* document, ZS_TEXTURE* glyphTexture, unsigned characterCount) {
    if (!document || !glyphTexture) return false;
    clear();
    texture = glyphTexture;

    pugi::xml_node root = document->document_element();
    name = root.child("info").attribute("face").value();
    pugi::xml_node common = root.child("common");
    lineHeight = readUnsignedAttribute(common, "lineHeight");
    base = readUnsignedAttribute(common, "base");
    scaleW = readUnsignedAttribute(common, "scaleW");
    scaleH = readUnsignedAttribute(common, "scaleH");

    for (pugi::xml_node element : root.child("chars").children()) {
        ZS_FONT_GLYPH glyph;
        // The back pointer stays valid because a font cannot be copied.
        glyph.font = this;
        uint32_t x = readUnsignedAttribute(element, "x");
        uint32_t y = readUnsignedAttribute(element, "y");
        glyph.width = readUnsignedAttribute(element, "width");
        glyph.height = readUnsignedAttribute(element, "height");
        glyph.xoffset = readSignedAttribute(element, "xoffset");
        glyph.yoffset = readSignedAttribute(element, "yoffset");
        glyph.xadvance = readUnsignedAttribute(element, "xadvance");
        const float w = static_cast<float>(scaleW), h = static_cast<float>(scaleH);
        glyph.texLeft = texelFraction(static_cast<float>(x), w);
        glyph.texTop = texelFraction(static_cast<float>(y), h);
        glyph.texRight = texelFraction(static_cast<float>(x + glyph.width), w);
        glyph.texBottom = texelFraction(static_cast<float>(y + glyph.height), h);
        glyphs.emplace(readUnsignedAttribute(element, "id"), std::move(glyph));  // the first of two equal ids stays
    }

    // Runs after the glyph loop because each pair is stored in its second glyph; a pair whose
    // second glyph is unknown is dropped.
    for (pugi::xml_node element : root.child("kernings").children()) {
        auto second = glyphs.find(readUnsignedAttribute(element, "second"));
        if (second == glyphs.end()) continue;
        // Written as a signed number; read through the unsigned 32-bit form, so "-2" stays -2.
        int32_t amount = static_cast<int32_t>(readUnsignedAttribute(element, "amount"));
        second->second.kernings.emplace(readUnsignedAttribute(element, "first"), amount);
    }

    reserve(characterCount);
    loaded = true;
    return true;
}

// Texture, metrics and buffers stay as they are; the loaded flag is what stops drawing.
void ZC_FONT::clear() {
    if (!loaded) return;
    glyphs.clear();
    color = 0xFFFFFFFF;
    hotSpot = 4;
    loaded = false;
}

void ZC_FONT::reserve(unsigned characterCount) {
    // Larger rooms cannot be indexed; such texts then do not fit and draw nothing.
    if (characterCount > kMaxCharacters) characterCount = kMaxCharacters;
    // The extra place gives the text buffer room for its terminating 0. At the cap of 16383
    // characters there are 16384 quads, and the last index is 4 * 16383 + 3 = 65535, the largest a
    // 16-bit index holds.
    size_t quads = static_cast<size_t>(characterCount) + 1;
    size_t oldQuads = indices.size() / 6;
    vertices.resize(quads * 4, ZS_VERTEX{});
    indices.resize(quads * 6, 0);
    // A quad's indices depend only on its position, so just the added ones are filled. Quad 1 gets
    // 4, 5, 6 and 4, 6, 7: two triangles sharing the diagonal from upper left to lower right.
    for (size_t k = oldQuads; k < quads; ++k) {
        uint16_t first = static_cast<uint16_t>(4 * k);
        uint16_t* quad = &indices[6 * k];
        quad[0] = first;
        quad[1] = first + 1;
        quad[2] = first + 2;
        quad[3] = first;
        quad[4] = first + 2;
        quad[5] = first + 3;
    }
    text.resize(quads, 0);
}

void ZC_FONT::drawFormat(float x, float y, const WChar* format, std::initializer_list<FormatArg> args) {
    drawFormatV(x, y, format, args.begin(), static_cast<int>(args.size()));
}

void ZC_FONT::drawFormatV(float x, float y, const WChar* format, const FormatArg* args, int argCount) {
    if (!loaded) return;
    int count = formatWideV(text.data(), static_cast<int>(text.size()), format, args, argCount);
    if (count <= 0) return;  // nothing to show, or the text did not fit
    // The count is below the text buffer's size, which equals the number of quads reserved, so the
    // layout stays inside the vertex array.
    int quads = layout(text.data(), count);

    transform.positionX = x;
    transform.positionY = y;
    transform.positionZ = 0;
    if (!gRenderer || quads == 0) return;
    ZS_TRANSFORM3 placed;
    transform.world(placed);
    gRenderer->world.fromTransform(placed);
    gRenderer->drawTriangles(vertices.data(), texture, renderState, quads * 4, indices.data(), quads * 6);
}

// The text must end in 0 even though count is given, because the alignment helpers read on to the
// terminator.
int ZC_FONT::layout(const WChar* characters, int count) {
    float penX = hotSpotOffsetX(characters);
    float penY = hotSpotOffsetY(characters);
    // Not reset at a line feed: a pair may join the end of a line and the start of the next.
    uint32_t previous = 0;
    int quads = 0;
    for (int i = 0; i < count; ++i) {
        uint32_t code = characters[i];
        if (code == 10) {
            penY += static_cast<float>(lineHeight);
            // Each line is aligned by its own width, so centred lines of different lengths start
            // at different x.
            penX = hotSpotOffsetX(characters + i + 1);
            continue;
        }
        const ZS_FONT_GLYPH* glyph = findGlyph(code);
        // An unknown character takes no quad and no width, and the kerning partner stays the last
        // drawn character.
        if (!glyph) continue;

        auto kerning = glyph->kernings.find(previous);
        // With the pen at 100, an xoffset of 1, kerning of -2 and a width of 8, the quad spans 99
        // to 107.
        float x0 = penX + static_cast<float>(glyph->xoffset) +
                   (kerning != glyph->kernings.end() ? static_cast<float>(kerning->second) : 0.0f);
        float y0 = penY + static_cast<float>(glyph->yoffset);
        float x1 = x0 + static_cast<float>(glyph->width);
        float y1 = y0 + static_cast<float>(glyph->height);
        ZS_VERTEX* quad = &vertices[static_cast<size_t>(quads) * 4];
        quad[0] = ZS_VERTEX{x0, y0, 0, 0, 0, 0, color, glyph->texLeft, glyph->texTop};
        quad[1] = ZS_VERTEX{x1, y0, 0, 0, 0, 0, color, glyph->texRight, glyph->texTop};
        quad[2] = ZS_VERTEX{x1, y1, 0, 0, 0, 0, color, glyph->texRight, glyph->texBottom};
        quad[3] = ZS_VERTEX{x0, y1, 0, 0, 0, 0, color, glyph->texLeft, glyph->texBottom};
        ++quads;

        penX += static_cast<float>(glyph->xadvance);  // kerning moves the picture, not the pen
        previous = code;
    }
    return quads;
}

// Kerning is left out and unknown characters add nothing, which matches how the layout moves its
// pen.
uint32_t ZC_FONT::lineWidth(const WChar* characters) const {
    if (!loaded || !characters) return 0;
    uint32_t width = 0;
    for (; *characters != 0 && *characters != 10; ++characters) {
        if (const ZS_FONT_GLYPH* glyph = findGlyph(*characters)) width += glyph->xadvance;
    }
    return width;
}

float ZC_FONT::hotSpotOffsetX(const WChar* characters) const {
    float width = static_cast<float>(lineWidth(characters));
    int column = hotSpotColumn(hotSpot);
    // The width is already a float here; negating the unsigned value would wrap. A width of 120
    // gives -60 in column 1 and -120 in column 2.
    return column == 1 ? -width / 2 : column == 2 ? -width : 0.0f;
}

float ZC_FONT::hotSpotOffsetY(const WChar* characters) const {
    if (!loaded || !characters) return 0;
    // A line feed at the very end still counts as starting a line, so it adds to the height and
    // shifts centred text up by half a line.
    uint32_t lines = 1;
    for (; *characters != 0; ++characters) {
        if (*characters == 10) ++lines;
    }
    float height = static_cast<float>(lineHeight) * static_cast<float>(lines);
    int row = hotSpotRow(hotSpot);
    return row == 1 ? -height / 2 : row == 2 ? -height : 0.0f;
}

const ZS_FONT_GLYPH* ZC_FONT::findGlyph(uint32_t code) const {
    auto found = glyphs.find(code);
    return found == glyphs.end() ? nullptr : &found->second;
}

}  // namespace ZOR
