// Draws the pictures of progress as PNG images with alpha:
// - a medal per trophy, earned (in colour) and not yet earned (grey), each
//   carrying the sign of what it rewards;
// - the pictures of the shop's goods;
// - each pack's icon (a small nonogram in the pack's colour) and the board
//   background shown behind its levels.
// Shapes are signed distance functions, supersampled 4 by 4 for clean edges.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "tools/art/art.h"

namespace {

using art::Canvas;
using art::Colour;
using art::Shape;
using art::disc;
using art::mix;
using art::rgb;
using art::ring;
using art::roundedRect;
using art::segment;
using art::solid;
using art::unite;

Colour grey(Colour c) {
    const float l = 0.3f * c.r + 0.59f * c.g + 0.11f * c.b;
    const float v = 0.25f + l * 0.45f;
    return {v, v, v, c.a};
}

// A five-pointed star through its outer and inner radius.
Shape star(float cx, float cy, float outer, float inner) {
    return [=](float x, float y) {
        const float pi = 3.14159265f;
        // Swapping the arguments and negating y puts angle 0 straight up, so one point of the star
        // faces the top of the picture.
        float angle = std::atan2(x - cx, -(y - cy));
        const float sector = 2 * pi / 5;
        // Folds the angle into the 72 degrees around the nearest point, from -36 to 36. The added
        // 10 pi is exactly 25 sectors: it changes no result but keeps the argument of fmod
        // positive, as fmod would otherwise return negative remainders.
        angle = std::fmod(angle + sector / 2 + 10 * pi, sector) - sector / 2;
        const float r = std::hypot(x - cx, y - cy);
        // The absolute value mirrors the sector onto one half, so a single edge stands for all ten
        // of the star.
        const float px = std::fabs(r * std::sin(angle)), py = r * std::cos(angle);
        // Edge from the point (0, outer) to the notch (inner sin, inner cos) of half a sector.
        const float ax = 0, ay = outer;
        const float bx = inner * std::sin(sector / 2), by = inner * std::cos(sector / 2);
        const float ex = bx - ax, ey = by - ay;
        // Clamping keeps the nearest point on the edge itself, not on its extension beyond the tip
        // or the notch.
        const float t = std::clamp(((px - ax) * ex + (py - ay) * ey) / (ex * ex + ey * ey), 0.0f, 1.0f);
        const float dist = std::hypot(px - ax - ex * t, py - ay - ey * t);
        // The cross product tells the side of the edge. At the centre it is outer * ex, which is
        // positive, so positive means inside and the distance turns negative.
        const float side = (px - ax) * ey - (py - ay) * ex;
        return side > 0 ? -dist : dist;
    };
}

// A heart from two circles and a turned square.
Shape heart(float cx, float cy, float size) {
    // For size 40, r is 12: the circles sit 9 to each side and 4.8 above the centre, and the
    // square's lower corner ends about 22 below it.
    const float r = size * 0.3f;
    Shape left = disc(cx - r * 0.75f, cy - r * 0.4f, r);
    Shape right = disc(cx + r * 0.75f, cy - r * 0.4f, r);
    return [=](float x, float y) {
        // The lower point: a square turned by 45 degrees.
        const float u = ((x - cx) + (y - cy - r * 0.35f)) * 0.7071f;
        // The factor 0.7071, one over the square root of 2, makes this a pure rotation, so u and v
        // are still in pixels.
        const float v = (-(x - cx) + (y - cy - r * 0.35f)) * 0.7071f;
        const float h = r * 1.05f;
        const float qx = std::fabs(u) - h, qy = std::fabs(v) - h;
        // The first term measures the distance outside the square and is 0 within it; the second
        // is negative only within it.
        const float square = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f)) + std::min(std::max(qx, qy), 0.0f);
        return std::min({left(x, y), right(x, y), square});
    };
}

bool save(const Canvas& canvas, const std::string& path) {
    // The output folders are created first, because writing a file does not create the folders on
    // its path.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    if (!canvas.save(path)) {
        std::fprintf(stderr, "cannot write %s\n", path.c_str());
        return false;
    }
    return true;
}

// Medals and shop items share these signs. A new one needs its own case in signShape.
enum class Sign { Cap, NoHint, Check, Bulb, Clock, Heart, Star, Coin, Crown, Grid };

