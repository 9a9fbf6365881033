// The widgets' images in the game's content: each decodes, the strips divide
// into their frames, and the pictures split in halves split evenly.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/core/render/texture.h"

namespace {

const std::string kFolder = std::string(NONOGRAM_SOURCE_DIR) + "/Resources/data/share/gui/";

TEST(GuiArt, EveryImageDecodesWithAlpha)
{
    int images = 0;
    for (const auto& entry : std::filesystem::directory_iterator(kFolder)) {
        if (entry.path().extension() != ".png")
            continue;
        SCOPED_TRACE(entry.path().filename().string());
        ZOR::ZS_IMAGE image;
        std::string reason;
        ASSERT_TRUE(ZOR::decodeImageFile(entry.path().string(), image, reason)) << reason;
        bool seeThrough = false;
        for (ZOR::ZS_COLOR texel : image.texels)
            seeThrough = seeThrough || (texel >> 24) < 255;
        // Only the nine-slice panel's middle is solid throughout.
        if (entry.path().filename() != "p9_c.png") {
            EXPECT_TRUE(seeThrough);
        }
        ++images;
    }
    EXPECT_GT(images, 0);
}

TEST(GuiArt, StripsAndHalvesDivideEvenly)
{
    const struct {
        const char* file;
        int parts;
    } strips[] = {
        {"button.png", 5},       {"btn_previous.png", 5}, {"btn_next.png", 5},     {"btn_close.png", 5},
        {"btn_yes.png", 5},      {"btn_no.png", 5},       {"checkbox.png", 5},     {"slider13.png", 13},
        {"simple_track.png", 2}, {"progress.png", 2},     {"page_dots.png", 2},
    };
    for (const auto& strip : strips) {
        SCOPED_TRACE(strip.file);
        ZOR::ZS_IMAGE image;
        std::string reason;
        ASSERT_TRUE(ZOR::decodeImageFile(kFolder + strip.file, image, reason)) << reason;
        EXPECT_EQ(image.width % strip.parts, 0);
    }
    // The simple slider's runner is narrower than its half track, so it has room to travel.
    ZOR::ZS_IMAGE track, runner;
    std::string reason;
    ASSERT_TRUE(ZOR::decodeImageFile(kFolder + "simple_track.png", track, reason));
    ASSERT_TRUE(ZOR::decodeImageFile(kFolder + "simple_runner.png", runner, reason));
    EXPECT_LT(runner.width, track.width / 2);
}

}  // namespace
