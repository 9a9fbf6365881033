// What sprites, nine-part sprites, animations, text and the cursor put on
// the screen, read back from a real OpenGL frame.
#include <gtest/gtest.h>

#include <pugixml.hpp>

#include <ostream>
#include <string>
#include <vector>

#include "engine/core/engine_globals.h"
#include "engine/core/render/animation.h"
#include "engine/core/render/cursor.h"
#include "engine/core/render/nine_part_sprite.h"
#include "engine/core/render/sprite.h"
#include "engine/core/text/font.h"
#include "gl_window.h"

using namespace ZOR;

namespace {

// The background of an empty frame, which checks just outside a shape expect to find.
constexpr ZS_COLOR kClear = 0xFF444444;
constexpr ZS_COLOR kRed = 0xFFFF0000, kGreen = 0xFF00FF00, kBlue = 0xFF0000FF, kWhite = 0xFFFFFFFF;

// Each test runs inside one open frame: it begins after the window exists and ends before the
// window goes. Tests can therefore draw and read pixels back at once, and everything drawn earlier
// in the same test is still on the screen, so shapes need places of their own.
class DrawablesPixelTest : public GlWindow {
protected:
    void SetUp() override {
        GlWindow::SetUp();
        ASSERT_EQ(renderer.beginFrame(), 1);
    }
    void TearDown() override {
        renderer.endFrame();
        GlWindow::TearDown();
    }

    // A texture of width x height texels, each given by its column and row.
    template <typename Texel>
    ZS_TEXTURE* picture(int width, int height, Texel texel) {
        // Texels are appended row by row from the top, the order in which writeTexels takes them.
        std::vector<ZS_COLOR> texels;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) texels.push_back(texel(x, y));
        ZS_TEXTURE* texture = renderer.createTexture(width, height);
        renderer.writeTexels(texture, texels.data());
        return texture;
    }
    ZS_TEXTURE* solid(int width, int height, ZS_COLOR color) {
        return picture(width, height, [=](int, int) { return color; });
    }

    // Point filtering, so texel edges land on pixel edges.
    static void sharpen(G_SPRITE& sprite) { sprite.mesh.renderState &= ~RS_FILTER_MASK; }

    // The rectangle left..left+width by top..top+height holds the colour
    // inside, and the pixels just outside it do not.
    void expectRect(int left, int top, int width, int height, ZS_COLOR color, const std::string& what) {
        // Only two opposite corners and one neighbour on each side are read. For left 100 and
        // width 20 the last column inside is 119, and column 120 must already differ. Nothing of
        // the same colour may touch the rectangle at those points.
        EXPECT_EQ(pixel(left, top), color) << what << " upper left";
        EXPECT_EQ(pixel(left + width - 1, top + height - 1), color) << what << " lower right";
        EXPECT_NE(pixel(left - 1, top), color) << what << " left of it";
        EXPECT_NE(pixel(left, top - 1), color) << what << " above it";
        EXPECT_NE(pixel(left + width, top + height - 1), color) << what << " right of it";
        EXPECT_NE(pixel(left + width - 1, top + height), color) << what << " below it";
    }
};

TEST_F(DrawablesPixelTest, ASpriteLandsWithItsHotSpotOnItsPosition) {
    // A 20 by 10 sprite per hot spot; its position is on a 100-unit grid.
    ZS_TEXTURE* texture = solid(20, 10, kRed);
    // The column of the code (code % 3) moves the sprite left by none, half or all of its width,
    // and the row (code / 3) moves it up in the same way. Code 5 is column 2, row 1: 20 to the
    // left and 5 up.
    const struct {
        int code, left, top;  // relative to the position
    } cases[] = {{0, 0, 0},    {1, -10, 0},  {2, -20, 0},   {3, 0, -5},   {4, -10, -5},
                 {5, -20, -5}, {6, 0, -10},  {7, -10, -10}, {8, -20, -10}};
    for (const auto& c : cases) {
        G_SPRITE sprite;
        sharpen(sprite);
        sprite.attachTexture(texture);
        sprite.setHotSpot(c.code);
        // The spacing keeps the 20 by 10 sprites apart, so one cannot spoil another's outside
        // checks. Code 7 stands at x = 100 + 150 = 250 and y = 100 + 200 = 300, and its picture
        // starts at (240, 290).
        const int x = 100 + 150 * (c.code % 3), y = 100 + 100 * (c.code / 3);
        sprite.transform()->positionX = static_cast<float>(x);
        sprite.transform()->positionY = static_cast<float>(y);
        sprite.draw();
        expectRect(x + c.left, y + c.top, 20, 10, kRed, "hot spot " + std::to_string(c.code));
    }
}

