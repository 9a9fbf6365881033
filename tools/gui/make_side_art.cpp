// Draws the pictures of the shop, options, help, bar and trophy screens as
// PNG images with alpha, none with a word in it (labels draw the words):
// - the small coin, star and heart icons beside numbers;
// - the hearts bar as a five-frame button strip (normal, hovered, pressed,
//   unused, disabled) and the money bar's plain backing;
// - the cards behind a shop good and a trophy, and the band that marks a good
//   that is not on sale;
// - the help pages' pictures: clues and their picture, the two marking tools,
//   a wrong mark, a hint, a bonus cell, the hearts and the shop.
//
//   make_side_art OUT_FOLDER
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

namespace {

struct Rgba {
    float r, g, b, a;
};

Rgba hex(unsigned value, float alpha = 1.0f)
{
    return {float((value >> 16) & 0xFF) / 255, float((value >> 8) & 0xFF) / 255, float(value & 0xFF) / 255, alpha};
}

Rgba blend(Rgba a, Rgba b, float t)
{
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// The palette of the game's panels: slate with a gold rim.
const Rgba kSlate = hex(0x3A4658), kSlateDeep = hex(0x263040), kGold = hex(0xE2C275), kCream = hex(0xF4EFE2);
const Rgba kRed = hex(0xD0483C), kGreen = hex(0x5FAE62), kInk = hex(0x1C2330), kGrey = hex(0x8A9099);

class Canvas {
public:
    Canvas(int width, int height) : w(width), h(height), texels(size_t(width) * size_t(height), Rgba{0, 0, 0, 0}) {}

    // Paints `colour` where the signed distance (texels, negative inside) says,
    // with one texel of smoothing at the edge.
    void fill(const std::function<float(float, float)>& distance, const std::function<Rgba(float, float)>& colour)
    {
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                const float px = float(x) + 0.5f, py = float(y) + 0.5f;
                const float cover = std::clamp(0.5f - distance(px, py), 0.0f, 1.0f);
                if (cover <= 0)
                    continue;
                Rgba top = colour(px, py);
                top.a *= cover;
                Rgba& under = texels[size_t(y) * size_t(w) + size_t(x)];
                const float a = top.a + under.a * (1 - top.a);
                if (a <= 0)
                    continue;
                under = {(top.r * top.a + under.r * under.a * (1 - top.a)) / a,
                         (top.g * top.a + under.g * under.a * (1 - top.a)) / a,
                         (top.b * top.a + under.b * under.a * (1 - top.a)) / a, a};
            }
        }
    }
    void fill(const std::function<float(float, float)>& distance, Rgba colour)
    {
        fill(distance, [colour](float, float) { return colour; });
    }

    bool save(const std::string& path) const
    {
        std::vector<unsigned char> bytes(texels.size() * 4);
        for (size_t i = 0; i < texels.size(); ++i) {
            const Rgba& t = texels[i];
            bytes[i * 4 + 0] = (unsigned char)std::lround(std::clamp(t.r, 0.0f, 1.0f) * 255);
            bytes[i * 4 + 1] = (unsigned char)std::lround(std::clamp(t.g, 0.0f, 1.0f) * 255);
            bytes[i * 4 + 2] = (unsigned char)std::lround(std::clamp(t.b, 0.0f, 1.0f) * 255);
            bytes[i * 4 + 3] = (unsigned char)std::lround(std::clamp(t.a, 0.0f, 1.0f) * 255);
        }
        return stbi_write_png(path.c_str(), w, h, 4, bytes.data(), w * 4) != 0;
    }

    int w, h;
    std::vector<Rgba> texels;
};

// --- Distances --------------------------------------------------------------

std::function<float(float, float)> roundBox(float cx, float cy, float halfW, float halfH, float radius)
{
    return [=](float x, float y) {
        const float qx = std::fabs(x - cx) - halfW + radius, qy = std::fabs(y - cy) - halfH + radius;
        const float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
        return outside + std::min(std::max(qx, qy), 0.0f) - radius;
    };
}

