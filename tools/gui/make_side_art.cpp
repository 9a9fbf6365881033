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

#include "tools/art/art.h"

namespace {

// The palette of the game's panels: slate with a gold rim.
const art::Colour kSlate = art::rgb(0x3A4658), kSlateDeep = art::rgb(0x263040);
const art::Colour kGold = art::rgb(0xE2C275), kCream = art::rgb(0xF4EFE2);
const art::Colour kRed = art::rgb(0xD0483C), kInk = art::rgb(0x1C2330), kGrey = art::rgb(0x8A9099);

// Composites a shape in one colour, or in a paint of its own.
void paint(art::Canvas& c, const art::Shape& shape, art::Colour colour) { c.draw(shape, art::solid(colour)); }
void paint(art::Canvas& c, const art::Shape& shape, const art::Paint& colour) { c.draw(shape, colour); }

// A five-pointed star: the distance to its outline, negative inside.
art::Shape star(float cx, float cy, float outer, float inner)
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
art::Shape heart(float cx, float cy, float size)
{
    const float r = size * 0.27f;
    auto left = art::disc(cx - r * 0.95f, cy - r * 0.35f, r), right = art::disc(cx + r * 0.95f, cy - r * 0.35f, r);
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

art::Colour vertical(art::Colour topColour, art::Colour bottomColour, float y, float top, float height)
{
    return art::mix(topColour, bottomColour, std::clamp((y - top) / height, 0.0f, 1.0f));
}

// --- Pieces -----------------------------------------------------------------

void coin(art::Canvas& c, float cx, float cy, float radius)
{
    paint(c, art::disc(cx, cy, radius), art::rgb(0xB8892E));
    paint(c, art::disc(cx, cy, radius - 1.5f), [&](float, float y) -> art::Colour { return vertical(art::rgb(0xFFE08A), art::rgb(0xD9A63E), y, cy - radius, radius * 2); });
    paint(c, art::ring(cx, cy, radius * 0.62f, 1.6f), art::rgb(0xB8892E, 0.8f));
}

void heartIcon(art::Canvas& c, float cx, float cy, float size, art::Colour colour)
{
    paint(c, heart(cx, cy, size), art::mix(colour, kInk, 0.35f));
    paint(c, heart(cx, cy - 0.5f, size - 3), [&](float, float y) -> art::Colour {
        return vertical(art::mix(colour, kCream, 0.3f), colour, y, cy - size / 2, size);
    });
}

void starIcon(art::Canvas& c, float cx, float cy, float size)
{
    paint(c, star(cx, cy, size / 2, size / 4.6f), art::rgb(0xB8892E));
    paint(c, star(cx, cy + 0.3f, size / 2 - 2, size / 4.6f - 1), [&](float, float y) -> art::Colour {
        return vertical(art::rgb(0xFFE48F), art::rgb(0xE0A83A), y, cy - size / 2, size);
    });
}

// Digits as a 3 by 5 pattern of rounded dots: clues are numbers, not words.
void digit(art::Canvas& c, int value, float left, float top, float dot, art::Colour colour)
{
    static const char* const kGlyphs[10] = {"111101101101111", "010110010010111", "111001111100111", "111001111001111",
                                            "101101111001001", "111100111001111", "111100111101111", "111001001001001",
                                            "111101111101111", "111101111001111"};
    const char* glyph = kGlyphs[value % 10];
    for (int row = 0; row < 5; ++row)
        for (int col = 0; col < 3; ++col)
            if (glyph[row * 3 + col] == '1')
                paint(c, art::roundedRect(left + (float(col) + 0.5f) * dot, top + (float(row) + 0.5f) * dot, dot * 0.5f, dot * 0.5f,
                                dot * 0.2f),
                       colour);
}

// A board of cells: 'x' picture cell, 'o' crossed, '.' unopened, 'w' wrong
// mark, 'h' a cell a hint opens, 'b' a bonus cell.
void board(art::Canvas& c, const std::vector<std::string>& rows, float left, float top, float cell)
{
    const float gap = 2;
    for (size_t r = 0; r < rows.size(); ++r) {
        for (size_t k = 0; k < rows[r].size(); ++k) {
            const float cx = left + (float(k) + 0.5f) * cell, cy = top + (float(r) + 0.5f) * cell;
            const float half = cell / 2 - gap;
            const char mark = rows[r][k];
            paint(c, art::roundedRect(cx, cy, half, half, 3), mark == '.' ? art::rgb(0xDCD6C6) : art::rgb(0xE9E4D6));
            if (mark == 'x' || mark == 'h' || mark == 'b')
                paint(c, art::roundedRect(cx, cy, half - 2, half - 2, 2), mark == 'h' ? art::rgb(0x5A8FD8) : kSlateDeep);
            if (mark == 'o' || mark == 'w') {
                const art::Colour ink = mark == 'w' ? kRed : kGrey;
                const float d = half * 0.55f;
                paint(c, art::segment(cx - d, cy - d, cx + d, cy + d, 3.2f), ink);
                paint(c, art::segment(cx - d, cy + d, cx + d, cy - d, 3.2f), ink);
            }
            if (mark == 'w')
                paint(c, art::ring(cx, cy, half - 1, 2.5f), kRed);
            if (mark == 'b')
                starIcon(c, cx, cy, cell * 0.6f);
        }
    }
}

// A picture's backing: the help pages show their drawings on a light card.
art::Canvas helpCanvas()
{
    art::Canvas c(360, 210);
    paint(c, art::roundedRect(180, 105, 178, 103, 14), art::rgb(0xB59A5E));
    paint(c, art::roundedRect(180, 105, 176, 101, 12), [](float, float y) -> art::Colour { return vertical(art::rgb(0xF7F3E8), art::rgb(0xE7E0CE), y, 0, 210); });
    return c;
}

bool helpClues(const std::string& out)
{
    art::Canvas c = helpCanvas();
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
    art::Canvas c = helpCanvas();
    board(c, {"xxxx.", "oooxx"}, 40, 50, 34);
    // The two tools: a filled square and a cross, as the switch shows them.
    paint(c, art::roundedRect(262, 68, 26, 26, 6), kSlate);
    paint(c, art::roundedRect(262, 68, 13, 13, 2), kCream);
    paint(c, art::roundedRect(322, 68, 26, 26, 6), kSlate);
    paint(c, art::segment(312, 58, 332, 78, 4), kCream);
    paint(c, art::segment(312, 78, 332, 58, 4), kCream);
    // A drag along the first row.
    paint(c, art::segment(57, 150, 175, 150, 5), art::rgb(0x5A8FD8));
    paint(c, art::segment(175, 150, 163, 141, 5), art::rgb(0x5A8FD8));
    paint(c, art::segment(175, 150, 163, 159, 5), art::rgb(0x5A8FD8));
    paint(c, art::disc(57, 150, 7), art::rgb(0x5A8FD8));
    return c.save(out + "/help_tools.png");
}

bool helpErrors(const std::string& out)
{
    art::Canvas c = helpCanvas();
    board(c, {"xxw.", "o.xx"}, 40, 60, 40);
    for (int i = 0; i < 3; ++i)
        heartIcon(c, 240.0f + 38.0f * float(i), 100, 32, i < 2 ? kRed : kGrey);
    return c.save(out + "/help_errors.png");
}

bool helpHint(const std::string& out)
{
    art::Canvas c = helpCanvas();
    board(c, {"x.h.", "..xx", "x..."}, 40, 45, 40);
    // A hint's light over the cell it opens.
    paint(c, art::disc(285, 95, 34), art::rgb(0xFFE08A, 0.35f));
    paint(c, art::disc(285, 90, 20), art::rgb(0xFFD45A));
    paint(c, art::roundedRect(285, 119, 9, 7, 2), kGrey);
    paint(c, art::segment(160, 65, 250, 90, 3), art::rgb(0x5A8FD8, 0.8f));
    return c.save(out + "/help_hint.png");
}

bool helpBonus(const std::string& out)
{
    art::Canvas c = helpCanvas();
    board(c, {"xb.", ".xx"}, 50, 60, 44);
    coin(c, 270, 90, 24);
    coin(c, 300, 118, 18);
    paint(c, art::segment(130, 70, 238, 88, 3), art::rgb(0xE0A83A, 0.8f));
    return c.save(out + "/help_bonus.png");
}

bool helpHearts(const std::string& out)
{
    art::Canvas c = helpCanvas();
    for (int i = 0; i < 5; ++i)
        heartIcon(c, 70.0f + 48.0f * float(i), 80, 40, i < 3 ? kRed : kGrey);
    // A clock: the next heart comes back with time.
    paint(c, art::disc(180, 155, 30), kSlate);
    paint(c, art::disc(180, 155, 26), kCream);
    paint(c, art::segment(180, 155, 180, 135, 4), kInk);
    paint(c, art::segment(180, 155, 194, 162, 3), kInk);
    return c.save(out + "/help_hearts.png");
}

bool helpShop(const std::string& out)
{
    art::Canvas c = helpCanvas();
    for (int i = 0; i < 4; ++i)
        coin(c, 90, 150.0f - 14.0f * float(i), 26);
    paint(c, art::segment(140, 105, 210, 105, 5), kSlate);
    paint(c, art::segment(210, 105, 198, 95, 5), kSlate);
    paint(c, art::segment(210, 105, 198, 115, 5), kSlate);
    heartIcon(c, 260, 80, 44, kRed);
    paint(c, art::disc(300, 140, 22), art::rgb(0xFFD45A));
    paint(c, art::roundedRect(300, 166, 8, 6, 2), kGrey);
    return c.save(out + "/help_shop.png");
}

bool icons(const std::string& out)
{
    art::Canvas coinIcon(28, 28), starIconCanvas(28, 28), heartCanvas(28, 28);
    coin(coinIcon, 14, 14, 12);
    starIcon(starIconCanvas, 14, 14.5f, 26);
    heartIcon(heartCanvas, 14, 14, 26, kRed);
    return coinIcon.save(out + "/icon_coin.png") && starIconCanvas.save(out + "/icon_star.png") &&
           heartCanvas.save(out + "/icon_heart.png");
}

// The bar's backing in one frame's look.
void barFrame(art::Canvas& c, float left, float width, float height, art::Colour top, art::Colour bottom, art::Colour rim)
{
    const float cx = left + width / 2, cy = height / 2;
    paint(c, art::roundedRect(cx, cy, width / 2 - 1, height / 2 - 1, height / 2 - 1), rim);
    paint(c, art::roundedRect(cx, cy, width / 2 - 3, height / 2 - 3, height / 2 - 3),
           [&](float, float y) -> art::Colour { return vertical(top, bottom, y, 0, height); });
}

bool bars(const std::string& out)
{
    const float w = 200, h = 48;
    art::Canvas strip{int(w) * 5, int(h)};
    barFrame(strip, 0, w, h, kSlate, kSlateDeep, art::mix(kGold, kSlateDeep, 0.35f));
    barFrame(strip, w, w, h, art::mix(kSlate, kCream, 0.15f), kSlate, kGold);
    barFrame(strip, w * 2, w, h, kSlateDeep, kSlateDeep, kGold);
    barFrame(strip, w * 3, w, h, kSlate, kSlateDeep, art::mix(kGold, kSlateDeep, 0.35f));
    barFrame(strip, w * 4, w, h, kGrey, art::mix(kGrey, kInk, 0.3f), kGrey);
    art::Canvas plain{int(w), int(h)};
    barFrame(plain, 0, w, h, kSlate, kSlateDeep, art::mix(kGold, kSlateDeep, 0.35f));
    return strip.save(out + "/bar_heart.png") && plain.save(out + "/bar.png");
}

bool cards(const std::string& out)
{
    art::Canvas shop(340, 196), trophy(700, 104), band(200, 34);
    paint(shop, art::roundedRect(170, 98, 169, 97, 14), art::mix(kGold, kSlateDeep, 0.45f));
    paint(shop, art::roundedRect(170, 98, 167, 95, 12), [](float, float y) -> art::Colour { return vertical(art::rgb(0x4A586C), kSlate, y, 0, 196); });
    paint(shop, art::roundedRect(70, 86, 56, 56, 10), art::rgb(0x263040, 0.55f));
    paint(trophy, art::roundedRect(350, 52, 349, 51, 12), art::mix(kGold, kSlateDeep, 0.45f));
    paint(trophy, art::roundedRect(350, 52, 347, 49, 10), [](float, float y) -> art::Colour { return vertical(art::rgb(0x4A586C), kSlate, y, 0, 104); });
    paint(trophy, art::roundedRect(56, 52, 46, 46, 9), art::rgb(0x263040, 0.55f));
    paint(band, art::roundedRect(100, 17, 99, 16, 8), art::rgb(0x7A2E28));
    paint(band, art::roundedRect(100, 17, 97, 14, 7), [](float, float y) -> art::Colour { return vertical(kRed, art::rgb(0xA23A30), y, 0, 34); });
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
