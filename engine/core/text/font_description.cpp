/*
 * Small stateless helpers for bitmap font descriptions: they read numeric attributes, turn texels
 * into picture fractions and split a hot-spot code into its grid place.
 */
#include "engine/core/text/font_description.h"

#include <pugixml.hpp>

#include "engine/core/text/conversions.h"

namespace ZOR {

uint32_t readUnsignedAttribute(const pugi::xml_node& element, const char* name) {
    uint32_t value = 0;
    parseUInt(element.attribute(name).value(), value);
    return value;
}

int32_t readSignedAttribute(const pugi::xml_node& element, const char* name) {
    int value = 0;
    parseInt(element.attribute(name).value(), value);
    return value;
}

float texelFraction(float texel, float size) { return size > 0 ? texel / size : 0.0f; }

// Codes count row by row through a three by three grid: 5 gives column 5 % 3 = 2 and row 5 / 3 =
// 1.
int hotSpotColumn(int code) { return code >= 0 && code <= 8 ? code % 3 : 0; }

int hotSpotRow(int code) { return code >= 0 && code <= 8 ? code / 3 : 0; }

}  // namespace ZOR
