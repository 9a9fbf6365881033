// Draws the pictures of the controls beside the board, supersampled so that
// their edges stay soft:
//   hint_button.png  five round buttons side by side, one per hint count
//                    0 to 4, each count shown as that many pips under a star
//   hint_glow.png    the halo behind the hint button
//   pause5.png       the pause button's five frames (normal, hovered,
//                    pressed, unused, disabled)
//   store5.png       the store button's five frames: a coin with a plus
//   mode_track.png   the tool switch's track: the square tool on the left,
//                    the cross on the right
//   mode_knob.png    its knob, a ring around the tool in use
//   reset.png        the reset-selection button, drawn white to be tinted
//   feedback.png     the panel of the note the reset button shows
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

namespace {

constexpr int kSamples = 4;
constexpr float kPi = 3.14159265358979f;

struct Rgba {
    float r, g, b, a;
};

// The colour at a point of one frame, in pixels from its upper left corner.
using Paint = std::function<Rgba(float x, float y)>;

struct Image {
    int width, height;
    std::vector<unsigned char> rgba;
    Image(int w, int h) : width(w), height(h), rgba(size_t(w) * h * 4, 0) {}

    void paint(int left, int frameWidth, const Paint& paint) {
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < frameWidth; ++x) {
                float r = 0, g = 0, b = 0, a = 0;
                for (int sy = 0; sy < kSamples; ++sy)
                    for (int sx = 0; sx < kSamples; ++sx) {
                        const Rgba c = paint(x + (sx + 0.5f) / kSamples, y + (sy + 0.5f) / kSamples);
                        r += c.r * c.a;
                        g += c.g * c.a;
                        b += c.b * c.a;
                        a += c.a;
                    }
                unsigned char* out = &rgba[(size_t(y) * width + left + x) * 4];
                const float n = kSamples * kSamples;
                out[3] = static_cast<unsigned char>(std::lround(std::clamp(a / n, 0.0f, 1.0f) * 255));
                if (a > 0) {
                    out[0] = static_cast<unsigned char>(std::lround(std::clamp(r / a, 0.0f, 1.0f) * 255));
                    out[1] = static_cast<unsigned char>(std::lround(std::clamp(g / a, 0.0f, 1.0f) * 255));
                    out[2] = static_cast<unsigned char>(std::lround(std::clamp(b / a, 0.0f, 1.0f) * 255));
                }
            }
        }
    }
    bool write(const std::string& path) const {
        return stbi_write_png(path.c_str(), width, height, 4, rgba.data(), width * 4) != 0;
    }
};

Rgba scaled(Rgba c, float light) { return {c.r * light, c.g * light, c.b * light, c.a}; }

bool inCircle(float x, float y, float cx, float cy, float r) { return std::hypot(x - cx, y - cy) <= r; }

bool inRoundRect(float x, float y, float l, float t, float r, float b, float radius) {
    const float cx = std::clamp(x, l + radius, r - radius);
    const float cy = std::clamp(y, t + radius, b - radius);
    return std::hypot(x - cx, y - cy) <= radius;
}

// A five-pointed star of outer radius `r` around (cx, cy).
bool inStar(float x, float y, float cx, float cy, float r) {
    const float dx = x - cx, dy = y - cy;
    const float distance = std::hypot(dx, dy);
    if (distance > r) return false;
    float angle = std::atan2(dy, dx) + kPi / 2;
    const float sector = 2 * kPi / 5;
    angle = std::fmod(std::fmod(angle, sector) + sector, sector) - sector / 2;
    // The edge runs from a point (radius r, angle 0) to a notch (radius 0.45 r, half a sector).
    const float inner = 0.45f * r;
    const float t = std::fabs(angle) / (sector / 2);
    const float edge = r * inner / (inner + (r - inner) * t * 1.0f) * (1 - t) + inner * t;
    return distance <= std::max(edge, inner);
}

// The five frames of a button: the face lights up on hover, darkens when
// pressed, and goes grey when disabled; frame 3 is never shown.
Rgba buttonFace(const Rgba& base, int frame) {
    switch (frame) {
    case 1: return scaled(base, 1.18f);
    case 2: return scaled(base, 0.78f);
    case 4: {
        const float grey = (base.r + base.g + base.b) / 3;
        return {grey, grey, grey, base.a * 0.7f};
    }
    default: return base;
    }
}

const Rgba kWhite{1, 1, 1, 1};
const Rgba kRim{0.10f, 0.14f, 0.24f, 1};

bool hintButton(const std::string& folder) {
    const int size = 100;
    Image image(size * 5, size);
    for (int count = 0; count < 5; ++count) {
        image.paint(count * size, size, [count](float x, float y) {
            const float c = 50;
            Rgba colour{0, 0, 0, 0};
            if (inCircle(x, y, c, c, 46)) colour = kRim;
            if (inCircle(x, y, c, c, 42)) {
                const float shade = 1.0f - 0.35f * (y / 100.0f);
                colour = scaled(Rgba{0.36f, 0.62f, 0.98f, 1}, shade);
            }
            if (inStar(x, y, c, 42, 22)) colour = Rgba{1.0f, 0.86f, 0.30f, 1};
            for (int pip = 0; pip < count; ++pip) {
                const float px = c + (float(pip) - float(count - 1) / 2.0f) * 13.0f;
                if (inCircle(x, y, px, 76, 4.5f)) colour = kWhite;
            }
            return colour;
        });
    }
    return image.write(folder + "hint_button.png");
}

bool hintGlow(const std::string& folder) {
    const int size = 128;
    Image image(size, size);
    image.paint(0, size, [](float x, float y) {
        const float r = std::hypot(x - 64, y - 64) / 62.0f;
        const float a = r >= 1 ? 0 : std::pow(1 - r, 1.6f) * 0.85f;
        return Rgba{1.0f, 0.92f, 0.55f, a};
    });
    return image.write(folder + "hint_glow.png");
}

