// Draws the pictures the dialogs are made of, as PNG images with alpha: a
// white square the full-screen fade tints, the dialog panel, and the push
// button's strip of five frames (normal, hovered, pressed, unused, disabled).
//   make_dialogs Resources/data/share/windows
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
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

// Distance to a rounded box centred in a w by h image, negative inside.
float roundedBox(float x, float y, float w, float h, float inset, float radius) {
    const float qx = std::fabs(x - w * 0.5f) - (w * 0.5f - inset - radius);
    const float qy = std::fabs(y - h * 0.5f) - (h * 0.5f - inset - radius);
    return std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f)) + std::min(std::max(qx, qy), 0.0f) - radius;
}

class Image {
public:
    Image(int w, int h) : w_(w), h_(h), px_(size_t(w) * h * 4, 0) {}

    void put(int x, int y, Colour c) {
        uint8_t* p = &px_[(size_t(y) * w_ + x) * 4];
        const float v[4] = {c.r, c.g, c.b, c.a};
        for (int i = 0; i < 4; ++i) p[i] = uint8_t(std::lround(std::clamp(v[i], 0.0f, 1.0f) * 255.0f));
    }

    bool save(const std::string& path) const {
        if (!stbi_write_png(path.c_str(), w_, h_, 4, px_.data(), w_ * 4)) {
            std::fprintf(stderr, "could not write %s\n", path.c_str());
            return false;
        }
        return true;
    }

private:
    int w_, h_;
    std::vector<uint8_t> px_;
};

// A panel: a border colour round a vertical gradient, soft at its edge.
void panel(Image& image, int x0, int w, int h, float radius, Colour border, Colour top, Colour bottom) {
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const float px = x + 0.5f, py = y + 0.5f;
            const float outer = roundedBox(px, py, float(w), float(h), 1.0f, radius);
            const float inner = roundedBox(px, py, float(w), float(h), 4.0f, std::max(radius - 3.0f, 1.0f));
            const float coverage = std::clamp(0.5f - outer, 0.0f, 1.0f);
            const float fillAmount = std::clamp(0.5f - inner, 0.0f, 1.0f);
            Colour c = mix(border, mix(top, bottom, py / float(h)), fillAmount);
            c.a *= coverage;
            image.put(x0 + x, y, c);
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_dialogs OUTPUT_FOLDER\n");
        return 2;
    }
    const std::string out = std::string(argv[1]) + "/";

    Image fade(8, 8);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) fade.put(x, y, rgb(0xFFFFFF));

    Image dialog(560, 260);
    panel(dialog, 0, 560, 260, 18.0f, rgb(0xE8D9A8), rgb(0x24355C), rgb(0x152240));

    constexpr int kButtonW = 160, kButtonH = 48;
    Image button(kButtonW * 5, kButtonH);
    const unsigned tops[5] = {0x4C7BD0, 0x6A97E8, 0x2F5AA8, 0x4C7BD0, 0x5A5F6A};
    const unsigned bottoms[5] = {0x2D4F94, 0x3F68B8, 0x1E3D78, 0x2D4F94, 0x3A3E46};
    for (int frame = 0; frame < 5; ++frame)
        panel(button, frame * kButtonW, kButtonW, kButtonH, 12.0f, rgb(frame == 4 ? 0x8A8F99 : 0xF2E6C0),
              rgb(tops[frame]), rgb(bottoms[frame]));

    return fade.save(out + "fade.png") && dialog.save(out + "dialog.png") && button.save(out + "button.png") ? 0 : 1;
}
