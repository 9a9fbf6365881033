#pragma once
// Makes the packed container that ZC_PACKED_FILE reads: the content tools
// pack Resources files with it, and tests build their fixtures with it.
#include <cstddef>
#include <vector>

namespace ZOR {

// The whole container for the given content. Empty when the content is
// larger than the container's 32-bit size field or LZO fails.
std::vector<unsigned char> packZorlzo(const void* content, size_t size);

}  // namespace ZOR
