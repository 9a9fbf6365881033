// Draws the loading screen's pictures as PNG images with alpha: the
// background, the logo (a small solved board), the spinner strip and the two
// full-screen splashes shown before it.
//   make_loading Resources/data/share/loading
#include <cmath>
#include <cstdio>
#include <string>

#include "tools/art/art.h"

namespace {

using art::Canvas;
using art::Colour;
using art::mix;
using art::rgb;
using art::solid;

// Draws only within `area`, a part that holds the whole shape, so that large
// pictures draw quickly; the shape is in the picture's coordinates.
void drawWithin(Canvas& c, const art::Shape& shape, Colour colour, const art::Area& area) {
    c.draw(art::moved(shape, float(-area.left), float(-area.top)), solid(colour), area);
}

bool save(const Canvas& c, const std::string& path) {
    if (!c.save(path)) {
        std::fprintf(stderr, "cannot write %s\n", path.c_str());
        return false;
    }
    std::printf("%s: %d x %d\n", path.c_str(), c.width(), c.height());
    return true;
}

// A board of `n` by `n` cells of side `cell` with its top-left at (x0, y0):
// picture cells filled, the others crossed.
void board(Canvas& c, float x0, float y0, float cell, const char* const* rows, int n, Colour filled, Colour crossed,
           Colour empty) {
    for (int r = 0; r < n; ++r) {
        for (int k = 0; k < n; ++k) {
            const float cx = x0 + (k + 0.5f) * cell, cy = y0 + (r + 0.5f) * cell;
            const art::Area around = {int(cx - cell), int(cy - cell), int(2 * cell), int(2 * cell)};
            drawWithin(c, art::roundedRect(cx, cy, cell * 0.46f, cell * 0.46f, cell * 0.1f), empty, around);
            if (rows[r][k] == '#') {
                drawWithin(c, art::roundedRect(cx, cy, cell * 0.4f, cell * 0.4f, cell * 0.08f), filled, around);
            } else {
                const float e = cell * 0.22f;
                drawWithin(c, art::segment(cx - e, cy - e, cx + e, cy + e, cell * 0.08f), crossed, around);
                drawWithin(c, art::segment(cx - e, cy + e, cx + e, cy - e, cell * 0.08f), crossed, around);
            }
        }
    }
}

const char* const kHeart[] = {".#.#.", "#####", "#####", ".###.", "..#.."};
const char* const kStar[] = {"..#..", ".###.", "#####", ".###.", "#...#"};

bool background(const std::string& folder) {
    Canvas c(1024, 768);
    c.fill([](float x, float y) {
        const float t = y / 768.0f;
        Colour base = mix(rgb(0x1B2A4A), rgb(0x0E1526), t);
        // A faint grid of 48 pixel squares.
        const bool line = std::fmod(x, 48.0f) < 1.0f || std::fmod(y, 48.0f) < 1.0f;
        return line ? mix(base, rgb(0x3A5080), 0.35f) : base;
    });
    return save(c, folder + "/background.png");
}

bool logo(const std::string& folder) {
    Canvas c(256, 256);
    c.draw(art::roundedRect(128, 128, 124, 124, 24), solid(rgb(0xF4EBD9)));
    board(c, 28, 28, 40, kHeart, 5, rgb(0xD9485F), rgb(0x9AA3B5), rgb(0xFFFFFF));
    return save(c, folder + "/logo.png");
}

// Eight frames of 64 by 64: a ring of dots whose bright dot goes round.
bool spinner(const std::string& folder) {
    const int frames = 8;
    Canvas c(64 * frames, 64);
    for (int f = 0; f < frames; ++f) {
        for (int d = 0; d < 8; ++d) {
            const float angle = d * 3.14159265f / 4.0f;
            const float cx = f * 64 + 32 + std::cos(angle) * 22, cy = 32 + std::sin(angle) * 22;
            const int age = (f - d + frames) % frames;
            drawWithin(c, art::disc(cx, cy, 6.0f - age * 0.4f), rgb(0xF4EBD9, 1.0f - age * 0.11f), {f * 64, 0, 64, 64});
        }
    }
    return save(c, folder + "/spinner.png");
}

bool splash(const std::string& folder, const std::string& name, unsigned top, unsigned bottom, const char* const* rows,
            Colour filled) {
    Canvas c(1024, 768);
    c.fill([=](float, float y) { return mix(rgb(top), rgb(bottom), y / 768.0f); });
    drawWithin(c, art::roundedRect(512, 384, 190, 190, 30), rgb(0xFFFFFF, 0.92f), {300, 170, 424, 430});
    board(c, 362, 234, 60, rows, 5, filled, rgb(0xB0B8C8), rgb(0xEEF1F6));
    return save(c, folder + "/" + name + ".png");
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
        return 2;
    }
    const std::string folder = argv[1];
    bool ok = background(folder);
    ok = logo(folder) && ok;
    ok = spinner(folder) && ok;
    ok = splash(folder, "splash_1", 0xF6B352, 0xE0703A, kHeart, rgb(0xD9485F)) && ok;
    ok = splash(folder, "splash_2", 0x5CB8B2, 0x2F6F8F, kStar, rgb(0x2F4F7F)) && ok;
    return ok ? 0 : 1;
}
