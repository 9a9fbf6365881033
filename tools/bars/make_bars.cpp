// Draws the images that fill the bars beside the picture in fullscreen: a
// tile that repeats without seams in both directions, and the line along the
// picture's edge. The line serves the side bars (as a column) and the bars
// above and below (as a row), so it looks the same both ways.
//
// The tile is a quiet puzzle grid: faint cell borders with a few cells
// filled, dark enough that the picture stays what the eye goes to.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

namespace {

constexpr unsigned kBackground = 0x262d38;
constexpr unsigned kGridLine = 0x2f3846;
constexpr unsigned kFilledCell = 0x2b3340;
constexpr unsigned kLine = 0xb89a5a;

struct Image {
    int width, height;
    std::vector<unsigned char> rgba;

    Image(int w, int h) : width(w), height(h), rgba(static_cast<size_t>(w) * h * 4) {}
    void set(int x, int y, unsigned rgb) {
        unsigned char* p = &rgba[(static_cast<size_t>(y) * width + x) * 4];
        p[0] = (rgb >> 16) & 0xFF;
        p[1] = (rgb >> 8) & 0xFF;
        p[2] = rgb & 0xFF;
        p[3] = 0xFF;
    }
    bool write(const std::string& path) const {
        return stbi_write_png(path.c_str(), width, height, 4, rgba.data(), width * 4) != 0;
    }
};

// 64 by 64: four by four cells of 16 texels. The grid line sits on the
// first row and column of each cell, so tiles meet without a doubled line.
Image tile() {
    constexpr int kSize = 64, kCell = 16;
    // Which cells are filled, row by row: a small pattern with no straight
    // run across the tile, so the repetition does not show as stripes.
    constexpr const char* kFilled[4] = {"x..x", ".x..", "..xx", "x..."};
    Image image(kSize, kSize);
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            const bool onGrid = x % kCell == 0 || y % kCell == 0;
            const bool filled = kFilled[y / kCell][x / kCell] == 'x';
            image.set(x, y, onGrid ? kGridLine : (filled ? kFilledCell : kBackground));
        }
    }
    return image;
}

// 8 by 8 of one colour: a line of the same weight whichever way it runs.
Image line() {
    Image image(8, 8);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) image.set(x, y, kLine);
    return image;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT_FOLDER\n", argv[0]);
        return 2;
    }
    const std::string folder = argv[1];
    if (!tile().write(folder + "/ear_tile.png") || !line().write(folder + "/ear_line.png")) {
        std::fprintf(stderr, "could not write into %s\n", folder.c_str());
        return 1;
    }
    return 0;
}
