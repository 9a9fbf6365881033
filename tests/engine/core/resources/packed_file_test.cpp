/*
 * Runs the packed-file reader over plain, packed and damaged files and checks both its answers and
 * the memory around its output. A table gives, for each input, whether it opens, whether it reads
 * and what comes out. The parameterised test writes the input to disk, opens it, asks whether the
 * announced size is plausible and only then reads. A second suite covers the open and close
 * states.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/core/resources/packed_file.h"
#include "tests/engine/core/resources/resource_fixture.h"

namespace {

using restest::packed;

// The size sits at offset 6, behind the six-letter marker, low byte first: 5 is stored as 05 00 00
// 00. The container must hold at least ten bytes. It is taken by value, so the caller's good
// sample stays intact.
std::string withStoredSize(std::string container, uint32_t size) {
    for (int i = 0; i < 4; ++i) container[6 + i] = static_cast<char>(size >> (8 * i));
    return container;
}

const std::string kText = "The quick brown fox jumps over the lazy dog. The quick brown fox jumps again.";

struct PackedCase {
    // Becomes part of the test name, so it must be unique and use only letters, digits and
    // underscores.
    const char* name;
    std::string bytes;
    bool opens;
    bool reads;
    std::string content;  // checked when the read succeeds
};

// GoogleTest finds this by argument lookup and prints the short name instead of dumping the
// object's raw bytes.
void PrintTo(const PackedCase& c, std::ostream* out) {
    *out << c.name;
}

std::vector<PackedCase> packedCases() {
    const std::string good = packed(kText);
    // 4 << 20 is 4 MiB, which packs to very little, so the plausibility check must not refuse high
    // ratios too early.
    const std::string zeros(4 << 20, '\0');
    return {
        {"five_byte_plain", "abcde", true, true, "abcde"},
        {"empty_plain", "", true, true, ""},
        {"plain_starting_like_marker", "zorlz", true, true, "zorlz"},
        {"packed", good, true, true, kText},
        {"packed_empty", packed(""), true, true, ""},
        {"packed_highly_compressible", packed(zeros), true, true, zeros},
        {"marker_and_two_bytes", "zorlzo\x01\x02", false, false, ""},
        {"header_without_stream", withStoredSize("zorlzo    ", 5), true, false, ""},
        {"marker_then_garbage", "zorlzo" + std::string("\x20\x00\x00\x00garbage, not a stream", 25), true,
         false, ""},
        {"stored_one_byte_more", withStoredSize(good, kText.size() + 1), true, false, ""},
        {"stored_one_byte_less", withStoredSize(good, kText.size() - 1), true, false, ""},
        {"trailing_bytes", good + "xyz", true, false, ""},
        {"stream_cut_short", good.substr(0, good.size() - 4), true, false, ""},
        {"huge_claim", withStoredSize(good, 0xFFFFFFFFu), true, false, ""},
        {"claim_beyond_any_stream", withStoredSize(good, 0x7FFFFFF0u), true, false, ""},
    };
}

class PackedFileTest : public restest::ResourceTest, public ::testing::WithParamInterface<PackedCase> {};

TEST_P(PackedFileTest, DeliversContentAndNeverWritesPastTheSize) {
    const PackedCase& c = GetParam();
    restest::writeFile("case.bin", c.bytes);
    // Small seeds keep the fuzzer's inputs small and its runs fast.
    if (c.bytes.size() <= 4096) restest::saveFuzzSeed("packed_file", c.name, c.bytes);

    ZOR::ZC_PACKED_FILE file;
    ASSERT_EQ(file.open((restest::resourcesFolder() + "case.bin").c_str()), c.opens);
    if (!c.opens) return;
    EXPECT_EQ(file.fileSize(), static_cast<long>(c.bytes.size()));

    // A lying header must fail before the caller allocates for it.
    if (!file.sizeIsPlausible()) {
        // Only an input that is expected to fail may be called implausible, and reading it anyway
        // must leave the buffer alone.
        EXPECT_FALSE(c.reads);
        char untouched[4] = {'u', 'u', 'u', 'u'};
        EXPECT_FALSE(file.read(untouched));
        EXPECT_EQ(std::string(untouched, 4), "uuuu");
        return;
    }
    constexpr size_t kGuard = 64;
    std::vector<char> buffer(file.size() + kGuard, '\x5A');
    EXPECT_EQ(file.read(buffer.data()), c.reads);
    // The guard bytes are checked after failed reads too, since a broken stream may have been
    // partly unpacked before the error showed.
    for (size_t i = file.size(); i < buffer.size(); ++i) ASSERT_EQ(buffer[i], '\x5A') << "written at " << i;
    if (c.reads) {
        EXPECT_EQ(file.size(), c.content.size());
        EXPECT_EQ(std::string(buffer.data(), file.size()), c.content);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, PackedFileTest, ::testing::ValuesIn(packedCases()),
                         [](const auto& info) { return std::string(info.param.name); });

using PackedFileBasics = restest::ResourceTest;

TEST_F(PackedFileBasics, OpensOnceAndNotWhenMissing) {
    restest::writeFile("a.txt", "abc");
    ZOR::ZC_PACKED_FILE file;
    EXPECT_FALSE(file.open((restest::resourcesFolder() + "missing.txt").c_str()));
    ASSERT_TRUE(file.open((restest::resourcesFolder() + "a.txt").c_str()));
    // An open object refuses a second open but keeps its first file, so the close below still
    // succeeds once.
    EXPECT_FALSE(file.open((restest::resourcesFolder() + "a.txt").c_str()));
    EXPECT_TRUE(file.close());
    EXPECT_FALSE(file.close());
    // With no file open the read is refused before the pointer matters.
    EXPECT_FALSE(file.read(nullptr));
}

}  // namespace
