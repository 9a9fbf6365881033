// Particle textures through the repository: each holder of a texture holds a
// use of its own, and the texture lives until the last one is given back.
// Then the shipped descriptions, loaded and run as the game runs them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include <pugixml.hpp>

#include "engine/core/engine_globals.h"
#include "engine/core/render/texture.h"
#include "engine/core/resources/repository.h"
#include "engine/scene/bots/effects/particle_random.h"
#include "engine/scene/bots/effects/particles.h"
#include "tests/engine/core/render/drawables_fixture.h"

namespace {

using namespace ZOR;

// Each test starts from one 8 by 8 white picture in a mounted directory. The picture is written
// before the directory is mounted, and tests name it as the directory, a space and the file name.
class ParticleTextures : public DrawablesTest {
protected:
    void SetUp() override
    {
        DrawablesTest::SetUp();
        drawtest::writePng("data/share/fx/dot.png", 8, 8, 0xFFFFFFFF);
        mount("data/share/fx");
    }
};

TEST_F(ParticleTextures, ACopyTakesItsOwnUseAndTheTextureOutlivesTheFirstRelease)
{
    // This one string serves as the texture name in the description and as the key for counting
    // uses, so both must be spelled the same.
    const std::string name = "data/share/fx dot.png";
    auto original = std::make_unique<G_PARTICLES>();
    original->loadXml(element(R"(<p texture="data/share/fx dot.png"/>)"));
    // Loading a description only records the name. The system keeps the default texture until
    // acquireTexture is called.
    EXPECT_EQ(original->system.texture, renderer.defaultTexture);
    original->acquireTexture();
    // The raw pointer is kept to ask the renderer later whether it still owns the texture. After
    // the last use has gone it may only be compared, not followed.
    ZS_TEXTURE* texture = original->system.texture;
    ASSERT_NE(texture, renderer.defaultTexture);
    EXPECT_EQ(uses(name), 1);
    original->acquireTexture();
    EXPECT_EQ(uses(name), 1) << "acquiring again while holding it takes nothing";

    // Copying a holder that has its texture takes a second use, so the count goes from 1 to 2 and
    // either holder may go first.
    auto copy = std::make_unique<G_PARTICLES>(*original);
    EXPECT_EQ(copy->system.texture, texture);
    EXPECT_EQ(copy->textureName, name);
    EXPECT_EQ(uses(name), 2);

    original->releaseTexture();
    EXPECT_EQ(original->system.texture, renderer.defaultTexture);
    EXPECT_EQ(uses(name), 1);
    // One use is left here, so this sweep must pass the texture over. The same call after the
    // count reaches 0 removes it.
    gRepository->releaseUnused();
    EXPECT_TRUE(renderer.ownsTexture(texture)) << "the copy still draws it";

    // Destroying a holder gives its use back without a call to releaseTexture.
    copy.reset();
    EXPECT_EQ(uses(name), 0);
    gRepository->releaseUnused();
    EXPECT_FALSE(renderer.ownsTexture(texture));

    // Reading a description again gives the held texture back first.
    original->acquireTexture();
    EXPECT_EQ(uses(name), 1);
    // Without the release inside loadXml, the count would stay at 1 with no holder left to give
    // that use back.
    original->loadXml(element(R"(<p texture="data/share/fx dot.png"/>)"));
    EXPECT_EQ(uses(name), 0);
    EXPECT_EQ(original->system.texture, renderer.defaultTexture);
}

// A description that was loaded but never acquired acts as a template. Its copies take over the
// settings, such as the capacity of 12, but each copy must acquire the texture for itself.
TEST_F(ParticleTextures, ACopyOfATemplateHoldsTheDefaultTextureAndNoUse)
{
    G_PARTICLES loaded;
    loaded.loadXml(element(R"(<p texture="data/share/fx dot.png" maxCount="12"/>)"));
    G_PARTICLES copy(loaded);
    EXPECT_EQ(copy.system.texture, renderer.defaultTexture);
    EXPECT_EQ(copy.system.capacity, 12);
    EXPECT_EQ(uses("data/share/fx dot.png"), 0);
    copy.acquireTexture();
    EXPECT_EQ(uses("data/share/fx dot.png"), 1);
}

TEST_F(ParticleTextures, ATextureNotFoundKeepsTheDefaultAndSaysWhich)
{
    G_PARTICLES particles;
    particles.loadXml(element(R"(<p texture="data/share/fx nowhere.png"/>)"));
    ::testing::internal::CaptureStderr();
    // Only this call runs while stderr is captured, so the message must come from the failed
    // acquire and not from loading the description.
    particles.acquireTexture();
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(particles.system.texture, renderer.defaultTexture);
    EXPECT_NE(said.find("data/share/fx nowhere.png"), std::string::npos) << said;
    particles.releaseTexture();  // nothing to give back
    EXPECT_EQ(particles.system.texture, renderer.defaultTexture);
}

TEST_F(ParticleTextures, AHolderMadeBeforeTheRendererAcquiresLikeAnyOther)
{
    // A holder built while there is no renderer has a null texture instead of the default one.
    // acquireTexture must therefore take null, like the default, to mean that nothing is held yet.
    // The renderer is put back before acquiring, because the texture is made through it.
    gRenderer = nullptr;
    G_PARTICLES early;
    gRenderer = &renderer;
    EXPECT_EQ(early.system.texture, nullptr);
    // The name is set directly, which shows that acquiring depends on the name alone and not on
    // loadXml having run.
    early.textureName = "data/share/fx dot.png";
    early.acquireTexture();
    EXPECT_NE(early.system.texture, nullptr);
    EXPECT_NE(early.system.texture, renderer.defaultTexture);
    EXPECT_EQ(uses("data/share/fx dot.png"), 1);
}

// Loads the descriptions from the source tree next to a copy of the game's textures, so a renamed
// picture or a broken effects file fails here.
class ShippedParticles : public DrawablesTest {
protected:
    void SetUp() override
    {
        DrawablesTest::SetUp();
        drawtest::copyGameResources("data/share/fx");
        mount("data/share/fx");
        const std::string path = std::string(NONOGRAM_SOURCE_DIR) + "/Resources/data/share/gameplay/effects.xml";
        ASSERT_TRUE(shipped.load_file(path.c_str())) << path;
        // The coin's trail lives in the gameplay effects file.
        const std::string effectsPath = std::string(NONOGRAM_SOURCE_DIR) + "/Resources/data/share/gameplay/effects.xml";
        ASSERT_TRUE(effects.load_file(effectsPath.c_str())) << effectsPath;
    }

