// Draws the images of the GUI widgets as PNG images with alpha, none with a
// word in it (labels draw the words):
// - five-frame strips (normal, hovered, pressed, unused, disabled) for the
//   blank text button and the icon buttons previous, next, close, yes, no;
// - the checkbox strip, whose fourth frame is the check mark alone, and the
//   switch's track and knob;
// - the 13-column slider atlas (start button, end button and thumb in three
//   states each, the track's start cap, middle, end cap and fill);
// - the simple slider's track and the progress bar, each empty in its left
//   half and full in its right, and the simple slider's runner;
// - a panel, the nine pieces of the nine-slice panel (edges and centre are
//   even along the way they repeat), the line box, the list's highlight,
//   panel and row, and the page dots (current on the left, other on the right).
//
// Shapes are distance functions with one texel of smoothing at their edges.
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

Colour rgb(unsigned hex, float alpha = 1.0f)
{
    return {((hex >> 16) & 0xFF) / 255.0f, ((hex >> 8) & 0xFF) / 255.0f, (hex & 0xFF) / 255.0f, alpha};
}

Colour mix(Colour a, Colour b, float t)
{
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

Colour lighter(Colour c, float t)
{
    return mix(c, {1, 1, 1, c.a}, t);
}

Colour darker(Colour c, float t)
{
    return mix(c, {0, 0, 0, c.a}, t);
}

Colour grey(Colour c)
{
    const float l = 0.3f * c.r + 0.59f * c.g + 0.11f * c.b;
    return {l, l, l, c.a};
}

// Signed distance: negative inside, in texels.
using Shape = std::function<float(float x, float y)>;
using Paint = std::function<Colour(float x, float y)>;

Shape roundedRect(float cx, float cy, float halfW, float halfH, float radius)
{
    return [=](float x, float y) {
        const float qx = std::fabs(x - cx) - (halfW - radius);
        const float qy = std::fabs(y - cy) - (halfH - radius);
        return std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f)) + std::min(std::max(qx, qy), 0.0f) - radius;
    };
}

Shape circle(float cx, float cy, float radius)
{
    return [=](float x, float y) { return std::hypot(x - cx, y - cy) - radius; };
}

Shape segment(float x0, float y0, float x1, float y1, float width)
{
    return [=](float x, float y) {
        const float dx = x1 - x0, dy = y1 - y0;
        const float l2 = dx * dx + dy * dy;
        const float t = l2 > 0 ? std::clamp(((x - x0) * dx + (y - y0) * dy) / l2, 0.0f, 1.0f) : 0.0f;
        return std::hypot(x - (x0 + dx * t), y - (y0 + dy * t)) - width / 2;
    };
}

Shape unite(Shape a, Shape b)
{
    return [=](float x, float y) { return std::min(a(x, y), b(x, y)); };
}

Shape inset(Shape a, float by)
{
    return [=](float x, float y) { return a(x, y) + by; };
}

Shape moved(Shape a, float dx, float dy)
{
    return [=](float x, float y) { return a(x - dx, y - dy); };
}

// A triangle pointing left (dir -1) or right (dir 1), rounded a little.
Shape arrow(float cx, float cy, float size, int dir)
{
    const float tipX = cx + dir * size * 0.55f, backX = cx - dir * size * 0.45f;
    const float half = size * 0.6f;
    return unite(segment(backX, cy - half, tipX, cy, size * 0.28f), segment(backX, cy + half, tipX, cy, size * 0.28f));
}

Shape cross(float cx, float cy, float size, float width)
{
    return unite(segment(cx - size, cy - size, cx + size, cy + size, width),
                 segment(cx - size, cy + size, cx + size, cy - size, width));
}

Shape check(float cx, float cy, float size, float width)
{
    return unite(segment(cx - size, cy, cx - size * 0.3f, cy + size * 0.7f, width),
                 segment(cx - size * 0.3f, cy + size * 0.7f, cx + size, cy - size * 0.7f, width));
}

struct Image {
    int width, height;
    std::vector<Colour> texels;  // straight alpha

    Image(int w, int h) : width(w), height(h), texels(size_t(w) * h, Colour{0, 0, 0, 0}) {}

