/*
 * Shows the loading screen while a worker function sets up the game. The constructor reads a
 * background, a logo, an animation and a stack of splashes from an XML description and names the
 * worker; start() then sets things going. update() fades the splashes one after another, and
 * draw() paints whatever they leave visible. Once the splashes are through and the worker has
 * ended, the windows it loaded are updated and drawn too. isLoaded() then opens a transition
 * window, whose shown callback sets done and so ends the screen.
 */
#include "game/app/loader_screen.h"

#include <pugixml.hpp>

#include <cstdio>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/platform/files.h"
#include "engine/core/render/quad.h"
#include "engine/core/render/renderer.h"
#include "engine/core/resources/file_system.h"
#include "engine/core/resources/repository.h"
#include "engine/core/resources/resource_item.h"
#include "engine/core/result_codes.h"
#include "engine/core/text/conversions.h"
#include "engine/scene/bots/bot_color.h"
#include "engine/scene/windows/window.h"
#include "engine/scene/windows/window_manager.h"
#include "engine/core/threads.h"
#include "game/app/game.h"
#include "game/progress/settings.h"

namespace {

ZCWindowManager* contextWindows() {
    ZCGameContext* context = ZCSettings::instance().context;
    return context ? &context->windowManager : nullptr;
}

// A splash picture is read straight from its file: it must be one inside
// the Resources folder (the current folder) that exists.
bool usableSplashFile(const std::string& path) {
    return !path.empty() && isPathInsideResources(path) && plat::pathKind(path) == plat::PathKind::File;
}

}  // namespace

// Falls back to the context's window manager when none is passed. That can be null as well, so
// later uses of mWindows check it.
gcLoaderScreen::gcLoaderScreen(ZCWindowManager* windows) : mWindows(windows ? windows : contextWindows()) {
    worker = loaderThreadMain;
    readDescription();
}

// Without a description document the members keep their defaults and there are no splashes to wait
// for. Missing elements need no checks of their own: pugixml's null nodes give null attributes and
// no children.
void gcLoaderScreen::readDescription() {
    pugi::xml_document* document = getResourceXml(kDescription);
    if (!document) return;
    const pugi::xml_node root = document->document_element();
    if (pugi::xml_node element = root.child("background")) background.loadXml(element);
    if (pugi::xml_node element = root.child("logo")) logo.loadXml(element);
    if (pugi::xml_node element = root.child("animation")) animation.loadXml(element);

    const pugi::xml_node list = root.child("splashes");
    if (pugi::xml_attribute a = list.attribute("time_per_splash")) timePerSplash = stringToFloat(a.value());
    if (pugi::xml_attribute a = list.attribute("time_fade")) timeFade = stringToFloat(a.value());
    if (pugi::xml_attribute a = list.attribute("back_color")) {
        ZOR::ZS_COLOR color = 0;
        parseColorARGB(a.value(), color);
        makeBackColor(color);
    }
    for (pugi::xml_node splash : list.children()) {
        if (splash.type() == pugi::node_element) addSplash(splash);
    }
    // Pairs with getResourceXml above; the nodes read from the document must not be used after
    // this.
    ZOR::ZC_RESOURCE_ITEM::releaseXml(document);
}

void gcLoaderScreen::makeBackColor(ZOR::ZS_COLOR color) {
    if (!gRenderer) return;
    mBackTexture = gRenderer->createTexture(2, 2);
    // On failure hasBackColor stays false, so draw() leaves the colour layer out.
    if (!mBackTexture) return;
    const ZOR::ZS_COLOR texels[4] = {color, color, color, color};
    gRenderer->writeTexels(mBackTexture, texels);
    mBackColor = color;
    backColorSprite.attachTexture(mBackTexture);
    const int width = gAppState ? gAppState->width : 1024;
    const int height = gAppState ? gAppState->height : 768;
    backColorSprite.setSize(static_cast<float>(width), static_cast<float>(height));
    backColorSprite.setHotSpot(4);
    // The sprite sits at half the screen size: 1024 by 768 puts it at 512, 384.
    backColorSprite.transform()->positionX = static_cast<float>(width / 2);
    backColorSprite.transform()->positionY = static_cast<float>(height / 2);
    backColorSprite.transform()->positionZ = 0.0f;
    hasBackColor = true;
}

