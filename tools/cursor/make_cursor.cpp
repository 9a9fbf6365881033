// Draws the game's mouse cursor: a white arrow with a dark outline and a soft
// shadow, its tip in the upper left corner of the picture because the game
// draws the picture with that corner at the mouse point.
//
//   make_cursor OUT.png
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

namespace {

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

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_cursor OUT.png\n");
        return 1;
    }
    std::vector<unsigned char> rgba(kSize * kSize * 4, 0);
    for (int py = 0; py < kSize; ++py) {
        for (int px = 0; px < kSize; ++px) {
            float shade = 0.0f, cover = 0.0f, shadow = 0.0f;
            for (int sy = 0; sy < kSamples; ++sy) {
                for (int sx = 0; sx < kSamples; ++sx) {
                    float x = px + (sx + 0.5f) / kSamples;
                    float y = py + (sy + 0.5f) / kSamples;
                    if (inside(x, y)) {
                        cover += 1.0f;
                        shade += distanceToEdge(x, y) < kOutline ? 0.1f : 1.0f;
                    } else if (inside(x - 1.5f, y - 1.5f)) {
                        shadow += 1.0f;
                    }
                }
            }
            const float n = kSamples * kSamples;
            float a = cover / n;
            float s = 0.35f * shadow / n;
            float alpha = a + s * (1.0f - a);
            float value = alpha > 0.0f ? (cover > 0.0f ? shade / cover : 0.0f) * a / alpha : 0.0f;
            unsigned char* out = &rgba[(py * kSize + px) * 4];
            out[0] = out[1] = out[2] = static_cast<unsigned char>(std::lround(value * 255.0f));
            out[3] = static_cast<unsigned char>(std::lround(alpha * 255.0f));
        }
    }
    if (!stbi_write_png(argv[1], kSize, kSize, 4, rgba.data(), kSize * 4)) {
        std::fprintf(stderr, "make_cursor: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
