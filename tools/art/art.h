#pragma once
// The raster code the content tools share: colours, shapes given as signed
// distance functions, and a canvas that composites them with alpha and saves
// itself as a PNG image. Each tool keeps what is particular to its pictures.
#include <functional>
#include <string>
#include <vector>

namespace art {

// Straight (not premultiplied) alpha, each channel 0..1.
struct Colour {
    float r, g, b, a;
};

Colour rgb(unsigned hex, float alpha = 1.0f);

// From `a` at t = 0 to `b` at t = 1.
Colour mix(Colour a, Colour b, float t);

// Signed distance from a point to a shape: negative inside, in pixels.
using Shape = std::function<float(float x, float y)>;
// The colour of a shape at a point (for gradients); most shapes are one colour.
using Paint = std::function<Colour(float x, float y)>;

Paint solid(Colour c);

Shape roundedRect(float cx, float cy, float halfW, float halfH, float radius);
Shape disc(float cx, float cy, float radius);
Shape ring(float cx, float cy, float radius, float width);
// A stroke with round ends from (x0, y0) to (x1, y1).
Shape segment(float x0, float y0, float x1, float y1, float width);

Shape unite(std::vector<Shape> parts);
// The border band of a shape: inside it and within `width` of its edge.
Shape outline(Shape shape, float width);
// The shape shrunk by `by` all round (grown when negative).
Shape inset(Shape shape, float by);
// `shape` without what `hole` covers.
Shape cut(Shape shape, Shape hole);
Shape moved(Shape shape, float dx, float dy);

// The mean of `f` over samples by samples points spread evenly over the
// pixel whose top-left corner is (left, top).
float average(const std::function<float(float x, float y)>& f, float left, float top, int samples);

// A part of a canvas (a frame of a strip, a cell of an atlas). Shapes and
// paints drawn into it see its top-left corner as (0, 0).
struct Area {
    int left, top, width, height;
};

// Measures a shape's edge on `samples` by `samples` points in each pixel;
// kSmoothEdge measures it from the distance at the pixel's centre instead,
// blending over one pixel across the edge.
constexpr int kSmoothEdge = 0;

// A picture that starts transparent, composited shape by shape.
class Canvas {
public:
    Canvas(int width, int height, int samples = 4);

    int width() const { return width_; }
    int height() const { return height_; }

    // Sets every pixel to the paint at its centre, whatever was there.
    void fill(const Paint& paint);

    // Composites the shape over the picture, its coverage of each pixel scaled by `opacity`.
    void draw(const Shape& shape, const Paint& paint, float opacity = 1.0f);
    void draw(const Shape& shape, const Paint& paint, const Area& area, float opacity = 1.0f);
    // As draw, but each pixel takes the mean of the paint at its samples inside
    // the shape, for a paint that changes within a pixel (a thin band measured
    // per sample). A kSmoothEdge canvas has no samples and paints as draw does.
    void drawSampled(const Shape& shape, const Paint& paint, float opacity = 1.0f);

    // Writes the picture as an RGBA PNG file; false when it cannot.
    bool save(const std::string& path) const;

private:
    float coverage(const Shape& shape, float x, float y) const;
    static void blendOver(Colour& dst, Colour src);

    int width_;
    int height_;
    int samples_;
    std::vector<Colour> pixels_;
};

}  // namespace art
