#pragma once
// A texture record and the image decoding behind it.
//
// Images are decoded on whichever thread asks for them, and the record knows
// its size at once; the device texture is made on the main thread (the one
// with the GL context) when the texture is first bound.
#include <atomic>
#include <cstddef>
#include <string>
#include <vector>

#include "engine/core/render/render_device.h"
#include "engine/core/types.h"

namespace ZOR {

struct ZS_TEXTURE {
    ZC_RENDER_DEVICE::TextureId deviceTexture = 0;  // 0 until uploaded
    int width = 0;
    int height = 0;

    // Texels waiting for the upload, packed 0xAARRGGBB row by row; emptied by
    // the upload. Guarded by the renderer's texture lock.
    std::vector<ZS_COLOR> pendingTexels;
    std::atomic<bool> uploadPending{false};
};

// The decoded form of an image file (PNG, JPEG, BMP or TGA, told apart by its bytes).
struct ZS_IMAGE {
    int width = 0;
    int height = 0;
    std::vector<ZS_COLOR> texels;  // packed 0xAARRGGBB, row by row from the top
};

// Decodes image bytes; false (with a reason) when they are no image we read.
bool decodeImage(const void* bytes, size_t byteCount, ZS_IMAGE& out, std::string& reason);
// Reads and decodes an image file.
bool decodeImageFile(const std::string& path, ZS_IMAGE& out, std::string& reason);

}  // namespace ZOR
