#include "engine/core/platform/graphics_driver.h"

#include <dlfcn.h>
#include <link.h>

#include <cstring>

namespace ZOR {

namespace {

// Mesa's drivers live in ".../dri/<name>_dri.so" (or libgallium in newer releases).
bool isDriver(const char* path) {
    return path && (std::strstr(path, "_dri.so") || std::strstr(path, "libgallium") || std::strstr(path, "libEGL_mesa") ||
                    std::strstr(path, "libGLX_mesa"));
}

int pin(dl_phdr_info* info, size_t, void*) {
    // Opening a loaded library again with RTLD_NODELETE marks it to stay; the handle is never closed.
    if (isDriver(info->dlpi_name)) dlopen(info->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
    return 0;
}

}  // namespace

void keepGraphicsDriverLoaded() { dl_iterate_phdr(pin, nullptr); }

}  // namespace ZOR
