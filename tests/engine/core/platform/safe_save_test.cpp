/*
 * Checks a save that must either replace a file completely or leave the old bytes as they were,
 * using real files in a temporary folder. The failing cases come from a table of functions that
 * each prepare the folder so that the save cannot finish, all run through one parameterised test.
 * The last test lets the write itself fail by lowering a limit of the whole process, so that limit
 * and the signal handling must be put back before the test goes on.
 */
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/core/platform/files.h"
#include "engine/core/platform/safe_save.h"
#include "tests/engine/core/temp_folder.h"

namespace {

// A file that cannot be opened reads as an empty string, so comparing with the old content also
// catches a file that has vanished.
std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

void writeFile(const std::string& path, const std::string& bytes) {
    // The stream is a temporary: it is flushed and closed at the end of the statement, so the next
    // line sees the complete file.
    std::ofstream(path, std::ios::binary) << bytes;
}

class SafeSave : public TempFolderTest {};

TEST_F(SafeSave, ReplacesTheWholeFileAndLeavesNoTemporary) {
    const std::string path = root_ + "/game.xml";
    writeFile(path, "an older and much longer content than the new one");
    // An earlier run that died mid-write left its temporary behind.
    writeFile(path + ".tmp", "half");
    // The explicit length of 9 keeps the zero byte in the middle; without it the string would end
    // after "new".
    ASSERT_TRUE(plat::saveFileSafely(path, std::string("new\0bytes", 9)));
    EXPECT_EQ(readFile(path), std::string("new\0bytes", 9));
    EXPECT_EQ(plat::pathKind(path + ".tmp"), plat::PathKind::Missing);

    ASSERT_TRUE(plat::saveFileSafely(root_ + "/fresh.xml", ""));
    EXPECT_EQ(plat::pathKind(root_ + "/fresh.xml"), plat::PathKind::File);
}

// Each case breaks one step; what stood there before must come through untouched.
struct FailureCase {
    const char* name;
    // Runs before the save and creates the file named by kept as well as the obstacle.
    void (*breakIt)(const std::string& root);
    const char* path;  // below the root
    const char* kept;  // a file below the root that must keep its bytes
};

const std::string kOld = "<game>\n\t<param key=\"fullscreen\" value=\"1\" />\n</game>\n";

// The save wants this name for its temporary file, and a folder there cannot be opened for
// writing.
void folderAtTemporary(const std::string& root) {
    writeFile(root + "/game.xml", kOld);
    std::filesystem::create_directory(root + "/game.xml.tmp");
}
// With "save" being a plain file, no path below it can be created.
void folderIsAFile(const std::string& root) { writeFile(root + "/save", kOld); }
// A folder in the file's place: the rename cannot put a file over it.
void folderAtTheName(const std::string& root) {
    std::filesystem::create_directory(root + "/taken");
    writeFile(root + "/taken/inside", kOld);
}
void noFolder(const std::string& root) { writeFile(root + "/game.xml", kOld); }

class SafeSaveFailure : public SafeSave, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(SafeSaveFailure, KeepsTheOldFileAndRemovesTheTemporary) {
    const FailureCase& c = GetParam();
    c.breakIt(root_);
    const std::string path = root_ + "/" + c.path;

    testing::internal::CaptureStderr();
    EXPECT_FALSE(plat::saveFileSafely(path, "<game />\n"));
    const std::string said = testing::internal::GetCapturedStderr();

    // One failed save reports exactly one line on standard error, and that line names the target
    // path.
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    EXPECT_NE(said.find(path), std::string::npos) << said;
    EXPECT_EQ(readFile(root_ + "/" + c.kept), kOld);
    // Just this case had something at the temporary name beforehand, so it is told apart by its
    // function pointer.
    if (c.breakIt == folderAtTemporary)
        EXPECT_TRUE(std::filesystem::is_empty(path + ".tmp")) << "the folder is not ours and stays as it was";
    else
        EXPECT_EQ(plat::pathKind(path + ".tmp"), plat::PathKind::Missing);
}

// GoogleTest puts these names into the test names, so they must be unique and free of spaces and
// punctuation.
INSTANTIATE_TEST_SUITE_P(
    Cases, SafeSaveFailure,
    ::testing::Values(FailureCase{"FolderAtTheTemporary", folderAtTemporary, "game.xml", "game.xml"},
                      FailureCase{"SaveFolderIsAFile", folderIsAFile, "save/game.xml", "save"},
                      FailureCase{"MissingFolder", noFolder, "no/such/game.xml", "game.xml"},
                      FailureCase{"FolderAtTheName", folderAtTheName, "taken", "taken/inside"}),
    [](const ::testing::TestParamInfo<FailureCase>& info) { return std::string(info.param.name); });

// A full disk, as the file-size limit makes it: the write itself fails part way.
TEST_F(SafeSave, AWriteThatFailsPartWayKeepsTheOldFile) {
    const std::string path = root_ + "/players.xml";
    writeFile(path, "old");
    rlimit before{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &before), 0);
    // Writing past the limit raises SIGXFSZ, which ends the process by default. When it is
    // ignored, the write returns an error instead.
    void (*previous)(int) = signal(SIGXFSZ, SIG_IGN);
    // The copy keeps the hard limit. Lowering just the soft one lets an ordinary process raise it
    // again afterwards.
    rlimit small = before;
    // Room for the captured error line, not for the file.
    small.rlim_cur = 1024;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);

    testing::internal::CaptureStderr();
    const bool saved = plat::saveFileSafely(path, std::string(65536, 'x'));
    const std::string said = testing::internal::GetCapturedStderr();
    // Restored before the checks, since the limit would also hit later tests in this process.
    setrlimit(RLIMIT_FSIZE, &before);
    signal(SIGXFSZ, previous);

    EXPECT_FALSE(saved);
    EXPECT_NE(said.find("writing"), std::string::npos) << said;
    EXPECT_EQ(readFile(path), "old");
    EXPECT_EQ(plat::pathKind(path + ".tmp"), plat::PathKind::Missing);
}

}  // namespace