    // Paints the shape over what is there, in a region of the image.
    void paint(const Shape& shape, const Paint& paint, int left = 0, int top = 0, int w = -1, int h = -1)
    {
        if (w < 0)
            w = width;
        if (h < 0)
            h = height;
        for (int y = top; y < top + h; ++y) {
            for (int x = left; x < left + w; ++x) {
                const float px = float(x - left) + 0.5f, py = float(y - top) + 0.5f;
                const float coverage = std::clamp(0.5f - shape(px, py), 0.0f, 1.0f);
                if (coverage <= 0)
                    continue;
                Colour src = paint(px, py);
                src.a *= coverage;
                Colour& dst = texels[size_t(y) * width + x];
                const float a = src.a + dst.a * (1 - src.a);
                if (a <= 0)
                    continue;
                dst = {(src.r * src.a + dst.r * dst.a * (1 - src.a)) / a,
                       (src.g * src.a + dst.g * dst.a * (1 - src.a)) / a,
                       (src.b * src.a + dst.b * dst.a * (1 - src.a)) / a, a};
            }
        }
    }

    bool write(const std::string& path) const
    {
        std::vector<unsigned char> bytes(texels.size() * 4);
        for (size_t i = 0; i < texels.size(); ++i) {
            const Colour& c = texels[i];
            bytes[i * 4 + 0] = static_cast<unsigned char>(std::lround(std::clamp(c.r, 0.0f, 1.0f) * 255));
            bytes[i * 4 + 1] = static_cast<unsigned char>(std::lround(std::clamp(c.g, 0.0f, 1.0f) * 255));
            bytes[i * 4 + 2] = static_cast<unsigned char>(std::lround(std::clamp(c.b, 0.0f, 1.0f) * 255));
            bytes[i * 4 + 3] = static_cast<unsigned char>(std::lround(std::clamp(c.a, 0.0f, 1.0f) * 255));
        }
        const bool ok = stbi_write_png(path.c_str(), width, height, 4, bytes.data(), width * 4) != 0;
        if (!ok)
            std::fprintf(stderr, "cannot write %s\n", path.c_str());
        return ok;
    }
};

Paint flat(Colour c)
{
    return [=](float, float) { return c; };
}

// Light at the top, the base colour at the bottom.
Paint vertical(Colour top, Colour bottom, float height)
{
    return [=](float, float y) { return mix(top, bottom, std::clamp(y / height, 0.0f, 1.0f)); };
}

// The game's colours: a slate blue face, a gold rim, a deep background.
const Colour kFace = rgb(0x3d6fa8);
const Colour kRim = rgb(0x1d2f48);
const Colour kGold = rgb(0xd9b96a);
const Colour kDeep = rgb(0x1f2733);
const Colour kPanel = rgb(0x2e3a4c);
const Colour kGreen = rgb(0x4caf6a);
const Colour kRed = rgb(0xd2544a);
const Colour kIcon = rgb(0xf4efe2);

enum Frame { NORMAL, HOVERED, PRESSED, UNUSED, DISABLED, FRAMES };

// The face colour of a button in a state.
Colour faceOf(Colour face, int frame)
{
    switch (frame) {
    case HOVERED: return lighter(face, 0.18f);
    case PRESSED: return darker(face, 0.2f);
    case DISABLED: return {grey(face).r, grey(face).g, grey(face).b, 0.55f};
    default: return face;
    }
}

// A rounded button face with a rim and a soft top light, drawn in one frame.
void buttonFace(Image& image, int frame, int w, int h, Colour face, float radius)
{
    const int left = frame * w;
    const float sink = frame == PRESSED ? 1.0f : 0.0f;
    const Colour c = faceOf(face, frame);
    const Colour rim = frame == DISABLED ? Colour{0.25f, 0.25f, 0.25f, 0.55f} : kRim;
    const Shape outer = roundedRect(w / 2.0f, h / 2.0f + sink, w / 2.0f - 1, h / 2.0f - 2, radius);
    image.paint(outer, flat(rim), left, 0, w, h);
    image.paint(inset(outer, 2.5f), vertical(lighter(c, 0.25f), c, float(h)), left, 0, w, h);
    if (frame != DISABLED)
        image.paint(outer, [&](float, float y) { return Colour{1, 1, 1, y < h * 0.45f ? 0.08f : 0.0f}; }, left, 0, w, h);
}

