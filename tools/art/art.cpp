/*
 * Builds shapes as closures that return a signed distance, combines them by arithmetic on those
 * distances, and rasterises them onto a float RGBA canvas. Drawing asks the shape how much of each
 * pixel it covers, scales the paint's alpha by that and by the opacity, and blends the result over
 * what is there, so later draws lie on top. Values stay floats until saving rounds them to bytes.
 * The stb macro below emits that library's function bodies, so only one source file of a program
 * may define it.
 */
#include "tools/art/art.h"

#include <algorithm>
#include <cmath>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

namespace art {

Colour rgb(unsigned hex, float alpha) {
    return {((hex >> 16) & 0xFF) / 255.0f, ((hex >> 8) & 0xFF) / 255.0f, (hex & 0xFF) / 255.0f, alpha};
}

// t is not clamped: values outside 0..1 run past the end colours, so callers that compute t must
// limit it themselves.
Colour mix(Colour a, Colour b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

Paint solid(Colour c) {
    return [=](float, float) { return c; };
}

// Measures from an inner rectangle smaller by radius on each side, then subtracts radius, which
// rounds the corners. With half sizes 10 and radius 2 around the origin, (13, 0) gives qx = 5, qy
// = -8 and a distance of 3. The min term applies inside the inner rectangle: the centre gives -8 -
// 2 = -10.
Shape roundedRect(float cx, float cy, float halfW, float halfH, float radius) {
    return [=](float x, float y) {
        const float qx = std::fabs(x - cx) - (halfW - radius);
        const float qy = std::fabs(y - cy) - (halfH - radius);
        return std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f)) + std::min(std::max(qx, qy), 0.0f) - radius;
    };
}

Shape disc(float cx, float cy, float radius) {
    return [=](float x, float y) { return std::hypot(x - cx, y - cy) - radius; };
}

// The band straddles the radius: radius 10 and width 2 cover distances 9 to 11 from the centre.
Shape ring(float cx, float cy, float radius, float width) {
    return [=](float x, float y) { return std::fabs(std::hypot(x - cx, y - cy) - radius) - width * 0.5f; };
}

Shape segment(float x0, float y0, float x1, float y1, float width) {
    return [=](float x, float y) {
        const float dx = x1 - x0, dy = y1 - y0;
        const float lengthSquared = dx * dx + dy * dy;
        // Position of the nearest point along the stroke, clamped below so that the ends come out
        // round. A stroke of zero length would divide by zero; using 0 instead makes it a disc.
        const float along = lengthSquared > 0 ? ((x - x0) * dx + (y - y0) * dy) / lengthSquared : 0.0f;
        const float t = std::clamp(along, 0.0f, 1.0f);
        return std::hypot(x - (x0 + dx * t), y - (y0 + dy * t)) - width * 0.5f;
    };
}

Shape unite(std::vector<Shape> parts) {
    return [=](float x, float y) {
        // Starts far outside, so an empty list of parts covers nothing.
        float d = 1e9f;
        for (const Shape& part : parts) d = std::min(d, part(x, y));
        return d;
    };
}

Shape outline(Shape shape, float width) {
    return [=](float x, float y) {
        const float d = shape(x, y);
        // Inside both the shape and the region less than width deep. At width 2, d = -1 gives -1,
        // in the band, while d = -3 gives 1, past its inner edge.
        return std::max(d, -d - width);
    };
}

Shape inset(Shape shape, float by) {
    return [=](float x, float y) { return shape(x, y) + by; };
}

Shape cut(Shape shape, Shape hole) {
    return [=](float x, float y) { return std::max(shape(x, y), -hole(x, y)); };
}

Shape moved(Shape shape, float dx, float dy) {
    return [=](float x, float y) { return shape(x - dx, y - dy); };
}

// Samples sit at the centres of equal subcells: 4 gives offsets 0.125, 0.375, 0.625 and 0.875.
// samples must be above 0, so coverage handles kSmoothEdge before calling this.
float average(const std::function<float(float x, float y)>& f, float left, float top, int samples) {
    float sum = 0;
    for (int sy = 0; sy < samples; ++sy)
        for (int sx = 0; sx < samples; ++sx) sum += f(left + (sx + 0.5f) / samples, top + (sy + 0.5f) / samples);
    return sum / float(samples * samples);
}

