/*
 * Answers the script player's questions from live game state and saves frames as PNG files. Each
 * query looks the window or board up afresh, so no game pointer is kept between steps, and a
 * missing piece gives false or an empty answer. stepInputScript() creates the world and player on
 * its first call and then steps the player. A shot requested during a step waits in shotPath_
 * until finishScriptFrame() is called after drawing. endInputScript() releases both objects.
 */
#include "game/app/script_world.h"

#include <SDL.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <cstdio>
#include <vector>

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#if defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wunused-function"
#endif
#include <stb_image_write.h>
#if defined(__GNUC__)
#pragma GCC diagnostic pop
#endif

#include "engine/core/engine_globals.h"
#include "engine/core/render/renderer.h"
#include "engine/core/render/transform.h"
#include "engine/core/text/conversions.h"
#include "engine/scene/gui/gui_container.h"
#include "engine/scene/gui/gui_object.h"
#include "engine/scene/gui/wlabel.h"
#include "engine/scene/pages/pages.h"
#include "engine/scene/windows/window.h"
#include "engine/scene/windows/window_manager.h"
#include "game/app/app_hooks.h"
#include "game/app/game.h"
#include "game/gameplay/gameplay.h"
#include "game/progress/settings.h"

namespace {

ZCGameScriptWorld* gWorld = nullptr;
ZCScriptPlayer* gPlayer = nullptr;
// Set on the first step even when no script is named, so the environment is not read again on each
// frame.
bool gLookedForScript = false;

// The logical point a player aims at: the middle of the widget's box, which
// starts at its pivot; a widget without a size is aimed at its position.
void widgetCentre(ZOR::ZC_GUI_OBJECT* widget, float& x, float& y) {
    ZOR::ZS_TRANSFORM3 world;
    widget->transform->world(world);
    x = world.positionX;
    y = world.positionY;
    const float width = widget->getWidth(), height = widget->getHeight();
    // For position 400, width 100 and pivot 0 the result is 450; with the pivot at 50 it is 400.
    // Both sizes must be positive, or neither coordinate is shifted.
    if (width > 0.0f && height > 0.0f) {
        x += 0.5f * width - world.pivotX;
        y += 0.5f * height - world.pivotY;
    }
}

// Takes the first pages bot of the window; items of a second one cannot be reached by a script.
ZCPages* pagesOf(ZCWindow* window) {
    for (size_t i = 0; i < window->windowBots.count(); ++i)
        if (auto* pages = dynamic_cast<ZCPages*>(window->windowBots.at(i))) return pages;
    return nullptr;
}

}  // namespace

ZCWindowManager* ZCGameScriptWorld::windows() const {
    ZCGameContext* context = ZCSettings::instance().context;
    return context ? &context->windowManager : nullptr;
}

ZCWindow* ZCGameScriptWorld::openWindow(const std::string& name) const {
    ZCWindowManager* manager = windows();
    if (!manager) return nullptr;
    // When two open windows share a name, the one nearer the front of the stack is used.
    for (ZCWindow* window : manager->openStack)
        if (window->name == name) return window;
    return nullptr;
}

std::vector<std::string> ZCGameScriptWorld::openWindowNames() {
    std::vector<std::string> names;
    if (ZCWindowManager* manager = windows())
        for (auto it = manager->openStack.rbegin(); it != manager->openStack.rend(); ++it) names.push_back((*it)->name);
    return names;
}

bool ZCGameScriptWorld::isWindowSettled(const std::string& name) {
    ZCWindow* window = openWindow(name);
    // A window is on the open stack while its show or hide still runs, so being found there is not
    // enough.
    return window && window->isShown() && !window->isAnimating();
}

int ZCGameScriptWorld::appMode() { return gAppMode; }

// Only presence is checked, not whether the widget is visible or enabled. On false, x and y are
// left as they were.
bool ZCGameScriptWorld::controlCentre(const std::string& name, int id, float& x, float& y) {
    ZCWindow* window = openWindow(name);
    ZOR::ZC_GUI_OBJECT* widget = window && window->gui ? window->gui->root->findChild(id) : nullptr;
    if (!widget) return false;
    widgetCentre(widget, x, y);
    return true;
}

bool ZCGameScriptWorld::itemCentre(const std::string& name, int index, int id, float& x, float& y) {
    ZCWindow* window = openWindow(name);
    ZCPages* pages = window ? pagesOf(window) : nullptr;
    // The index counts from zero. The negative test must come before the cast, which would turn -1
    // into a huge unsigned value.
    if (!pages || index < 0 || static_cast<size_t>(index) >= pages->items.size()) return false;
    ZCPagesItem* item = pages->items[static_cast<size_t>(index)];
    if (!item->gui) return false;
    ZOR::ZC_GUI_OBJECT* target = id < 0 ? item->gui->root : item->gui->root->findChild(id);
    if (!target) return false;
    if (id < 0) {
        // An item is hit anywhere in its box, which is centred on its root.
        ZOR::ZS_TRANSFORM3 world;
        target->transform->world(world);
        x = world.positionX;
        y = world.positionY;
    } else {
        widgetCentre(target, x, y);
    }
    return true;
}