    // XML nodes are handles into their document, so the documents are members and outlive the
    // nodes a test takes from them.
    pugi::xml_document shipped;
    pugi::xml_document effects;
};

TEST_F(ShippedParticles, EachDescriptionLoadsFindsItsTextureAndStaysBounded)
{
    const char* const descriptions[] = {
        "hint_fly/particles_finish",
        "hint_fly/particles_follow",
        "bonus_effect/particles_follow",
    };
    // A fixed step of a sixtieth of a second makes the 300 updates below cover 5 seconds.
    gFrameDelta = 1.0f / 60;
    for (const char* path : descriptions) {
        SCOPED_TRACE(path);
        // A search from the back that may only match at position 0 is a test for a prefix.
        const pugi::xml_node root = std::string(path).rfind("bonus_effect", 0) == 0 ? effects.document_element()
                                                                                  : shipped.document_element();
        const pugi::xml_node description = root.first_element_by_path(path);
        ASSERT_TRUE(description);
        G_PARTICLES particles;
        particles.loadXml(description);
        particles.acquireTexture();
        // This is a reference to the running system, so the later reads of count and live see each
        // update.
        const ZC_PARTICLE_SYSTEM_EX& s = particles.system;
        ASSERT_NE(s.texture, renderer.defaultTexture) << particles.textureName;
        EXPECT_GT(s.templateParticle.lifetime, 0.0f);
        EXPECT_LE(s.startSize, 64.0f);
        EXPECT_LE(s.endSize, 64.0f);

        // As the owners run them: the area follows a moving point, emission on.
        resetParticleRandom();
        particles.system.emitting = true;
        // The limit allows one new particle per update and two updates of slack. A lifetime of 0.5
        // s gives 30 + 2 = 32, and the capacity still applies when it is lower.
        const int bound = int(std::ceil(s.templateParticle.lifetime * 60)) + 2;
        for (int update = 0; update < 300; ++update) {
            particles.system.centreAreaOn(200 + update, 300 - update * 0.5f);
            particles.system.update();
            ASSERT_LE(s.count, std::min(bound, s.capacity));
            // The live particles form a linked list that ends in null, so an empty system skips
            // the loop.
            for (const ZS_PARTICLE* p = s.live; p; p = p->next) {
                for (float value : {p->point.x, p->point.y, p->point.size, p->life, p->velocityX, p->velocityY})
                    ASSERT_TRUE(std::isfinite(value)) << "update " << update;
            }
        }
        EXPECT_GT(s.count, 0);
        particles.system.draw();
    }
}

}  // namespace
