// Draws the pictures of the screens that frame a level and of the tutorial,
// as PNG images with alpha and no words in them (labels draw the words):
// - the window panels of the level start, pause and finish windows and of
//   the confirmations, a deep blue card with a lighter rim and a header band;
// - the tutorial's speech card, light with a dark rim, and its wide form;
// - the star: an empty star in the left half and a gold one in the right,
//   which the finish window switches between; the empty slot on its own;
// - the three rating ribbons, one to three small gold stars on a band;
// - the error mark a tutorial step flashes, white so that its colour is the
//   step's own;
// - a one-colour shade for the dimmed screen behind a window.
//
// Every pixel is sampled four times, so edges come out smooth.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

namespace {

struct Rgba {
    float r = 0, g = 0, b = 0, a = 0;
};

Rgba hex(unsigned value, float alpha = 1.0f)
{
    return {((value >> 16) & 0xFF) / 255.0f, ((value >> 8) & 0xFF) / 255.0f, (value & 0xFF) / 255.0f, alpha};
}

// Paints `top` over `under`, both straight alpha.
Rgba over(Rgba top, Rgba under)
{
    const float a = top.a + under.a * (1 - top.a);
    if (a <= 0) return {};
    auto channel = [&](float t, float u) { return (t * top.a + u * under.a * (1 - top.a)) / a; };
    return {channel(top.r, under.r), channel(top.g, under.g), channel(top.b, under.b), a};
}

Rgba blend(Rgba a, Rgba b, float t)
{
    t = std::clamp(t, 0.0f, 1.0f);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

class Picture {
public:
    Picture(int width, int height) : w(width), h(height), pixels(size_t(width * height)) {}

    // Calls paint(x, y) at four points inside each pixel and keeps the mean
    // of what it answers painted over the pixel.
    template <typename Paint>
    void paint(Paint paintAt)
    {
        static const float offsets[4][2] = {{0.25f, 0.25f}, {0.75f, 0.25f}, {0.25f, 0.75f}, {0.75f, 0.75f}};
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                Rgba sum;
                for (const auto& o : offsets) {
                    const Rgba c = paintAt(x + o[0], y + o[1]);
                    sum.r += c.r * c.a;
                    sum.g += c.g * c.a;
                    sum.b += c.b * c.a;
                    sum.a += c.a;
                }
                if (sum.a <= 0) continue;
                const Rgba mean{sum.r / sum.a, sum.g / sum.a, sum.b / sum.a, sum.a / 4};
                Rgba& pixel = pixels[size_t(y * w + x)];
                pixel = over(mean, pixel);
            }
    }

    bool save(const std::string& path) const
    {
        std::vector<unsigned char> bytes(pixels.size() * 4);
        for (size_t i = 0; i < pixels.size(); ++i) {
            const Rgba& p = pixels[i];
            const float channels[4] = {p.r, p.g, p.b, p.a};
            for (int c = 0; c < 4; ++c)
                bytes[i * 4 + size_t(c)] = (unsigned char)std::lround(std::clamp(channels[c], 0.0f, 1.0f) * 255);
        }
        if (stbi_write_png(path.c_str(), w, h, 4, bytes.data(), w * 4) == 0) {
            std::fprintf(stderr, "cannot write %s\n", path.c_str());
            return false;
        }
        return true;
    }

    int w, h;

private:
    std::vector<Rgba> pixels;
};

// Inside a rounded box: negative, in pixels from its edge.
float boxDistance(float x, float y, float left, float top, float right, float bottom, float radius)
{
    const float cx = (left + right) / 2, cy = (top + bottom) / 2;
    const float qx = std::fabs(x - cx) - ((right - left) / 2 - radius);
    const float qy = std::fabs(y - cy) - ((bottom - top) / 2 - radius);
    return std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f)) + std::min(std::max(qx, qy), 0.0f) - radius;
}

// A five-pointed star around (cx, cy): negative inside.
float starDistance(float x, float y, float cx, float cy, float outer, float inner)
{
    // The star's outline as a polygon; the distance to its nearest edge, signed by a crossing count.
    const float pi = 3.14159265f;
    float px[10], py[10];
    for (int i = 0; i < 10; ++i) {
        const float angle = -pi / 2 + i * pi / 5;
        const float radius = i % 2 == 0 ? outer : inner;
        px[i] = cx + radius * std::cos(angle);
        py[i] = cy + radius * std::sin(angle);
    }
    float nearest = 1e9f;
    bool inside = false;
    for (int i = 0, j = 9; i < 10; j = i++) {
        const float ex = px[i] - px[j], ey = py[i] - py[j];
        const float t = std::clamp(((x - px[j]) * ex + (y - py[j]) * ey) / (ex * ex + ey * ey), 0.0f, 1.0f);
        nearest = std::min(nearest, std::hypot(x - (px[j] + ex * t), y - (py[j] + ey * t)));
        if ((py[i] > y) != (py[j] > y) && x < px[j] + (y - py[j]) * ex / ey) inside = !inside;
    }
    return inside ? -nearest : nearest;
}

