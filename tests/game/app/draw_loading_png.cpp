// Runs the game's own hooks on the shipped Resources without a display and
// writes what a player sees as PNG pictures to look at: the first splash,
// the second, the loading screen under them as the last one fades, and the
// first screen of the game after the hand-over, and the tutorial question
// over it.
//   build/tests/game/app/draw_loading_png OUT_FOLDER
#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "engine/core/engine.h"
#include "game/app/app_hooks.h"
#include "game/progress/settings.h"
#include "tests/engine/core/render/frame_png.h"

namespace {

std::string gFolder;
float gTime = 0.0f;
float gHandOverAt = -1.0f;
int gNext = 0;

struct Shot {
    float at;           // seconds of frame time; below 0: after the hand-over
    const char* file;
};
const Shot kShots[] = {{1.0f, "loading_splash_1.png"}, {3.0f, "loading_splash_2.png"}, {4.2f, "loading_last_fade.png"},
                       {-1.0f, "first_screen.png"}, {-2.0f, "dialog_tutorial_question.png"}};

int frameAndShoot(intptr_t userData) {
    const int modeBefore = gAppMode;
    onAppFrame(userData);
    gTime += gFrameDelta;
    if (modeBefore == 0 && gAppMode == 1) gHandOverAt = gTime;
    if (gNext >= int(std::size(kShots))) return 1;
    const Shot& shot = kShots[gNext];
    const bool due = shot.at >= 0.0f ? gTime >= shot.at : (gHandOverAt >= 0.0f && gTime >= gHandOverAt - shot.at);
    if (gHandOverAt >= 0.0f && gNext == 4 && gTime >= gHandOverAt + 1.2f) {
        if (ZCGameContext* context = ZCSettings::instance().context) context->windowManager.open("GP_Tutorial_Question", 0);
    }
    if (due) {
        const std::string path = gFolder + "/" + shot.file;
        std::printf("%s at %.2f s: %s\n", shot.file, gTime, writeFramePng(path) ? "written" : "FAILED");
        ++gNext;
    }
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: draw_loading_png OUT_FOLDER\n");
        return 2;
    }
    char absolute[4096];
    gFolder = realpath(argv[1], absolute) ? absolute : argv[1];
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("ALSOFT_DRIVERS", "null", 0);
    char data[] = "/tmp/draw-loading-XXXXXX";
    if (!mkdtemp(data)) return 1;
    setenv("XDG_DATA_HOME", data, 1);
    if (chdir(NONOGRAM_SOURCE_DIR) != 0) return 1;

    gAppState = ZOR::engineAppStateInit();
    ZOR::setHook(ZOR::HOOK_UPDATE, onAppUpdate);
    ZOR::setHook(ZOR::HOOK_FRAME, frameAndShoot);
    ZOR::setHook(ZOR::HOOK_INIT, onAppInit);
    ZOR::setHook(ZOR::HOOK_KEY_DOWN, onAppKeyDown);
    ZOR::setHook(ZOR::HOOK_SHUTDOWN, onAppShutdown);
    if (ZOR::engineInit("") < 0) return 1;
    gAppState->running = true;
    while (gAppState->running && gNext < int(std::size(kShots))) ZOR::engineStepOnce(0);
    onAppShutdown(0);
    return gNext == int(std::size(kShots)) ? 0 : 1;
}
