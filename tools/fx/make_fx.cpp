// Draws the two particle textures as white PNG images with alpha, which the
// particles tint with their own colour: a soft round spark and a small
// five-pointed star with a faint glow. The particle descriptions that use
// them (the hint's flight and the bonus coin's trail) are in the gameplay
// effects file.
//
// Both images are 32 by 32 and supersampled, so their edges stay soft when a
// particle draws them from a few pixels up to twice their size.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <string>

#include "tools/art/art.h"

namespace {

constexpr int kSize = 32;
constexpr int kSamples = 4;
constexpr float kPi = 3.14159265358979f;

// Opacity 0..1 at a point of the image, in pixels from its upper left corner.
using Coverage = std::function<float(float x, float y)>;

bool writeImage(const std::string& path, const Coverage& coverage)
{
    art::Canvas image(kSize, kSize);
    image.fill([&](float x, float y) {
        // (x, y) is the centre of a pixel; its samples spread from the corner.
        const float alpha = std::clamp(art::average(coverage, x - 0.5f, y - 0.5f, kSamples), 0.0f, 1.0f);
        return art::Colour{1, 1, 1, alpha};
    });
    return image.save(path);
}

// Distance from the image centre, in units of the largest radius that fits.
float radial(float x, float y)
{
    const float half = kSize / 2.0f;
    return std::hypot(x - half, y - half) / (half - 0.5f);
}

// A bright core that fades smoothly to nothing at the rim.
float spark(float x, float y)
{
    const float r = radial(x, y);
    if (r >= 1)
        return 0;
    const float falloff = std::pow(1 - r, 1.5f);
    const float core = std::exp(-r * r * 18);
    return std::min(1.0f, falloff * 0.85f + core * 0.6f);
}

// Five points, the first straight up; the edge is one pixel soft.
float star(float x, float y)
{
    const float half = kSize / 2.0f;
    const float dx = x - half, dy = y - half;
    const float distance = std::hypot(dx, dy);
    const float angle = std::atan2(dx, -dy);  // 0 upward, clockwise
    const float sector = 2 * kPi / 5;
    // 0 on a point's axis, 1 half-way between two points.
    const float between = std::fabs(std::remainder(angle, sector)) / (sector / 2);
    const float outer = half - 2.5f, inner = outer * 0.42f;
    const float edge = outer + (inner - outer) * between;
    const float body = std::clamp(edge - distance + 0.5f, 0.0f, 1.0f);
    const float r = distance / (half - 0.5f);
    const float glow = r < 1 ? 0.3f * (1 - r) * (1 - r) : 0.0f;
    return std::max(body, glow);
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT_FOLDER\n", argv[0]);
        return 2;
    }
    const std::string folder = std::string(argv[1]) + "/";
    const bool ok = writeImage(folder + "spark.png", spark) && writeImage(folder + "star.png", star);
    if (!ok) {
        std::fprintf(stderr, "cannot write into %s\n", argv[1]);
        return 1;
    }
    return 0;
}
