#pragma once
// The batched bitmap font: a whole formatted text is laid out as one list of
// textured quads (with kerning and hot-spot alignment) and handed to the
// renderer in one call. Glyphs come from a bitmap-font XML description and
// one glyph picture.
#include <cstdint>
#include <initializer_list>
#include <map>
#include <string>
#include <vector>

#include "engine/core/render/render_state.h"
#include "engine/core/render/transform.h"
#include "engine/core/render/vertex.h"
#include "engine/core/text/conversions.h"
#include "engine/core/types.h"

namespace pugi {
class xml_document;
}

namespace ZOR {

struct ZS_TEXTURE;
class ZC_FONT;

struct ZS_FONT_GLYPH {
    ZC_FONT* font = nullptr;
    uint32_t width = 0, height = 0;  // texels, which are units when drawn
    int32_t xoffset = 0, yoffset = 0;  // the picture's upper left corner relative to the pen
    uint32_t xadvance = 0;
    float texLeft = 0, texTop = 0, texRight = 0, texBottom = 0;
    // Kerning pairs whose second character is this glyph, by the first character.
    std::map<uint32_t, int32_t> kernings;
};

class ZC_FONT {
public:
    std::string name;  // the face of the description
    uint32_t lineHeight = 0;
    uint32_t base = 0;
    uint32_t scaleW = 0, scaleH = 0;  // the picture size the glyph rectangles refer to
    ZS_TEXTURE* texture = nullptr;    // not owned
    std::map<uint32_t, ZS_FONT_GLYPH> glyphs;
    bool loaded = false;
    ZS_COLOR color = 0xFFFFFFFF;  // written into every vertex at each draw
    int hotSpot = 4;              // where the text block sits relative to the draw point
    RenderState renderState;
    ZS_TRANSFORM3 transform;  // its position is set by each draw; owners may give it a parent
    std::vector<ZS_VERTEX> vertices;  // four per character
    std::vector<uint16_t> indices;    // six per character
    std::vector<WChar> text;          // the formatting buffer

    ZC_FONT();
    ~ZC_FONT();
    ZC_FONT(const ZC_FONT&) = delete;
    ZC_FONT& operator=(const ZC_FONT&) = delete;

    // Reads the description and keeps the texture; room for characterCount
    // characters per draw. False (and nothing changed) without either.
    bool load(const pugi::xml_document* document, ZS_TEXTURE* texture, unsigned characterCount);
    // Forgets the glyphs; colour and hot spot go back to their defaults.
    void clear();
    void reserve(unsigned characterCount);

    // Formats the text and draws it at (x, y). A text that does not fit the
    // reserved room draws nothing, rather than a cut-off part of it.
    void drawFormat(float x, float y, const WChar* format, std::initializer_list<FormatArg> args = {});
    void drawFormatV(float x, float y, const WChar* format, const FormatArg* args, int argCount);

    // Lays the first count characters of a text out into the vertex array
    // from its start and answers the number of quads written. The draw uses
    // it on the formatting buffer; count must not exceed the reserved room.
    int layout(const WChar* characters, int count);

    // The sum of the advances up to the first line feed or the end.
    uint32_t lineWidth(const WChar* characters) const;
    // Where the pen starts: x for the first line of the text, y for the block.
    float hotSpotOffsetX(const WChar* characters) const;
    float hotSpotOffsetY(const WChar* characters) const;

    const ZS_FONT_GLYPH* findGlyph(uint32_t code) const;
};

}  // namespace ZOR