std::function<float(float, float)> disc(float cx, float cy, float radius)
{
    return [=](float x, float y) { return std::hypot(x - cx, y - cy) - radius; };
}

std::function<float(float, float)> ring(float cx, float cy, float radius, float width)
{
    return [=](float x, float y) { return std::fabs(std::hypot(x - cx, y - cy) - radius) - width / 2; };
}

std::function<float(float, float)> segment(float ax, float ay, float bx, float by, float width)
{
    return [=](float x, float y) {
        const float dx = bx - ax, dy = by - ay;
        const float t = std::clamp(((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy), 0.0f, 1.0f);
        return std::hypot(x - ax - t * dx, y - ay - t * dy) - width / 2;
    };
}

// A five-pointed star: the distance to its outline, negative inside.
std::function<float(float, float)> star(float cx, float cy, float outer, float inner)
{
    std::vector<float> px, py;
    for (int i = 0; i < 10; ++i) {
        const float angle = -1.5707964f + float(i) * 0.62831855f;
        const float r = i % 2 ? inner : outer;
        px.push_back(cx + r * std::cos(angle));
        py.push_back(cy + r * std::sin(angle));
    }
    return [px, py](float x, float y) {
        float best = 1e9f;
        bool inside = false;
        for (size_t i = 0, j = px.size() - 1; i < px.size(); j = i++) {
            const float dx = px[i] - px[j], dy = py[i] - py[j];
            const float t = std::clamp(((x - px[j]) * dx + (y - py[j]) * dy) / (dx * dx + dy * dy), 0.0f, 1.0f);
            best = std::min(best, std::hypot(x - px[j] - t * dx, y - py[j] - t * dy));
            if ((py[i] > y) != (py[j] > y) && x < (px[j] - px[i]) * (y - py[i]) / (py[j] - py[i]) + px[i])
                inside = !inside;
        }
        return inside ? -best : best;
    };
}

// A heart of two discs over a point, `size` across.
std::function<float(float, float)> heart(float cx, float cy, float size)
{
    const float r = size * 0.27f;
    auto left = disc(cx - r * 0.95f, cy - r * 0.35f, r), right = disc(cx + r * 0.95f, cy - r * 0.35f, r);
    return [=](float x, float y) {
        // The lower point: below the discs' centres the outline runs straight to the tip.
        const float tipY = cy + size * 0.42f;
        const float side = std::fabs(x - cx);
        float lower = 1e9f;
        if (y > cy - r * 0.35f) {
            const float widthAt = (r * 1.95f) * (tipY - y) / (tipY - (cy - r * 0.35f));
            lower = std::max(side - widthAt, y - tipY);
        }
        return std::min({left(x, y), right(x, y), lower});
    };
}

Rgba vertical(Rgba topColour, Rgba bottomColour, float y, float top, float height)
{
    return blend(topColour, bottomColour, std::clamp((y - top) / height, 0.0f, 1.0f));
}

// --- Pieces -----------------------------------------------------------------

void coin(Canvas& c, float cx, float cy, float radius)
{
    c.fill(disc(cx, cy, radius), hex(0xB8892E));
    c.fill(disc(cx, cy, radius - 1.5f), [&](float, float y) { return vertical(hex(0xFFE08A), hex(0xD9A63E), y, cy - radius, radius * 2); });
    c.fill(ring(cx, cy, radius * 0.62f, 1.6f), hex(0xB8892E, 0.8f));
}

void heartIcon(Canvas& c, float cx, float cy, float size, Rgba colour)
{
    c.fill(heart(cx, cy, size), blend(colour, kInk, 0.35f));
    c.fill(heart(cx, cy - 0.5f, size - 3), [&](float, float y) {
        return vertical(blend(colour, kCream, 0.3f), colour, y, cy - size / 2, size);
    });
}

void starIcon(Canvas& c, float cx, float cy, float size)
{
    c.fill(star(cx, cy, size / 2, size / 4.6f), hex(0xB8892E));
    c.fill(star(cx, cy + 0.3f, size / 2 - 2, size / 4.6f - 1), [&](float, float y) {
        return vertical(hex(0xFFE48F), hex(0xE0A83A), y, cy - size / 2, size);
    });
}

// Digits as a 3 by 5 pattern of rounded dots: clues are numbers, not words.
void digit(Canvas& c, int value, float left, float top, float dot, Rgba colour)
{
    static const char* const kGlyphs[10] = {"111101101101111", "010110010010111", "111001111100111", "111001111001111",
                                            "101101111001001", "111100111001111", "111100111101111", "111001001001001",
                                            "111101111101111", "111101111001111"};
    const char* glyph = kGlyphs[value % 10];
    for (int row = 0; row < 5; ++row)
        for (int col = 0; col < 3; ++col)
            if (glyph[row * 3 + col] == '1')
                c.fill(roundBox(left + (float(col) + 0.5f) * dot, top + (float(row) + 0.5f) * dot, dot * 0.5f, dot * 0.5f,
                                dot * 0.2f),
                       colour);
}

// A board of cells: 'x' picture cell, 'o' crossed, '.' unopened, 'w' wrong
// mark, 'h' a cell a hint opens, 'b' a bonus cell.
void board(Canvas& c, const std::vector<std::string>& rows, float left, float top, float cell)
{
    const float gap = 2;
    for (size_t r = 0; r < rows.size(); ++r) {
        for (size_t k = 0; k < rows[r].size(); ++k) {
            const float cx = left + (float(k) + 0.5f) * cell, cy = top + (float(r) + 0.5f) * cell;
            const float half = cell / 2 - gap;
            const char mark = rows[r][k];
            c.fill(roundBox(cx, cy, half, half, 3), mark == '.' ? hex(0xDCD6C6) : hex(0xE9E4D6));
            if (mark == 'x' || mark == 'h' || mark == 'b')
                c.fill(roundBox(cx, cy, half - 2, half - 2, 2), mark == 'h' ? hex(0x5A8FD8) : kSlateDeep);
            if (mark == 'o' || mark == 'w') {
                const Rgba ink = mark == 'w' ? kRed : kGrey;
                const float d = half * 0.55f;
                c.fill(segment(cx - d, cy - d, cx + d, cy + d, 3.2f), ink);
                c.fill(segment(cx - d, cy + d, cx + d, cy - d, 3.2f), ink);
            }
            if (mark == 'w')
                c.fill(ring(cx, cy, half - 1, 2.5f), kRed);
            if (mark == 'b')
                starIcon(c, cx, cy, cell * 0.6f);
        }
    }
}

// A picture's backing: the help pages show their drawings on a light card.
Canvas helpCanvas()
{
    Canvas c(360, 210);
    c.fill(roundBox(180, 105, 178, 103, 14), hex(0xB59A5E));
    c.fill(roundBox(180, 105, 176, 101, 12), [](float, float y) { return vertical(hex(0xF7F3E8), hex(0xE7E0CE), y, 0, 210); });
    return c;
}

bool helpClues(const std::string& out)
{
    Canvas c = helpCanvas();
    const std::vector<std::string> picture = {".x.x.", "xxxxx", "xxxxx", ".xxx.", "..x.."};
    const float cell = 30, left = 128, top = 40;
    board(c, picture, left, top, cell);
    // The runs of each row stand to its left, those of each column above it.
    const auto runs = [](const std::string& line) {
        std::vector<int> found;
        int run = 0;
        for (char mark : line + ".") {
            if (mark == 'x') {
                ++run;
            } else if (run > 0) {
                found.push_back(run);
                run = 0;
            }
        }
        return found;
    };
    for (size_t r = 0; r < picture.size(); ++r) {
        const std::vector<int> clue = runs(picture[r]);
        for (size_t i = 0; i < clue.size(); ++i)
            digit(c, clue[i], left - 18.0f * float(clue.size() - i) - 4, top + cell * float(r) + 8, 3, kInk);
    }
    for (size_t k = 0; k < picture[0].size(); ++k) {
        std::string column;
        for (const std::string& row : picture)
            column += row[k];
        const std::vector<int> clue = runs(column);
        for (size_t i = 0; i < clue.size(); ++i)
            digit(c, clue[i], left + cell * float(k) + 11, top - 20.0f * float(clue.size() - i) - 2, 2.6f, kInk);
    }
    return c.save(out + "/help_clues.png");
}

bool helpTools(const std::string& out)
{
    Canvas c = helpCanvas();
    board(c, {"xxxx.", "oooxx"}, 40, 50, 34);
    // The two tools: a filled square and a cross, as the switch shows them.
    c.fill(roundBox(262, 68, 26, 26, 6), kSlate);
    c.fill(roundBox(262, 68, 13, 13, 2), kCream);
    c.fill(roundBox(322, 68, 26, 26, 6), kSlate);
    c.fill(segment(312, 58, 332, 78, 4), kCream);
    c.fill(segment(312, 78, 332, 58, 4), kCream);
    // A drag along the first row.
    c.fill(segment(57, 150, 175, 150, 5), hex(0x5A8FD8));
    c.fill(segment(175, 150, 163, 141, 5), hex(0x5A8FD8));
    c.fill(segment(175, 150, 163, 159, 5), hex(0x5A8FD8));
    c.fill(disc(57, 150, 7), hex(0x5A8FD8));
    return c.save(out + "/help_tools.png");
}

bool helpErrors(const std::string& out)
{
    Canvas c = helpCanvas();
    board(c, {"xxw.", "o.xx"}, 40, 60, 40);
    for (int i = 0; i < 3; ++i)
        heartIcon(c, 240.0f + 38.0f * float(i), 100, 32, i < 2 ? kRed : kGrey);
    return c.save(out + "/help_errors.png");
}

bool helpHint(const std::string& out)
{
    Canvas c = helpCanvas();
    board(c, {"x.h.", "..xx", "x..."}, 40, 45, 40);
    // A hint's light over the cell it opens.
    c.fill(disc(285, 95, 34), hex(0xFFE08A, 0.35f));
    c.fill(disc(285, 90, 20), hex(0xFFD45A));
    c.fill(roundBox(285, 119, 9, 7, 2), kGrey);
    c.fill(segment(160, 65, 250, 90, 3), hex(0x5A8FD8, 0.8f));
    return c.save(out + "/help_hint.png");
}

bool helpBonus(const std::string& out)
{
    Canvas c = helpCanvas();
    board(c, {"xb.", ".xx"}, 50, 60, 44);
    coin(c, 270, 90, 24);
    coin(c, 300, 118, 18);
    c.fill(segment(130, 70, 238, 88, 3), hex(0xE0A83A, 0.8f));
    return c.save(out + "/help_bonus.png");
}

bool helpHearts(const std::string& out)
{
    Canvas c = helpCanvas();
    for (int i = 0; i < 5; ++i)
        heartIcon(c, 70.0f + 48.0f * float(i), 80, 40, i < 3 ? kRed : kGrey);
    // A clock: the next heart comes back with time.
    c.fill(disc(180, 155, 30), kSlate);
    c.fill(disc(180, 155, 26), kCream);
    c.fill(segment(180, 155, 180, 135, 4), kInk);
    c.fill(segment(180, 155, 194, 162, 3), kInk);
    return c.save(out + "/help_hearts.png");
}

bool helpShop(const std::string& out)
{
    Canvas c = helpCanvas();
    for (int i = 0; i < 4; ++i)
        coin(c, 90, 150.0f - 14.0f * float(i), 26);
    c.fill(segment(140, 105, 210, 105, 5), kSlate);
    c.fill(segment(210, 105, 198, 95, 5), kSlate);
    c.fill(segment(210, 105, 198, 115, 5), kSlate);
    heartIcon(c, 260, 80, 44, kRed);
    c.fill(disc(300, 140, 22), hex(0xFFD45A));
    c.fill(roundBox(300, 166, 8, 6, 2), kGrey);
    return c.save(out + "/help_shop.png");
}

bool icons(const std::string& out)
{
    Canvas coinIcon(28, 28), starIconCanvas(28, 28), heartCanvas(28, 28);
    coin(coinIcon, 14, 14, 12);
    starIcon(starIconCanvas, 14, 14.5f, 26);
    heartIcon(heartCanvas, 14, 14, 26, kRed);
    return coinIcon.save(out + "/icon_coin.png") && starIconCanvas.save(out + "/icon_star.png") &&
           heartCanvas.save(out + "/icon_heart.png");
}

// The bar's backing in one frame's look.
void barFrame(Canvas& c, float left, float width, float height, Rgba top, Rgba bottom, Rgba rim)
{
    const float cx = left + width / 2, cy = height / 2;
    c.fill(roundBox(cx, cy, width / 2 - 1, height / 2 - 1, height / 2 - 1), rim);
    c.fill(roundBox(cx, cy, width / 2 - 3, height / 2 - 3, height / 2 - 3),
           [&](float, float y) { return vertical(top, bottom, y, 0, height); });
}

bool bars(const std::string& out)
{
    const float w = 200, h = 48;
    Canvas strip{int(w) * 5, int(h)};
    barFrame(strip, 0, w, h, kSlate, kSlateDeep, blend(kGold, kSlateDeep, 0.35f));
    barFrame(strip, w, w, h, blend(kSlate, kCream, 0.15f), kSlate, kGold);
    barFrame(strip, w * 2, w, h, kSlateDeep, kSlateDeep, kGold);
    barFrame(strip, w * 3, w, h, kSlate, kSlateDeep, blend(kGold, kSlateDeep, 0.35f));
    barFrame(strip, w * 4, w, h, kGrey, blend(kGrey, kInk, 0.3f), kGrey);
    Canvas plain{int(w), int(h)};
    barFrame(plain, 0, w, h, kSlate, kSlateDeep, blend(kGold, kSlateDeep, 0.35f));
    return strip.save(out + "/bar_heart.png") && plain.save(out + "/bar.png");
}

bool cards(const std::string& out)
{
    Canvas shop(340, 196), trophy(700, 104), band(200, 34);
    shop.fill(roundBox(170, 98, 169, 97, 14), blend(kGold, kSlateDeep, 0.45f));
    shop.fill(roundBox(170, 98, 167, 95, 12), [](float, float y) { return vertical(hex(0x4A586C), kSlate, y, 0, 196); });
    shop.fill(roundBox(70, 86, 56, 56, 10), hex(0x263040, 0.55f));
    trophy.fill(roundBox(350, 52, 349, 51, 12), blend(kGold, kSlateDeep, 0.45f));
    trophy.fill(roundBox(350, 52, 347, 49, 10), [](float, float y) { return vertical(hex(0x4A586C), kSlate, y, 0, 104); });
    trophy.fill(roundBox(56, 52, 46, 46, 9), hex(0x263040, 0.55f));
    band.fill(roundBox(100, 17, 99, 16, 8), hex(0x7A2E28));
    band.fill(roundBox(100, 17, 97, 14, 7), [](float, float y) { return vertical(kRed, hex(0xA23A30), y, 0, 34); });
    return shop.save(out + "/shop_card.png") && trophy.save(out + "/trophy_card.png") &&
           band.save(out + "/band_missing.png");
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUT_FOLDER\n", argv[0]);
        return 2;
    }
    const std::string out = argv[1];
    const bool written = icons(out) && bars(out) && cards(out) && helpClues(out) && helpTools(out) &&
                         helpErrors(out) && helpHint(out) && helpBonus(out) && helpHearts(out) && helpShop(out);
    if (!written) {
        std::fprintf(stderr, "cannot write into %s\n", out.c_str());
        return 1;
    }
    return 0;
}
