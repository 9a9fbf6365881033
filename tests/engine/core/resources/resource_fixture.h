#pragma once
// Resources folders built inside the tests. The process's Resources folder
// lives in a temporary folder made on first use (the repository fixes it for
// the whole process); each test starts from an empty one.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace restest {

// The absolute Resources folder, ending in "/".
const std::string& resourcesFolder();
// Empties the Resources folder.
void clearResources();

// Paths are relative to Resources; missing parent folders are made.
void writeFile(const std::string& path, const std::string& content);
void removePath(const std::string& path);
std::string readFile(const std::string& path);

struct ZipEntry {
    std::string name;     // a name ending in "/" is written as a folder entry
    std::string content;
    std::string password;  // empty: not encrypted
};
// A zip archive written with minizip, answered as bytes and written to path
// when one is given.
std::string makeZip(const std::vector<ZipEntry>& entries, const std::string& path = std::string());

// The packed container of the content.
std::string packed(const std::string& content);

// Keeps an input under <build>/fuzz-seeds/<target>/ for the fuzz stage.
void saveFuzzSeed(const std::string& target, const std::string& name, const std::string& bytes);

// An empty Resources folder and a fresh gRepository; fixtures with another
// base call these from their own SetUp and TearDown.
void beginRepositoryTest();
void endRepositoryTest();

class ResourceTest : public ::testing::Test {
protected:
    void SetUp() override { beginRepositoryTest(); }
    void TearDown() override { endRepositoryTest(); }
};

}  // namespace restest
