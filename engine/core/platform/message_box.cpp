#include "engine/core/platform/message_box.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace plat {

static MessageBoxHandler gHandler = nullptr;

MessageBoxHandler setMessageBoxHandler(MessageBoxHandler handler) {
    MessageBoxHandler previous = gHandler;
    gHandler = handler;
    return previous;
}

// A box that nobody can see must not hold the program up: the offscreen and
// dummy drivers have no display, and NONOGRAM_NO_MESSAGE_BOX asks for the same.
static bool canShowBox() {
    if (std::getenv("NONOGRAM_NO_MESSAGE_BOX")) return false;
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    if (driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0))
        return false;
    return true;
}

void showMessageBox(const char* captionUtf8, const char* textUtf8) {
    const char* caption = captionUtf8 ? captionUtf8 : "";
    const char* text = textUtf8 ? textUtf8 : "";
    std::fprintf(stderr, "[%s] %s\n", caption, text);
    std::fflush(stderr);
    if (gHandler) {
        gHandler(caption, text);
        return;
    }
    if (canShowBox()) SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, caption, text, nullptr);
}

}  // namespace plat
