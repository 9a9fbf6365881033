// Draws the cell skins of the board as PNG images with alpha: the picture
// cell and the cross that an opening reveals, the opening and error flashes
// that board effects play over a cell, and the two previews of a selection.
// Animated skins are strips of equal frames laid side by side, one frame per
// cell size, the layout the animation descriptions expect ("grid" N by 1).
//
// Everything is drawn from distance functions and supersampled, so the same
// program gives clean edges at any cell size.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

namespace {

struct Colour {
    float r, g, b, a;
};

Colour rgb(unsigned hex, float alpha = 1.0f) {
    return {((hex >> 16) & 0xFF) / 255.0f, ((hex >> 8) & 0xFF) / 255.0f, (hex & 0xFF) / 255.0f, alpha};
}

Colour mix(Colour a, Colour b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// Signed distance from a point to a shape: negative inside, in pixels.
using Shape = std::function<float(float x, float y)>;
// Colour of a shape at a point (for gradients); most shapes are one colour.
using Paint = std::function<Colour(float x, float y)>;

Shape roundedRect(float cx, float cy, float halfW, float halfH, float radius) {
    return [=](float x, float y) {
        const float qx = std::fabs(x - cx) - (halfW - radius);
        const float qy = std::fabs(y - cy) - (halfH - radius);
        const float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
        return outside + std::min(std::max(qx, qy), 0.0f) - radius;
    };
}

// A stroke with round ends from (x0, y0) to (x1, y1).
Shape segment(float x0, float y0, float x1, float y1, float width) {
    return [=](float x, float y) {
        const float dx = x1 - x0, dy = y1 - y0;
        const float lengthSquared = dx * dx + dy * dy;
        float t = lengthSquared > 0.0f ? ((x - x0) * dx + (y - y0) * dy) / lengthSquared : 0.0f;
        t = std::clamp(t, 0.0f, 1.0f);
        return std::hypot(x - (x0 + dx * t), y - (y0 + dy * t)) - width * 0.5f;
    };
}

Shape ring(float cx, float cy, float radius, float width) {
    return [=](float x, float y) { return std::fabs(std::hypot(x - cx, y - cy) - radius) - width * 0.5f; };
}

// The border band of a shape: inside it and within `width` of its edge.
Shape outline(Shape shape, float width) {
    return [=](float x, float y) {
        const float d = shape(x, y);
        return std::max(d, -d - width);
    };
}

Shape unite(Shape a, Shape b) {
    return [=](float x, float y) { return std::min(a(x, y), b(x, y)); };
}

// The rounded square of a cell, centred, `halfSide` from its centre to each side.
Shape cellTile(int size, float halfSide) {
    const float c = size * 0.5f;
    return roundedRect(c, c, halfSide, halfSide, size * 0.1f);
}

// The tile that fills the cell but for a margin of one pixel.
Shape fullTile(int size) { return cellTile(size, size * 0.5f - 1.0f); }

Paint solid(Colour c) {
    return [=](float, float) { return c; };
}

// Straight-alpha RGBA picture holding one strip of square frames.
class Strip {
public:
    Strip(int cellSize, int frames) : size_(cellSize), frames_(frames), pixels_(size_t(cellSize) * cellSize * frames) {}

    int size() const { return size_; }

    // Composites a shape over frame `frame`, the shape's coordinates being
    // those of the frame (0..size, y downward).
    void draw(int frame, const Shape& shape, const Paint& paint, float opacity = 1.0f) {
        constexpr int kSamples = 4;
        const int width = size_ * frames_;
        for (int y = 0; y < size_; ++y) {
            for (int x = 0; x < size_; ++x) {
                int inside = 0;
                for (int sy = 0; sy < kSamples; ++sy)
                    for (int sx = 0; sx < kSamples; ++sx)
                        if (shape(x + (sx + 0.5f) / kSamples, y + (sy + 0.5f) / kSamples) <= 0.0f) ++inside;
                if (inside == 0) continue;
                Colour c = paint(x + 0.5f, y + 0.5f);
                c.a *= opacity * inside / float(kSamples * kSamples);
                blendOver(pixels_[size_t(y) * width + size_t(frame) * size_ + x], c);
            }
        }
    }

    bool save(const std::string& path) const {
        std::vector<unsigned char> bytes;
        bytes.reserve(pixels_.size() * 4);
        for (const Colour& c : pixels_) {
            for (float v : {c.r, c.g, c.b, c.a}) bytes.push_back(static_cast<unsigned char>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)));
        }
        const int width = size_ * frames_;
        return stbi_write_png(path.c_str(), width, size_, 4, bytes.data(), width * 4) != 0;
    }

private:
    static void blendOver(Colour& dst, Colour src) {
        const float a = src.a + dst.a * (1.0f - src.a);
        if (a <= 0.0f) {
            dst = {0, 0, 0, 0};
            return;
        }
        auto channel = [&](float s, float d) { return (s * src.a + d * dst.a * (1.0f - src.a)) / a; };
        dst = {channel(src.r, dst.r), channel(src.g, dst.g), channel(src.b, dst.b), a};
    }

    int size_;
    int frames_;
    std::vector<Colour> pixels_;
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
    strip.draw(0, unite(segment(lo, lo, hi, hi, width), segment(hi, lo, lo, hi, width)), solid(rgb(0x8C5A4E)), 0.7f);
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
