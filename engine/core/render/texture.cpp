/*
 * Turns PNG, JPEG, BMP or TGA bytes into packed texels through stb_image. The file variant only
 * gathers the bytes and hands them to decodeImage, so both share its checks and failure reasons.
 * The output image is written only after decoding has succeeded.
 */
#include "engine/core/render/texture.h"

#include <climits>
#include <cstdio>
#include <memory>

#include <stb_image.h>

namespace ZOR {

bool decodeImage(const void* bytes, size_t byteCount, ZS_IMAGE& out, std::string& reason) {
    if (!bytes || byteCount == 0) {
        reason = "no bytes";
        return false;
    }
    // The decoder takes its length as an int, so a larger count would not survive the cast below.
    if (byteCount > static_cast<size_t>(INT_MAX)) {
        reason = "too large";
        return false;
    }
    int width = 0, height = 0, channels = 0;
    // Asking for four channels gives RGBA whatever the source holds, which the four-byte step
    // below relies on.
    std::unique_ptr<stbi_uc, void (*)(void*)> rgba(
        stbi_load_from_memory(static_cast<const stbi_uc*>(bytes), static_cast<int>(byteCount), &width, &height,
                              &channels, 4),
        stbi_image_free);
    if (!rgba) {
        const char* why = stbi_failure_reason();
        reason = why ? why : "unknown format";
        return false;
    }
    out.width = width;
    out.height = height;
    out.texels.resize(static_cast<size_t>(width) * height);
    const stbi_uc* p = rgba.get();
    for (ZS_COLOR& texel : out.texels) {
        // Red 0x11, green 0x22, blue 0x33 and alpha 0xFF become 0xFF112233.
        texel = (ZS_COLOR(p[3]) << 24) | (ZS_COLOR(p[0]) << 16) | (ZS_COLOR(p[1]) << 8) | ZS_COLOR(p[2]);
        p += 4;
    }
    return true;
}

bool decodeImageFile(const std::string& path, ZS_IMAGE& out, std::string& reason) {
    std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "rb"), std::fclose);
    if (!file) {
        reason = "cannot open the file";
        return false;
    }
    std::vector<unsigned char> bytes;
    unsigned char chunk[65536];
    size_t got = 0;
    while ((got = std::fread(chunk, 1, sizeof chunk, file.get())) > 0) bytes.insert(bytes.end(), chunk, chunk + got);
    // fread returns 0 both at the end of the file and on an error; only this check tells a cut-off
    // read from a complete one.
    if (std::ferror(file.get())) {
        reason = "cannot read the file";
        return false;
    }
    return decodeImage(bytes.data(), bytes.size(), out, reason);
}

}  // namespace ZOR