bool textButton(const std::string& folder)
{
    const int w = 180, h = 52;
    Image image(w * FRAMES, h);
    for (int frame = 0; frame < FRAMES; ++frame) {
        buttonFace(image, frame, w, h, kFace, 14);
        if (frame == HOVERED) {
            const Shape ring = roundedRect(w / 2.0f, h / 2.0f, w / 2.0f - 1, h / 2.0f - 2, 14);
            image.paint([=](float x, float y) { return std::fabs(ring(x, y) + 1.5f) - 1.0f; }, flat(kGold), frame * w,
                        0, w, h);
        }
    }
    return image.write(folder + "/button.png");
}

// A round button with an icon, five frames of 56 by 56.
bool iconButton(const std::string& folder, const std::string& name, Colour face, const Shape& icon)
{
    const int s = 56;
    Image image(s * FRAMES, s);
    for (int frame = 0; frame < FRAMES; ++frame) {
        buttonFace(image, frame, s, s, face, s / 2.0f - 2);
        const float sink = frame == PRESSED ? 1.0f : 0.0f;
        const Colour ink = frame == DISABLED ? Colour{0.85f, 0.85f, 0.85f, 0.5f} : kIcon;
        image.paint(moved(icon, 0, sink), flat(ink), frame * s, 0, s, s);
    }
    return image.write(folder + "/" + name);
}

bool checkbox(const std::string& folder)
{
    const int s = 40;
    Image image(s * FRAMES, s);
    for (int frame = 0; frame < FRAMES; ++frame) {
        const int left = frame * s;
        if (frame == UNUSED) {
            // The check mark alone: it is drawn over one of the first three frames.
            image.paint(check(s / 2.0f, s / 2.0f, 11, 5.5f), flat(kDeep), left, 0, s, s);
            image.paint(check(s / 2.0f, s / 2.0f, 11, 3.5f), flat(kGreen), left, 0, s, s);
            continue;
        }
        const int look = frame == DISABLED ? DISABLED : frame;
        const Shape box = roundedRect(s / 2.0f, s / 2.0f, s / 2.0f - 3, s / 2.0f - 3, 7);
        image.paint(box, flat(kRim), left, 0, s, s);
        image.paint(inset(box, 2.5f), vertical(lighter(faceOf(rgb(0xe8e2d2), look), 0.3f), faceOf(rgb(0xcfc6b0), look), s),
                    left, 0, s, s);
        if (frame == HOVERED)
            image.paint([=](float x, float y) { return std::fabs(box(x, y) + 1.0f) - 1.0f; }, flat(kGold), left, 0, s, s);
    }
    return image.write(folder + "/checkbox.png");
}

bool switchParts(const std::string& folder)
{
    const int w = 92, h = 40;
    Image track(w, h);
    const Shape body = roundedRect(w / 2.0f, h / 2.0f, w / 2.0f - 1, h / 2.0f - 1, h / 2.0f - 1);
    track.paint(body, flat(kRim));
    // The knob sits on the left when the switch is on: the right part then
    // shows green with a bar, the left part (seen when off) grey with a ring.
    track.paint(inset(body, 2.5f), [=](float x, float) { return x >= w / 2.0f ? kGreen : rgb(0x55606e); });
    track.paint(circle(w * 0.25f, h / 2.0f, 6), flat(Colour{1, 1, 1, 0.35f}));
    track.paint(circle(w * 0.25f, h / 2.0f, 3.5f), flat(rgb(0x55606e)));
    track.paint(segment(w * 0.75f, h / 2.0f - 6, w * 0.75f, h / 2.0f + 6, 3), flat(Colour{1, 1, 1, 0.7f}));
    const int k = 34;
    Image knob(k, k);
    knob.paint(circle(k / 2.0f, k / 2.0f, k / 2.0f - 1), flat(kRim));
    knob.paint(circle(k / 2.0f, k / 2.0f, k / 2.0f - 3), vertical(rgb(0xffffff), rgb(0xd8d2c4), float(k)));
    return track.write(folder + "/switch_track.png") && knob.write(folder + "/switch_knob.png");
}

