// Format texts come from translated data files: whatever they hold, the
// formatter must stay inside its buffer and its arguments.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/core/text/conversions.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    // The first byte picks the capacity and which arguments are passed; the
    // rest is the format, two bytes to a unit.
    int capacity = data[0] & 0x3F;
    size_t argCount = (data[0] >> 6) + 1;
    std::vector<ZOR::WChar> format;
    for (size_t at = 1; at + 1 < size; at += 2)
        format.push_back(static_cast<ZOR::WChar>(data[at] | (data[at + 1] << 8)));
    format.push_back(0);

    const FormatArg all[] = {FormatArg(-12345), FormatArg(u"text"), FormatArg(2.5e300), FormatArg(7u)};
    std::vector<FormatArg> args(all, all + argCount);
    // Exactly capacity units, so that AddressSanitizer sees a single unit too many.
    std::vector<ZOR::WChar> buffer(static_cast<size_t>(capacity));
    int result = formatWideV(buffer.data(), capacity, format.data(), args.data(), static_cast<int>(args.size()));
    if (result < -1 || result >= capacity + (capacity == 0 ? 1 : 0)) __builtin_trap();
    return 0;
}