TEST_F(DrawablesPixelTest, ASpriteFollowsItsParentsPlacement) {
    ZS_TRANSFORM3 parent;
    parent.positionX = 300;
    parent.positionY = 200;
    parent.scaleX = parent.scaleY = 2;
    G_SPRITE sprite;
    sharpen(sprite);
    sprite.attachTexture(solid(10, 10, kGreen));
    sprite.setHotSpot(0);
    sprite.transform()->parent = &parent;
    sprite.transform()->positionX = 10;
    sprite.draw();
    // The parent's scale applies to the child's offset as well as to its size: x is 300 + 10 * 2 =
    // 320, and the 10 by 10 picture covers 20 by 20.
    expectRect(320, 200, 20, 20, kGreen, "scaled child");
}

TEST_F(DrawablesPixelTest, ANinePartSpriteKeepsItsCornersAtAnySize) {
    // Corners 8 by 8 with a white texel in their outer corner, edges green, middle blue.
    auto corner = [&](int whiteX, int whiteY) {
        return picture(8, 8, [=](int x, int y) { return x == whiteX && y == whiteY ? kWhite : kRed; });
    };
    G_SPRITE9 panel;
    panel.parts[G_SPRITE9::UL].attachTexture(corner(0, 0));
    panel.parts[G_SPRITE9::UR].attachTexture(corner(7, 0));
    panel.parts[G_SPRITE9::DL].attachTexture(corner(0, 7));
    panel.parts[G_SPRITE9::DR].attachTexture(corner(7, 7));
    // An edge picture is 8 thick like the corners, and its 4 texels along the other direction are
    // what gets stretched. One flat colour per part makes the stretching harmless to the checks.
    for (G_SPRITE9::Part edge : {G_SPRITE9::UP, G_SPRITE9::DN}) panel.parts[edge].attachTexture(solid(4, 8, kGreen));
    for (G_SPRITE9::Part edge : {G_SPRITE9::LT, G_SPRITE9::RT}) panel.parts[edge].attachTexture(solid(8, 4, kGreen));
    panel.parts[G_SPRITE9::MID].attachTexture(solid(4, 4, kBlue));
    for (G_SPRITE& part : panel.parts) sharpen(part);
    panel.acquireTextures();

    // The first size is exactly two corners across and down (8 + 8 = 16), which leaves no room for
    // edges or middle. That is why the green and blue checks below are skipped for it.
    const struct {
        int x, y, width, height;
    } sizes[] = {{100, 100, 16, 16}, {300, 150, 64, 40}, {700, 400, 300, 200}};
    for (const auto& s : sizes) {
        panel.transform.positionX = static_cast<float>(s.x);
        panel.transform.positionY = static_cast<float>(s.y);
        panel.width = static_cast<float>(s.width);
        panel.height = static_cast<float>(s.height);
        panel.layout();
        panel.draw();
        // The panel's position is its centre. The 64 by 40 panel at (300, 150) starts at 300 - 32
        // = 268 and 150 - 20 = 130, and its last pixel is (331, 169).
        const int left = s.x - s.width / 2, top = s.y - s.height / 2;
        const int right = left + s.width - 1, bottom = top + s.height - 1;
        const std::string what = std::to_string(s.width) + " by " + std::to_string(s.height);
        // The marked texel of each corner sits in the panel's corner pixel, unstretched.
        EXPECT_EQ(pixel(left, top), kWhite) << what;
        EXPECT_EQ(pixel(right, top), kWhite) << what;
        EXPECT_EQ(pixel(left, bottom), kWhite) << what;
        EXPECT_EQ(pixel(right, bottom), kWhite) << what;
        EXPECT_EQ(pixel(left + 1, top), kRed) << what;
        // The corner's eighth and last pixel is at offset 7; offset 8 already belongs to an edge
        // or the middle.
        EXPECT_EQ(pixel(left + 7, top + 7), kRed) << what;
        EXPECT_EQ(pixel(right - 7, bottom - 7), kRed) << what;
        EXPECT_EQ(pixel(left - 1, top), kClear) << what;
        if (s.width > 16) {
            EXPECT_EQ(pixel(left + 8, top), kGreen) << what << ": the top edge starts after the corner";
            EXPECT_EQ(pixel(right - 8, bottom), kGreen) << what;
            EXPECT_EQ(pixel(s.x, s.y), kBlue) << what;
            EXPECT_EQ(pixel(left + 8, top + 8), kBlue) << what;
        }
    }
}

