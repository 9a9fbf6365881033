// Feeds arbitrary bytes to the level reader and the line solver behind the
// level check: neither may crash, hang or read out of bounds.
#include <cstddef>
#include <cstdint>
#include <string>

#include "tools/levels/level_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    levels::LevelFile level = levels::readLevel(text);
    // Large grids are the solver's cost, not a fault: keep each run short.
    if (level.columns > 40 || level.rows > 40) return 0;
    levels::checkLevel(level);
    return 0;
}
