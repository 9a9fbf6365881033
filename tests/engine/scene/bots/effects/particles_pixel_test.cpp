// Particles on real OpenGL (Mesa without a display): an additive point sprite
// brightens the grey where it lands and nowhere else. The frame is also
// written to <build>/particles_pixels.png, with the shipped textures at a few
// sizes, and the shipped effects in flight to <build>/particles_effects.png,
// for a person to look at.
#include <gtest/gtest.h>

#include <epoxy/gl.h>
#include <pugixml.hpp>

#include <fstream>
#include <string>
#include <vector>

#include "engine/core/render/renderer.h"
#include "engine/core/engine_globals.h"
#include "engine/scene/bots/effects/particle_random.h"
#include "engine/scene/bots/effects/particle_system.h"
#include "engine/scene/bots/effects/particles.h"
#include "tests/engine/core/render/gl_window.h"
#include "tests/engine/core/render/test_images.h"

namespace {

using namespace ZOR;

// Opaque grey with 0x44 in each colour channel. It leaves room above for added light, and the
// comparisons mask alpha off.
constexpr ZS_COLOR kGrey = 0xFF444444;

// One particle of the given size and colour at (x, y), emitted at once.
void place(ZC_PARTICLE_SYSTEM_EX& system, float x, float y, float size, const ZS_COLORf& colour)
{
    // Without velocity the particle stays on the point where it is emitted.
    system.velocity = {0, 0, 0};
    system.startSize = size;
    system.startColor = colour;
    system.areaX0 = x;
    system.areaY0 = y;
    system.emitting = true;
    // A timer that already stands at a full period makes a particle due at once, so emit needs no
    // time to pass. Both the timer and the emitting flag must be set before the call.
    system.emissionTimer = system.period;
    system.emit();
    // Emission goes off again so that each call of this helper leaves one particle behind.
    system.emitting = false;
}

// Reads the current frame back and stores it as a PNG. It has to run before endFrame, while the
// drawn picture is still there to read.
void writeFrame(SDL_Window* window, const std::string& path)
{
    int width = 0, height = 0;
    // The size is asked for in pixels, which can differ from the window's own units on a dense
    // display.
    SDL_GL_GetDrawableSize(window, &width, &height);
    std::vector<unsigned char> rgba(size_t(width) * height * 4);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    std::vector<ZS_COLOR> texels(size_t(width) * height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // OpenGL returns the bottom row first, so picture row 0 is taken from row height - 1.
            // The bytes come as red, green, blue, alpha and are packed as ARGB with alpha forced
            // to opaque: 44 55 66 becomes 0xFF445566.
            const unsigned char* p = &rgba[(size_t(height - 1 - y) * width + x) * 4];
            texels[size_t(y) * width + x] = 0xFF000000u | (ZS_COLOR(p[0]) << 16) | (ZS_COLOR(p[1]) << 8) | p[2];
        }
    }
    const std::vector<unsigned char> png = testimages::pngOf(width, height, texels);
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(png.data()), std::streamsize(png.size()));
}

using ParticlePixels = GlWindow;

TEST_F(ParticlePixels, AnAdditiveParticleBrightensOnlyWhereItLands)
{
    renderer.clearColor = kGrey;
    ASSERT_EQ(renderer.beginFrame(), 1);
    ZS_TEXTURE* white = renderer.createTexture(8, 8);
    // 64 texels fill the 8 by 8 texture.
    const std::vector<ZS_COLOR> texels(64, 0xFFFFFFFF);
    renderer.writeTexels(white, texels.data());

    ZC_PARTICLE_SYSTEM_EX system(white);
    // A quarter of full white adds about 0x40 to the grey, so 0x44 becomes about 0x84. The check
    // asks for more than 0x74, which leaves a margin for rounding and filtering.
    place(system, 300, 300, 8, {0.25f, 0.25f, 0.25f, 1});
    system.draw();

    const ZS_COLOR centre = pixel(300, 300);
    for (int shift : {0, 8, 16})
        EXPECT_GT(int((centre >> shift) & 0xFF), 0x44 + 0x30) << std::hex << centre;
    // A sprite of size 8 reaches 4 pixels from its centre, so a point 10 pixels away must still
    // show the plain background.
    EXPECT_EQ(pixel(310, 300) & 0xFFFFFF, kGrey & 0xFFFFFF);
    EXPECT_EQ(pixel(300, 310) & 0xFFFFFF, kGrey & 0xFFFFFF);

    // The shipped textures, soft spark and star, at the sizes the effects use.
    const std::string fx = std::string(NONOGRAM_SOURCE_DIR) + "/Resources/data/share/fx/";
    ZS_TEXTURE* spark = renderer.loadTexture(fx + "spark.png");
    ZS_TEXTURE* star = renderer.loadTexture(fx + "star.png");
    ASSERT_NE(spark, renderer.defaultTexture);
    ASSERT_NE(star, renderer.defaultTexture);
    ZC_PARTICLE_SYSTEM_EX sparks(spark), stars(star);
    const float sizes[] = {8, 16, 32, 48, 64};
    for (int i = 0; i < 5; ++i) {
        // Centres 90 pixels apart keep the sprites separate. The two largest, at 690 and 780,
        // reach to 714 and back to 748.
        place(sparks, 420 + i * 90, 300, sizes[i], {1, 0.85f, 0.4f, 1});
        place(stars, 420 + i * 90, 420, sizes[i], {0.6f, 0.85f, 1, 1});
    }
    sparks.draw();
    stars.draw();
    EXPECT_NE(pixel(420 + 4 * 90, 420) & 0xFFFFFF, kGrey & 0xFFFFFF) << "the star shows at its centre";
    writeFrame(window, std::string(NONOGRAM_BINARY_DIR) + "/particles_pixels.png");
    renderer.endFrame();
}

