#pragma once
// What the end-to-end runs check in what the program left behind.
#include <string>

namespace e2etest {

struct ShotFacts {
    bool read = false;
    int width = 0;
    int height = 0;
    int colours = 0;  // distinct colours seen, up to a few
};

ShotFacts shotFacts(const std::string& path);

}  // namespace e2etest
