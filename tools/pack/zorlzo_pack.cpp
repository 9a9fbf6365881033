// Packs one file into the "zorlzo" container (the marker, the unpacked size,
// one LZO1X stream). The result is checked by unpacking it with the game's
// own reader before it is written, so a packed file always reads back.
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/core/resources/packed_file.h"
#include "engine/core/resources/packed_writer.h"

namespace {

bool readWhole(const std::string& path, std::vector<unsigned char>& bytes) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

bool writeWhole(const std::string& path, const std::vector<unsigned char>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out.flush());
}

bool readsBack(const std::string& path, const std::vector<unsigned char>& content) {
    ZOR::ZC_PACKED_FILE file;
    if (!file.open(path.c_str()) || !file.isPacked() || file.size() != content.size() || !file.sizeIsPlausible()) {
        return false;
    }
    std::vector<unsigned char> unpacked(content.size() + 1);
    return file.read(unpacked.data()) && std::equal(content.begin(), content.end(), unpacked.begin());
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr, "usage: %s <file> [<packed file>]\n", argv[0]);
        return 2;
    }
    const std::string source = argv[1];
    const std::string target = argc == 3 ? argv[2] : source;

    std::vector<unsigned char> content;
    if (!readWhole(source, content)) {
        std::fprintf(stderr, "cannot read %s\n", source.c_str());
        return 1;
    }
    const std::vector<unsigned char> packed = ZOR::packZorlzo(content.data(), content.size());
    if (packed.empty()) {
        std::fprintf(stderr, "cannot pack %s\n", source.c_str());
        return 1;
    }
    // Packing in place goes through a temporary file, so a failure leaves the source whole.
    const std::string written = target + ".packing";
    if (!writeWhole(written, packed) || !readsBack(written, content) ||
        std::rename(written.c_str(), target.c_str()) != 0) {
        std::remove(written.c_str());
        std::fprintf(stderr, "cannot write %s\n", target.c_str());
        return 1;
    }
    std::printf("%s: %zu -> %zu bytes\n", target.c_str(), content.size(), packed.size());
    return 0;
}
