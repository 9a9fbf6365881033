// Draws the pictures around the cells of the board as PNG images with
// alpha: the tile under every block of cells, the two clue strips with their
// grid lines, the translucent highlight bars, the frame round the board
// (nine parts with a clear middle, since it lies over the cells), the error
// panel with its mark and lock, the strike over a solved clue number, the
// coin of a bonus cell and the glint of the level-end sweep.
//
// Shapes are distance functions, supersampled for clean edges. Animated
// pictures are strips of equal frames side by side ("grid" N by 1).
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "tools/art/art.h"

namespace {

using namespace art;

// A rounded rectangle given by its corners, as the board's layout measures them.
Shape box(float x0, float y0, float x1, float y1, float radius) {
    return roundedRect((x0 + x1) / 2, (y0 + y1) / 2, (x1 - x0) / 2, (y1 - y0) / 2, radius);
}

// The coin seen edge-on shrinks to a sliver, kept a hair wide so it never vanishes.
Shape ellipse(float cx, float cy, float rx, float ry) {
    return [=](float x, float y) {
        if (rx < 0.01f) return std::fabs(x - cx) - 0.01f;
        const float k = std::hypot((x - cx) / rx, (y - cy) / ry);
        return (k - 1.0f) * std::min(rx, ry);
    };
}

Paint vertical(Colour top, Colour bottom, float y0, float y1) {
    return [=](float, float y) { return mix(top, bottom, std::clamp((y - y0) / (y1 - y0), 0.0f, 1.0f)); };
}

// A canvas of equal frames side by side; each frame is drawn in its own coordinates.
class Picture {
public:
    Picture(int width, int height, int frames = 1) : frameWidth_(width), canvas_(width * frames, height) {}

    void draw(int frame, const Shape& shape, const Paint& paint, float opacity = 1.0f) {
        canvas_.draw(shape, paint, Area{frame * frameWidth_, 0, frameWidth_, canvas_.height()}, opacity);
    }
    void fill(Colour c) { canvas_.fill(solid(c)); }

