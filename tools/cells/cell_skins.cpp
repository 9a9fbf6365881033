// Draws the cell skins of the board as PNG images with alpha: the picture
// cell and the cross that an opening reveals, the opening and error flashes
// that board effects play over a cell, and the two previews of a selection.
// Animated skins are strips of equal frames laid side by side, one frame per
// cell size, the layout the animation descriptions expect ("grid" N by 1).
//
// Everything is drawn from distance functions and supersampled, so the same
// program gives clean edges at any cell size.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "tools/art/art.h"

namespace {

using art::Canvas;
using art::Colour;
using art::Paint;
using art::Shape;
using art::mix;
using art::outline;
using art::rgb;
using art::ring;
using art::segment;
using art::solid;

// The rounded square of a cell, centred, `halfSide` from its centre to each side.
Shape cellTile(int size, float halfSide) {
    const float c = size * 0.5f;
    return art::roundedRect(c, c, halfSide, halfSide, size * 0.1f);
}

// The tile that fills the cell but for a margin of one pixel.
Shape fullTile(int size) { return cellTile(size, size * 0.5f - 1.0f); }

// A picture holding one strip of square frames, drawn frame by frame.
class Strip {
public:
    Strip(int cellSize, int frames) : size_(cellSize), canvas_(cellSize * frames, cellSize) {}

    // Composites a shape over frame `frame`, the shape's coordinates being
    // those of the frame (0..size, y downward).
    void draw(int frame, const Shape& shape, const Paint& paint, float opacity = 1.0f) {
        canvas_.draw(shape, paint, art::Area{frame * size_, 0, size_, size_}, opacity);
    }

    bool save(const std::string& path) const { return canvas_.save(path); }

private:
    int size_;
    Canvas canvas_;
};

// The filled cell of the picture: an ink tile that pops in, slightly
// overshooting before it settles, lit from the top.
Strip pictureCell(int size) {
    const float scales[] = {0.45f, 0.8f, 1.06f, 1.0f};
    Strip strip(size, 4);
    const float c = size * 0.5f;
    const float half = size * 0.5f - 1.0f;
    const Colour top = rgb(0x3F5275), bottom = rgb(0x1F2A40);
    for (int frame = 0; frame < 4; ++frame) {
        const float h = std::min(half * scales[frame], c);
        const Paint gradient = [=](float, float y) { return mix(top, bottom, std::clamp((y - (c - h)) / (2 * h), 0.0f, 1.0f)); };
        const Shape tile = cellTile(size, h);
        strip.draw(frame, tile, gradient);
        strip.draw(frame, outline(tile, 1.0f), solid(rgb(0x141B2A)), 0.8f);
    }
    return strip;
}

// The mark of an empty cell: a faint tint of the cell and an X whose two
// strokes are drawn one after the other.
Strip crossCell(int size) {
    Strip strip(size, 4);
    const float inset = size * 0.28f;
    const float width = std::max(2.0f, size * 0.09f);
    const Colour ink = rgb(0x8C5A4E);
    const float lo = inset, hi = size - inset;
    const float progress[4][2] = {{0.5f, 0.0f}, {1.0f, 0.0f}, {1.0f, 0.5f}, {1.0f, 1.0f}};
    for (int frame = 0; frame < 4; ++frame) {
        strip.draw(frame, fullTile(size), solid(rgb(0x8C7F78, 0.16f)));
        const float first = progress[frame][0], second = progress[frame][1];
        strip.draw(frame, segment(lo, lo, lo + (hi - lo) * first, lo + (hi - lo) * first, width), solid(ink));
        if (second > 0.0f)
            strip.draw(frame, segment(hi, lo, hi - (hi - lo) * second, lo + (hi - lo) * second, width), solid(ink));
    }
    return strip;
}

// A flash played over a cell as it opens: a light ring that widens and fades.
Strip openingFlash(int size) {
    constexpr int kFrames = 6;
    Strip strip(size, kFrames);
    const float c = size * 0.5f;
    for (int frame = 0; frame < kFrames; ++frame) {
        const float t = frame / float(kFrames - 1);
        const float radius = size * (0.15f + 0.35f * t);
        strip.draw(frame, ring(c, c, radius, std::max(1.5f, size * 0.12f * (1.0f - 0.6f * t))), solid(rgb(0xFFF6D8)), 1.0f - 0.85f * t);
    }
    return strip;
}

// A flash played over a cell that was marked wrongly: a red tile that fades,
// with a stronger border that lingers.
Strip errorFlash(int size) {
    constexpr int kFrames = 6;
    Strip strip(size, kFrames);
    const Shape tile = fullTile(size);
    for (int frame = 0; frame < kFrames; ++frame) {
        const float t = frame / float(kFrames - 1);
        strip.draw(frame, tile, solid(rgb(0xE0412F)), 0.6f * (1.0f - t));
        strip.draw(frame, outline(tile, std::max(1.5f, size * 0.08f)), solid(rgb(0xB3241A)), 1.0f - 0.8f * t);
    }
    return strip;
}

// Preview of the square tool over a cell of the selection.
Strip selectionYes(int size) {
    Strip strip(size, 1);
    const Shape tile = fullTile(size);
    strip.draw(0, tile, solid(rgb(0x4A78C8)), 0.35f);
    strip.draw(0, outline(tile, std::max(1.5f, size * 0.07f)), solid(rgb(0x2F5BA8)), 0.85f);
    return strip;
}

// Preview of the cross tool over a cell of the selection.
Strip selectionNo(int size) {
    Strip strip(size, 1);
    const Shape tile = fullTile(size);
    const float lo = size * 0.3f, hi = size - lo, width = std::max(1.5f, size * 0.07f);
    strip.draw(0, tile, solid(rgb(0xB07A6A)), 0.3f);
    strip.draw(0, outline(tile, std::max(1.5f, size * 0.07f)), solid(rgb(0x8C5A4E)), 0.8f);
    strip.draw(0, art::unite({segment(lo, lo, hi, hi, width), segment(hi, lo, lo, hi, width)}), solid(rgb(0x8C5A4E)), 0.7f);
    return strip;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "usage: %s <output folder> [cell size in pixels, default 30]\n", argv[0]);
        return 2;
    }
    const std::string folder = argv[1];
    const int size = argc == 3 ? std::atoi(argv[2]) : 30;
    if (size < 8 || size > 256) {
        std::fprintf(stderr, "cell size must be 8 to 256 pixels\n");
        return 2;
    }
    const struct {
        const char* name;
        Strip strip;
    } skins[] = {
        {"square.png", pictureCell(size)}, {"cross.png", crossCell(size)},
        {"open.png", openingFlash(size)},  {"error.png", errorFlash(size)},
        {"sel_yes.png", selectionYes(size)}, {"sel_no.png", selectionNo(size)},
    };
    for (const auto& skin : skins) {
        const std::string path = folder + "/" + skin.name;
        if (!skin.strip.save(path)) {
            std::fprintf(stderr, "cannot write %s\n", path.c_str());
            return 1;
        }
    }
    return 0;
}