// A path that is not a usable file adds no splash, and an empty one is passed over silently. A
// usable file whose texture fails to load still becomes a splash with the default texture, so it
// keeps its turn and its time.
void gcLoaderScreen::addSplash(const pugi::xml_node& node) {
    const std::string file = node.child("FILE").text().as_string();
    if (!usableSplashFile(file)) {
        if (!file.empty()) std::fprintf(stderr, "Loading screen: the splash \"%s\" is skipped\n", file.c_str());
        return;
    }
    ZOR::ZS_TEXTURE* texture = gRenderer ? gRenderer->loadTexture(file) : nullptr;
    if (!texture) texture = ZOR::defaultTexture();
    auto* quad = new ZOR::ZC_QUAD();
    quad->allocVertices();
    // A transform of its own, made by the quad.
    quad->constructFromTexture(texture, nullptr);
    // Without a renderer there is no texture to take; the splash still keeps its place.
    if (!quad->transform) quad->setTransform(nullptr);
    if (pugi::xml_node pos = node.child("POS")) {
        ZOR::ZS_VECTOR2 at{0.0f, 0.0f};
        at.parse(pos.text().as_string());
        quad->transform->positionX = at.x;
        quad->transform->positionY = at.y;
        quad->transform->positionZ = 0.0f;
    }
    // Only the presence of the element counts; its content is not read.
    if (node.child("HOT_SPOT")) quad->setHotSpot(4, 0.0f, 0.0f);
    splashes.push_back(quad);
}

void gcLoaderScreen::stopWorker() {
    if (!thread) return;
    ZOR::stopThread(thread);
    thread = nullptr;
}

gcLoaderScreen::~gcLoaderScreen() {
    // Before anything of the screen goes: its pictures' uses go back to the
    // repository the worker may still be filling.
    stopWorker();
    // The default texture is shared, so it is not deleted here; the sprite is then pointed at it
    // so that it keeps no reference to the deleted one.
    if (mBackTexture && gRenderer && mBackTexture != ZOR::defaultTexture()) gRenderer->deleteTexture(mBackTexture);
    mBackTexture = nullptr;
    backColorSprite.attachTexture(ZOR::defaultTexture());
    for (ZOR::ZC_QUAD* quad : splashes) {
        if (gRenderer && quad->texture && quad->texture != ZOR::defaultTexture()) gRenderer->releaseTexture(quad->texture);
        quad->destroy();
    }
    splashes.clear();
    bots.clear();
}

void gcLoaderScreen::start() {
    ZC_LOADER::start();
    animation.start();
}

// Once true it stays true, and the cached flag keeps the thread from being joined again. Without a
// thread the base loader's own state decides.
bool gcLoaderScreen::workerEnded() {
    if (mWorkerEnded) return true;
    if (!thread) {
        // No thread was started: nothing is built off this thread.
        if (!ZC_LOADER::isLoaded()) return false;
        mWorkerEnded = true;
        mWorkerResult = result();
        return true;
    }
    if (!hasResult()) return false;
    // The worker has published its answer; its return is a moment away.
    mWorkerResult = ZOR::joinThread(thread);
    // A published result takes precedence over the value the thread returned.
    if (hasResult()) mWorkerResult = result();
    mWorkerEnded = true;
    return true;
}

// Starts fading the current splash to transparent over timeFade but leaves the index alone;
// skipSplash() moves it on.
bool gcLoaderScreen::nextSplash() {
    if (splashes.empty() || splashIndex >= splashCount()) return false;
    ZOR::ZC_QUAD* quad = splashes[static_cast<size_t>(splashIndex)];
    bots.add(new ZOR::ZC_BOT_COLOR(timeFade, quad, 0x00FFFFFF, 0.0f));
    return true;
}

void gcLoaderScreen::skipSplash() {
    // Restarting the timer gives the next splash its full time. The index moves only after
    // nextSplash(), which reads it to find the splash to fade.
    splashTimer = 0.0f;
    nextSplash();
    ++splashIndex;
}

