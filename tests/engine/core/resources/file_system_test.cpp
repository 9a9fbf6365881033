#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "engine/core/platform/files.h"
#include "engine/core/resources/file_system.h"
#include "engine/core/resources/zip_archive.h"
#include "tests/engine/core/resources/resource_fixture.h"

namespace {

using FileSystemTest = restest::ResourceTest;
using Names = std::vector<std::string>;

TEST_F(FileSystemTest, ResourcesBecomeTheWorkingFolder) {
    const ZOR::ZS_RESOURCE_PATHS& paths = resourcePaths();
    EXPECT_EQ(paths.resourcesFolder, paths.startFolder + "Resources/");
    EXPECT_EQ(paths.workingFolder, paths.resourcesFolder);
    // currentDirectory gives no trailing slash, while the stored folders end in one.
    EXPECT_EQ(currentDirectory() + "/", paths.resourcesFolder);
    EXPECT_EQ(plat::pathKind(paths.resourcesFolder), plat::PathKind::Directory);
}

TEST_F(FileSystemTest, MakeDirectoriesCreatesEveryMissingLevel) {
    const std::string root = restest::resourcesFolder();
    EXPECT_TRUE(makeDirectories(root + "a/b/c"));
    EXPECT_EQ(plat::pathKind(root + "a/b/c"), plat::PathKind::Directory);
    EXPECT_TRUE(makeDirectories(root + "a/b/"));  // already there
    // A relative path starts at the working folder, which is why the result is looked for below
    // root.
    EXPECT_TRUE(makeDirectories("relative/inside"));
    EXPECT_EQ(plat::pathKind(root + "relative/inside"), plat::PathKind::Directory);

    restest::writeFile("file", "x");
    // A plain file in the way is a failure, both as a middle level and as the last one; that the
    // path exists is not enough.
    EXPECT_FALSE(makeDirectories(root + "file/below"));
    EXPECT_FALSE(makeDirectories(root + "file"));
}

TEST_F(FileSystemTest, MakeDirectoriesSucceedsForEveryCallerRacingOnTheSameLevels) {
    const std::string root = restest::resourcesFolder();
    for (int round = 0; round < 50; ++round) {
        const std::string shared = root + "race" + std::to_string(round) + "/company/";
        // The children wait on a pipe so that they all start when it closes.
        int gate[2];
        ASSERT_EQ(::pipe(gate), 0);
        std::vector<pid_t> children;
        for (int i = 0; i < 6; ++i) {
            const pid_t pid = ::fork();
            if (pid == 0) {
                ::close(gate[1]);
                char byte;
                while (::read(gate[0], &byte, 1) > 0) {
                }
                _exit(makeDirectories(shared + "product" + std::to_string(i)) ? 0 : 1);
            }
            children.push_back(pid);
        }
        ::close(gate[0]);
        ::close(gate[1]);
        for (pid_t pid : children) {
            int status = 0;
            ASSERT_EQ(::waitpid(pid, &status, 0), pid);
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "round " << round;
        }
    }
}

TEST_F(FileSystemTest, ListsFilesOrFoldersSortedAndMasked) {
    restest::writeFile("list/b.xml", "");
    restest::writeFile("list/a.png", "");
    restest::writeFile("list/c.xml", "");
    restest::writeFile("list/sub2/x", "");
    restest::writeFile("list/sub1/y", "");
    const std::string folder = restest::resourcesFolder() + "list";

    EXPECT_EQ(listDirectoryFiles(folder), (Names{"a.png", "b.xml", "c.xml"}));
    EXPECT_EQ(listDirectory(folder, LIST_FOLDERS, "*"), (Names{"sub1", "sub2"}));
    // The mask is a bare extension without dot or star, while "*" lets everything through.
    EXPECT_EQ(listDirectory(folder, LIST_FILES, "xml"), (Names{"b.xml", "c.xml"}));
    EXPECT_EQ(listDirectory(folder, 2, "*"), Names{});
    // A missing folder gives the same empty list as an empty one, so a caller cannot tell them
    // apart here.
    EXPECT_EQ(listDirectoryFiles(folder + "/missing"), Names{});
}

TEST_F(FileSystemTest, ZipSignatureDependsOnTheFirstThreeBytesOnly) {
    restest::writeFile("zip.txt", std::string("PK\x03", 3));
    restest::writeFile("two.zip", "PK");
    restest::writeFile("end.zip", std::string("PK\x05\x06", 4));
    const std::string root = restest::resourcesFolder();
    // The bytes 50 4B 03 are read low byte first, with the top byte left 0. The extension plays no
    // part.
    EXPECT_EQ(fileSignature(root + "zip.txt"), 0x00034B50);
    EXPECT_EQ(fileSignature(root + "two.zip"), 0);
    EXPECT_EQ(fileSignature(root + "end.zip"), 0);
    // A missing file gives -1, distinct from the 0 of a file that is no zip.
    EXPECT_EQ(fileSignature(root + "missing.zip"), -1);
}

TEST_F(FileSystemTest, ZipListingGivesFullEntryNamesInArchiveOrder) {
    restest::makeZip({{"z.xml", "1", ""}, {"inner/", "", ""}, {"inner/deep/a.png", "2", ""}}, "pack.zip");
    Names names;
    EXPECT_TRUE(listZipEntries(restest::resourcesFolder() + "pack.zip", names));
    EXPECT_EQ(names, (Names{"z.xml", "inner/", "inner/deep/a.png"}));

    const std::string longName(300, 'n');
    restest::makeZip({{longName, "x", ""}}, "long.zip");
    names.clear();
    EXPECT_TRUE(listZipEntries(restest::resourcesFolder() + "long.zip", names));
    // A name of 300 characters comes back cut to 259, and the call still reports success.
    EXPECT_EQ(names, (Names{longName.substr(0, 259)}));

    names.clear();
    EXPECT_FALSE(listZipEntries(restest::resourcesFolder() + "missing.zip", names));
    EXPECT_TRUE(names.empty());
}

// Two dots count only as a whole path component, so "data/..x" passes. Paths are not resolved:
// "data/en/.." is refused although it would end inside.
TEST(PathInsideResources, RejectsWhatCouldLeaveTheFolder) {
    const struct {
        const char* path;
        bool inside;
    } cases[] = {
        {"data", true},        {"data/en", true},   {"data/share/a.zip", true}, {"data/..x", true},
        {"", false},           {"/etc", false},     {"..", false},              {"data/../..", false},
        {"../Resources", false}, {"data/en/..", false},
    };
    for (const auto& c : cases) EXPECT_EQ(isPathInsideResources(c.path), c.inside) << c.path;
}

}  // namespace
