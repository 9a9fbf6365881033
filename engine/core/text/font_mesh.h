#pragma once
// The quad-drawn bitmap font: one quad is moved and re-framed for every glyph
// of a text. It adds letter and line spacing and whole-unit alignment, and
// stands in the question mark for a character it lacks. The one-line text
// entry and the list box draw with it.
#include <initializer_list>
#include <map>
#include <memory>
#include <vector>

#include "engine/core/text/conversions.h"
#include "engine/core/types.h"

namespace pugi {
class xml_node;
}

namespace ZOR {

struct ZS_TEXTURE;
class ZC_QUAD;

struct ZS_MESH_GLYPH {
    int id = 0;
    float texLeft = 0, texTop = 0, texRight = 0, texBottom = 0;
    int width = 0, height = 0;
    int xoffset = 0, yoffset = 0, xadvance = 0;
};

class ZC_MESH_FONT {
public:
    // Its transform's scale x scales advances, its scale y the vertical offsets.
    std::unique_ptr<ZC_QUAD> quad;
    int letterSpacing = 0;  // added to every advance
    int lineSpacing = 0;    // added to the line height between lines
    int lineHeight = 0;
    int textMargin = 0;  // kept for the text entry, which takes half of it as its margin
    std::map<int, ZS_MESH_GLYPH> glyphs;
    std::vector<WChar> text;  // the formatting buffer
    float textureWidth = 0, textureHeight = 0;
    int alignment = 0;  // a hot-spot code for the alignment offsets
    int capacity = 600;

    ZC_MESH_FONT(const pugi::xml_node& root, ZS_TEXTURE* texture);
    ~ZC_MESH_FONT();
    ZC_MESH_FONT(const ZC_MESH_FONT&) = delete;
    ZC_MESH_FONT& operator=(const ZC_MESH_FONT&) = delete;

    // 1, or -1 when the description has no glyph (the font then draws nothing).
    int loadXml(const pugi::xml_node& root, ZS_TEXTURE* texture);

    // A text cut at the buffer's room is drawn as far as it fits.
    void drawFormat(float x, float y, const WChar* format, std::initializer_list<FormatArg> args = {});
    void drawText(int x, int y, const WChar* characters);
    // The advance of the glyph drawn; 0 when nothing was.
    int drawGlyph(int code, int x, int y);
    int glyphAdvance(int code) const;
    // Width of the first line; characters without a glyph count 0.
    int lineWidth(const WChar* characters) const;
    int alignOffsetX(const WChar* characters) const;
    int alignOffsetY(const WChar* characters) const;
};

}  // namespace ZOR
