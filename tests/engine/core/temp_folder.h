#pragma once
// A fresh folder under /tmp for one test, removed afterwards together with
// whatever the test left in it; the current folder is put back as well.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <string>

#include "engine/core/platform/files.h"

class TempFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/nonogram-test-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        root_ = pattern;
        startFolder_ = plat::currentDirectory();
    }
    void TearDown() override {
        plat::setCurrentDirectory(startFolder_);
        std::error_code ignored;
        std::filesystem::remove_all(root_, ignored);
    }

    std::string root_;
    std::string startFolder_;
};
