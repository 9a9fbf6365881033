/*
 * Encodes small pixel grids as PNG, BMP, TGA or JPEG bytes held in memory, and can put such bytes
 * on disk. The texels become RGBA bytes in rgba, and stb_image_write hands its output to the
 * append callback, which collects it in a vector of the calling function. The single-colour
 * functions get their texels from filled. STB_IMAGE_WRITE_IMPLEMENTATION puts the library's
 * function bodies into this unit, so a second unit of the same program that defined it would clash
 * at link time.
 */
#include "test_images.h"

#include <cstdio>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBI_WRITE_NO_STDIO
#if defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#endif
#include <stb_image_write.h>
#if defined(__GNUC__)
#pragma GCC diagnostic pop
#endif

namespace testimages {

namespace {

std::vector<unsigned char> rgba(int width, int height, const std::vector<ZOR::ZS_COLOR>& texels) {
    std::vector<unsigned char> bytes;
    bytes.reserve(static_cast<size_t>(width) * height * 4);
    for (ZOR::ZS_COLOR c : texels) {
        // Shifting the value gives the same byte order on any machine: 0x80FF4020 becomes FF 40 20
        // 80.
        bytes.push_back(static_cast<unsigned char>(c >> 16));
        bytes.push_back(static_cast<unsigned char>(c >> 8));
        bytes.push_back(static_cast<unsigned char>(c));
        bytes.push_back(static_cast<unsigned char>(c >> 24));
    }
    return bytes;
}

// The library may call this several times for one image, so the data is added at the end and never
// replaces what came before.
void append(void* context, void* data, int size) {
    auto* out = static_cast<std::vector<unsigned char>*>(context);
    const auto* bytes = static_cast<const unsigned char*>(data);
    out->insert(out->end(), bytes, bytes + size);
}

std::vector<ZOR::ZS_COLOR> filled(int width, int height, ZOR::ZS_COLOR argb) {
    return std::vector<ZOR::ZS_COLOR>(static_cast<size_t>(width) * height, argb);
}

}  // namespace

std::vector<unsigned char> pngOf(int width, int height, const std::vector<ZOR::ZS_COLOR>& texels) {
    std::vector<unsigned char> out;
    const std::vector<unsigned char> pixels = rgba(width, height, texels);
    // The last argument is the length of a row in bytes, four per texel without padding. The
    // encoder goes by width and height, so texels must hold width * height values.
    stbi_write_png_to_func(append, &out, width, height, 4, pixels.data(), width * 4);
    return out;
}

std::vector<unsigned char> png(int width, int height, ZOR::ZS_COLOR argb) {
    return pngOf(width, height, filled(width, height, argb));
}

std::vector<unsigned char> bmp(int width, int height, ZOR::ZS_COLOR argb) {
    std::vector<unsigned char> out;
    const std::vector<unsigned char> pixels = rgba(width, height, filled(width, height, argb));
    stbi_write_bmp_to_func(append, &out, width, height, 4, pixels.data());
    return out;
}

std::vector<unsigned char> tga(int width, int height, ZOR::ZS_COLOR argb) {
    std::vector<unsigned char> out;
    const std::vector<unsigned char> pixels = rgba(width, height, filled(width, height, argb));
    stbi_write_tga_to_func(append, &out, width, height, 4, pixels.data());
    return out;
}

std::vector<unsigned char> jpeg(int width, int height, ZOR::ZS_COLOR argb) {
    std::vector<unsigned char> out;
    const std::vector<unsigned char> pixels = rgba(width, height, filled(width, height, argb));
    // JPEG at quality 90 is lossy and has no alpha, so a decoded texel can differ slightly from
    // argb.
    stbi_write_jpg_to_func(append, &out, width, height, 4, pixels.data(), 90);
    return out;
}

void writeFile(const std::string& path, const std::vector<unsigned char>& bytes) {
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return;
    std::fwrite(bytes.data(), 1, bytes.size(), file);
    std::fclose(file);
}

}  // namespace testimages
