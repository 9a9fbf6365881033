#pragma once
// What the screen drawers share: an offscreen 1024x768 OpenGL window over
// the game's own Resources, the configuration started as the game starts it
// (without a game object), and one PNG drawn per set of open windows.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/platform/input.h"
#include "game/progress/settings.h"

namespace screenshots {

struct Shot {
    const char* file;
    std::vector<const char*> windows;  // opened at once, in order
};

class Stage {
public:
    // A window, a renderer, the resource paths, input with the pointer off
    // screen, a desktop of 1280x1024 and a started configuration with the
    // fonts and the packs loaded, in a fresh save folder. Says why on standard error and answers false when one of
    // them cannot be had.
    bool start(const char* name);
    // Each shot on an emptied stack: its windows opened at once, left to
    // settle, drawn over the clear colour and written to OUT_FOLDER/file.
    // `opening` runs before a shot's windows open, `opened` after. Answers 0,
    // or 1 when a frame could not be drawn or written.
    int draw(const std::string& outFolder, const std::vector<Shot>& shots, ZOR::ZS_COLOR clearColor,
             const std::function<void()>& opening = {}, const std::function<void()>& opened = {});
    void finish();

    ZCGameContext& context() { return *ZCSettings::instance().context; }

private:
    ZOR::ZC_INPUT input_;
};

// Lets the window manager run a number of 60th-of-a-second updates.
void settle(ZCWindowManager& manager, int frames);

}  // namespace screenshots
