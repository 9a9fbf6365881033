#pragma once
// Reading the numbers of a bitmap-font description. A missing attribute, or
// one that holds no number, reads as 0.
#include <cstdint>

namespace pugi {
class xml_node;
}

namespace ZOR {

uint32_t readUnsignedAttribute(const pugi::xml_node& element, const char* name);  // "-1" wraps to 4294967295
int32_t readSignedAttribute(const pugi::xml_node& element, const char* name);
// texel / size as a fraction of the picture; 0 for a picture of no size.
float texelFraction(uint32_t texel, uint32_t size);

}  // namespace ZOR