// Thirteen columns of 32 by 32. Middle and fill are drawn upright: the slider
// turns them a quarter so that their height runs along the track, so their
// profile lies across the column and they are even from top to bottom.
bool slider13(const std::string& folder)
{
    const int s = 32;
    Image image(s * 13, s);
    auto column = [&](int c) { return c * s; };
    for (int state = 0; state < 3; ++state) {
        const Colour face = faceOf(kFace, state);
        const Shape disc = circle(s / 2.0f, s / 2.0f, s / 2.0f - 2);
        for (int button = 0; button < 2; ++button) {
            const int c = button * 3 + state;
            image.paint(disc, flat(kRim), column(c), 0, s, s);
            image.paint(inset(disc, 2.5f), vertical(lighter(face, 0.25f), face, s), column(c), 0, s, s);
            image.paint(arrow(s / 2.0f + (button == 0 ? -1.0f : 1.0f), s / 2.0f, 11, button == 0 ? -1 : 1),
                        flat(kIcon), column(c), 0, s, s);
        }
        const int thumb = 6 + state;
        const Colour gold = faceOf(kGold, state);
        image.paint(circle(s / 2.0f, s / 2.0f, 12), flat(kRim), column(thumb), 0, s, s);
        image.paint(circle(s / 2.0f, s / 2.0f, 9.5f), vertical(lighter(gold, 0.35f), gold, s), column(thumb), 0, s, s);
    }
    const float half = 5;  // half the track's thickness
    const Colour groove = rgb(0x151b24);
    // Start cap: the track's rounded left end; end cap: its right end.
    image.paint(roundedRect(s, s / 2.0f, s - 4.0f, half, half), flat(groove), column(9), 0, s, s);
    image.paint(roundedRect(0, s / 2.0f, s - 4.0f, half, half), flat(groove), column(11), 0, s, s);
    image.paint([=](float x, float) { return std::fabs(x - s / 2.0f) - half; }, flat(groove), column(10), 0, s, s);
    image.paint([=](float x, float) { return std::fabs(x - s / 2.0f) - (half - 1.5f); }, flat(kGold), column(12), 0, s,
                s);
    return image.write(folder + "/slider13.png");
}

// A bar picture: the empty bar in the left half, the full bar in the right.
bool halfSplit(const std::string& path, int halfWidth, int height, Colour full)
{
    Image image(halfWidth * 2, height);
    const Shape bar = roundedRect(halfWidth / 2.0f, height / 2.0f, halfWidth / 2.0f - 1, height / 2.0f - 1, height / 2.0f - 1);
    for (int side = 0; side < 2; ++side) {
        image.paint(bar, flat(kRim), side * halfWidth, 0, halfWidth, height);
        const Colour inside = side == 0 ? rgb(0x151b24) : full;
        image.paint(inset(bar, 2.5f), vertical(lighter(inside, side ? 0.3f : 0.05f), inside, float(height)),
                    side * halfWidth, 0, halfWidth, height);
    }
    return image.write(path);
}

bool sliders(const std::string& folder)
{
    const int r = 26;
    Image runner(r, r);
    runner.paint(circle(r / 2.0f, r / 2.0f, r / 2.0f - 1), flat(kRim));
    runner.paint(circle(r / 2.0f, r / 2.0f, r / 2.0f - 3), vertical(rgb(0xfff4d8), kGold, float(r)));
    return halfSplit(folder + "/simple_track.png", 220, 18, kGold) && runner.write(folder + "/simple_runner.png") &&
           halfSplit(folder + "/progress.png", 260, 22, kGreen);
}

bool panel(const std::string& folder)
{
    const int w = 320, h = 200;
    Image image(w, h);
    const Shape body = roundedRect(w / 2.0f, h / 2.0f, w / 2.0f - 1, h / 2.0f - 1, 18);
    image.paint(body, flat(kGold));
    image.paint(inset(body, 3), vertical(lighter(kPanel, 0.1f), kPanel, float(h)));
    return image.write(folder + "/panel.png");
}

