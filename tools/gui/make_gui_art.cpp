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

#include "tools/art/art.h"

namespace {

using art::Canvas;
using art::Colour;
using art::Paint;
using art::Shape;
using art::disc;
using art::inset;
using art::mix;
using art::moved;
using art::rgb;
using art::roundedRect;
using art::segment;
using art::solid;
using art::unite;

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

// A triangle pointing left (dir -1) or right (dir 1), rounded a little.
Shape arrow(float cx, float cy, float size, int dir)
{
    const float tipX = cx + dir * size * 0.55f, backX = cx - dir * size * 0.45f;
    const float half = size * 0.6f;
    return unite({segment(backX, cy - half, tipX, cy, size * 0.28f),
                  segment(backX, cy + half, tipX, cy, size * 0.28f)});
}

Shape cross(float cx, float cy, float size, float width)
{
    return unite({segment(cx - size, cy - size, cx + size, cy + size, width),
                  segment(cx - size, cy + size, cx + size, cy - size, width)});
}

Shape check(float cx, float cy, float size, float width)
{
    return unite({segment(cx - size, cy, cx - size * 0.3f, cy + size * 0.7f, width),
                  segment(cx - size * 0.3f, cy + size * 0.7f, cx + size, cy - size * 0.7f, width)});
}

bool save(const Canvas& image, const std::string& path)
{
    const bool ok = image.save(path);
    if (!ok)
        std::fprintf(stderr, "cannot write %s\n", path.c_str());
    return ok;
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
void buttonFace(Canvas& image, int frame, int w, int h, Colour face, float radius)
{
    const int left = frame * w;
    const float sink = frame == PRESSED ? 1.0f : 0.0f;
    const Colour c = faceOf(face, frame);
    const Colour rim = frame == DISABLED ? Colour{0.25f, 0.25f, 0.25f, 0.55f} : kRim;
    const Shape outer = roundedRect(w / 2.0f, h / 2.0f + sink, w / 2.0f - 1, h / 2.0f - 2, radius);
    image.draw(outer, solid(rim), {left, 0, w, h});
    image.draw(inset(outer, 2.5f), vertical(lighter(c, 0.25f), c, float(h)), {left, 0, w, h});
    if (frame != DISABLED)
        image.draw(outer, [&](float, float y) { return Colour{1, 1, 1, y < h * 0.45f ? 0.08f : 0.0f}; },
                   {left, 0, w, h});
}

bool textButton(const std::string& folder)
{
    const int w = 180, h = 52;
    Canvas image(w * FRAMES, h, art::kSmoothEdge);
    for (int frame = 0; frame < FRAMES; ++frame) {
        buttonFace(image, frame, w, h, kFace, 14);
        if (frame == HOVERED) {
            const Shape ring = roundedRect(w / 2.0f, h / 2.0f, w / 2.0f - 1, h / 2.0f - 2, 14);
            image.draw([=](float x, float y) { return std::fabs(ring(x, y) + 1.5f) - 1.0f; }, solid(kGold),
                       {frame * w, 0, w, h});
        }
    }
    return save(image, folder + "/button.png");
}

// A round button with an icon, five frames of 56 by 56.
bool iconButton(const std::string& folder, const std::string& name, Colour face, const Shape& icon)
{
    const int s = 56;
    Canvas image(s * FRAMES, s, art::kSmoothEdge);
    for (int frame = 0; frame < FRAMES; ++frame) {
        buttonFace(image, frame, s, s, face, s / 2.0f - 2);
        const float sink = frame == PRESSED ? 1.0f : 0.0f;
        const Colour ink = frame == DISABLED ? Colour{0.85f, 0.85f, 0.85f, 0.5f} : kIcon;
        image.draw(moved(icon, 0, sink), solid(ink), {frame * s, 0, s, s});
    }
    return save(image, folder + "/" + name);
}

bool checkbox(const std::string& folder)
{
    const int s = 40;
    Canvas image(s * FRAMES, s, art::kSmoothEdge);
    for (int frame = 0; frame < FRAMES; ++frame) {
        const int left = frame * s;
        if (frame == UNUSED) {
            // The check mark alone: it is drawn over one of the first three frames.
            image.draw(check(s / 2.0f, s / 2.0f, 11, 5.5f), solid(kDeep), {left, 0, s, s});
            image.draw(check(s / 2.0f, s / 2.0f, 11, 3.5f), solid(kGreen), {left, 0, s, s});
            continue;
        }
        const int look = frame == DISABLED ? DISABLED : frame;
        const Shape box = roundedRect(s / 2.0f, s / 2.0f, s / 2.0f - 3, s / 2.0f - 3, 7);
        image.draw(box, solid(kRim), {left, 0, s, s});
        image.draw(inset(box, 2.5f), vertical(lighter(faceOf(rgb(0xe8e2d2), look), 0.3f), faceOf(rgb(0xcfc6b0), look), s),
                   {left, 0, s, s});
        if (frame == HOVERED)
            image.draw([=](float x, float y) { return std::fabs(box(x, y) + 1.0f) - 1.0f; }, solid(kGold),
                       {left, 0, s, s});
    }
    return save(image, folder + "/checkbox.png");
}

bool switchParts(const std::string& folder)
{
    const int w = 92, h = 40;
    Canvas track(w, h, art::kSmoothEdge);
    const Shape body = roundedRect(w / 2.0f, h / 2.0f, w / 2.0f - 1, h / 2.0f - 1, h / 2.0f - 1);
    track.draw(body, solid(kRim));
    // The knob sits on the left when the switch is on: the right part then
    // shows green with a bar, the left part (seen when off) grey with a ring.
    track.draw(inset(body, 2.5f), [=](float x, float) { return x >= w / 2.0f ? kGreen : rgb(0x55606e); });
    track.draw(disc(w * 0.25f, h / 2.0f, 6), solid(Colour{1, 1, 1, 0.35f}));
    track.draw(disc(w * 0.25f, h / 2.0f, 3.5f), solid(rgb(0x55606e)));
    track.draw(segment(w * 0.75f, h / 2.0f - 6, w * 0.75f, h / 2.0f + 6, 3), solid(Colour{1, 1, 1, 0.7f}));
    const int k = 34;
    Canvas knob(k, k, art::kSmoothEdge);
    knob.draw(disc(k / 2.0f, k / 2.0f, k / 2.0f - 1), solid(kRim));
    knob.draw(disc(k / 2.0f, k / 2.0f, k / 2.0f - 3), vertical(rgb(0xffffff), rgb(0xd8d2c4), float(k)));
    return save(track, folder + "/switch_track.png") && save(knob, folder + "/switch_knob.png");
}

// Thirteen columns of 32 by 32. Middle and fill are drawn upright: the slider
// turns them a quarter so that their height runs along the track, so their
// profile lies across the column and they are even from top to bottom.
bool slider13(const std::string& folder)
{
    const int s = 32;
    Canvas image(s * 13, s, art::kSmoothEdge);
    auto column = [&](int c) { return c * s; };
    for (int state = 0; state < 3; ++state) {
        const Colour face = faceOf(kFace, state);
        const Shape round = disc(s / 2.0f, s / 2.0f, s / 2.0f - 2);
        for (int button = 0; button < 2; ++button) {
            const int c = button * 3 + state;
            image.draw(round, solid(kRim), {column(c), 0, s, s});
            image.draw(inset(round, 2.5f), vertical(lighter(face, 0.25f), face, s), {column(c), 0, s, s});
            image.draw(arrow(s / 2.0f + (button == 0 ? -1.0f : 1.0f), s / 2.0f, 11, button == 0 ? -1 : 1),
                       solid(kIcon), {column(c), 0, s, s});
        }
        const int thumb = 6 + state;
        const Colour gold = faceOf(kGold, state);
        image.draw(disc(s / 2.0f, s / 2.0f, 12), solid(kRim), {column(thumb), 0, s, s});
        image.draw(disc(s / 2.0f, s / 2.0f, 9.5f), vertical(lighter(gold, 0.35f), gold, s), {column(thumb), 0, s, s});
    }
    const float half = 5;  // half the track's thickness
    const Colour groove = rgb(0x151b24);
    // Start cap: the track's rounded left end; end cap: its right end.
    image.draw(roundedRect(s, s / 2.0f, s - 4.0f, half, half), solid(groove), {column(9), 0, s, s});
    image.draw(roundedRect(0, s / 2.0f, s - 4.0f, half, half), solid(groove), {column(11), 0, s, s});
    image.draw([=](float x, float) { return std::fabs(x - s / 2.0f) - half; }, solid(groove), {column(10), 0, s, s});
    image.draw([=](float x, float) { return std::fabs(x - s / 2.0f) - (half - 1.5f); }, solid(kGold),
               {column(12), 0, s, s});
    return save(image, folder + "/slider13.png");
}

// A bar picture: the empty bar in the left half, the full bar in the right.
bool halfSplit(const std::string& path, int halfWidth, int height, Colour full)
{
    Canvas image(halfWidth * 2, height, art::kSmoothEdge);
    const Shape bar = roundedRect(halfWidth / 2.0f, height / 2.0f, halfWidth / 2.0f - 1, height / 2.0f - 1, height / 2.0f - 1);
    for (int side = 0; side < 2; ++side) {
        image.draw(bar, solid(kRim), {side * halfWidth, 0, halfWidth, height});
        const Colour inside = side == 0 ? rgb(0x151b24) : full;
        image.draw(inset(bar, 2.5f), vertical(lighter(inside, side ? 0.3f : 0.05f), inside, float(height)),
                   {side * halfWidth, 0, halfWidth, height});
    }
    return save(image, path);
}

bool sliders(const std::string& folder)
{
    const int r = 26;
    Canvas runner(r, r, art::kSmoothEdge);
    runner.draw(disc(r / 2.0f, r / 2.0f, r / 2.0f - 1), solid(kRim));
    runner.draw(disc(r / 2.0f, r / 2.0f, r / 2.0f - 3), vertical(rgb(0xfff4d8), kGold, float(r)));
    return halfSplit(folder + "/simple_track.png", 220, 18, kGold) && save(runner, folder + "/simple_runner.png") &&
           halfSplit(folder + "/progress.png", 260, 22, kGreen);
}

bool panel(const std::string& folder)
{
    const int w = 320, h = 200;
    Canvas image(w, h, art::kSmoothEdge);
    const Shape body = roundedRect(w / 2.0f, h / 2.0f, w / 2.0f - 1, h / 2.0f - 1, 18);
    image.draw(body, solid(kGold));
    image.draw(inset(body, 3), vertical(lighter(kPanel, 0.1f), kPanel, float(h)));
    return save(image, folder + "/panel.png");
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
        Canvas image(piece.w, piece.h, art::kSmoothEdge);
        // Corners whose round lies beyond the piece are plain fill there.
        image.draw([&](float x, float y) { return piece.outside(x, y); },
                    [&](float x, float y) { return profile(piece.depth(x, y)); });
        if (!save(image, folder + "/" + piece.name))
            return false;
    }
    return true;
}

bool lists(const std::string& folder)
{
    Canvas line(260, 44, art::kSmoothEdge);
    const Shape field = roundedRect(130, 22, 129, 21, 10);
    line.draw(field, solid(kGold));
    line.draw(inset(field, 2.5f), vertical(rgb(0x10151c), rgb(0x1c2430), 44));

    Canvas listPanel(260, 168, art::kSmoothEdge);
    const Shape body = roundedRect(130, 84, 129, 83, 12);
    listPanel.draw(body, solid(kRim));
    listPanel.draw(inset(body, 2.5f), solid(rgb(0xf1ead8)));

    Canvas highlight(240, 28, art::kSmoothEdge);
    highlight.draw(roundedRect(120, 14, 119, 13, 8), vertical(lighter(kGold, 0.25f), kGold, 28));

    Canvas row(240, 28, art::kSmoothEdge);
    row.draw(roundedRect(120, 14, 119, 12, 6), solid(Colour{0.1f, 0.15f, 0.25f, 0.10f}));
    row.draw([](float, float y) { return std::fabs(y - 27) - 0.5f; }, solid(Colour{0.1f, 0.15f, 0.25f, 0.25f}));

    // Page dots: the current page's on the left half, any other's on the right.
    Canvas dots(48, 24, art::kSmoothEdge);
    dots.draw(disc(12, 12, 8), solid(kRim));
    dots.draw(disc(12, 12, 6), solid(kGold));
    dots.draw(disc(36, 12, 6), solid(kRim));
    dots.draw(disc(36, 12, 4.5f), solid(rgb(0x7d8796)));

    return save(line, folder + "/linebox.png") && save(listPanel, folder + "/list_panel.png") &&
           save(highlight, folder + "/list_highlight.png") && save(row, folder + "/list_row.png") &&
           save(dots, folder + "/page_dots.png");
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
    Canvas image(s * 2, s, art::kSmoothEdge);
    const Shape empty = star(s / 2.0f, s / 2.0f + 1, 15, 7.5f);
    image.draw(empty, solid(rgb(0x11161e, 0.85f)), {0, 0, s, s});
    image.draw(inset(empty, 2), solid(rgb(0x3a4556)), {0, 0, s, s});
    image.draw(empty, solid(kRim), {s, 0, s, s});
    image.draw(inset(empty, 1.5f), vertical(rgb(0xffe08a), kGold, float(s)), {s, 0, s, s});
    // The full star alone, for the packs' star counts.
    Canvas full(s, s, art::kSmoothEdge);
    full.draw(empty, solid(kRim));
    full.draw(inset(empty, 1.5f), vertical(rgb(0xffe08a), kGold, float(s)));
    return save(image, folder + "/star.png") && save(full, folder + "/star_full.png");
}

bool lockPicture(const std::string& folder)
{
    const int w = 40, h = 48;
    Canvas image(w, h, art::kSmoothEdge);
    const Shape shackle = [](float x, float y) {
        const float ring = std::fabs(std::hypot(x - 20, y - 20) - 10) - 3;
        return y > 20 ? std::max(ring, std::fabs(x - 20) - 13.0f) : ring;
    };
    image.draw(shackle, solid(rgb(0xb8c0cc)));
    const Shape body = roundedRect(20, 33, 16, 13, 4);
    image.draw(body, solid(kRim));
    image.draw(inset(body, 2), vertical(lighter(kGold, 0.2f), darker(kGold, 0.2f), float(h)));
    image.draw(unite({disc(20, 31, 3.5f), segment(20, 31, 20, 39, 3)}), solid(kRim));
    return save(image, folder + "/lock.png");
}

bool activeRing(const std::string& folder)
{
    const int w = 176, h = 156;
    Canvas image(w, h, art::kSmoothEdge);
    const Shape frame = roundedRect(w / 2.0f, h / 2.0f, w / 2.0f - 4, h / 2.0f - 4, 18);
    image.draw([=](float x, float y) { return std::fabs(frame(x, y)) - 5.0f; }, solid(rgb(0xffd26a, 0.25f)));
    image.draw([=](float x, float y) { return std::fabs(frame(x, y)) - 2.0f; }, solid(rgb(0xffe08a)));
    return save(image, folder + "/item_active.png");
}

bool levelTiles(const std::string& folder)
{
    const int s = 120;
    const Shape tile = roundedRect(s / 2.0f, s / 2.0f, s / 2.0f - 2, s / 2.0f - 2, 14);
    Canvas open(s, s, art::kSmoothEdge);
    open.draw(tile, solid(kRim));
    open.draw(inset(tile, 3), vertical(rgb(0xf6f1e4), rgb(0xdcd3bd), float(s)));
    // A faint grid: the puzzle waiting behind the number.
    for (int i = 1; i < 5; ++i) {
        const float at = 12 + i * 19.2f;
        open.draw(segment(at, 14, at, s - 14, 1), solid(rgb(0x9a8f78, 0.35f)));
        open.draw(segment(14, at, s - 14, at, 1), solid(rgb(0x9a8f78, 0.35f)));
    }
    Canvas closed(s, s, art::kSmoothEdge);
    closed.draw(tile, solid(kRim));
    closed.draw(inset(tile, 3), vertical(rgb(0x4a5668), rgb(0x343e4e), float(s)));
    return save(open, folder + "/level_open.png") && save(closed, folder + "/level_closed.png");
}

bool banner(const std::string& folder)
{
    const int w = 480, h = 110;
    Canvas image(w, h, art::kSmoothEdge);
    const Shape body = roundedRect(w / 2.0f, h / 2.0f, w / 2.0f - 1, h / 2.0f - 1, 22);
    image.draw(body, solid(rgb(0xd9b96a, 0.9f)));
    image.draw(inset(body, 3), vertical(rgb(0x2e3a4c, 0.92f), rgb(0x1f2733, 0.92f), float(h)));
    return save(image, folder + "/banner.png");
}

bool sidebarPanel(const std::string& folder)
{
    const int w = 200, h = 640;
    Canvas image(w, h, art::kSmoothEdge);
    const Shape body = roundedRect(w / 2.0f, h / 2.0f, w / 2.0f - 1, h / 2.0f - 1, 20);
    image.draw(body, solid(rgb(0xd9b96a, 0.85f)));
    image.draw(inset(body, 3), vertical(rgb(0x2e3a4c, 0.9f), rgb(0x1f2733, 0.9f), float(h)));
    return save(image, folder + "/sidebar.png");
}

// A solved 5 by 5 puzzle (a heart) on a light board.
bool emblem(const std::string& folder)
{
    const int s = 220;
    Canvas image(s, s, art::kSmoothEdge);
    const Shape board = roundedRect(s / 2.0f, s / 2.0f, s / 2.0f - 2, s / 2.0f - 2, 20);
    image.draw(board, solid(kGold));
    image.draw(inset(board, 4), solid(rgb(0xf6f1e4)));
    const char* rows[5] = {".#.#.", "#####", "#####", ".###.", "..#.."};
    const float cell = 34, origin = (s - 5 * cell) / 2;
    for (int r = 0; r < 5; ++r) {
        for (int c = 0; c < 5; ++c) {
            const float cx = origin + (c + 0.5f) * cell, cy = origin + (r + 0.5f) * cell;
            const Shape square = roundedRect(cx, cy, cell / 2 - 3, cell / 2 - 3, 4);
            if (rows[r][c] == '#')
                image.draw(square, vertical(lighter(kFace, 0.2f), kFace, float(s)));
            else
                image.draw(cross(cx, cy, 6, 2.5f), solid(rgb(0xb7ad98)));
        }
    }
    return save(image, folder + "/emblem.png");
}

bool backdrop(const std::string& folder)
{
    const int w = 1024, h = 768;
    Canvas image(w, h, art::kSmoothEdge);
    image.draw([](float, float) { return -1.0f; }, [=](float x, float y) {
        const Colour base = mix(rgb(0x26324a), rgb(0x141a24), std::clamp(y / float(h), 0.0f, 1.0f));
        // Grid lines every 48 texels, a little lighter.
        const float gx = std::fmod(x, 48.0f), gy = std::fmod(y, 48.0f);
        const bool line = gx < 1.0f || gy < 1.0f;
        return line ? lighter(base, 0.06f) : base;
    });
    return save(image, folder + "/menu_back.png");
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
