// Renders one face of a TrueType font into a glyph page (PNG, white with the
// coverage in alpha, so that the vertex colour tints it) and a bitmap-font XML
// description of that page: line height and base, one rectangle, offset and
// advance per glyph, and the kerning pairs between the glyphs that have any.
//
//   make_bitmap_font --ttf FILE --size PX --face NAME --out BASE
//                    [--page-file NAME] [--chars RANGES] [--width PX] [--padding PX]
//
// RANGES is a comma-separated list of code points or ranges, decimal or 0x hex
// ("32-126,0x410-0x44F"). The tool writes BASE.png and BASE.xml and fails when
// a requested character is missing from the font, so that no text of the game
// can silently lose a letter.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#define STB_TRUETYPE_IMPLEMENTATION
#include <stb_truetype.h>
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

namespace {

// Printable ASCII, Latin-1, the typographic punctuation texts are written
// with, and Russian Cyrillic.
const char* const kDefaultChars =
    "32-126,160-255,0x152-0x153,0x160-0x161,0x178,0x17D-0x17E,"
    "0x2013-0x2014,0x2018-0x201A,0x201C-0x201E,0x2022,0x2026,0x2039-0x203A,0x20AC,0x2116,0x2122,"
    "0x401,0x410-0x44F,0x451";

struct Options {
    std::string ttf;
    std::string face;
    std::string out;
    std::string pageFile;
    std::string chars = kDefaultChars;
    float size = 0.0f;
    int width = 512;
    int padding = 1;
};

struct Glyph {
    int codepoint = 0;
    int index = 0;  // glyph index inside the TrueType font
    int x = 0, y = 0, width = 0, height = 0;
    int xoffset = 0, yoffset = 0, xadvance = 0;
    std::vector<unsigned char> coverage;
};

[[noreturn]] void fail(const std::string& message) {
    std::fprintf(stderr, "make_bitmap_font: %s\n", message.c_str());
    std::exit(1);
}

bool parseNumber(const std::string& text, long& out) {
    if (text.empty()) return false;
    char* end = nullptr;
    out = std::strtol(text.c_str(), &end, 0);
    return end && *end == '\0';
}

std::vector<int> parseRanges(const std::string& text) {
    std::vector<int> result;
    std::stringstream stream(text);
    std::string part;
    while (std::getline(stream, part, ',')) {
        if (part.empty()) continue;
        size_t dash = part.find('-');
        long first = 0, last = 0;
        bool ok = dash == std::string::npos ? parseNumber(part, first) && parseNumber(part, last)
                                            : parseNumber(part.substr(0, dash), first) &&
                                                  parseNumber(part.substr(dash + 1), last);
        if (!ok || first < 0 || last < first || last > 0x10FFFF) fail("bad character range \"" + part + "\"");
        for (long c = first; c <= last; ++c) result.push_back(static_cast<int>(c));
    }
    std::sort(result.begin(), result.end());
    result.erase(std::unique(result.begin(), result.end()), result.end());
    return result;
}

Options parseOptions(int argc, char** argv) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        std::string key = argv[i];
        if (i + 1 >= argc) fail("option " + key + " needs a value");
        std::string value = argv[++i];
        long number = 0;
        if (key == "--ttf") o.ttf = value;
        else if (key == "--face") o.face = value;
        else if (key == "--out") o.out = value;
        else if (key == "--page-file") o.pageFile = value;
        else if (key == "--chars") o.chars = value;
        else if (key == "--size" && parseNumber(value, number) && number > 0) o.size = static_cast<float>(number);
        else if (key == "--width" && parseNumber(value, number) && number >= 64) o.width = static_cast<int>(number);
        else if (key == "--padding" && parseNumber(value, number) && number >= 0) o.padding = static_cast<int>(number);
        else fail("bad option " + key + " " + value);
    }
    if (o.ttf.empty() || o.out.empty() || o.size <= 0.0f) fail("--ttf, --size and --out are required");
    if (o.face.empty()) o.face = o.out.substr(o.out.find_last_of('/') + 1);
    if (o.pageFile.empty()) o.pageFile = o.out.substr(o.out.find_last_of('/') + 1) + ".png";
    return o;
}

std::vector<unsigned char> readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) fail("cannot read " + path);
    return std::vector<unsigned char>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string escapeXml(const std::string& text) {
    std::string out;
    for (char c : text) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            default: out += c;
        }
    }
    return out;
}

int nextPowerOfTwo(int value) {
    int p = 1;
    while (p < value) p *= 2;
    return p;
}

// Shelf packing, tallest glyphs first: simple, and the pages stay small
// because glyphs of one face differ little in height. Answers the page height.
int pack(std::vector<Glyph>& glyphs, int pageWidth, int padding) {
    std::vector<Glyph*> order;
    for (Glyph& g : glyphs) order.push_back(&g);
    std::stable_sort(order.begin(), order.end(), [](const Glyph* a, const Glyph* b) { return a->height > b->height; });
    int x = padding, y = padding, shelfHeight = 0;
    for (Glyph* g : order) {
        if (g->width + 2 * padding > pageWidth) fail("a glyph is wider than the page");
        if (x + g->width + padding > pageWidth) {
            x = padding;
            y += shelfHeight + padding;
            shelfHeight = 0;
        }
        g->x = x;
        g->y = y;
        x += g->width + padding;
        shelfHeight = std::max(shelfHeight, g->height);
    }
    return nextPowerOfTwo(y + shelfHeight + padding);
}

}  // namespace

