// Draws the loading screen's pictures as PNG images with alpha: the
// background, the logo (a small solved board), the spinner strip and the two
// full-screen splashes shown before it.
//   make_loading Resources/data/share/loading
#include <algorithm>
#include <cmath>
#include <cstdio>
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

// Signed distance to a shape, negative inside, in pixels.
using Shape = std::function<float(float, float)>;

Shape box(float cx, float cy, float halfW, float halfH, float radius) {
    return [=](float x, float y) {
        const float qx = std::fabs(x - cx) - (halfW - radius);
        const float qy = std::fabs(y - cy) - (halfH - radius);
        return std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f)) + std::min(std::max(qx, qy), 0.0f) - radius;
    };
}

Shape disc(float cx, float cy, float radius) {
    return [=](float x, float y) { return std::hypot(x - cx, y - cy) - radius; };
}

Shape stroke(float x0, float y0, float x1, float y1, float width) {
    return [=](float x, float y) {
        const float dx = x1 - x0, dy = y1 - y0;
        float t = ((x - x0) * dx + (y - y0) * dy) / std::max(dx * dx + dy * dy, 1e-6f);
        t = std::clamp(t, 0.0f, 1.0f);
        return std::hypot(x - (x0 + dx * t), y - (y0 + dy * t)) - width * 0.5f;
    };
}

class Canvas {
public:
    Canvas(int w, int h) : w_(w), h_(h), px_(size_t(w) * h, Colour{0, 0, 0, 0}) {}

    void fill(const std::function<Colour(float, float)>& paint) {
        for (int y = 0; y < h_; ++y)
            for (int x = 0; x < w_; ++x) px_[size_t(y) * w_ + x] = paint(x + 0.5f, y + 0.5f);
    }

    // Composites a shape over the picture, four by four samples a pixel, only
    // inside the shape's bounds so that large pictures draw quickly.
    void draw(const Shape& shape, Colour c, int left = 0, int top = 0, int right = -1, int bottom = -1) {
        if (right < 0) right = w_;
        if (bottom < 0) bottom = h_;
        for (int y = std::max(top, 0); y < std::min(bottom, h_); ++y) {
            for (int x = std::max(left, 0); x < std::min(right, w_); ++x) {
                int inside = 0;
                for (int s = 0; s < 16; ++s)
                    if (shape(x + (s % 4 + 0.5f) / 4, y + (s / 4 + 0.5f) / 4) <= 0.0f) ++inside;
                if (inside == 0) continue;
                Colour& d = px_[size_t(y) * w_ + x];
                const float a = c.a * inside / 16.0f;
                const float out = a + d.a * (1 - a);
                if (out <= 0) continue;
                d = {(c.r * a + d.r * d.a * (1 - a)) / out, (c.g * a + d.g * d.a * (1 - a)) / out,
                     (c.b * a + d.b * d.a * (1 - a)) / out, out};
            }
        }
    }

    bool save(const std::string& path) const {
        std::vector<unsigned char> bytes;
        for (const Colour& c : px_)
            for (float v : {c.r, c.g, c.b, c.a}) bytes.push_back((unsigned char)std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
        if (!stbi_write_png(path.c_str(), w_, h_, 4, bytes.data(), w_ * 4)) {
            std::fprintf(stderr, "cannot write %s\n", path.c_str());
            return false;
        }
        std::printf("%s: %d x %d\n", path.c_str(), w_, h_);
        return true;
    }

private:
    int w_, h_;
    std::vector<Colour> px_;
};

// A board of `n` by `n` cells of side `cell` with its top-left at (x0, y0):
// picture cells filled, the others crossed.
void board(Canvas& c, float x0, float y0, float cell, const char* const* rows, int n, Colour filled, Colour crossed,
           Colour empty) {
    for (int r = 0; r < n; ++r) {
        for (int k = 0; k < n; ++k) {
            const float cx = x0 + (k + 0.5f) * cell, cy = y0 + (r + 0.5f) * cell;
            const int bounds[4] = {int(cx - cell), int(cy - cell), int(cx + cell), int(cy + cell)};
            c.draw(box(cx, cy, cell * 0.46f, cell * 0.46f, cell * 0.1f), empty, bounds[0], bounds[1], bounds[2], bounds[3]);
            if (rows[r][k] == '#') {
                c.draw(box(cx, cy, cell * 0.4f, cell * 0.4f, cell * 0.08f), filled, bounds[0], bounds[1], bounds[2], bounds[3]);
            } else {
                const float e = cell * 0.22f;
                c.draw(stroke(cx - e, cy - e, cx + e, cy + e, cell * 0.08f), crossed, bounds[0], bounds[1], bounds[2], bounds[3]);
                c.draw(stroke(cx - e, cy + e, cx + e, cy - e, cell * 0.08f), crossed, bounds[0], bounds[1], bounds[2], bounds[3]);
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
    return c.save(folder + "/background.png");
}

bool logo(const std::string& folder) {
    Canvas c(256, 256);
    c.draw(box(128, 128, 124, 124, 24), rgb(0xF4EBD9));
    board(c, 28, 28, 40, kHeart, 5, rgb(0xD9485F), rgb(0x9AA3B5), rgb(0xFFFFFF));
    return c.save(folder + "/logo.png");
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
            c.draw(disc(cx, cy, 6.0f - age * 0.4f), rgb(0xF4EBD9, 1.0f - age * 0.11f), f * 64, 0, f * 64 + 64, 64);
        }
    }
    return c.save(folder + "/spinner.png");
}

bool splash(const std::string& folder, const std::string& name, unsigned top, unsigned bottom, const char* const* rows,
            Colour filled) {
    Canvas c(1024, 768);
    c.fill([=](float, float y) { return mix(rgb(top), rgb(bottom), y / 768.0f); });
    c.draw(box(512, 384, 190, 190, 30), rgb(0xFFFFFF, 0.92f), 300, 170, 724, 600);
    board(c, 362, 234, 60, rows, 5, filled, rgb(0xB0B8C8), rgb(0xEEF1F6));
    return c.save(folder + "/" + name + ".png");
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