// Coverage of a shape from its distance, one pixel of soft edge.
float cover(float distance) { return std::clamp(0.5f - distance, 0.0f, 1.0f); }

Rgba withAlpha(Rgba c, float a) { return {c.r, c.g, c.b, c.a * a}; }

// A card: a rim, a body shaded from top to bottom, an optional header band.
Picture card(int width, int height, Rgba rim, Rgba bodyTop, Rgba bodyBottom, float header, Rgba headerColour)
{
    Picture picture(width, height);
    const float r = std::min(width, height) * 0.09f;
    picture.paint([&](float x, float y) {
        const float d = boxDistance(x, y, 1, 1, width - 1.0f, height - 1.0f, r);
        const float shade = y / height;
        Rgba c = blend(bodyTop, bodyBottom, shade);
        if (header > 0 && y < header) c = blend(headerColour, c, std::clamp((y - header + 6) / 6, 0.0f, 1.0f));
        const float rimWidth = 4;
        c = blend(rim, c, std::clamp(-d - rimWidth + 0.5f, 0.0f, 1.0f));
        return withAlpha(c, cover(d));
    });
    return picture;
}

void drawStar(Picture& picture, float cx, float cy, float size, bool filled)
{
    const float outer = size * 0.47f, inner = outer * 0.45f;
    const Rgba gold = hex(0xFFC83A), goldDark = hex(0xD88A12), rim = hex(0x7A4A08);
    const Rgba empty = hex(0x1D2448, 0.55f), emptyRim = hex(0x9AA6D8);
    picture.paint([&](float x, float y) {
        const float d = starDistance(x, y, cx, cy, outer, inner);
        if (!filled) {
            Rgba c = blend(emptyRim, empty, std::clamp(-d - 2.5f, 0.0f, 1.0f));
            return withAlpha(c, cover(d));
        }
        // Lit from the upper left.
        const float light = std::clamp(((cx - x) + (cy - y)) / (size * 0.9f) + 0.5f, 0.0f, 1.0f);
        Rgba c = blend(goldDark, gold, light);
        c = blend(rim, c, std::clamp(-d - 2.0f, 0.0f, 1.0f));
        return withAlpha(c, cover(d));
    });
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT_FOLDER\n", argv[0]);
        return 2;
    }
    const std::string folder = std::string(argv[1]) + "/";
    bool ok = true;

    const Rgba navyRim = hex(0x9FB4FF), navyTop = hex(0x2C3A7A, 0.97f), navyBottom = hex(0x141C44, 0.97f);
    const Rgba band = hex(0x3F56B0, 0.97f);
    ok &= card(560, 440, navyRim, navyTop, navyBottom, 64, band).save(folder + "panel.png");
    ok &= card(480, 300, navyRim, navyTop, navyBottom, 56, band).save(folder + "panel_small.png");

    const Rgba paper = hex(0xFFF7E2, 0.98f), paperLow = hex(0xF4E3B8, 0.98f), ink = hex(0x5A3B12);
    ok &= card(360, 230, ink, paper, paperLow, 0, {}).save(folder + "step.png");
    ok &= card(560, 120, ink, paper, paperLow, 0, {}).save(folder + "step_wide.png");

    Picture star(160, 80);
    drawStar(star, 40, 42, 76, false);
    drawStar(star, 120, 42, 76, true);
    ok &= star.save(folder + "star.png");

    Picture slot(80, 80);
    drawStar(slot, 40, 42, 76, false);
    ok &= slot.save(folder + "star_slot.png");

    for (int count = 1; count <= 3; ++count) {
        Picture ribbon(240, 56);
        ribbon.paint([&](float x, float y) {
            const float d = boxDistance(x, y, 1, 6, 239, 50, 20);
            return withAlpha(blend(hex(0x7C2A8C), hex(0x4A1760), y / 56), cover(d));
        });
        for (int i = 0; i < 3; ++i) drawStar(ribbon, 60 + i * 60.0f, 28, 40, i < count);
        ok &= ribbon.save(folder + "rating_" + std::to_string(count) + ".png");
    }

    // A ring with a bar and a point inside: "this was wrong".
    Picture mark(72, 72);
    mark.paint([&](float x, float y) {
        const float ring = std::fabs(std::hypot(x - 36, y - 36) - 30) - 4;
        const float bar = boxDistance(x, y, 32, 14, 40, 44, 4);
        const float point = std::hypot(x - 36, y - 54) - 5;
        return withAlpha(hex(0xFFFFFF), cover(std::min({ring, bar, point})));
    });
    ok &= mark.save(folder + "error_mark.png");

    Picture shade(8, 8);
    shade.paint([](float, float) { return hex(0xFFFFFF); });
    ok &= shade.save(folder + "shade.png");

    return ok ? 0 : 1;
}