// Corners of 24, edges 8 long and even along their length, an 8 by 8 centre.
bool panel9(const std::string& folder)
{
    const int c = 24, e = 8;
    const Colour fill = rgb(0x34425a);
    // The frame's profile across an edge: gold rim, dark line, then the fill.
    auto profile = [=](float d) {  // d: distance from the outer edge inwards
        if (d < 3)
            return kGold;
        if (d < 5)
            return kRim;
        return fill;
    };
    struct Piece {
        const char* name;
        int w, h;
        // The outer edge's distance at a texel; corners measure from their round.
        std::function<float(float x, float y)> depth;
        std::function<float(float x, float y)> outside;
    };
    const float r = 16;  // the corners' radius
    auto corner = [=](float cx, float cy) {
        return [=](float x, float y) { return r - std::hypot(x - cx, y - cy); };
    };
    auto cornerOutside = [=](float cx, float cy) {
        return [=](float x, float y) { return std::hypot(x - cx, y - cy) - r; };
    };
    auto never = [](float, float) { return -1.0f; };
    const Piece pieces[] = {
        {"p9_tl.png", c, c, corner(c, c), cornerOutside(c, c)},
        {"p9_t.png", e, c, [=](float, float y) { return y - (c - r); }, [=](float, float y) { return (c - r) - y; }},
        {"p9_tr.png", c, c, corner(0, c), cornerOutside(0, c)},
        {"p9_l.png", c, e, [=](float x, float) { return x - (c - r); }, [=](float x, float) { return (c - r) - x; }},
        {"p9_c.png", e, e, [](float, float) { return 100.0f; }, never},
        {"p9_r.png", c, e, [=](float x, float) { return r - x; }, [=](float x, float) { return x - r; }},
        {"p9_bl.png", c, c, corner(c, 0), cornerOutside(c, 0)},
        {"p9_b.png", e, c, [=](float, float y) { return r - y; }, [=](float, float y) { return y - r; }},
        {"p9_br.png", c, c, corner(0, 0), cornerOutside(0, 0)},
    };
    for (const Piece& piece : pieces) {
        Image image(piece.w, piece.h);
        // Corners whose round lies beyond the piece are plain fill there.
        image.paint([&](float x, float y) { return piece.outside(x, y); },
                    [&](float x, float y) { return profile(piece.depth(x, y)); });
        if (!image.write(folder + "/" + piece.name))
            return false;
    }
    return true;
}

bool lists(const std::string& folder)
{
    Image line(260, 44);
    const Shape field = roundedRect(130, 22, 129, 21, 10);
    line.paint(field, flat(kGold));
    line.paint(inset(field, 2.5f), vertical(rgb(0x10151c), rgb(0x1c2430), 44));

    Image listPanel(260, 168);
    const Shape body = roundedRect(130, 84, 129, 83, 12);
    listPanel.paint(body, flat(kRim));
    listPanel.paint(inset(body, 2.5f), flat(rgb(0xf1ead8)));

    Image highlight(240, 28);
    highlight.paint(roundedRect(120, 14, 119, 13, 8), vertical(lighter(kGold, 0.25f), kGold, 28));

    Image row(240, 28);
    row.paint(roundedRect(120, 14, 119, 12, 6), flat(Colour{0.1f, 0.15f, 0.25f, 0.10f}));
    row.paint([](float, float y) { return std::fabs(y - 27) - 0.5f; }, flat(Colour{0.1f, 0.15f, 0.25f, 0.25f}));

    // Page dots: the current page's on the left half, any other's on the right.
    Image dots(48, 24);
    dots.paint(circle(12, 12, 8), flat(kRim));
    dots.paint(circle(12, 12, 6), flat(kGold));
    dots.paint(circle(36, 12, 6), flat(kRim));
    dots.paint(circle(36, 12, 4.5f), flat(rgb(0x7d8796)));

    return line.write(folder + "/linebox.png") && listPanel.write(folder + "/list_panel.png") &&
           highlight.write(folder + "/list_highlight.png") && row.write(folder + "/list_row.png") &&
           dots.write(folder + "/page_dots.png");
}

// ===========================================================================
// The menu screens' pictures (title, greeting banner, side bar, pack and
// level items), written to a folder of their own; none holds a word.
// - star.png: an empty star in the left half, a full one in the right, and
//   star_full.png, the full one alone;
// - lock.png, item_active.png (the ring round the newest open item),
//   level_open.png and level_closed.png (the level tiles);
// - banner.png (the greeting), sidebar.png, emblem.png (a small solved
//   puzzle for the title), menu_back.png (the menus' backdrop), fade.png.

