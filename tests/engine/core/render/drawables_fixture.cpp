/*
 * Joins the recording renderer to a fresh resource repository, so that drawables can load real
 * files while their draw calls are only recorded. A test writes or copies files into its own
 * Resources folder, mounts the package, then loads by name.
 */
#include "drawables_fixture.h"

#include <filesystem>
#include <vector>

#include "engine/core/engine_globals.h"
#include "engine/core/resources/repository.h"
#include "test_images.h"

namespace fs = std::filesystem;

namespace drawtest {

void writePng(const std::string& path, int width, int height, ZOR::ZS_COLOR argb) {
    const std::vector<unsigned char> bytes = testimages::png(width, height, argb);
    restest::writeFile(path, std::string(bytes.begin(), bytes.end()));
}

void copyGameResources(const std::string& path) {
    const fs::path target = fs::path(restest::resourcesFolder()) / path;
    // The target exists before the copy, so the folder's contents land in it directly.
    fs::create_directories(target);
    fs::copy(fs::path(NONOGRAM_SOURCE_DIR) / "Resources" / path, target,
             fs::copy_options::recursive | fs::copy_options::overwrite_existing);
}

}  // namespace drawtest

void DrawablesTest::SetUp() {
    RecordingRenderer::SetUp();
    restest::beginRepositoryTest();
}

void DrawablesTest::TearDown() {
    restest::endRepositoryTest();  // while the renderer can still take its textures back
    RecordingRenderer::TearDown();
}

// A failed assertion returns from this helper only, so the calling test carries on.
void DrawablesTest::mount(const std::string& package) { ASSERT_EQ(gRepository->mount(package.c_str()), 1) << package; }

int DrawablesTest::uses(const std::string& resourceName) {
    ZOR::ZC_RESOURCE_ITEM* item = gRepository->find(resourceName);
    return item ? item->useCount : -1;
}