// With time_per_splash 2 and frames of 0.5, a splash starts to fade every fourth frame: three
// splashes go at frames 4, 8 and 12, and the windows can update from frame 13.
void gcLoaderScreen::update() {
    animation.update();
    bots.update();
    if (splashIndex < splashCount()) {
        splashTimer += gFrameDelta;
        if (splashTimer >= timePerSplash) skipSplash();
        return;
    }
    // The windows were loaded by the worker: they wait until it has ended.
    if (mWindows && workerEnded()) mWindows->update();
}

void gcLoaderScreen::draw() {
    // The windows go first because the splashes are painted over them: the last splash may still
    // be fading when they appear.
    if (splashIndex >= splashCount() && mWindows && workerEnded()) mWindows->draw();
    // An opaque splash on an opaque back colour hides everything under it:
    // what it hides is not drawn (a software renderer pays for every layer).
    int bottom = splashCount() - 1;
    bool covered = false;
    // Looks for the frontmost splash that is not fully faded. If splash 0 is gone and splash 1 is
    // opaque over an opaque back colour, painting starts at 1; if splash 1 is half faded,
    // everything beneath it is painted.
    for (int i = 0; i < splashCount(); ++i) {
        const ZOR::ZS_COLOR alpha = splashAlpha(i);
        if (alpha == 0) continue;
        if (hasBackColor && (mBackColor >> 24) == 0xFF && alpha == 0xFF000000u) {
            bottom = i;
            covered = true;
        }
        break;
    }
    if (!covered) {
        background.draw();
        logo.draw();
        animation.draw();
    }
    // Painted from last to first, so splash 0 ends up on top and its fading uncovers the next one.
    for (int i = bottom; i >= 0; --i) {
        ZOR::ZC_QUAD* quad = splashes[static_cast<size_t>(i)];
        const ZOR::ZS_COLOR alpha = splashAlpha(i);
        if (alpha == 0) continue;
        if (hasBackColor) {
            ZOR::ZC_MESH& back = backColorSprite.mesh;
            // The back colour takes on its splash's alpha, so both fade together; otherwise it
            // would go on hiding the splash below.
            for (int v = 0; v < back.vertexCount; ++v) back.vertices[v].color = (back.vertices[v].color & 0x00FFFFFFu) | alpha;
            backColorSprite.draw();
        }
        quad->draw();
    }
}

// Reads the fade from the first vertex and leaves the alpha in the top byte: 0x80FFFFFF gives
// 0x80000000. A quad without vertices counts as opaque.
ZOR::ZS_COLOR gcLoaderScreen::splashAlpha(int index) const {
    const ZOR::ZC_QUAD* quad = splashes[static_cast<size_t>(index)];
    return quad->vertices ? (quad->vertices[0].color & 0xFF000000u) : 0xFF000000u;
}

// Besides answering, this starts the closing transition once the splashes and the worker are
// finished. Without a window manager or a transition window, loading ends at once.
bool gcLoaderScreen::isLoaded() {
    if (done) return true;
    if (splashIndex < splashCount() || !workerEnded()) return false;
    ZCWindow* transition = mWindows ? mWindows->open(kTransitionWindow, 0) : nullptr;
    if (!transition) {
        done = true;
        return true;
    }
    transition->onShownCallback.userData = this;
    transition->onShownCallback.function = onTransitionDone;
    return done;
}

void gcLoaderScreen::onTransitionDone(void* self) {
    auto* screen = static_cast<gcLoaderScreen*>(self);
    // Set before the window manager is checked, so the screen finishes even if there is nothing to
    // hide.
    screen->done = true;
    if (!screen->mWindows) return;
    if (ZCWindow* transition = screen->mWindows->findOpenWindow(kTransitionWindow)) {
        transition->hide(0);
        transition->onShownCallback = {};
    }
}

// The worker's body: the screens are loaded only after setup() has succeeded. A missing game or a
// failed setup returns RC_LOAD_FAIL, and the message tells a requested stop from other failures.
int loaderThreadMain(ZOR::ZC_LOADER* loader) {
    loader->setProgress(10);
    gcGame* game = gcGame::fromContext();
    if (!game || !game->setup()) {
        std::fprintf(stderr, "Loading the game failed%s\n", ZOR::threadStopRequested() ? ": it was asked to stop" : "");
        return ZOR::RC_LOAD_FAIL;
    }
    loader->setProgress(40);
    game->loadScreens();
    return 1;
}