bool ZCGameScriptWorld::cellCentre(int row, int column, float& x, float& y) {
    gcGame* game = gcGame::fromContext();
    gcGameplay* gameplay = game ? game->level.get() : nullptr;
    if (!gameplay || !gameplay->active) return false;
    const gcLevelSettings& level = gameplay->levelSettings;
    // Rows run along y and columns along x, so row is held against grid.y and column against
    // grid.x.
    if (row < 0 || column < 0 || row >= level.grid.y || column >= level.grid.x) return false;
    // The board finds the cell from the pointer by whole cell sizes from its
    // origin, so that is where its cell is hit.
    x = level.cellOriginX + (static_cast<float>(column) + 0.5f) * static_cast<float>(level.cellSize.x);
    // The added half aims at the middle of the cell: with origin 200 and cell size 40, index 3
    // gives 200 + 3.5 * 40 = 340.
    y = level.cellOriginY + (static_cast<float>(row) + 0.5f) * static_cast<float>(level.cellSize.y);
    return true;
}

bool ZCGameScriptWorld::labelText(const std::string& name, int id, std::string& utf8) {
    ZCWindow* window = openWindow(name);
    ZOR::ZC_GUI_OBJECT* widget = window && window->gui ? window->gui->root->findChild(id) : nullptr;
    // The cast gives null both for a missing widget and for one that is not a label, so one test
    // covers the two.
    auto* label = dynamic_cast<ZOR::ZC_GUI_WLABEL*>(widget);
    if (!label) return false;
    utf8 = wideToUtf8(label->text);
    return true;
}

// There is one slot: a second request before the frame is drawn replaces the first.
void ZCGameScriptWorld::requestShot(const std::string& path) { shotPath_ = path; }

void ZCGameScriptWorld::frameDrawn() {
    if (shotPath_.empty()) return;
    const std::string path = shotPath_;
    // Cleared before writing, so a shot that fails is reported once and not tried again on each
    // later frame.
    shotPath_.clear();
    if (!writeFrameAsPng(path)) std::fprintf(stderr, "script: the shot %s could not be written\n", path.c_str());
}

// Needs the GL context current on the calling thread and the finished frame still in the buffer
// being read, so it belongs after drawing and before the buffers are swapped.
bool writeFrameAsPng(const std::string& path) {
    if (!gRenderer || !gRenderer->window) return false;
    // Drawing still held back by the renderer or the device must reach GL first, or it would be
    // absent from the picture.
    gRenderer->flush();
    gRenderer->device->submitHeldCalls();
    int width = 0, height = 0;
    // This is the size in real pixels, which on high-density displays can exceed the window's
    // size.
    SDL_GL_GetDrawableSize(gRenderer->window, &width, &height);
    if (width <= 0 || height <= 0) return false;
    std::vector<unsigned char> rgba(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
    // Alignment 1 means no padding between rows, which the buffer size and the stride of width * 4
    // rely on. The setting stays in force afterwards.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    // The frame is opaque, whatever alpha the blending left behind.
    for (size_t i = 3; i < rgba.size(); i += 4) rgba[i] = 255;
    // GL reads from the bottom row up; the picture starts at the top.
    const int stride = width * 4;
    stbi_flip_vertically_on_write(1);
    const int written = stbi_write_png(path.c_str(), width, height, 4, rgba.data(), stride);
    // The flip flag stays set inside the library until changed, so it is put back whether or not
    // the write succeeded.
    stbi_flip_vertically_on_write(0);
    return written != 0;
}

// Null before the first step, when no script is named, and after endInputScript().
ZCGameScriptWorld* scriptWorld() { return gWorld; }

void stepInputScript(float delta) {
    if (!gLookedForScript) {
        gLookedForScript = true;
        gWorld = new ZCGameScriptWorld();
        gPlayer = createScriptPlayerFromEnvironment(gWorld);
        // Without a player the world has no use, so it goes at once, and finishScriptFrame() then
        // does nothing.
        if (!gPlayer) {
            delete gWorld;
            gWorld = nullptr;
        }
    }
    if (gPlayer) gPlayer->step(delta);
}

void finishScriptFrame() {
    if (gWorld) gWorld->frameDrawn();
}

// The player goes first because it holds a plain pointer to the world. Resetting the flag means a
// later step would look for a script again.
void endInputScript() {
    delete gPlayer;
    gPlayer = nullptr;
    delete gWorld;
    gWorld = nullptr;
    gLookedForScript = false;
}
