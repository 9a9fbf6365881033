// Draws the images that fill the bars beside the picture in fullscreen: a
// tile that repeats without seams in both directions, and the line along the
// picture's edge. The line serves the side bars (as a column) and the bars
// above and below (as a row), so it looks the same both ways.
//
// The tile is a quiet puzzle grid: faint cell borders with a few cells
// filled, dark enough that the picture stays what the eye goes to.
#include <cstdio>
#include <string>

#include "tools/art/art.h"

namespace {

constexpr unsigned kBackground = 0x262d38;
constexpr unsigned kGridLine = 0x2f3846;
constexpr unsigned kFilledCell = 0x2b3340;
constexpr unsigned kLine = 0xb89a5a;

// 64 by 64: four by four cells of 16 texels. The grid line sits on the
// first row and column of each cell, so tiles meet without a doubled line.
art::Canvas tile() {
    constexpr int kSize = 64, kCell = 16;
    // Which cells are filled, row by row: a small pattern with no straight
    // run across the tile, so the repetition does not show as stripes.
    constexpr const char* kFilled[4] = {"x..x", ".x..", "..xx", "x..."};
    art::Canvas image(kSize, kSize);
    image.fill([=](float centreX, float centreY) {
        const int x = int(centreX), y = int(centreY);
        const bool onGrid = x % kCell == 0 || y % kCell == 0;
        const bool filled = kFilled[y / kCell][x / kCell] == 'x';
        return art::rgb(onGrid ? kGridLine : (filled ? kFilledCell : kBackground));
    });
    return image;
}

// 8 by 8 of one colour: a line of the same weight whichever way it runs.
art::Canvas line() {
    art::Canvas image(8, 8);
    image.fill(art::solid(art::rgb(kLine)));
    return image;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT_FOLDER\n", argv[0]);
        return 2;
    }
    const std::string folder = argv[1];
    if (!tile().save(folder + "/ear_tile.png") || !line().save(folder + "/ear_line.png")) {
        std::fprintf(stderr, "could not write into %s\n", folder.c_str());
        return 1;
    }
    return 0;
}
