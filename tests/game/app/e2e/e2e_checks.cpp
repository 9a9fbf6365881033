/*
 * Decodes a saved screenshot and reports whether it could be read, its size and a capped count of
 * its colours, so a test can tell a drawn screen from a blank one.
 */
#include "tests/game/app/e2e/e2e_checks.h"

#include <stb_image.h>

#include <set>

#include "tests/game/app/e2e/e2e_runner.h"

namespace e2etest {

ShotFacts shotFacts(const std::string& path) {
    ShotFacts facts;
    int channels = 0;
    const std::string bytes = readFile(path);
    unsigned char* pixels =
        stbi_load_from_memory(reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size()),
                              &facts.width, &facts.height, &channels, 4);
    if (!pixels) return facts;
    facts.read = true;
    std::set<unsigned> seen;
    const size_t count = static_cast<size_t>(facts.width) * static_cast<size_t>(facts.height);
    // Looks at one pixel in seven and stops at 16 colours, so a large picture costs little and the
    // count means "at least this many" once it reaches 16.
    for (size_t i = 0; i < count && seen.size() < 16; i += 7) {
        const unsigned char* p = pixels + 4 * i;
        seen.insert(unsigned(p[0]) << 16 | unsigned(p[1]) << 8 | p[2]);
    }
    facts.colours = static_cast<int>(seen.size());
    stbi_image_free(pixels);
    return facts;
}

}  // namespace e2etest
