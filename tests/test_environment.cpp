// Linked into every test program: before any test runs, the environment says
// no display (SDL's offscreen driver, real OpenGL without a window system),
// silent sound (OpenAL Soft's null device) and a data folder of the build's own.
#include <cstdlib>

namespace {

struct TestEnvironment {
    TestEnvironment() {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("ALSOFT_DRIVERS", "null", 1);
        setenv("XDG_DATA_HOME", NONOGRAM_TEST_HOME, 1);
        setenv("NONOGRAM_SOURCE_DIR", NONOGRAM_SOURCE_DIR, 1);
        setenv("NONOGRAM_BINARY_DIR", NONOGRAM_BINARY_DIR, 1);
    }
};

const TestEnvironment gTestEnvironment;

}  // namespace