    bool save(const std::string& path) const { return canvas_.save(path); }

private:
    int frameWidth_;
    Canvas canvas_;
};

const Colour kPaper = rgb(0xF6F1E7);
const Colour kPaperRim = rgb(0xCFC3AE);
const Colour kStrip = rgb(0xE8DFCD);
const Colour kLine = rgb(0xB3A58C);
const Colour kBlockLine = rgb(0x7F705A);
const Colour kFrame = rgb(0x5E503F);
const Colour kRed = rgb(0xD8402F);
const Colour kGold = rgb(0xF2C14E);

// The tile under a block of 5 by 5 cells of 30 with gaps of 2: paper with a
// rim, which neighbouring tiles overlap into a line in the gap between them.
Picture blockTile() {
    const int size = 154;
    Picture p(size, size);
    p.draw(0, box(0, 0, size, size, 3), solid(kPaperRim));
    p.draw(0, box(1.5f, 1.5f, size - 1.5f, size - 1.5f, 2), vertical(kPaper, mix(kPaper, kPaperRim, 0.25f), 0, size));
    return p;
}

// The clue strip's ground: one colour, so that it tiles at any size.
Picture stripGround() {
    Picture p(8, 8);
    p.fill(mix(kStrip, kPaper, 0.15f));
    return p;
}

// A grid line of a strip, standing on the board's edge and fading outward.
Picture stick(int width, int height, Colour colour) {
    Picture p(width, height);
    p.draw(0, box(0, 0, float(width), float(height), 0), [=](float, float y) {
        Colour c = colour;
        c.a = 0.25f + 0.75f * (y / float(height));
        return c;
    });
    return p;
}

// A translucent bar of the highlight, one colour so that it tiles.
Picture highlightBar() {
    Picture p(8, 8);
    p.fill(rgb(0x4A78C8, 0.16f));
    return p;
}

// The nine parts of the frame: a rounded band in the outer half of 16-pixel
// corners, nothing inside, so the cells under it stay visible.
std::vector<std::pair<std::string, Picture>> frameParts() {
    const int c = 16, edge = 4;
    // One large frame round a 64-pixel square; each part is a window on it.
    const float outer0 = 0, outer1 = 2 * c + 64;
    const Shape band = outline(box(outer0 + 0.5f, outer0 + 0.5f, outer1 - 0.5f, outer1 - 0.5f, 10), 5.0f);
    const Shape line = outline(box(outer0 + 6, outer0 + 6, outer1 - 6, outer1 - 6, 6), 1.2f);
    auto part = [&](const char* name, int w, int h, float ox, float oy) {
        Picture p(w, h);
        p.draw(0, moved(band, -ox, -oy), solid(kFrame));
        p.draw(0, moved(line, -ox, -oy), solid(kPaperRim), 0.9f);
        return std::pair<std::string, Picture>(name, p);
    };
    const float far = outer1 - c;
    return {part("frame_ul.png", c, c, 0, 0),       part("frame_up.png", edge, c, 40, 0),
            part("frame_ur.png", c, c, far, 0),     part("frame_lt.png", c, edge, 0, 40),
            part("frame_mid.png", edge, edge, 40, 40), part("frame_rt.png", c, edge, far, 40),
            part("frame_dl.png", c, c, 0, far),     part("frame_dn.png", edge, c, 40, far),
            part("frame_dr.png", c, c, far, far)};
}

constexpr int kSlot = 34;
constexpr int kSlotGap = 6;
constexpr int kSlots = 6;  // the most "error" items a profile can hold

// The panel behind the error marks, one well per slot, with a margin of 8.
Picture errorPanel() {
    const int margin = 8;
    const int w = kSlots * kSlot + (kSlots - 1) * kSlotGap + 2 * margin, h = kSlot + 2 * margin;
    Picture p(w, h);
    p.draw(0, box(0, 0, float(w), float(h), 10), vertical(rgb(0x4E4336), rgb(0x3A3128), 0, float(h)));
    p.draw(0, outline(box(0.5f, 0.5f, w - 0.5f, h - 0.5f, 10), 1.5f), solid(rgb(0x2A231C)));
    for (int i = 0; i < kSlots; ++i) {
        const float x = float(margin + i * (kSlot + kSlotGap)), y = float(margin);
        p.draw(0, box(x, y, x + kSlot, y + kSlot, 6), solid(rgb(0x2B241D)));
        p.draw(0, outline(box(x, y, x + kSlot, y + kSlot, 6), 1.0f), solid(rgb(0x6E6050)));
    }
    return p;
}

// An error mark that pops into its slot: a red X in a ring.
Picture errorMark() {
    const int frames = 5;
    const float scales[frames] = {0.35f, 0.75f, 1.12f, 0.96f, 1.0f};
    Picture p(kSlot, kSlot, frames);
    const float c = kSlot / 2.0f;
    for (int f = 0; f < frames; ++f) {
        const float r = 13 * scales[f], arm = 6.5f * scales[f];
        p.draw(f, disc(c, c, r), solid(rgb(0xF3E6DA)));
        p.draw(f, outline(disc(c, c, r), 2.0f), solid(kRed));
        p.draw(f, unite({segment(c - arm, c - arm, c + arm, c + arm, 3.6f * scales[f]),
                         segment(c + arm, c - arm, c - arm, c + arm, 3.6f * scales[f])}),
               solid(kRed));
    }
    return p;
}

// A padlock on a slot the profile cannot use yet.
Picture lock() {
    Picture p(kSlot, kSlot);
    const float c = kSlot / 2.0f;
    p.draw(0, cut(outline(disc(c, 13, 6.5f), 2.6f), box(0, 13, kSlot, kSlot, 0)), solid(rgb(0x9A9086)));
    p.draw(0, segment(c - 6.5f + 1.3f, 13, c - 6.5f + 1.3f, 17, 2.6f), solid(rgb(0x9A9086)));
    p.draw(0, segment(c + 6.5f - 1.3f, 13, c + 6.5f - 1.3f, 17, 2.6f), solid(rgb(0x9A9086)));
    p.draw(0, box(c - 9, 16, c + 9, 29, 3), vertical(rgb(0xB8AEA2), rgb(0x8A7F73), 16, 29));
    p.draw(0, disc(c, 21.5f, 2.2f), solid(rgb(0x4A4038)));
    p.draw(0, segment(c, 22, c, 25.5f, 1.6f), solid(rgb(0x4A4038)));
    return p;
}

// The stroke over a solved clue number, drawn from its lower left upward.
Picture strike() {
    const int size = 24, frames = 4;
    Picture p(size, size, frames);
    for (int f = 0; f < frames; ++f) {
        const float t = float(f + 1) / frames;
        const float x0 = 4, y0 = 20, x1 = 4 + 16 * t, y1 = 20 - 16 * t;
        p.draw(f, segment(x0, y0, x1, y1, 2.6f), solid(rgb(0xC0504A, 0.85f)));
    }
    return p;
}

// A gold coin turning once: its width follows the cosine of the turn.
Picture coin() {
    const int size = 32, frames = 8;
    Picture p(size, size, frames);
    const float c = size / 2.0f;
    for (int f = 0; f < frames; ++f) {
        const float turn = std::fabs(std::cos(float(f) / frames * 3.14159265f));
        const float rx = std::max(13 * turn, 2.5f);
        p.draw(f, ellipse(c, c, rx, 13), solid(rgb(0xB8862B)));
        p.draw(f, ellipse(c, c, std::max(rx - 2.2f, 1.0f), 10.8f), vertical(rgb(0xFFE7A0), kGold, 4, 28));
        if (turn > 0.45f) p.draw(f, ellipse(c, c, std::max(rx * 0.45f, 1.0f), 5.5f), solid(rgb(0xD9A23A)), 0.8f);
    }
    return p;
}

// The glint that sweeps over the found cells when a level is won.
Picture glint() {
    const int size = 30, frames = 6;
    Picture p(size, size, frames);
    const float c = size / 2.0f;
    for (int f = 0; f < frames; ++f) {
        const float t = float(f) / (frames - 1);
        const float grow = std::sin(t * 3.14159265f);
        const float arm = 3 + 10 * grow;
        p.draw(f, disc(c, c, 2 + 4 * grow), solid(rgb(0xFFF4C8)), 0.9f * grow + 0.1f);
        p.draw(f, unite({segment(c - arm, c, c + arm, c, 1.8f), segment(c, c - arm, c, c + arm, 1.8f)}),
               solid(rgb(0xFFFBE8)), grow);
        p.draw(f, box(1, 1, size - 1.0f, size - 1.0f, 3), solid(kGold), 0.28f * grow);
    }
    return p;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
        return 2;
    }
    const std::string folder = argv[1];
    std::vector<std::pair<std::string, Picture>> pictures = {
        {"block.png", blockTile()},
        {"strip.png", stripGround()},
        {"stick.png", stick(1, 24, kLine)},
        {"stick_block.png", stick(2, 40, kBlockLine)},
        {"highlight.png", highlightBar()},
        {"error_panel.png", errorPanel()},
        {"error_mark.png", errorMark()},
        {"lock.png", lock()},
        {"strike.png", strike()},
        {"coin.png", coin()},
        {"glint.png", glint()},
    };
    for (auto& part : frameParts()) pictures.push_back(part);
    for (const auto& [name, picture] : pictures) {
        const std::string path = folder + "/" + name;
        if (!picture.save(path)) {
            std::fprintf(stderr, "cannot write %s\n", path.c_str());
            return 1;
        }
    }
    return 0;
}