// The sign of a trophy, drawn in a 96 by 96 medal around (48, 48).
Shape signShape(Sign sign, int count) {
    // Only Star and Coin use count; the other signs look the same whatever it is.
    const float c = 48;
    switch (sign) {
    case Sign::Cap:  // a mortar board: the board and the cap below it
        // A rhombus 24 wide and 9 high to each side of (48, 40). Multiplying by 9 turns the ratio
        // back into roughly pixels, which the soft edge depends on.
        return unite({[=](float x, float y) {
                          const float u = std::fabs(x - c) / 24 + std::fabs(y - 40) / 9;
                          return (u - 1) * 9;
                      },
                      roundedRect(c, 53, 13, 7, 3), segment(c + 20, 40, c + 20, 58, 2.5f)});
    case Sign::NoHint:  // a bulb struck through
        return unite({disc(c, 42, 13), roundedRect(c, 60, 7, 5, 2), segment(c - 20, 64, c + 20, 24, 4)});
    case Sign::Check:
        return unite({segment(c - 16, 48, c - 4, 60, 6), segment(c - 4, 60, c + 18, 34, 6)});
    case Sign::Bulb:
        return unite({disc(c, 42, 13), roundedRect(c, 60, 7, 5, 2), roundedRect(c, 68, 4, 2, 1)});
    case Sign::Clock:
        return unite({ring(c, 48, 18, 4), segment(c, 48, c, 36, 3.5f), segment(c, 48, c + 10, 52, 3.5f)});
    case Sign::Heart:
        return heart(c, 50, 40);
    case Sign::Star: {
        // One to three small stars side by side.
        std::vector<Shape> stars;
        // The spacing of 22 is twice the small radius, so neighbours do not overlap: three stars
        // stand at x 26, 48 and 70, two at 37 and 59.
        const float r = count == 1 ? 18.0f : 11.0f;
        for (int i = 0; i < count; ++i) {
            const float x = c + (i - (count - 1) / 2.0f) * 22;
            stars.push_back(star(x, 50, r, r * 0.45f));
        }
        return unite(stars);
    }
    case Sign::Coin: {
        std::vector<Shape> coins;
        // Each further coin sits 9 pixels higher, at y 58, 49 and 40.
        for (int i = 0; i < count; ++i) coins.push_back(ring(c, 58 - i * 9.0f, 13, 5));
        return unite(coins);
    }
    case Sign::Crown:
        return unite({roundedRect(c, 58, 18, 5, 1), segment(c - 17, 56, c - 17, 36, 5), segment(c + 17, 56, c + 17, 36, 5),
                      segment(c - 17, 56, c, 34, 5), segment(c + 17, 56, c, 34, 5)});
    case Sign::Grid: {
        // A little nonogram: a 3 by 3 picture.
        static const int kPicture[3][3] = {{0, 1, 0}, {1, 1, 1}, {1, 0, 1}};
        std::vector<Shape> cells;
        // Cells 10 pixels wide at a step of 12 leave gaps of 2.
        for (int row = 0; row < 3; ++row)
            for (int col = 0; col < 3; ++col)
                if (kPicture[row][col]) cells.push_back(roundedRect(c + (col - 1) * 12.0f, 48 + (row - 1) * 12.0f, 5, 5, 1));
        return unite(cells);
    }
    }
    // Every enumerator returns above; this only gives other values a defined result.
    return disc(c, c, 0);
}

// Layers go from back to front, each covering the last. The shadow lies 2 pixels lower than the
// medal, so it shows below the rim.
void drawMedal(const std::string& path, Sign sign, int count, Colour colour, bool earned) {
    Canvas canvas(96, 96);
    const Colour base = earned ? colour : grey(colour);
    const Colour rim = earned ? mix(colour, rgb(0xFFFFFF), 0.45f) : grey(rgb(0xDDDDDD));
    const Colour dark = mix(base, rgb(0x000000), 0.35f);
    canvas.draw(disc(48, 49, 44), solid(rgb(0x000000, 0.25f)));  // shadow
    canvas.draw(disc(48, 47, 44), solid(rim));
    // The inner disc spans y 9 to 85, hence the 9 and 76 that run the gradient from 0 to 1.
    canvas.draw(disc(48, 47, 38), [=](float, float y) { return mix(base, dark, std::clamp((y - 9) / 76, 0.0f, 1.0f)); });
    canvas.draw(signShape(sign, count), solid(earned ? rgb(0xFFFDF0) : rgb(0x8A8A8A)));
    save(canvas, path);
}

void drawShopItem(const std::string& path, Sign sign, int count, Colour colour) {
    Canvas canvas(96, 96);
    canvas.draw(roundedRect(48, 49, 44, 44, 14), solid(rgb(0x000000, 0.25f)));
    // The tile spans y 3 to 91, so the lightened colour at its top reaches the plain colour at its
    // bottom edge.
    canvas.draw(roundedRect(48, 47, 44, 44, 14), [=](float, float y) {
        return mix(mix(colour, rgb(0xFFFFFF), 0.25f), colour, std::clamp((y - 3) / 88, 0.0f, 1.0f));
    });
    canvas.draw(signShape(sign, count), solid(rgb(0xFFFFFF)));
    save(canvas, path);
}