bool pauseButton(const std::string& folder) {
    const int size = 64;
    Image image(size * 5, size);
    for (int frame = 0; frame < 5; ++frame) {
        image.paint(frame * size, size, [frame](float x, float y) {
            Rgba colour{0, 0, 0, 0};
            if (inRoundRect(x, y, 2, 2, 62, 62, 14)) colour = kRim;
            if (inRoundRect(x, y, 5, 5, 59, 59, 11)) colour = buttonFace(Rgba{0.95f, 0.55f, 0.25f, 1}, frame);
            const bool bar = (x >= 21 && x <= 28 && y >= 18 && y <= 46) || (x >= 36 && x <= 43 && y >= 18 && y <= 46);
            if (bar) colour = frame == 4 ? Rgba{0.85f, 0.85f, 0.85f, 1} : kWhite;
            return colour;
        });
    }
    return image.write(folder + "pause5.png");
}

bool storeButton(const std::string& folder) {
    const int size = 100;
    Image image(size * 5, size);
    for (int frame = 0; frame < 5; ++frame) {
        image.paint(frame * size, size, [frame](float x, float y) {
            Rgba colour{0, 0, 0, 0};
            if (inCircle(x, y, 50, 50, 46)) colour = kRim;
            if (inCircle(x, y, 50, 50, 42)) colour = buttonFace(Rgba{0.30f, 0.72f, 0.40f, 1}, frame);
            if (inCircle(x, y, 50, 50, 24)) colour = buttonFace(Rgba{0.98f, 0.80f, 0.28f, 1}, frame);
            const bool plus = (std::fabs(x - 50) <= 4 && std::fabs(y - 50) <= 14) ||
                              (std::fabs(y - 50) <= 4 && std::fabs(x - 50) <= 14);
            if (plus) colour = kWhite;
            return colour;
        });
    }
    return image.write(folder + "store5.png");
}

bool modeSwitch(const std::string& folder) {
    Image track(128, 60);
    track.paint(0, 128, [](float x, float y) {
        Rgba colour{0, 0, 0, 0};
        if (inRoundRect(x, y, 1, 1, 127, 59, 29)) colour = kRim;
        if (inRoundRect(x, y, 4, 4, 124, 56, 26)) colour = Rgba{0.86f, 0.89f, 0.95f, 1};
        // The square tool on the left, the cross on the right.
        if (x >= 20 && x <= 40 && y >= 20 && y <= 40) colour = Rgba{0.20f, 0.30f, 0.55f, 1};
        const float u = x - 98, v = y - 30;
        if ((std::fabs(u - v) <= 3.5f || std::fabs(u + v) <= 3.5f) && std::fabs(u) <= 11 && std::fabs(v) <= 11)
            colour = Rgba{0.80f, 0.25f, 0.25f, 1};
        return colour;
    });
    // A ring, so that the tool it stands on shows through.
    Image knob(52, 52);
    knob.paint(0, 52, [](float x, float y) {
        const float r = std::hypot(x - 26, y - 26);
        Rgba colour{0, 0, 0, 0};
        if (r <= 25 && r >= 17) colour = kRim;
        if (r <= 23 && r >= 19) colour = Rgba{0.36f, 0.62f, 0.98f, 1};
        if (r < 17) colour = Rgba{1, 1, 1, 0.35f};
        return colour;
    });
    return track.write(folder + "mode_track.png") && knob.write(folder + "mode_knob.png");
}

bool resetButton(const std::string& folder) {
    const int size = 80;
    Image image(size, size);
    image.paint(0, size, [](float x, float y) {
        Rgba colour{0, 0, 0, 0};
        if (inCircle(x, y, 40, 40, 38)) colour = Rgba{0.35f, 0.35f, 0.38f, 1};
        if (inCircle(x, y, 40, 40, 34)) colour = Rgba{0.92f, 0.92f, 0.92f, 1};
        // A dashed line of cells struck through: the selection dropped.
        for (int cell = 0; cell < 3; ++cell) {
            const float l = 16 + cell * 17.0f;
            const bool frame = x >= l && x <= l + 14 && y >= 33 && y <= 47 && !(x >= l + 3 && x <= l + 11 && y >= 36 && y <= 44);
            if (frame) colour = Rgba{0.30f, 0.30f, 0.32f, 1};
        }
        if (std::fabs((x - 40) + (y - 40)) <= 3.5f && std::fabs(x - 40) <= 26) colour = Rgba{0.15f, 0.15f, 0.15f, 1};
        return colour;
    });
    return image.write(folder + "reset.png");
}

bool feedbackPanel(const std::string& folder) {
    Image image(360, 120);
    image.paint(0, 360, [](float x, float y) {
        Rgba colour{0, 0, 0, 0};
        if (inRoundRect(x, y, 1, 1, 359, 119, 18)) colour = Rgba{0.10f, 0.14f, 0.24f, 0.9f};
        if (inRoundRect(x, y, 4, 4, 356, 116, 15)) colour = Rgba{0.98f, 0.96f, 0.88f, 0.96f};
        return colour;
    });
    return image.write(folder + "feedback.png");
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT_FOLDER\n", argv[0]);
        return 2;
    }
    const std::string folder = std::string(argv[1]) + "/";
    const bool ok = hintButton(folder) && hintGlow(folder) && pauseButton(folder) && storeButton(folder) &&
                    modeSwitch(folder) && resetButton(folder) && feedbackPanel(folder);
    if (!ok) {
        std::fprintf(stderr, "cannot write into %s\n", argv[1]);
        return 1;
    }
    return 0;
}