Canvas::Canvas(int width, int height, int samples)
    : width_(width), height_(height), samples_(samples), pixels_(size_t(width) * height, Colour{0, 0, 0, 0}) {}

void Canvas::fill(const Paint& paint) {
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) pixels_[size_t(y) * width_ + x] = paint(x + 0.5f, y + 0.5f);
}

void Canvas::draw(const Shape& shape, const Paint& paint, float opacity) {
    draw(shape, paint, Area{0, 0, width_, height_}, opacity);
}

void Canvas::draw(const Shape& shape, const Paint& paint, const Area& area, float opacity) {
    // Clips the loop to the canvas but keeps coordinates relative to the area's own corner. An
    // area with left = -5 starts at canvas column 0 with px = 5, so the drawing is cut off, not
    // shifted.
    const int bottom = std::min(area.top + area.height, height_);
    const int right = std::min(area.left + area.width, width_);
    for (int y = std::max(area.top, 0); y < bottom; ++y) {
        for (int x = std::max(area.left, 0); x < right; ++x) {
            const float px = float(x - area.left), py = float(y - area.top);
            const float covered = coverage(shape, px, py);
            if (covered <= 0) continue;
            Colour c = paint(px + 0.5f, py + 0.5f);
            c.a *= opacity * covered;
            blendOver(pixels_[size_t(y) * width_ + x], c);
        }
    }
}

void Canvas::drawSampled(const Shape& shape, const Paint& paint, float opacity) {
    if (samples_ == kSmoothEdge) {
        draw(shape, paint, opacity);
        return;
    }
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            Colour sum{0, 0, 0, 0};
            int inside = 0;
            for (int sy = 0; sy < samples_; ++sy) {
                for (int sx = 0; sx < samples_; ++sx) {
                    const float px = x + (sx + 0.5f) / samples_, py = y + (sy + 0.5f) / samples_;
                    if (shape(px, py) > 0) continue;
                    const Colour c = paint(px, py);
                    sum = {sum.r + c.r, sum.g + c.g, sum.b + c.b, sum.a + c.a};
                    ++inside;
                }
            }
            if (inside == 0) continue;
            // The colour is averaged over the inside samples alone, and coverage goes into alpha.
            // With 8 of 16 samples inside, the sum is divided by 8 and the alpha is then halved.
            const float n = float(inside);
            Colour c{sum.r / n, sum.g / n, sum.b / n, sum.a / n};
            c.a *= opacity * (n / float(samples_ * samples_));
            blendOver(pixels_[size_t(y) * width_ + x], c);
        }
    }
}

// How much of the pixel whose top-left corner is (x, y) lies inside the shape, 0..1.
float Canvas::coverage(const Shape& shape, float x, float y) const {
    // Distance 0 at the centre gives half coverage, -0.5 or less gives full and 0.5 or more none.
    // This needs distances in true pixel units.
    if (samples_ == kSmoothEdge) return std::clamp(0.5f - shape(x + 0.5f, y + 0.5f), 0.0f, 1.0f);
    return average([&](float sx, float sy) { return shape(sx, sy) <= 0 ? 1.0f : 0.0f; }, x, y, samples_);
}

void Canvas::blendOver(Colour& dst, Colour src) {
    const float a = src.a + dst.a * (1 - src.a);
    // Both colours are fully transparent here, and the division by a below would fail.
    if (a <= 0) return;
    // Dividing by the joint alpha keeps colours straight: white at alpha 0.5 over a transparent
    // pixel stays white at 0.5, and over opaque black it becomes opaque mid grey.
    auto channel = [&](float s, float d) { return (s * src.a + d * dst.a * (1 - src.a)) / a; };
    dst = {channel(src.r, dst.r), channel(src.g, dst.g), channel(src.b, dst.b), a};
}

bool Canvas::save(const std::string& path) const {
    std::vector<unsigned char> bytes;
    bytes.reserve(pixels_.size() * 4);
    for (const Colour& c : pixels_) {
        // Clamping comes before the conversion because paints may leave 0..1; 0.5 then rounds to
        // 128.
        for (float v : {c.r, c.g, c.b, c.a})
            bytes.push_back(static_cast<unsigned char>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)));
    }
    return stbi_write_png(path.c_str(), width_, height_, 4, bytes.data(), width_ * 4) != 0;
}

}  // namespace art
