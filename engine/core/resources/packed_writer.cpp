/*
 * Builds a packed container in one buffer: marker and unpacked size first, then the LZO1X stream
 * written straight behind them. An empty vector stands for failure.
 */
#include "engine/core/resources/packed_writer.h"

#include <lzo/lzo1x.h>

#include <cstdint>
#include <cstring>
#include <limits>

#include "engine/core/resources/packed_file.h"

namespace ZOR {

std::vector<unsigned char> packZorlzo(const void* content, size_t size) {
    if (!ZC_PACKED_FILE::lzoLibraryReady() || size > std::numeric_limits<uint32_t>::max()) return {};

    const size_t header = ZC_PACKED_FILE::kHeaderSize;
    // LZO1X's documented worst case for incompressible input.
    const size_t worstCase = size + size / 16 + 64 + 3;
    // The buffer is sized for the worst case because the compressor writes into it directly: 1600
    // bytes of content reserve 10 + 1767.
    std::vector<unsigned char> out(header + worstCase);
    std::memcpy(out.data(), ZC_PACKED_FILE::kMarker, sizeof(ZC_PACKED_FILE::kMarker));
    const uint32_t stored = static_cast<uint32_t>(size);
    // Lowest byte first whatever the machine's own order: 300 is stored as 44, 1, 0, 0.
    for (int i = 0; i < 4; ++i) out[6 + i] = static_cast<unsigned char>(stored >> (8 * i));

    std::vector<unsigned char> work(LZO1X_1_MEM_COMPRESS);
    lzo_uint packed = worstCase;
    if (lzo1x_1_compress(static_cast<const unsigned char*>(content), size, out.data() + header, &packed,
                         work.data()) != LZO_E_OK) {
        return {};
    }
    out.resize(header + packed);
    return out;
}

}  // namespace ZOR