// Four frames side by side, each one colour; frame i is kFrameColours[i].
constexpr ZS_COLOR kFrameColours[4] = {0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0xFFFFFF00};

// One way of playing the same four frames. The settings are attributes pasted into the ANIMATION
// element, and the length of the frames list also decides how many steps the test runs.
struct PlayCase {
    const char* label;
    const char* settings;
    std::vector<int> frames;  // shown after the start and after each update
};
// Lets the test framework print a failing case by its label.
std::ostream& operator<<(std::ostream& out, const PlayCase& c) { return out << c.label; }

class AnimationPixelTest : public DrawablesPixelTest, public ::testing::WithParamInterface<PlayCase> {};

TEST_P(AnimationPixelTest, ShowsTheRightFrameOverTime) {
    pugi::xml_document description;
    ASSERT_TRUE(description.load_string(
        (std::string("<a><HOT_SPOT>HS_UL</HOT_SPOT><ANIMATION grid=\"4 1\" frames=\"4\" fps=\"10\" ") +
         GetParam().settings + "/></a>")
            .c_str()));
    G_ANIMATION animation(description.document_element());
    sharpen(animation);
    animation.attachTexture(picture(64, 16, [](int x, int) { return kFrameColours[x / 16]; }));
    // The grid is set once the picture is attached, and the width then comes out as one frame: 64
    // / 4 = 16.
    animation.setGrid(4, 1);
    EXPECT_FLOAT_EQ(animation.width, 16);
    animation.transform()->positionX = 400;
    animation.transform()->positionY = 300;
    animation.start();

    // The expected lists hold only if the quarter frame left over is not saved up: four updates at
    // 1.25 would otherwise have advanced five frames.
    gFrameDelta = 0.125f;  // 1.25 frames at 10 frames a second: one frame every update
    std::vector<int> shown;
    for (size_t step = 0; step < GetParam().frames.size(); ++step) {
        // Step 0 draws the state right after start(), before any update. The expected lists begin
        // with the same frame twice, because the first update after the start does not advance it.
        if (step > 0) animation.update();
        animation.draw();
        // The middle of the 16 by 16 frame, whose upper left corner is at (400, 300). Each opaque
        // frame covers the one before it, so the pixel shows the latest.
        ZS_COLOR seen = pixel(408, 308);
        // Stays -1 when the pixel matches no frame colour, so a missing picture fails the
        // comparison instead of passing for frame 0.
        int frame = -1;
        for (int i = 0; i < 4; ++i)
            if (seen == kFrameColours[i]) frame = i;
        shown.push_back(frame);
    }
    // The frame time is a global, so it is put back to 0 for the tests that follow.
    gFrameDelta = 0;
    EXPECT_EQ(shown, GetParam().frames);
}

