/*
 * Damages a good zip archive in memory, one way per case, and checks that mounting and reading it
 * give the expected results. Each case edits the bytes made by makeZip; the result is written to
 * Resources, kept as a fuzz seed, mounted and read. An archive that mounts must also unmount
 * completely afterwards.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/engine_globals.h"
#include "engine/core/resources/repository.h"
#include "tests/engine/core/resources/resource_fixture.h"

namespace {

// Offsets of the first entry's fields in its local header (at 0) and in its
// central-directory record.
constexpr size_t kLocalCrc = 14, kLocalUncompressed = 22;
// The central record has one more two-byte field ahead of these, so both offsets are 2 higher than
// in the local header: 14 becomes 16 and 22 becomes 24.
constexpr size_t kCentralCrc = 16, kCentralUncompressed = 24;

// Writes the lowest byte first, as zip files store numbers, whatever the machine's own order:
// 0x01020304 becomes 04 03 02 01.
void put32(std::string& bytes, size_t at, uint32_t value) {
    for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<char>(value >> (8 * i));
}
uint32_t get32(const std::string& bytes, size_t at) {
    uint32_t value = 0;
    // The cast keeps a byte such as 0xFF from being sign-extended and setting all the higher bits.
    for (int i = 3; i >= 0; --i) value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
    return value;
}
size_t centralRecord(const std::string& bytes) {
    // The first match is taken as the first entry's record. Cases that call this must leave the
    // central directory in place.
    return bytes.find(std::string("PK\x01\x02", 4));
}
// Both copies of a field change together, so that the entry still opens
// and the damage shows only while it is read.
void setBoth(std::string& bytes, size_t local, size_t central, uint32_t value) {
    put32(bytes, local, value);
    put32(bytes, centralRecord(bytes) + central, value);
}

const std::string kContent =
    "<root>" + std::string(2000, 'x') + "<child name=\"a\"/><child name=\"b\"/>" + std::string(500, 'y') +
    "</root>";

struct ZipCase {
    const char* name;
    std::function<void(std::string&)> damage;
    int mount;  // result of mounting the archive
    int read;   // result of reading its first entry, when it mounted
};

void PrintTo(const ZipCase& c, std::ostream* out) {
    *out << c.name;
}

class ZipInputTest : public restest::ResourceTest, public ::testing::WithParamInterface<ZipCase> {};

TEST_P(ZipInputTest, DamagedArchivesFailCleanly) {
    const ZipCase& c = GetParam();
    std::string bytes = restest::makeZip({{"first.xml", kContent, ""}, {"dir/", "", ""}, {"second.txt", "2", ""}});
    c.damage(bytes);
    restest::writeFile("case.zip", bytes);
    // Saved before the first check, so cases that fail to mount give a seed too.
    restest::saveFuzzSeed("zip_package", c.name, bytes);

    ASSERT_EQ(gRepository->mount("case.zip"), c.mount);
    // For an archive that does not mount, the read value of the case is never compared.
    if (c.mount != 1) return;
    ZOR::ZC_RESOURCE_ITEM* first = gRepository->find("case.zip first.xml");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->readBytes(), c.read);
    if (c.read == 1) {
        EXPECT_EQ(std::string(static_cast<const char*>(first->data), first->size), kContent);
    } else {
        EXPECT_EQ(first->data, nullptr);
    }
    // Whatever happened to the first entry, the others are read or refused
    // without leaving anything behind.
    for (const auto& entry : gRepository->findPackage("case.zip")->items) {
        entry.second->getXml();
        entry.second->unload();
    }
    gRepository->releaseUnused();
    EXPECT_TRUE(gRepository->unmount("case.zip"));
    EXPECT_EQ(gRepository->findPackage("case.zip"), nullptr);
}

// The content is 6 + 2000 + 34 + 500 + 7 = 2547 bytes, so the cases one short and one long claim
// 2546 and 2548. The first entry's data starts at 30 + 9 = 39, after the fixed header and the name
// first.xml, so scrambling from byte 60 hits the compressed stream and leaves the header whole.
const ZipCase kZipCases[] = {
    {"intact", [](std::string&) {}, 1, 1},
    {"cut_in_half", [](std::string& b) { b.resize(b.size() / 2); }, -1, 0},
    {"directory_end_cut", [](std::string& b) { b.resize(b.size() - 20); }, -1, 0},
    {"only_the_signature", [](std::string& b) { b.resize(4); }, -1, 0},
    {"data_scrambled", [](std::string& b) { for (size_t i = 60; i < 90; ++i) b[i] = static_cast<char>(b[i] ^ 0x5A); },
     1, -109},
    {"wrong_crc", [](std::string& b) { setBoth(b, kLocalCrc, kCentralCrc, get32(b, kLocalCrc) ^ 1); }, 1, -109},
    {"size_one_short",
     [](std::string& b) { setBoth(b, kLocalUncompressed, kCentralUncompressed, kContent.size() - 1); }, 1, -109},
    {"size_one_long",
     [](std::string& b) { setBoth(b, kLocalUncompressed, kCentralUncompressed, kContent.size() + 1); }, 1, -109},
    {"huge_size_claim",
     [](std::string& b) { setBoth(b, kLocalUncompressed, kCentralUncompressed, 0x7FFFFFF0u); }, 1, -109},
    {"size_beyond_resources",
     [](std::string& b) { setBoth(b, kLocalUncompressed, kCentralUncompressed, 0xFFFFFFFEu); }, 1, -109},
    {"local_header_disagrees",
     [](std::string& b) { put32(b, centralRecord(b) + kCentralCrc, get32(b, kLocalCrc) ^ 1); }, 1, -108},
};

// The case names become test names, so they must be unique and hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Cases, ZipInputTest, ::testing::ValuesIn(kZipCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
