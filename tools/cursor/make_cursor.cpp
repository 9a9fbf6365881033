// Draws the game's mouse cursor: a white arrow with a dark outline and a soft
// shadow, its tip in the upper left corner of the picture because the game
// draws the picture with that corner at the mouse point.
//
//   make_cursor OUT.png
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "tools/art/art.h"

namespace {

using namespace art;

struct Point {
    float x, y;
};

// The arrow outline, tip first, clockwise, in pixels.
const Point kArrow[] = {{0.5f, 0.5f},   {0.5f, 21.5f}, {5.2f, 17.0f}, {8.6f, 25.0f},
                        {13.2f, 23.0f}, {9.9f, 15.6f}, {16.0f, 15.6f}};
const int kCorners = sizeof(kArrow) / sizeof(kArrow[0]);
const int kSize = 32;
const float kOutline = 1.4f;  // outline width inside the shape
const int kSamples = 4;       // per axis, for smooth edges

bool inside(float x, float y) {
    bool in = false;
    for (int i = 0, j = kCorners - 1; i < kCorners; j = i++) {
        const Point& a = kArrow[i];
        const Point& b = kArrow[j];
        if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x) in = !in;
    }
    return in;
}

float distanceToEdge(float x, float y) {
    float best = 1e9f;
    for (int i = 0, j = kCorners - 1; i < kCorners; j = i++) {
        const Point& a = kArrow[j];
        const Point& b = kArrow[i];
        float dx = b.x - a.x, dy = b.y - a.y;
        float t = std::clamp(((x - a.x) * dx + (y - a.y) * dy) / (dx * dx + dy * dy), 0.0f, 1.0f);
        best = std::min(best, std::hypot(x - (a.x + t * dx), y - (a.y + t * dy)));
    }
    return best;
}

float arrow(float x, float y) {
    const float d = distanceToEdge(x, y);
    return inside(x, y) ? -d : d;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_cursor OUT.png\n");
        return 1;
    }
    Canvas canvas(kSize, kSize, kSamples);
    canvas.draw(cut(moved(arrow, 1.5f, 1.5f), arrow), solid(Colour{0, 0, 0, 1}), 0.35f);
    // The outline is measured per sample, so the arrow's colour is the mean of its samples.
    const Paint face = [](float x, float y) {
        return distanceToEdge(x, y) < kOutline ? Colour{0.1f, 0.1f, 0.1f, 1} : Colour{1, 1, 1, 1};
    };
    canvas.drawSampled(arrow, face);
    if (!canvas.save(argv[1])) {
        std::fprintf(stderr, "make_cursor: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