// Looping goes from 3 to 0, while ping-pong turns at both ends without showing the end frame twice
// (2, 3, 2 and 1, 0, 1). Without looping, the last frame stays.
INSTANTIATE_TEST_SUITE_P(
    Modes, AnimationPixelTest,
    ::testing::Values(PlayCase{"looping", "", {0, 0, 1, 2, 3, 0, 1}},
                      PlayCase{"ping_pong", "ping_pong=\"1\"", {0, 0, 1, 2, 3, 2, 1, 0, 1}},
                      PlayCase{"without_reverse", "reverese=\"0\"", {3, 3, 0, 1, 2, 3, 0}},
                      PlayCase{"flipped", "flip=\"1\"", {0, 0, 1}},
                      PlayCase{"once", "loop=\"0\"", {0, 0, 1, 2, 3, 3}}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(DrawablesPixelTest, AFlippedFrameIsMirrored) {
    G_ANIMATION animation;
    sharpen(animation);
    animation.flip = true;
    // Frame 0 is red on its left half and green on its right.
    animation.attachTexture(picture(32, 8, [](int x, int) { return x < 8 ? kRed : x < 16 ? kGreen : kBlue; }));
    animation.setGrid(2, 1);
    animation.frameCount = 2;
    animation.setHotSpot(0);
    animation.setFrame(0);
    animation.transform()->positionX = 50;
    animation.transform()->positionY = 50;
    animation.draw();
    // The frame is 32 / 2 = 16 wide and covers x from 50 to 65. Mirrored, pixel 51 shows texel
    // column 14, which is green, and pixel 64 shows column 1, which is red.
    EXPECT_EQ(pixel(51, 52), kGreen);
    EXPECT_EQ(pixel(64, 52), kRed);
}

// A font whose glyphs are solid blocks: A is 4 by 10 with an advance of 8,
// B 4 by 4 sitting below A's block; the pair A-B kerns by -3.
const char* const kBlockFont = R"(<font><common lineHeight="16" base="12" scaleW="16" scaleH="16"/><chars>
  <char id="65" x="0" y="0" width="4" height="10" xoffset="1" yoffset="2" xadvance="8"/>
  <char id="66" x="8" y="0" width="4" height="4" xoffset="0" yoffset="12" xadvance="5"/>
  </chars><kernings><kerning first="65" second="66" amount="-3"/></kernings></font>)";

// Draws with the block font over an all-white picture, so a glyph's shape comes only from its
// rectangle in the description and its colour only from the font's colour. Filtering is off to
// keep glyph edges on whole pixels.
class TextPixelTest : public DrawablesPixelTest {
protected:
    void SetUp() override {
        DrawablesPixelTest::SetUp();
        ASSERT_TRUE(description.load_string(kBlockFont));
        ASSERT_TRUE(font.load(&description, solid(16, 16, kWhite), 600));
        font.renderState &= ~RS_FILTER_MASK;
    }
    pugi::xml_document description;
    ZC_FONT font;
};

TEST_F(TextPixelTest, TextIsPlacedByItsHotSpot) {
    // "AA" is 16 wide and one line (16) high.
    const struct {
        // The pen is where the text's upper left corner falls. Hot spot 4 takes off half of 16
        // both ways, so (400, 100) gives (392, 92); hot spot 8 takes off all of it, so (700, 100)
        // gives (684, 84).
        int hotSpot, x, y, penX, penY;
    } cases[] = {{0, 100, 100, 100, 100}, {4, 400, 100, 392, 92}, {8, 700, 100, 684, 84},
                 {2, 100, 300, 84, 300},  {6, 400, 300, 400, 284}};
    for (const auto& c : cases) {
        font.hotSpot = c.hotSpot;
        font.color = kGreen;
        font.drawFormat(static_cast<float>(c.x), static_cast<float>(c.y), u"AA");
        const std::string what = "hot spot " + std::to_string(c.hotSpot);
        expectRect(c.penX + 1, c.penY + 2, 4, 10, kGreen, what + ", first glyph");
        // The second A starts one advance further on: 8 plus its own offset of 1 makes 9.
        expectRect(c.penX + 9, c.penY + 2, 4, 10, kGreen, what + ", second glyph");
    }
}

TEST_F(TextPixelTest, KerningAndLinesMoveTheGlyphs) {
    font.hotSpot = 0;
    font.color = kRed;
    font.drawFormat(200, 500, u"AB\nBA");
    // The kerned B begins at x 205 and y 512, just past the A's last pixel (204, 511). The two
    // blocks meet only diagonally, so the outside checks of both still hold.
    expectRect(201, 502, 4, 10, kRed, "A");
    expectRect(200 + 8 - 3, 512, 4, 4, kRed, "B kerned after A");
    expectRect(200, 516 + 12, 4, 4, kRed, "B on the second line, not kerned after B");
    // The second line starts one line height down, at 500 + 16 = 516. B advances the pen by 5 and
    // A adds its offset of 1; the kerning entry is for A then B, so it does not apply in this
    // order.
    expectRect(200 + 5 + 1, 516 + 2, 4, 10, kRed, "A after B");
}

TEST_F(DrawablesPixelTest, TheCursorsCornerIsAtTheMousePoint) {
    ZC_CURSOR cursor;
    // The sprite is put in by hand, so no description or repository is needed. Visibility is not
    // set either, so the test relies on a new cursor being visible.
    cursor.sprite = new G_SPRITE();
    sharpen(*cursor.sprite);
    cursor.sprite->attachTexture(solid(12, 18, kWhite));
    cursor.sprite->setHotSpot(0);
    cursor.draw(600, 500);
    expectRect(600, 500, 12, 18, kWhite, "cursor");
}

}  // namespace
