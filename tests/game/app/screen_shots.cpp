/*
 * Turns sets of named windows into PNG files by driving the engine by hand, with no main loop.
 * Stage::start prepares the engine's globals and settings, draw then steps the shared window
 * manager and captures one frame per shot, and finish shuts the settings down before the frame
 * closes. The input globals point into the Stage, so it has to outlive the drawing.
 */
#include "tests/game/app/screen_shots.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "engine/core/engine_globals.h"
#include "engine/core/platform/main_window.h"
#include "engine/core/render/renderer.h"
#include "engine/scene/windows/window.h"
#include "engine/scene/windows/window_manager.h"
#include "tests/engine/core/render/frame_png.h"

namespace screenshots {

namespace {
constexpr int kWidth = 1024, kHeight = 768;
}  // namespace

void settle(ZCWindowManager& manager, int frames) {
    gFrameDelta = 1.0f / 60;
    for (int i = 0; i < frames; ++i) manager.update();
}

bool Stage::start(const char* name) {
    // mkdtemp fills in the six X in place, so it needs a writable buffer. The variable is set
    // before the settings start up, so that they find the fresh folder.
    std::string home = std::string("/tmp/draw_") + name + "_XXXXXX";
    if (!mkdtemp(home.data()) || setenv("XDG_DATA_HOME", home.c_str(), 1) != 0) {
        std::fprintf(stderr, "no place to run in\n");
        return false;
    }
    if (!openOffscreenFrame(name, kWidth, kHeight, NONOGRAM_SOURCE_DIR)) return false;
    gInput = &input_;
    gMousePos = &input_.mouse;
    input_.moveMouse(-1000, -1000);
    // The desktop of a player who may choose the window's mode.
    gDesktopWidth = 1280;
    gDesktopHeight = 1024;
    ZCSettings& settings = ZCSettings::instance();
    if (!settings.startUp()) {
        std::fprintf(stderr, "the configuration did not start up\n");
        return false;
    }
    context().fontRegistry.loadXml("data/share/font fonts.xml");
    context().packManager.loadPacks(&context().stringTable, settings.editionConfig.getText("pack_item"));
    return true;
}

int Stage::draw(const std::string& outFolder, const std::vector<Shot>& shots, ZOR::ZS_COLOR clearColor,
                const std::function<void()>& opening, const std::function<void()>& opened) {
    ZCWindowManager& manager = context().windowManager;
    const std::string out = outFolder + "/";
    ZOR::ZC_RENDERER* renderer = gRenderer;
    renderer->clearColor = clearColor;
    for (const Shot& shot : shots) {
        // The inner loop walks a copy because hide may change openStack. The outer one repeats
        // until the stack is empty, so a window that never closes would hold it here.
        while (!manager.openStack.empty()) {
            for (ZCWindow* open : std::vector<ZCWindow*>(manager.openStack)) open->hide(1);
            settle(manager, 2);
        }
        if (opening) opening();
        for (const char* name : shot.windows) manager.open(name, 1);
        if (opened) opened();
        // 40 updates of 1/60 s give the windows about 0.67 s to arrive.
        settle(manager, 40);
        if (renderer->beginFrame() != 1) {
            std::fprintf(stderr, "the frame did not begin\n");
            return 1;
        }
        manager.draw();
        // The frame is read before endFrame, which runs even when the write failed, so a begun
        // frame is always ended.
        const bool written = writeFramePng(out + shot.file);
        renderer->endFrame();
        if (!written) {
            std::fprintf(stderr, "cannot write %s\n", (out + shot.file).c_str());
            return 1;
        }
        std::printf("%s%s\n", out.c_str(), shot.file);
    }
    return 0;
}

void Stage::finish() {
    ZCSettings::instance().shutDown();
    gInput = nullptr;
    closeOffscreenFrame();
}

}  // namespace screenshots