// A five-pointed star around (cx, cy): the distance to its outline.
Shape star(float cx, float cy, float outer, float inner)
{
    return [=](float x, float y) {
        // The star as the union of five thin triangles is costly to fill by
        // distance; this folds the angle into one of ten sectors instead.
        const float pi = 3.14159265f;
        float angle = std::atan2(x - cx, -(y - cy));
        const float sector = pi / 5;
        angle = std::fmod(std::fabs(angle), 2 * sector);
        if (angle > sector)
            angle = 2 * sector - angle;
        const float r = std::hypot(x - cx, y - cy);
        const float px = r * std::sin(angle), py = r * std::cos(angle);
        // The edge from the outer tip (0, outer) to the inner corner.
        const float ix = inner * std::sin(sector), iy = inner * std::cos(sector);
        const float ex = ix, ey = iy - outer;
        const float nx = -ey, ny = ex;  // outward normal of that edge
        const float length = std::hypot(nx, ny);
        return ((px - 0) * nx + (py - outer) * ny) / length;
    };
}

bool starPicture(const std::string& folder)
{
    const int s = 32;
    Image image(s * 2, s);
    const Shape empty = star(s / 2.0f, s / 2.0f + 1, 15, 7.5f);
    image.paint(empty, flat(rgb(0x11161e, 0.85f)), 0, 0, s, s);
    image.paint(inset(empty, 2), flat(rgb(0x3a4556)), 0, 0, s, s);
    image.paint(empty, flat(kRim), s, 0, s, s);
    image.paint(inset(empty, 1.5f), vertical(rgb(0xffe08a), kGold, float(s)), s, 0, s, s);
    // The full star alone, for the packs' star counts.
    Image full(s, s);
    full.paint(empty, flat(kRim));
    full.paint(inset(empty, 1.5f), vertical(rgb(0xffe08a), kGold, float(s)));
    return image.write(folder + "/star.png") && full.write(folder + "/star_full.png");
}

bool lockPicture(const std::string& folder)
{
    const int w = 40, h = 48;
    Image image(w, h);
    const Shape shackle = [](float x, float y) {
        const float ring = std::fabs(std::hypot(x - 20, y - 20) - 10) - 3;
        return y > 20 ? std::max(ring, std::fabs(x - 20) - 13.0f) : ring;
    };
    image.paint(shackle, flat(rgb(0xb8c0cc)));
    const Shape body = roundedRect(20, 33, 16, 13, 4);
    image.paint(body, flat(kRim));
    image.paint(inset(body, 2), vertical(lighter(kGold, 0.2f), darker(kGold, 0.2f), float(h)));
    image.paint(unite(circle(20, 31, 3.5f), segment(20, 31, 20, 39, 3)), flat(kRim));
    return image.write(folder + "/lock.png");
}

bool activeRing(const std::string& folder)
{
    const int w = 176, h = 156;
    Image image(w, h);
    const Shape frame = roundedRect(w / 2.0f, h / 2.0f, w / 2.0f - 4, h / 2.0f - 4, 18);
    image.paint([=](float x, float y) { return std::fabs(frame(x, y)) - 5.0f; }, flat(rgb(0xffd26a, 0.25f)));
    image.paint([=](float x, float y) { return std::fabs(frame(x, y)) - 2.0f; }, flat(rgb(0xffe08a)));
    return image.write(folder + "/item_active.png");
}

bool levelTiles(const std::string& folder)
{
    const int s = 120;
    const Shape tile = roundedRect(s / 2.0f, s / 2.0f, s / 2.0f - 2, s / 2.0f - 2, 14);
    Image open(s, s);
    open.paint(tile, flat(kRim));
    open.paint(inset(tile, 3), vertical(rgb(0xf6f1e4), rgb(0xdcd3bd), float(s)));
    // A faint grid: the puzzle waiting behind the number.
    for (int i = 1; i < 5; ++i) {
        const float at = 12 + i * 19.2f;
        open.paint(segment(at, 14, at, s - 14, 1), flat(rgb(0x9a8f78, 0.35f)));
        open.paint(segment(14, at, s - 14, at, 1), flat(rgb(0x9a8f78, 0.35f)));
    }
    Image closed(s, s);
    closed.paint(tile, flat(kRim));
    closed.paint(inset(tile, 3), vertical(rgb(0x4a5668), rgb(0x343e4e), float(s)));
    return open.write(folder + "/level_open.png") && closed.write(folder + "/level_closed.png");
}