// Flies each effect along a straight line in one shared frame. The checks are light, since the
// written picture is the main result.
TEST_F(ParticlePixels, TheShippedEffectsInFlight)
{
    const std::string fx = std::string(NONOGRAM_SOURCE_DIR) + "/Resources/data/share/fx/";
    pugi::xml_document shipped, effects;
    ASSERT_TRUE(shipped.load_file((std::string(NONOGRAM_SOURCE_DIR) + "/Resources/data/share/gameplay/effects.xml").c_str()));
    // The coin's trail lives in the gameplay effects file.
    ASSERT_TRUE(effects.load_file((std::string(NONOGRAM_SOURCE_DIR) + "/Resources/data/share/gameplay/effects.xml").c_str()));
    // Each entry gives a description and the start and end of its path. The finishing burst has
    // the same point twice because it stays in place.
    const struct {
        const char* path;
        float fromX, fromY, toX, toY;
    } flights[] = {
        {"hint_fly/particles_follow", 150, 650, 450, 250},
        {"bonus_effect/particles_follow", 550, 600, 900, 150},
        {"hint_fly/particles_finish", 300, 420, 300, 420},
    };
    renderer.clearColor = kGrey;
    ASSERT_EQ(renderer.beginFrame(), 1);
    // Resetting the random source and fixing the frame time make the picture repeatable from run
    // to run.
    resetParticleRandom();
    gFrameDelta = 1.0f / 60;
    for (const auto& flight : flights) {
        SCOPED_TRACE(flight.path);
        G_PARTICLES particles;
        const pugi::xml_document& file = std::string(flight.path).rfind("bonus_effect", 0) == 0 ? effects : shipped;
        particles.loadXml(file.document_element().first_element_by_path(flight.path));
        // The picture's name is what follows the space: "data/share/fx spark.png" gives
        // "spark.png". With no space, find returns npos, adding 1 wraps to 0 and the whole name is
        // kept.
        const std::string picture = particles.textureName.substr(particles.textureName.find(' ') + 1);
        particles.system.texture = renderer.loadTexture(fx + picture);  // no repository here
        particles.system.emitting = true;
        const int frames = 40;
        for (int frame = 0; frame < frames; ++frame) {
            // Dividing by frames - 1 makes t run from 0 to exactly 1 (39 / 39), so the last update
            // sits on the end point that the pixel check reads.
            const float t = float(frame) / (frames - 1);
            particles.system.centreAreaOn(flight.fromX + (flight.toX - flight.fromX) * t,
                                          flight.fromY + (flight.toY - flight.fromY) * t);
            particles.system.update();
        }
        EXPECT_GT(particles.system.count, 0);
        particles.system.draw();
        // The texture was assigned directly and no use was taken for it. Going back to the default
        // leaves the destructor with nothing to give back.
        particles.system.texture = renderer.defaultTexture;
    }
    EXPECT_NE(pixel(450, 250) & 0xFFFFFF, kGrey & 0xFFFFFF) << "the hint trail shows where it is";
    writeFrame(window, std::string(NONOGRAM_BINARY_DIR) + "/particles_effects.png");
    renderer.endFrame();
}

}  // namespace
