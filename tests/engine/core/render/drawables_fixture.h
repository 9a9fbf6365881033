#pragma once
// What the drawables' tests stand on: a renderer on the recording device,
// and a fresh repository over an empty Resources folder of the test's own.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/resources/repository.h"
#include "engine/core/types.h"
#include "recording_renderer.h"
#include "tests/engine/core/resources/resource_fixture.h"

namespace drawtest {

// A one-colour PNG at a path inside the test's Resources folder.
void writePng(const std::string& path, int width, int height, ZOR::ZS_COLOR argb);
// Copies a folder of the game's own Resources into the test's.
void copyGameResources(const std::string& path);

}  // namespace drawtest

class DrawablesTest : public RecordingRenderer {
protected:
    void SetUp() override;
    void TearDown() override;

    // Mounts a package of the test's Resources folder (after writing into it).
    void mount(const std::string& package);
    // The use count of a resource, -1 when the name finds nothing.
    int uses(const std::string& resourceName);
};
