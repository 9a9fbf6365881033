#include "engine/core/types.h"

#include <vector>

#include "engine/core/text/conversions.h"

namespace ZOR {

void ZS_VECTOR2::parse(const std::string& text) {
    std::vector<std::string> parts = splitByChar(text, ' ');
    if (parts.size() < 2) return;
    x = stringToFloat(parts[0]);
    y = stringToFloat(parts[1]);
}

static uint32_t channelByte(float c) {
    // NaN fails both tests and falls through to 0 rather than to an
    // undefined conversion.
    if (c >= 1.0f) return 255;
    if (!(c > 0.0f)) return 0;
    return static_cast<uint32_t>(c * 255.0f + 0.5f);
}

ZS_COLOR ZS_COLORf::toARGB() const {
    return (channelByte(a) << 24) | (channelByte(r) << 16) | (channelByte(g) << 8) | channelByte(b);
}

}  // namespace ZOR
