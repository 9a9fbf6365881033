/*
 * Checks how resource items load, share and free textures through a recording renderer. The
 * fixture mounts a folder and a zip archive with plain, packed, zipped and broken images. The
 * tests compare each item's state with the textures the renderer owns, including the default
 * texture it hands out when loading fails.
 */
#include <gtest/gtest.h>

#include <pugixml.hpp>

#include <string>
#include <vector>

#include "engine/core/render/texture.h"
#include "engine/core/resources/repository.h"
#include "tests/engine/core/render/recording_renderer.h"
#include "tests/engine/core/render/test_images.h"
#include "tests/engine/core/resources/resource_fixture.h"

namespace {

using ZOR::ZC_RESOURCE_ITEM;
using ZOR::ZS_TEXTURE;

std::string png(int width, int height) {
    const std::vector<unsigned char> bytes = testimages::png(width, height, 0xFF336699);
    return std::string(bytes.begin(), bytes.end());
}

// The base class is the renderer's fixture and not ResourceTest, so the repository is begun and
// ended by hand. It starts after the renderer and ends before it, because the items' textures
// belong to the renderer.
class TextureItemTest : public RecordingRenderer {
protected:
    void SetUp() override {
        RecordingRenderer::SetUp();
        restest::beginRepositoryTest();
        restest::writeFile("image/tile.png", png(4, 2));
        restest::writeFile("image/packed.png", restest::packed(png(3, 5)));
        restest::writeFile("image/broken.png", "not an image");
        restest::makeZip({{"zipped.png", png(6, 1), ""}}, "images.zip");
        ASSERT_EQ(gRepository->mount("image"), 1);
        ASSERT_EQ(gRepository->mount("images.zip"), 1);
    }
    void TearDown() override {
        restest::endRepositoryTest();
        RecordingRenderer::TearDown();
    }
};

TEST_F(TextureItemTest, TextureItemsLoadThroughTheRenderer) {
    // Counted before loading, so that textures the renderer already has, such as the default one,
    // do not disturb the sums.
    const size_t before = renderer.textureCount();
    const struct {
        const char* name;
        int width, height;
    } cases[] = {{"tile.png", 4, 2}, {"packed.png", 3, 5}, {"zipped.png", 6, 1}};
    for (const auto& c : cases) {
        ZC_RESOURCE_ITEM* item = gRepository->find(c.name);
        ZS_TEXTURE* texture = ZC_RESOURCE_ITEM::getTexture(item);
        // A failed load answers the default texture and not null, so this is the comparison that
        // shows success.
        ASSERT_NE(texture, renderer.defaultTexture) << c.name;
        EXPECT_EQ(texture->width, c.width) << c.name;
        EXPECT_EQ(texture->height, c.height) << c.name;
        EXPECT_TRUE(renderer.ownsTexture(texture));
        EXPECT_EQ(item->kind, ZOR::RESOURCE_TEXTURE);
        EXPECT_TRUE(item->loaded);
        EXPECT_EQ(ZC_RESOURCE_ITEM::getTexture(item), texture);
        // An item holding a texture is not read over as another kind.
        EXPECT_EQ(item->getXml(), nullptr);
        EXPECT_EQ(item->data, texture);
    }
    EXPECT_EQ(renderer.textureCount(), before + 3);
    // No use was taken on the three items, so one pass frees all their textures.
    gRepository->releaseUnused();
    EXPECT_EQ(renderer.textureCount(), before);
}

TEST_F(TextureItemTest, TheDefaultTextureStandsInAndIsNeverReleased) {
    EXPECT_EQ(ZC_RESOURCE_ITEM::getTexture(nullptr), renderer.defaultTexture);

    ZC_RESOURCE_ITEM* vanished = gRepository->find("tile.png");
    // The item was listed when the folder was mounted, so it is still found, but its file is gone
    // by the time it loads.
    restest::removePath("image/tile.png");
    EXPECT_EQ(ZC_RESOURCE_ITEM::getTexture(vanished), renderer.defaultTexture);
    EXPECT_FALSE(vanished->loaded);
    EXPECT_EQ(vanished->data, nullptr);

    ZC_RESOURCE_ITEM* broken = gRepository->find("broken.png");
    EXPECT_EQ(ZC_RESOURCE_ITEM::getTexture(broken), renderer.defaultTexture);
    // The use count is raised to 1 so that a wrong release would show as 0.
    ++broken->useCount;
    EXPECT_FALSE(ZC_RESOURCE_ITEM::releaseTexture(renderer.defaultTexture));
    EXPECT_EQ(broken->useCount, 1);
    --broken->useCount;
    gRepository->releaseUnused();
    EXPECT_TRUE(renderer.ownsTexture(renderer.defaultTexture));
}

TEST_F(TextureItemTest, UnmountWhileATextureIsInUseKeepsThePackage) {
    ZC_RESOURCE_ITEM* item = gRepository->find("image tile.png");
    ZS_TEXTURE* texture = ZC_RESOURCE_ITEM::getTexture(item);
    ++item->useCount;

    // The unmount answers true although the package stays, since one of its items has a use. Its
    // other items can still be found as well.
    EXPECT_TRUE(gRepository->unmount("image"));
    ASSERT_NE(gRepository->findPackage("image"), nullptr);
    EXPECT_EQ(gRepository->find("packed.png")->name, "packed.png");
    gRepository->releaseUnused();
    EXPECT_TRUE(renderer.ownsTexture(texture));

    EXPECT_TRUE(ZC_RESOURCE_ITEM::releaseTexture(texture));
    EXPECT_TRUE(renderer.ownsTexture(texture));  // freed by the next pass, not before
    gRepository->releaseUnused();
    EXPECT_FALSE(renderer.ownsTexture(texture));
    // With the last use gone and the texture freed, the same call now removes the package.
    EXPECT_TRUE(gRepository->unmount("image"));
    EXPECT_EQ(gRepository->findPackage("image"), nullptr);
}

}  // namespace
