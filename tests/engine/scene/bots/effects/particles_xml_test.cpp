// Particle descriptions: what each key sets, what is left alone, and input
// that is not what it should be, all without a crash or a value that is not
// a number. No renderer: the screen centre is the logical one.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include <pugixml.hpp>

#include "engine/core/engine_globals.h"
#include "engine/scene/bots/effects/particle_random.h"
#include "engine/scene/bots/effects/particles.h"

namespace {

using namespace ZOR;

// Runs descriptions with no renderer. The frame time of 1/64 s is exact in binary, so adding it up
// brings no rounding of its own.
class ParticleXml : public ::testing::Test {
protected:
    void SetUp() override
    {
        gRenderer = nullptr;
        gFrameDelta = 1.0f / 64;
        resetParticleRandom();
    }

    void load(G_PARTICLES& particles, const std::string& xml)
    {
        // A fatal assertion in a helper leaves only the helper, so a test goes on after bad XML
        // with its particles unchanged. Each load also replaces the previous document, which ends
        // any node taken from it.
        ASSERT_TRUE(document.load_string(xml.c_str())) << xml;
        particles.loadXml(document.document_element());
    }

    pugi::xml_document document;
};

// Walks the live list and stops at the first value that is infinite or not a number. An empty
// system counts as finite.
bool allFinite(const ZC_PARTICLE_SYSTEM& system)
{
    for (const ZS_PARTICLE* p = system.live; p; p = p->next)
        for (float value : {p->point.x, p->point.y, p->point.z, p->point.size, p->life, p->velocityX, p->velocityY})
            if (!std::isfinite(value))
                return false;
    return true;
}

// Each value differs from the default and from its neighbours, so two keys that were swapped or a
// key that was skipped would show.
TEST_F(ParticleXml, EveryKeyReachesItsField)
{
    G_PARTICLES particles;
    load(particles, R"(<p texture="data/share/fx spark.png" multiply="no" maxCount="40" spreadAngle="0.5"
                          frequency="20" gravity="3 -4">
        <lifetime>0.75</lifetime><velocity>5 -6</velocity><tangent>7</tangent><radial>-8</radial>
        <startSize>9</startSize><endSize>2</endSize>
        <startColor>0xFF336699</startColor><averColor>80FF0000</averColor><endColor>00000000</endColor></p>)");
    const ZC_PARTICLE_SYSTEM_EX& s = particles.system;
    EXPECT_EQ(particles.textureName, "data/share/fx spark.png");
    // The default state is 0x3416. Taking away the bit of value 4 leaves 0x3412.
    EXPECT_EQ(s.renderState, 0x3412u) << "multiply off clears the additive bit";
    EXPECT_EQ(s.capacity, 40);
    EXPECT_FLOAT_EQ(s.spreadAngle, 0.5f);
    EXPECT_FLOAT_EQ(s.frequency, 20.0f);
    // The period is derived from the frequency: 1 / 20 = 0.05 s between particles.
    EXPECT_FLOAT_EQ(s.period, 0.05f);
    EXPECT_EQ(s.gravity.x, 3.0f);
    EXPECT_EQ(s.gravity.y, -4.0f);
    EXPECT_EQ(s.templateParticle.lifetime, 0.75f);
    EXPECT_EQ(s.velocity.x, 5.0f);
    EXPECT_EQ(s.velocity.y, -6.0f);
    EXPECT_EQ(s.tangent, 7.0f);
    EXPECT_EQ(s.radial, -8.0f);
    EXPECT_EQ(s.startSize, 9.0f);
    EXPECT_EQ(s.endSize, 2.0f);
    // Colours are read as hexadecimal ARGB with or without the 0x in front, as this key and the
    // next one show.
    EXPECT_EQ(s.startColor.toARGB(), 0xFF336699u);
    EXPECT_EQ(s.middleColor.toARGB(), 0x80FF0000u);
    EXPECT_EQ(s.endColor.toARGB(), 0x00000000u);

    // The second load goes into the same object. It shows that the capital in "Yes" is accepted
    // and that the bit cleared before is set again.
    load(particles, R"(<p texture="t" multiply="Yes"/>)");
    EXPECT_EQ(particles.system.renderState, 0x3416u);
    EXPECT_EQ(particles.system.capacity, 40) << "an absent key leaves its field";
}

// The texture attribute decides whether an element is read at all. Without it even valid keys are
// passed over, so the values checked here are those of a newly built system.
TEST_F(ParticleXml, AnElementWithoutTextureReadsNothing)
{
    G_PARTICLES particles;
    load(particles, R"(<p maxCount="5" frequency="9" gravity="1 1" area="30"><lifetime>7</lifetime></p>)");
    const ZC_PARTICLE_SYSTEM_EX& s = particles.system;
    EXPECT_TRUE(particles.textureName.empty());
    EXPECT_EQ(s.capacity, 8096);
    EXPECT_EQ(s.frequency, 1.0f);
    EXPECT_EQ(s.period, 1.0f);
    EXPECT_EQ(s.gravity.y, 140.0f);
    EXPECT_EQ(s.velocity.y, 150.0f);
    EXPECT_EQ(s.templateParticle.lifetime, 2.0f);
    EXPECT_EQ(s.startSize, 4.0f);
    EXPECT_EQ(s.endSize, 20.0f);
    EXPECT_EQ(s.renderState, 0x3416u);
    EXPECT_EQ(s.startColor.toARGB(), 0xFFFFFFFFu);
    EXPECT_EQ(s.middleColor.toARGB(), 0xFF01FF01u);
    EXPECT_EQ(s.endColor.toARGB(), 0x88FFF701u);
    EXPECT_EQ(s.areaRadius, 0.0f);
    EXPECT_EQ(s.areaX0, 0.0f);
}

// One number is a radius and two are a width and a height, both around the screen centre (512,
// 384). A radius of 50 spans 462 to 562 in x. A width of 100 starts at 512 - 50 = 462 and ends at
// 561, because the offsets run from 0 to 99.
TEST_F(ParticleXml, TheAreaIsACircleARectangleOrThePoint)
{
    const struct {
        const char* area;  // null: no attribute
        float minX, maxX, minY, maxY;
        float radius;  // above 0: also within this distance of the centre
    } cases[] = {
        {"50", 462, 562, 334, 434, 50},
        {"100 20", 462, 561, 374, 393, 0},
        {"100 20 70", 462, 561, 374, 393, 0},  // extra numbers are ignored
        {nullptr, 0, 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.area ? c.area : "absent");
        G_PARTICLES particles;
        // These settings hold the particles where they were emitted. With no velocity or gravity
        // they do not drift, and 300 updates take under 5 s of a 100 s lifetime, so none expires
        // and the count reaches its limit of 300.
        std::string xml = R"(<p texture="t" frequency="1000" maxCount="300" gravity="0 0")";
        if (c.area)
            xml += std::string(" area=\"") + c.area + "\"";
        load(particles, xml + "><velocity>0 0</velocity><lifetime>100</lifetime></p>");
        particles.system.emitting = true;
        for (int i = 0; i < 300; ++i)
            particles.system.update();
        ASSERT_EQ(particles.system.count, 300);
        for (const ZS_PARTICLE* p = particles.system.live; p; p = p->next) {
            ASSERT_GE(p->point.x, c.minX);
            ASSERT_LE(p->point.x, c.maxX);
            ASSERT_GE(p->point.y, c.minY);
            ASSERT_LE(p->point.y, c.maxY);
            if (c.radius > 0) {
                // The corners of the bounding square would pass the four checks above, so the
                // distance is what tells a circle from a square. The small allowance is for float
                // rounding.
                ASSERT_LE(std::hypot(p->point.x - 512, p->point.y - 384), c.radius + 1e-3f);
            }
        }
    }
}

// A key that is present but unreadable gives 0, while an absent key keeps its default. So gravity
// "5" reads as 5 and 0, not 5 and 140, and a description without gravity keeps 0 and 140.
TEST_F(ParticleXml, BadNumbersReadZeroAndNothingBecomesNaN)
{
    const struct {
        const char* label;
        const char* xml;
        // Whether a particle may appear at all: a capacity below zero, or a frequency that is or
        // reads as 0, must emit nothing.
        bool emits;
        float gravityX, gravityY, velocityX, velocityY;
    } cases[] = {
        {"one-number pairs", R"(<p texture="t" frequency="100" gravity="5"><velocity>7</velocity></p>)", true,
         5, 0, 7, 0},
        {"text for numbers",
         R"(<p texture="t" frequency="100" gravity="up down" area="wide"><lifetime>soon</lifetime>
            <velocity>fast</velocity><startSize>big</startSize><startColor>red</startColor></p>)",
         true, 0, 0, 0, 0},
        {"empty lifetime", R"(<p texture="t" frequency="100"><lifetime/></p>)", true, 0, 140, 0, 150},
        {"negative maxCount", R"(<p texture="t" frequency="100" maxCount="-3"/>)", false, 0, 140, 0, 150},
        {"frequency 0", R"(<p texture="t" frequency="0"/>)", false, 0, 140, 0, 150},
        {"frequency not a number", R"(<p texture="t" frequency="often"/>)", false, 0, 140, 0, 150},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        G_PARTICLES particles;
        load(particles, c.xml);
        ZC_PARTICLE_SYSTEM_EX& s = particles.system;
        EXPECT_EQ(s.gravity.x, c.gravityX);
        EXPECT_EQ(s.gravity.y, c.gravityY);
        EXPECT_EQ(s.velocity.x, c.velocityX);
        EXPECT_EQ(s.velocity.y, c.velocityY);
        s.emitting = true;
        // The highest count seen is kept because a lifetime that reads as 0 can leave the system
        // empty again by the last update.
        int most = 0;
        for (int i = 0; i < 300; ++i) {
            s.update();
            most = std::max(most, s.count);
            // Checked after each update, since a particle with a bad value could expire before the
            // end and go unnoticed.
            ASSERT_TRUE(allFinite(s)) << "update " << i;
        }
        if (c.emits)
            EXPECT_GT(most, 0);
        else
            EXPECT_EQ(most, 0);
    }
}

}  // namespace
