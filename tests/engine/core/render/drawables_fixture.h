#pragma once
// What the drawables' tests stand on: a renderer on the recording device, and
// a repository over a Resources folder of the test's own (a temporary folder
// the process moves into before the repository first looks for Resources).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/resources/repository.h"
#include "engine/core/types.h"
#include "recording_renderer.h"

namespace drawtest {

// The test's Resources folder, with "/" at the end; made on first use.
const std::string& resourcesFolder();
void writeFile(const std::string& path, const std::string& content);
void writePng(const std::string& path, int width, int height, ZOR::ZS_COLOR argb);
void removePath(const std::string& path);
// Copies a folder of the game's own Resources into the test's.
void copyGameResources(const std::string& path);

}  // namespace drawtest

class DrawablesTest : public RecordingRenderer {
protected:
    ZOR::ZC_RESOURCE_REPOSITORY repository;

    void SetUp() override;
    void TearDown() override;

    // Mounts a package of the test's Resources folder (after writing into it).
    void mount(const std::string& package);
    // The use count of a resource, -1 when the name finds nothing.
    int uses(const std::string& resourceName);
};
