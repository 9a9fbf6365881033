// Draws one scene of what the engine draws, with the real renderer, and
// writes the picture as a PNG for a person to look at: a sprite at each of
// the nine hot spots (a red cross marks each one's position), a nine-part
// panel at three sizes, every frame of an animation, a line in every font of
// the game with text aligned at three hot spots, and the game's cursor.
//
//   draw_scene_png OUT.png
//
// Fonts and the cursor come from the game's Resources folder through the
// repository; the pictures of the sprites, the panel and the animation are
// made here. Runs without a display: SDL's offscreen driver is used unless
// SDL_VIDEODRIVER says otherwise.
#include <SDL.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/core/engine_globals.h"
#include "engine/core/render/animation.h"
#include "engine/core/render/cursor.h"
#include "engine/core/render/nine_part_sprite.h"
#include "engine/core/render/renderer.h"
#include "engine/core/render/sprite.h"
#include "engine/core/resources/file_system.h"
#include "engine/core/resources/repository.h"
#include "engine/core/text/font_registry.h"
#include "frame_png.h"
#include "test_images.h"

using namespace ZOR;

namespace {

constexpr int kWidth = 1024;
constexpr int kHeight = 768;

ZS_COLOR argb(float a, float r, float g, float b) {
    auto channel = [](float v) { return static_cast<ZS_COLOR>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
    return channel(a) << 24 | channel(r) << 16 | channel(g) << 8 | channel(b);
}

// A picture made by a function of the texel's centre, in texels.
template <typename Shade>
ZS_TEXTURE* makePicture(int width, int height, Shade shade) {
    std::vector<ZS_COLOR> texels(static_cast<size_t>(width) * height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) texels[static_cast<size_t>(y) * width + x] = shade(x + 0.5f, y + 0.5f);
    ZS_TEXTURE* texture = gRenderer->createTexture(width, height);
    gRenderer->writeTexels(texture, texels.data());
    return texture;
}

// Coverage of a disc edge one texel wide, for smooth outlines.
float inside(float distance, float radius) { return std::clamp(radius - distance + 0.5f, 0.0f, 1.0f); }

// A rounded tile with a light top and a dark rim.
ZS_TEXTURE* makeTile(int size, float hue) {
    return makePicture(size, size, [=](float x, float y) {
        float c = size / 2.0f, r = size / 2.0f - 1;
        float d = std::max(std::abs(x - c), std::abs(y - c));
        float corner = std::hypot(std::max(std::abs(x - c) - r + 8, 0.0f), std::max(std::abs(y - c) - r + 8, 0.0f));
        float a = d < r - 8 ? 1.0f : inside(corner, 8);
        float light = 0.55f + 0.4f * (1 - y / size);
        float rim = corner > 5 || d > r - 3 ? 0.5f : 1.0f;
        return argb(a, light * rim * hue, light * rim * 0.6f, light * rim * (1 - hue));
    });
}

// The nine parts of a panel: a 16-texel rounded frame round a soft middle.
void makePanel(G_SPRITE9& panel) {
    const int edge = 16;
    auto frame = [=](float x, float y, float cornerX, float cornerY, bool corner) {
        float d = corner ? std::hypot(x - cornerX, y - cornerY) : std::abs(y - cornerY);
        float a = inside(d, edge - 1);
        float border = d > edge - 5 ? 0.35f : 0.9f;
        return argb(a, 0.2f * border, 0.45f * border, 0.75f * border + 0.1f);
    };
    ZS_TEXTURE* pictures[G_SPRITE9::PART_COUNT] = {};
    pictures[G_SPRITE9::UL] = makePicture(edge, edge, [&](float x, float y) { return frame(x, y, edge, edge, true); });
    pictures[G_SPRITE9::UR] = makePicture(edge, edge, [&](float x, float y) { return frame(x, y, 0, edge, true); });
    pictures[G_SPRITE9::DL] = makePicture(edge, edge, [&](float x, float y) { return frame(x, y, edge, 0, true); });
    pictures[G_SPRITE9::DR] = makePicture(edge, edge, [&](float x, float y) { return frame(x, y, 0, 0, true); });
    pictures[G_SPRITE9::UP] = makePicture(4, edge, [&](float, float y) { return frame(0, y, 0, edge, false); });
    pictures[G_SPRITE9::DN] = makePicture(4, edge, [&](float, float y) { return frame(0, y, 0, 0, false); });
    pictures[G_SPRITE9::LT] = makePicture(edge, 4, [&](float x, float) { return frame(0, x, 0, edge, false); });
    pictures[G_SPRITE9::RT] = makePicture(edge, 4, [&](float x, float) { return frame(0, x, 0, 0, false); });
    pictures[G_SPRITE9::MID] = makePicture(4, 4, [](float, float) { return argb(1, 0.18f, 0.405f, 0.775f); });
    for (int i = 0; i < G_SPRITE9::PART_COUNT; ++i) panel.parts[i].attachTexture(pictures[i]);
    panel.acquireTextures();
}

// Eight frames of 64 by 64 on a 4 by 2 grid: a dial that fills clockwise.
ZS_TEXTURE* makeDial() {
    return makePicture(256, 128, [](float x, float y) {
        int frame = static_cast<int>(y / 64) * 4 + static_cast<int>(x / 64);
        float dx = std::fmod(x, 64.0f) - 32, dy = std::fmod(y, 64.0f) - 32;
        float d = std::hypot(dx, dy);
        float angle = std::atan2(dx, -dy);
        if (angle < 0) angle += 6.2831853f;
        bool filled = angle <= (frame + 1) * 6.2831853f / 8;
        float a = inside(d, 28);
        return filled ? argb(a, 1.0f, 0.75f, 0.2f) : argb(a * 0.8f, 0.25f, 0.25f, 0.3f);
    });
}

// A small cross at a point, to show where a drawable was placed.
void drawMark(G_SPRITE& dot, float x, float y) {
    dot.setHotSpot(4);
    dot.transform()->positionX = x;
    dot.transform()->positionY = y;
    dot.setSize(11, 1);
    dot.setHotSpot(4);
    dot.draw();
    dot.setSize(1, 11);
    dot.setHotSpot(4);
    dot.draw();
}

void drawScene(ZC_FONT_REGISTRY& fonts, ZC_CURSOR& cursor) {
    G_SPRITE dot;
    dot.attachTexture(makePicture(1, 1, [](float, float) { return argb(1, 1, 0.15f, 0.15f); }));

    // Nine sprites, one per hot spot, each with its position marked.
    ZS_TEXTURE* tile = makeTile(56, 0.8f);
    for (int code = 0; code < 9; ++code) {
        G_SPRITE sprite;
        sprite.attachTexture(tile);
        sprite.setHotSpot(code);
        float x = 70 + (code % 3) * 110.0f, y = 60 + (code / 3) * 90.0f;
        sprite.transform()->positionX = x;
        sprite.transform()->positionY = y;
        sprite.draw();
        drawMark(dot, x, y);
    }

    // One panel stretched to three sizes; the corners stay as they are.
    G_SPRITE9 panel;
    makePanel(panel);
    const struct {
        float x, y, width, height;
    } panels[] = {{430, 80, 64, 64}, {580, 90, 180, 90}, {840, 130, 260, 200}};
    for (const auto& p : panels) {
        panel.width = p.width;
        panel.height = p.height;
        panel.transform.positionX = p.x;
        panel.transform.positionY = p.y;
        panel.layout();
        panel.draw();
    }

    // Every frame of the dial, in order.
    G_ANIMATION dial;
    dial.attachTexture(makeDial());
    dial.setGrid(4, 2);
    dial.frameCount = 8;
    dial.setHotSpot(0);
    for (int frame = 0; frame < 8; ++frame) {
        dial.setFrame(frame);
        dial.transform()->positionX = 20 + frame * 70.0f;
        dial.transform()->positionY = 300;
        dial.draw();
    }

    // A line in every font, and three alignments of one font around marked points.
    float y = 380;
    for (const auto& [name, font] : fonts.fonts) {
        font->hotSpot = 0;
        font->color = name == "numbers" ? 0xFFFFD040 : 0xFFFFFFFF;
        font->drawFormat(20, y, u"%s: AVATAR 0129 ? Ёлка «ура» — %d", {utf8ToWide(name), 42});
        y += static_cast<float>(font->lineHeight) + 6;
    }
    if (ZC_FONT* body = fonts.find("body")) {
        const struct {
            int hotSpot;
            float x;
        } aligned[] = {{0, 150}, {4, 512}, {8, 870}};
        for (const auto& a : aligned) {
            body->hotSpot = a.hotSpot;
            body->color = 0xFFB0E0FF;
            body->drawFormat(a.x, 690, u"Hot spot %d\nsecond line", {a.hotSpot});
            drawMark(dot, a.x, 690);
        }
    }

    cursor.draw(990, 725);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUT.png\n", argv[0]);
        return 2;
    }
    std::string out = argv[1];
    if (!out.empty() && out[0] != '/') out = currentDirectory() + "/" + out;
    if (!openOffscreenFrame("scene", kWidth, kHeight, NONOGRAM_SOURCE_DIR)) return 1;
    ZC_RENDERER* renderer = gRenderer;
    gRepository->mount("data/share/font");
    gRepository->mount("data/share/main/other");

    int result = 0;
    {
        ZC_FONT_REGISTRY fonts;
        if (!fonts.loadXml("data/share/font fonts.xml")) std::fprintf(stderr, "the font list did not load\n");
        ZC_CURSOR cursor;
        if (cursor.load("data/share/main/other gCursor.xml")) cursor.sprite->acquireTexture();

        renderer->clearColor = 0xFF30343C;
        if (renderer->beginFrame() != 1) {
            std::fprintf(stderr, "the frame did not begin\n");
            result = 1;
        } else {
            drawScene(fonts, cursor);
            if (!writeFramePng(out)) {
                std::fprintf(stderr, "cannot write %s\n", out.c_str());
                result = 1;
            }
            renderer->endFrame();
        }
        fonts.releaseTextures();
    }
    closeOffscreenFrame();
    if (result == 0) std::printf("%s\n", out.c_str());
    return result;
}
