// Linked into every test program: before any test runs, the environment says
// no display (SDL's offscreen driver, real OpenGL without a window system),
// silent sound (OpenAL Soft's null device) and a data folder of the build's own.
#include <dlfcn.h>

#include <cstdlib>

namespace {

// Mesa keeps one-time allocations in its statics. When SDL unloads the driver
// with the last window, LeakSanitizer sees them as leaks it cannot even name.
// Holding the libraries for the life of the process keeps them reachable; a
// library that is not there is simply skipped.
void keepGraphicsLibrariesLoaded() {
    const char* libraries[] = {
        "libEGL.so.1",
        "libEGL_mesa.so.0",
        "libGLX_mesa.so.0",
        "libglapi.so.0",
        "/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so",
    };
    for (const char* library : libraries) dlopen(library, RTLD_NOW | RTLD_GLOBAL | RTLD_NODELETE);
}

struct TestEnvironment {
    TestEnvironment() {
        keepGraphicsLibrariesLoaded();
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("ALSOFT_DRIVERS", "null", 1);
        setenv("XDG_DATA_HOME", NONOGRAM_TEST_HOME, 1);
        setenv("NONOGRAM_SOURCE_DIR", NONOGRAM_SOURCE_DIR, 1);
        setenv("NONOGRAM_BINARY_DIR", NONOGRAM_BINARY_DIR, 1);
    }
};

const TestEnvironment gTestEnvironment;

}  // namespace
