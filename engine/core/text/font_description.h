#pragma once
// What both bitmap fonts share: reading the numbers of a description (a
// missing attribute, or one that holds no number, reads as 0) and placing a
// text block by its hot spot.
#include <cstdint>

namespace pugi {
class xml_node;
}

namespace ZOR {

uint32_t readUnsignedAttribute(const pugi::xml_node& element, const char* name);  // "-1" wraps to 4294967295
int32_t readSignedAttribute(const pugi::xml_node& element, const char* name);
// texel / size as a fraction of the picture; 0 for a picture of no size.
float texelFraction(float texel, float size);

// Where a text block sits around its hot spot: the column (0 left, 1 middle,
// 2 right) and the row (0 top, 1 middle, 2 bottom); 0 for codes outside 0 to 8.
int hotSpotColumn(int code);
int hotSpotRow(int code);

}  // namespace ZOR
