/*
 * Checks path kinds, folder creation, listings, the current folder, the user data folder and the
 * desktop opener against the real file system and environment. The file tests work below root_,
 * the folder TempFolderTest provides. The user-folder tests change variables of the whole process,
 * so their fixture saves XDG_DATA_HOME and HOME before each test and puts them back after it. The
 * opener test replaces the program to start, waits for the file it makes, and ends by setting
 * xdg-open.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>

#include "engine/core/platform/files.h"
#include "engine/core/platform/shell_open.h"
#include "engine/core/platform/user_folder.h"
#include "tests/engine/core/temp_folder.h"

namespace {

class Files : public TempFolderTest {
protected:
    // The temporary stream is destroyed at the end of the statement, which closes it, so the
    // one-byte file is complete when touch returns.
    void touch(const std::string& name) { std::ofstream(root_ + "/" + name) << "x"; }
};

TEST_F(Files, KindsOfPath) {
    touch("file");
    EXPECT_EQ(plat::pathKind(root_ + "/file"), plat::PathKind::File);
    EXPECT_EQ(plat::pathKind(root_), plat::PathKind::Directory);
    EXPECT_EQ(plat::pathKind(root_ + "/missing"), plat::PathKind::Missing);
    // An empty path does not stand for the current folder.
    EXPECT_EQ(plat::pathKind(""), plat::PathKind::Missing);
}

TEST_F(Files, CreatesOneFolderAtATime) {
    EXPECT_TRUE(plat::createDirectory(root_ + "/a"));
    EXPECT_FALSE(plat::createDirectory(root_ + "/a")) << "already there";
    EXPECT_FALSE(plat::createDirectory(root_ + "/x/y")) << "no parent";
    EXPECT_EQ(plat::pathKind(root_ + "/a"), plat::PathKind::Directory);
}

TEST_F(Files, ListingsAreSortedAndSplitIntoFilesAndFolders) {
    for (const char* name : {"b.xml", "a.xml", "C.png", ".hidden"}) touch(name);
    plat::createDirectory(root_ + "/pack2");
    plat::createDirectory(root_ + "/pack10");
    symlink((root_ + "/pack2").c_str(), (root_ + "/link").c_str());

    // The order is by character code, so the dot comes before capitals and capitals before small
    // letters. Hidden files are listed too.
    EXPECT_EQ(plat::listDirectory(root_, plat::ListKind::Files),
              (std::vector<std::string>{".hidden", "C.png", "a.xml", "b.xml"}));
    // A link to a folder counts as a folder. Digits compare as characters, so pack10 comes before
    // pack2.
    EXPECT_EQ(plat::listDirectory(root_, plat::ListKind::Directories),
              (std::vector<std::string>{"link", "pack10", "pack2"}));
    EXPECT_TRUE(plat::listDirectory(root_ + "/missing", plat::ListKind::Files).empty());
}

TEST_F(Files, CurrentFolderRoundTrip) {
    ASSERT_TRUE(plat::setCurrentDirectory(root_));
    // mkdtemp's folder may sit behind a link; compare what the system resolves.
    char resolved[4096];
    ASSERT_NE(realpath(root_.c_str(), resolved), nullptr);
    EXPECT_EQ(plat::currentDirectory(), resolved);
    EXPECT_FALSE(plat::setCurrentDirectory(root_ + "/missing"));
    EXPECT_EQ(plat::currentDirectory(), resolved);
}

class UserFolder : public ::testing::Test {
protected:
    void SetUp() override {
        saveVariable("XDG_DATA_HOME", xdg_, hadXdg_);
        saveVariable("HOME", home_, hadHome_);
    }
    void TearDown() override {
        restoreVariable("XDG_DATA_HOME", xdg_, hadXdg_);
        restoreVariable("HOME", home_, hadHome_);
    }

private:
    // The flag keeps an unset variable apart from an empty one, since both give an empty value
    // here.
    static void saveVariable(const char* name, std::string& value, bool& had) {
        const char* current = std::getenv(name);
        had = current != nullptr;
        value = current ? current : "";
    }
    static void restoreVariable(const char* name, const std::string& value, bool had) {
        if (had)
            setenv(name, value.c_str(), 1);
        else
            unsetenv(name);
    }
    std::string xdg_, home_;
    bool hadXdg_ = false, hadHome_ = false;
};

TEST_F(UserFolder, FollowsTheXdgRules) {
    const struct {
        const char* xdg;   // null: unset
        const char* home;  // null: unset
        const char* expected;
    } cases[] = {
        {"/data/user", "/home/p", "/data/user"},
        {"/data/user/", "/home/p", "/data/user"},
        {"relative/path", "/home/p", "/home/p/.local/share"},
        {"", "/home/p/", "/home/p/.local/share"},
        {nullptr, "/home/p", "/home/p/.local/share"},
    };
    // A trailing slash is dropped from either variable, and an empty or relative XDG_DATA_HOME
    // counts as unset.
    for (const auto& c : cases) {
        if (c.xdg)
            setenv("XDG_DATA_HOME", c.xdg, 1);
        else
            unsetenv("XDG_DATA_HOME");
        setenv("HOME", c.home, 1);
        EXPECT_EQ(plat::userDataFolder(), c.expected) << (c.xdg ? c.xdg : "(unset)");
    }
    // Without HOME the password database knows the home folder.
    unsetenv("XDG_DATA_HOME");
    unsetenv("HOME");
    const std::string folder = plat::userDataFolder();
    EXPECT_FALSE(folder.empty());
    // 13 is the length of "/.local/share".
    EXPECT_EQ(folder.substr(folder.size() - 13), "/.local/share");
}

// The started program may make its file after openWithDesktop has returned, so this looks up to
// 500 times, 10 ms apart, for about five seconds.
bool appears(const std::string& path) {
    for (int i = 0; i < 500; ++i) {
        if (plat::pathKind(path) != plat::PathKind::Missing) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

// "touch" stands in for the desktop's opener: the file it makes shows the
// exact argument the opener received.
TEST_F(Files, OpensWithAnArgumentVectorNeverAShell) {
    plat::setDesktopOpener("touch");
    // Relative names land in root_, both the "-r" below and any "injected" file a shell would make
    // from the tricky name.
    ASSERT_TRUE(plat::setCurrentDirectory(root_));
    const std::string tricky = root_ + "/a file; touch injected $(touch injected) `touch injected`";
    EXPECT_TRUE(plat::openWithDesktop(tricky));
    EXPECT_TRUE(appears(tricky));

    // A leading dash is not taken for an option.
    EXPECT_TRUE(plat::openWithDesktop("-r"));
    EXPECT_TRUE(appears(root_ + "/-r"));
    EXPECT_EQ(plat::pathKind(root_ + "/injected"), plat::PathKind::Missing);

    EXPECT_FALSE(plat::openWithDesktop(""));
    // A program that cannot be started is reported to the caller as a failure.
    plat::setDesktopOpener("no-such-program-anywhere");
    EXPECT_FALSE(plat::openWithDesktop(root_ + "/x"));
    plat::setDesktopOpener("xdg-open");
}

}  // namespace
