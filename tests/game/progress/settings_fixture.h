#pragma once
// A small Resources folder that starts up, a user data folder of the test's
// own, and the settings taken down again after each test.
#include <gtest/gtest.h>

#include <string>

#include "game/progress/settings.h"

namespace settingstest {

// The editions file with one complete entry per (type, extra params) pair.
std::string editions(const std::string& entries);
// One param element.
std::string param(const std::string& key, const std::string& value);
// A game.xml holding these params.
std::string gameXml(const std::string& params);
// The params of the shipped-like game.xml, each replaceable by key.
std::string standardGameParams(const std::string& edition = "pc", const std::string& company = "co",
                               const std::string& product = "prod", const std::string& fullscreen = "0");

class SettingsTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // The files a start-up needs, all present and valid.
    void writeStartUpFiles();

    ZCSettings& settings = ZCSettings::instance();
    std::string userFolder;  // stands in for the user's data folder
    std::string saveFolder() const { return userFolder + "/co/prod/"; }

private:
    std::string previousDataHome_;
};

}  // namespace settingstest
