#pragma once
// What both bitmap fonts share: reading the numbers of a description (a
// missing attribute, or one that holds no number, reads as 0) and placing a
// text block by its hot spot.
#include <cstdint>

#include "engine/core/types.h"

namespace pugi {
class xml_node;
}

namespace ZOR {

uint32_t readUnsignedAttribute(const pugi::xml_node& element, const char* name);  // "-1" wraps to 4294967295
int32_t readSignedAttribute(const pugi::xml_node& element, const char* name);
// texel / size as a fraction of the picture; 0 for a picture of no size.
float texelFraction(float texel, float size);

// A glyph's picture rectangle as fractions of a picture of that size; the
// right and bottom edges are summed in the glyph's own integer type.
template <typename Glyph, typename Texel>
void setGlyphTexels(Glyph& glyph, Texel x, Texel y, float pictureWidth, float pictureHeight) {
    glyph.texLeft = texelFraction(static_cast<float>(x), pictureWidth);
    glyph.texTop = texelFraction(static_cast<float>(y), pictureHeight);
    glyph.texRight = texelFraction(static_cast<float>(x + glyph.width), pictureWidth);
    glyph.texBottom = texelFraction(static_cast<float>(y + glyph.height), pictureHeight);
}

// Where a text block sits around its hot spot: the column (0 left, 1 middle,
// 2 right) and the row (0 top, 1 middle, 2 bottom); 0 for codes outside 0 to 8.
int hotSpotColumn(int code);
int hotSpotRow(int code);

// Where a block of that extent starts before its hot spot in that column or
// row: at it, half the extent before it, or the whole extent before it.
template <typename T>
T blockStart(int place, T extent) {
    return place == 1 ? -(extent / 2) : place == 2 ? -extent : T(0);
}

// One more than the text's line feeds.
int lineCount(const WChar* characters);

}  // namespace ZOR
