#include "drawables_fixture.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/core/engine_globals.h"
#include "engine/core/resources/file_system.h"
#include "test_images.h"

namespace fs = std::filesystem;

namespace drawtest {

namespace {

std::string gTemporaryFolder;

void removeTemporaryFolder() {
    std::error_code ignored;
    fs::remove_all(gTemporaryFolder, ignored);
}

}  // namespace

const std::string& resourcesFolder() {
    static const std::string folder = [] {
        std::string pattern = (fs::temp_directory_path() / "nonogram-drawables-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr || ::chdir(pattern.c_str()) != 0) std::abort();
        gTemporaryFolder = pattern;
        std::atexit(removeTemporaryFolder);
        return resourcePaths().resourcesFolder;
    }();
    return folder;
}

void writeFile(const std::string& path, const std::string& content) {
    const fs::path full = fs::path(resourcesFolder()) / path;
    fs::create_directories(full.parent_path());
    std::ofstream(full, std::ios::binary | std::ios::trunc) << content;
}

void writePng(const std::string& path, int width, int height, ZOR::ZS_COLOR argb) {
    const std::vector<unsigned char> bytes = testimages::png(width, height, argb);
    writeFile(path, std::string(bytes.begin(), bytes.end()));
}

void removePath(const std::string& path) { fs::remove_all(fs::path(resourcesFolder()) / path); }

void copyGameResources(const std::string& path) {
    const fs::path target = fs::path(resourcesFolder()) / path;
    fs::create_directories(target);
    fs::copy(fs::path(NONOGRAM_SOURCE_DIR) / "Resources" / path, target,
             fs::copy_options::recursive | fs::copy_options::overwrite_existing);
}

}  // namespace drawtest

void DrawablesTest::SetUp() {
    RecordingRenderer::SetUp();
    drawtest::resourcesFolder();
    gRepository = &repository;
}

void DrawablesTest::TearDown() {
    gRepository = nullptr;
    RecordingRenderer::TearDown();
}

void DrawablesTest::mount(const std::string& package) { ASSERT_EQ(repository.mount(package.c_str()), 1) << package; }

int DrawablesTest::uses(const std::string& resourceName) {
    ZOR::ZC_RESOURCE_ITEM* item = repository.find(resourceName);
    return item ? item->useCount : -1;
}