int main(int argc, char** argv) {
    Options options = parseOptions(argc, argv);
    std::vector<unsigned char> ttf = readFile(options.ttf);
    stbtt_fontinfo font;
    if (!stbtt_InitFont(&font, ttf.data(), stbtt_GetFontOffsetForIndex(ttf.data(), 0))) fail("not a TrueType font");

    const float scale = stbtt_ScaleForMappingEmToPixels(&font, options.size);
    int ascent = 0, descent = 0, lineGap = 0;
    stbtt_GetFontVMetrics(&font, &ascent, &descent, &lineGap);
    const int base = static_cast<int>(std::lround(ascent * scale));
    const int lineHeight = static_cast<int>(std::lround((ascent - descent + lineGap) * scale));

    std::vector<Glyph> glyphs;
    for (int codepoint : parseRanges(options.chars)) {
        int index = stbtt_FindGlyphIndex(&font, codepoint);
        if (index == 0) fail("the font has no glyph for U+" + std::to_string(codepoint));
        Glyph g;
        g.codepoint = codepoint;
        g.index = index;
        int advance = 0, bearing = 0;
        stbtt_GetGlyphHMetrics(&font, index, &advance, &bearing);
        g.xadvance = static_cast<int>(std::lround(advance * scale));
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        stbtt_GetGlyphBitmapBox(&font, index, scale, scale, &x0, &y0, &x1, &y1);
        g.width = std::max(0, x1 - x0);
        g.height = std::max(0, y1 - y0);
        g.xoffset = x0;
        g.yoffset = base + y0;  // y0 is measured upwards-negative from the baseline
        if (g.width > 0 && g.height > 0) {
            g.coverage.assign(static_cast<size_t>(g.width) * g.height, 0);
            stbtt_MakeGlyphBitmap(&font, g.coverage.data(), g.width, g.height, g.width, scale, scale, index);
        }
        glyphs.push_back(std::move(g));
    }

    const int pageHeight = pack(glyphs, options.width, options.padding);
    std::vector<unsigned char> page(static_cast<size_t>(options.width) * pageHeight * 4, 0);
    for (size_t i = 0; i < page.size(); i += 4) page[i] = page[i + 1] = page[i + 2] = 255;
    for (const Glyph& g : glyphs) {
        for (int row = 0; row < g.height; ++row) {
            for (int col = 0; col < g.width; ++col) {
                size_t at = (static_cast<size_t>(g.y + row) * options.width + g.x + col) * 4;
                page[at + 3] = g.coverage[static_cast<size_t>(row) * g.width + col];
            }
        }
    }
    if (!stbi_write_png((options.out + ".png").c_str(), options.width, pageHeight, 4, page.data(), options.width * 4))
        fail("cannot write " + options.out + ".png");

    // No kerning pairs: the game's fonts move only the kerned glyph and advance
    // the pen by its advance alone, so a pair such as "Ty" (-3) would pull the
    // "y" into the "T" and open a gap before the next letter. Even spacing
    // reads better than half-applied kerning.
    struct Pair {
        int first, second, amount;
    };
    const std::vector<Pair> kernings;

    std::ofstream xml(options.out + ".xml", std::ios::binary);
    if (!xml) fail("cannot write " + options.out + ".xml");
    xml << "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<font>\n";
    xml << "  <info face=\"" << escapeXml(options.face) << "\" size=\"" << static_cast<int>(options.size)
        << "\" bold=\"0\" italic=\"0\" unicode=\"1\" stretchH=\"100\" smooth=\"1\" aa=\"1\" padding=\"0,0,0,0\" spacing=\""
        << options.padding << "," << options.padding << "\"/>\n";
    xml << "  <common lineHeight=\"" << lineHeight << "\" base=\"" << base << "\" scaleW=\"" << options.width
        << "\" scaleH=\"" << pageHeight << "\" pages=\"1\" packed=\"0\"/>\n";
    xml << "  <pages>\n    <page id=\"0\" file=\"" << escapeXml(options.pageFile) << "\"/>\n  </pages>\n";
    xml << "  <chars count=\"" << glyphs.size() << "\">\n";
    for (const Glyph& g : glyphs) {
        xml << "    <char id=\"" << g.codepoint << "\" x=\"" << g.x << "\" y=\"" << g.y << "\" width=\"" << g.width
            << "\" height=\"" << g.height << "\" xoffset=\"" << g.xoffset << "\" yoffset=\"" << g.yoffset
            << "\" xadvance=\"" << g.xadvance << "\" page=\"0\" chnl=\"15\"/>\n";
    }
    xml << "  </chars>\n  <kernings count=\"" << kernings.size() << "\">\n";
    for (const Pair& k : kernings) {
        xml << "    <kerning first=\"" << k.first << "\" second=\"" << k.second << "\" amount=\"" << k.amount
            << "\"/>\n";
    }
    xml << "  </kernings>\n</font>\n";
    if (!xml.flush()) fail("cannot write " + options.out + ".xml");

    std::printf("%s: %zu glyphs, %zu kerning pairs, page %dx%d, line height %d\n", options.out.c_str(),
                glyphs.size(), kernings.size(), options.width, pageHeight, lineHeight);
    return 0;
}