bool banner(const std::string& folder)
{
    const int w = 480, h = 110;
    Image image(w, h);
    const Shape body = roundedRect(w / 2.0f, h / 2.0f, w / 2.0f - 1, h / 2.0f - 1, 22);
    image.paint(body, flat(rgb(0xd9b96a, 0.9f)));
    image.paint(inset(body, 3), vertical(rgb(0x2e3a4c, 0.92f), rgb(0x1f2733, 0.92f), float(h)));
    return image.write(folder + "/banner.png");
}

bool sidebarPanel(const std::string& folder)
{
    const int w = 200, h = 640;
    Image image(w, h);
    const Shape body = roundedRect(w / 2.0f, h / 2.0f, w / 2.0f - 1, h / 2.0f - 1, 20);
    image.paint(body, flat(rgb(0xd9b96a, 0.85f)));
    image.paint(inset(body, 3), vertical(rgb(0x2e3a4c, 0.9f), rgb(0x1f2733, 0.9f), float(h)));
    return image.write(folder + "/sidebar.png");
}

// A solved 5 by 5 puzzle (a heart) on a light board.
bool emblem(const std::string& folder)
{
    const int s = 220;
    Image image(s, s);
    const Shape board = roundedRect(s / 2.0f, s / 2.0f, s / 2.0f - 2, s / 2.0f - 2, 20);
    image.paint(board, flat(kGold));
    image.paint(inset(board, 4), flat(rgb(0xf6f1e4)));
    const char* rows[5] = {".#.#.", "#####", "#####", ".###.", "..#.."};
    const float cell = 34, origin = (s - 5 * cell) / 2;
    for (int r = 0; r < 5; ++r) {
        for (int c = 0; c < 5; ++c) {
            const float cx = origin + (c + 0.5f) * cell, cy = origin + (r + 0.5f) * cell;
            const Shape square = roundedRect(cx, cy, cell / 2 - 3, cell / 2 - 3, 4);
            if (rows[r][c] == '#')
                image.paint(square, vertical(lighter(kFace, 0.2f), kFace, float(s)));
            else
                image.paint(cross(cx, cy, 6, 2.5f), flat(rgb(0xb7ad98)));
        }
    }
    return image.write(folder + "/emblem.png");
}

bool backdrop(const std::string& folder)
{
    const int w = 1024, h = 768;
    Image image(w, h);
    image.paint([](float, float) { return -1.0f; }, [=](float x, float y) {
        const Colour base = mix(rgb(0x26324a), rgb(0x141a24), std::clamp(y / float(h), 0.0f, 1.0f));
        // Grid lines every 48 texels, a little lighter.
        const float gx = std::fmod(x, 48.0f), gy = std::fmod(y, 48.0f);
        const bool line = gx < 1.0f || gy < 1.0f;
        return line ? lighter(base, 0.06f) : base;
    });
    return image.write(folder + "/menu_back.png");
}

bool menuArt(const std::string& folder)
{
    return starPicture(folder) && lockPicture(folder) && activeRing(folder) && levelTiles(folder) && banner(folder) &&
           sidebarPanel(folder) && emblem(folder) && backdrop(folder);
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr, "usage: %s OUTPUT_FOLDER [MENU_FOLDER]\n", argv[0]);
        return 2;
    }
    const std::string folder = argv[1];
    const float s = 56;
    const float m = s / 2;
    const bool ok = textButton(folder) &&
                    iconButton(folder, "btn_previous.png", kFace, arrow(m - 2, m, 14, -1)) &&
                    iconButton(folder, "btn_next.png", kFace, arrow(m + 2, m, 14, 1)) &&
                    iconButton(folder, "btn_close.png", rgb(0x5a6678), cross(m, m, 9, 5)) &&
                    iconButton(folder, "btn_yes.png", kGreen, check(m, m, 12, 5.5f)) &&
                    iconButton(folder, "btn_no.png", kRed, cross(m, m, 11, 6)) && checkbox(folder) &&
                    switchParts(folder) && slider13(folder) && sliders(folder) && panel(folder) && panel9(folder) &&
                    lists(folder);
    if (ok && argc == 3)
        return menuArt(argv[2]) ? 0 : 1;
    return ok ? 0 : 1;
}