void drawPackIcon(const std::string& path, Colour colour, int seed) {
    Canvas canvas(160, 120);
    canvas.draw(roundedRect(80, 62, 76, 56, 12), solid(rgb(0x000000, 0.3f)));
    canvas.draw(roundedRect(80, 60, 76, 56, 12), solid(mix(colour, rgb(0xFFFFFF), 0.15f)));
    // A 5 by 4 picture of filled and empty cells, different in every pack.
    for (int row = 0; row < 4; ++row) {
        for (int col = 0; col < 5; ++col) {
            // Modulo 4, seed * 5 equals seed, so seeds 0 to 3 give four patterns and seed 4
            // repeats the first. With seed 0 the top row yields 0, 3, 2, 1, 0: filled, empty,
            // empty, filled, filled.
            const bool filled = ((row * 7 + col * 3 + seed * 5) % 4) < 2;
            const Shape cell = roundedRect(40 + col * 20.0f, 30 + row * 20.0f, 8, 8, 2);
            canvas.draw(cell, solid(filled ? rgb(0xFFFFFF) : mix(colour, rgb(0x000000), 0.25f)));
        }
    }
    save(canvas, path);
}

void drawBackground(const std::string& path, Colour top, Colour bottom) {
    Canvas canvas(1024, 768);
    // A constant distance of -1 counts every point as inside, so the paint covers the whole
    // canvas.
    canvas.draw([](float, float) { return -1.0f; }, [=](float x, float y) {
        // A calm gradient with a faint grid of paper squares.
        Colour c = mix(top, bottom, y / 768);
        const float gx = std::fabs(std::fmod(x, 32.0f) - 16), gy = std::fabs(std::fmod(y, 32.0f) - 16);
        if (gx > 15.0f || gy > 15.0f) c = mix(c, rgb(0xFFFFFF), 0.06f);
        return c;
    });
    save(canvas, path);
}

// The id becomes the start of both file names, and colour is packed as 0xRRGGBB.
struct Trophy {
    const char* id;
    Sign sign;
    int count;
    unsigned colour;
};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <Resources folder>\n", argv[0]);
        return 2;
    }
    const std::string resources = std::string(argv[1]) + "/";

    const Trophy trophies[] = {
        {"training01", Sign::Cap, 1, 0x3E7CB1},   {"hints01_no", Sign::NoHint, 1, 0x8E44AD},
        {"noerrors01", Sign::Check, 1, 0x27AE60}, {"hints01", Sign::Bulb, 1, 0xE6A817},
        {"intime01", Sign::Clock, 1, 0x2C8C99},   {"lives01_buy", Sign::Heart, 1, 0xC0392B},
        {"stars01", Sign::Star, 1, 0xCD7F32},     {"stars02", Sign::Star, 2, 0x9EA7B0},
        {"stars03", Sign::Star, 3, 0xD4AF37},     {"currency01", Sign::Coin, 1, 0xCD7F32},
        {"currency02", Sign::Coin, 2, 0x9EA7B0},  {"currency03", Sign::Coin, 3, 0xD4AF37},
        {"alltrophies", Sign::Crown, 1, 0xB8860B}, {"pack01", Sign::Grid, 1, 0x4A90D9},
        {"pack02", Sign::Grid, 1, 0x5BAE5B},      {"pack03", Sign::Grid, 1, 0xD9734A},
    };
    // Each trophy gives two files, such as training01_open.png and training01_closed.png.
    for (const Trophy& t : trophies) {
        const std::string base = resources + "data/share/trophies/" + t.id;
        drawMedal(base + "_open.png", t.sign, t.count, rgb(t.colour), true);
        drawMedal(base + "_closed.png", t.sign, t.count, rgb(t.colour), false);
    }

    const std::string shop = resources + "data/share/shop/";
    drawShopItem(shop + "refill_hint.png", Sign::Bulb, 1, rgb(0xE6A817));
    drawShopItem(shop + "life_refill.png", Sign::Heart, 1, rgb(0xE0567A));
    drawShopItem(shop + "life.png", Sign::Heart, 1, rgb(0xC0392B));
    drawShopItem(shop + "error.png", Sign::Check, 1, rgb(0x27AE60));

    struct Pack {
        const char* folder;
        unsigned colour, top, bottom;
    };
    // The first colour of each pack repeats that of its medal above (training01 for the tutorial),
    // so change both together.
    const Pack packs[] = {
        {"tutorial01", 0x3E7CB1, 0x2B4C6F, 0x16283D},
        {"pack01", 0x4A90D9, 0x2D4F73, 0x18293D},
        {"pack02", 0x5BAE5B, 0x2F5A3A, 0x17301F},
        {"pack03", 0xD9734A, 0x6B3A2A, 0x351C15},
    };
    // The seed is the pack's position in the table, so reordering or inserting packs changes their
    // icon patterns.
    int seed = 0;
    for (const Pack& p : packs) {
        drawPackIcon(resources + p.folder + "/image/icon.png", rgb(p.colour), seed++);
        drawBackground(resources + p.folder + "/image/background.png", rgb(p.top), rgb(p.bottom));
    }
    return 0;
}
