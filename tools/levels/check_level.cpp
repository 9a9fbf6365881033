// Checks level files: each must be a well-formed level whose picture line
// logic alone recovers from its clues. Prints "FILE: ok" or "FILE: fault" per
// file; the status is 0 only when every file passes.
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "tools/levels/level_file.h"

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: check_level FILE...\n");
        return 2;
    }
    int failed = 0;
    for (int i = 1; i < argc; ++i) {
        std::ifstream in(argv[i], std::ios::binary);
        if (!in) {
            std::printf("%s: cannot be read\n", argv[i]);
            ++failed;
            continue;
        }
        std::stringstream text;
        text << in.rdbuf();
        std::vector<std::string> faults = levels::checkLevel(levels::readLevel(text.str()));
        if (faults.empty()) {
            std::printf("%s: ok\n", argv[i]);
            continue;
        }
        ++failed;
        for (const std::string& fault : faults) std::printf("%s: %s\n", argv[i], fault.c_str());
    }
    return failed == 0 ? 0 : 1;
}
