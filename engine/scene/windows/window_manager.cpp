/*
 * Keeps a game's windows in one front-to-back stack and walks it for frames, input and drawing.
 * Loading fills `loaded`, which owns the windows; the stack, the queue and the pending opens only
 * point into it. A window opened while a walk runs waits in `pendingOpens` until the outermost
 * walk ends, so indices into the stack stay valid. A modal window ends input walks and deactivates
 * what lies below it. Queued windows open one at a time, each when the one before it leaves the
 * stack.
 */
#include "engine/scene/windows/window_manager.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cassert>

#include "engine/core/resources/resource_item.h"
#include "engine/core/resources/repository.h"
#include "engine/core/text/conversions.h"
#include "engine/scene/gui/gui_resources.h"
#include "engine/scene/loader/loader.h"
#include "engine/scene/windows/window.h"
#include "engine/scene/windows/window_confirm.h"
#include "engine/scene/windows/window_registry.h"
#include "engine/scene/windows/window_widgets.h"

ZCWindowManager::ZCWindowManager(void* owner, const ZOR::ZC_STRING_TABLE* strings, WindowFallbackCreator fallback)
    : owner(owner), strings(strings), fallback(fallback)
{
}

ZCWindowManager::~ZCWindowManager() { clear(); }

// ---------------------------------------------------------------------------
// Loading

int ZCWindowManager::loadWindowList(const std::string& resourceName)
{
    pugi::xml_document* document = getResourceXml(resourceName);
    if (!document || !document->document_element())
        fatalLoadError(resourceName);
    for (pugi::xml_node child : document->document_element().children()) {
        if (child.type() != pugi::node_element)
            continue;
        // Each child element must name a file; comments and other non-element nodes were skipped
        // above.
        pugi::xml_attribute file = child.attribute("file");
        if (!file)
            fatalLoadError(resourceName);
        loadWindow(file.value());
    }
    // Released only after the loop, because the children being walked live inside this document.
    ZOR::ZC_RESOURCE_ITEM::releaseXml(document);
    return 1;
}

ZCWindow* ZCWindowManager::loadWindow(const std::string& resourceName)
{
    pugi::xml_document* document = getResourceXml(resourceName);
    if (!document || !document->document_element())
        fatalLoadError(resourceName);
    // The built-in creator is tried first, then the fallback; a document neither turns into a
    // window is a load error.
    ZCWindow* window = createWindowFromXml(*document);
    if (!window && fallback)
        window = fallback(*document);
    if (!window)
        fatalLoadError(resourceName);
    window->manager = this;
    window->onSoundCallback = onSound;
    relocaliseWindow(window);
    // Records the appending thread before the list grows, so that lookupAllowed lets this thread
    // search while the loading screen is still up.
    mAppender.store(std::this_thread::get_id());
    loaded.push_back(window);
    ZOR::ZC_RESOURCE_ITEM::releaseXml(document);
    return window;
}

void ZCWindowManager::relocaliseWindow(ZCWindow* window)
{
    if (window && strings)
        relocaliseLabels(window->gui->root, strings);
}

// ---------------------------------------------------------------------------
// Finding and opening

bool ZCWindowManager::lookupAllowed() const
{
    // `loaded` has no lock, so a search is allowed with no loading screen, once its progress is
    // complete, or from the thread that last appended a window.
    return !gLoaderScreen || gLoaderScreen->isLoaded() || std::this_thread::get_id() == mAppender.load();
}

ZCWindow* ZCWindowManager::findWindow(const std::string& name) const
{
    assert(lookupAllowed());
    for (ZCWindow* window : loaded) {
        if (window->name == name)
            return window;
    }
    return nullptr;
}

// Searches the stack only, so a window still waiting in `pendingOpens` is not found.
ZCWindow* ZCWindowManager::findOpenWindow(const std::string& name) const
{
    for (ZCWindow* window : openStack) {
        if (window->name == name)
            return window;
    }
    return nullptr;
}

ZCWindow* ZCWindowManager::open(const std::string& name, int immediately) { return openWindow(findWindow(name), immediately); }

ZCWindow* ZCWindowManager::openWindow(ZCWindow* window, int immediately)
{
    if (!window || window->isShown())
        return window;
    if (!window->loaded)
        window->loadResources();
    // Showing starts at once even when the place on the stack has to wait, so a second open in the
    // same walk sees the window as shown and adds no second entry.
    window->show(immediately);
    if (busy())
        pendingOpens.push_back(window);
    else
        pushOpen(window);
    return window;
}

ZCWindow* ZCWindowManager::openConfirm(const std::string& name, void* confirmOwner,
                                       void (*answer)(void* owner, int answer))
{
    ZCWindow* window = open(name, 0);
    // The answer is attached even if the window was already open, so the latest caller replaces
    // the earlier one. The cast gives null for a missing window or another kind.
    if (auto* confirm = dynamic_cast<ZCWindow_Confirm*>(window)) {
        confirm->onOwnerAnswer.userData = confirmOwner;
        confirm->onOwnerAnswer.function = answer;
    }
    return window;
}

ZCWindow* ZCWindowManager::openQueued(const std::string& name)
{
    ZCWindow* window = findWindow(name);
    if (!window)
        return nullptr;
    // The front of the queue is the window now open; it stays there until update sees it close.
    // With A open, queueing B gives [A, B], and B opens when A goes.
    if (queue.empty())
        openWindow(window, 0);
    queue.push_back(window);
    return window;
}

void ZCWindowManager::unloadWindow(const std::string& name)
{
    ZCWindow* window = findWindow(name);
    if (!window || !window->loaded)
        return;
    // Textures are still drawn during the animation, so the unload is only flagged here.
    if (window->isAnimating()) {
        window->unloadPending = true;
        return;
    }
    window->unloadResources();
}

// ---------------------------------------------------------------------------
// The stack

void ZCWindowManager::notify(const std::string& text)
{
    // Calls a copy, so the handler may replace or clear onStringEvent while it runs.
    if (Closure<void(const std::string&)> call = onStringEvent)
        call(text);
}

void ZCWindowManager::pushOpen(ZCWindow* window)
{
    // A window re-opened before it left the stack (from its own hidden
    // callback) keeps one entry: two would update and draw it twice.
    removeFromStack(window);
    openStack.insert(openStack.begin(), window);
    if (window->modal)
        updateModal();
    // Higher layers come first. The new window was put at the front and the sort is stable, so it
    // leads its own layer: adding a 0 to layers [5, 0] gives [5, new 0, old 0].
    std::stable_sort(openStack.begin(), openStack.end(),
                     [](const ZCWindow* a, const ZCWindow* b) { return a->layer > b->layer; });
    notify("open." + window->name);
}

void ZCWindowManager::removeFromStack(ZCWindow* window)
{
    openStack.erase(std::remove(openStack.begin(), openStack.end(), window), openStack.end());
}

void ZCWindowManager::updateModal()
{
    // The hooks called here may open windows: those wait for the walk's end.
    beginWalk();
    // Walks a copy, so hooks that change the stack cannot disturb the loop.
    const std::vector<ZCWindow*> walk = openStack;
    bool belowModal = false;
    for (ZCWindow* window : walk) {
        if (!belowModal) {
            window->active = true;
            window->onMouseMove();
            window->onActivated();
            if (Closure<void()> call = window->onActivatedCallback)
                call();
            // Set after the window's own turn, so the topmost modal window stays active. With [A,
            // modal M, B], A and M are activated and B is deactivated.
            belowModal = window->modal;
        } else {
            window->active = false;
            window->onDeactivated();
            if (Closure<void()> call = window->onDeactivatedCallback)
                call();
        }
    }
    endWalk();
}

void ZCWindowManager::endWalk()
{
    // Walks nest, as when update calls updateModal; only the outermost one releases the waiting
    // windows.
    if (--mWalkDepth > 0)
        return;
    while (!pendingOpens.empty()) {
        std::vector<ZCWindow*> opens;
        // Swapped out first, because pushOpen can run hooks that add more pending opens; the outer
        // loop repeats until none remain.
        opens.swap(pendingOpens);
        for (ZCWindow* window : opens)
            pushOpen(window);
    }
}

// ---------------------------------------------------------------------------
// Frames, input and drawing

void ZCWindowManager::update()
{
    beginWalk();
    bool belowModal = false;
    for (size_t i = 0; i < openStack.size(); ++i) {
        ZCWindow* window = openStack[i];
        // Windows below a modal one still update, but with the pointer set away so they do not
        // react to it; it is restored right after each.
        ZOR::setPointerAway(belowModal);
        const int answer = window->update();
        ZOR::setPointerAway(false);
        belowModal = belowModal || window->modal;
        if (answer == 2)
            continue;
        if (answer == 0) {
            // Removal shifts the indices, which is harmless because the pass ends at the break
            // below; the remaining windows update next frame.
            removeFromStack(window);
            notify("close." + window->name);
            // Windows the closed modal one was covering may become active again.
            if (window->modal)
                updateModal();
            if (!queue.empty() && queue.front() == window) {
                queue.pop_front();
                if (!queue.empty())
                    openWindow(queue.front(), 0);
            }
        }
        break;
    }
    endWalk();
}

bool ZCWindowManager::onMouseDown(int code)
{
    beginWalk();
    bool ended = false;
    for (size_t i = 0; i < openStack.size() && !ended; ++i) {
        ZCWindow* window = openStack[i];
        // A modal window ends the walk even when it did not take the press, so nothing beneath it
        // hears of it.
        ended = static_cast<bool>(window->onMouseDown(code)) || window->modal;
    }
    endWalk();
    return ended;
}

int ZCWindowManager::onMouseUp(int code)
{
    beginWalk();
    bool ended = false;
    for (size_t i = 0; i < openStack.size() && !ended; ++i) {
        ZCWindow* window = openStack[i];
        if (ZOR::ZS_GUI_EVENT* record = window->onMouseUp(code)) {
            // For a window named "menu" and control 3 the text is "click.menu.3".
            notify("click." + window->name + "." + intToString(record->id));
            ended = true;
        }
        ended = ended || window->modal;
    }
    endWalk();
    return ended ? 1 : 0;
}

bool ZCWindowManager::onMouseMove()
{
    // Hover callbacks may open windows: like the other walks, this one
    // defers them to its end.
    beginWalk();
    bool ended = false;
    for (size_t i = 0; i < openStack.size() && !ended; ++i) {
        ZCWindow* window = openStack[i];
        ended = window->onMouseMove() != nullptr || window->modal;
    }
    endWalk();
    return ended;
}

void ZCWindowManager::draw()
{
    // Back to front, so the first window of the stack is drawn last, on top. The test precedes the
    // decrement, so an empty stack draws nothing and the unsigned index never wraps inside the
    // loop.
    for (size_t i = openStack.size(); i-- > 0;)
        openStack[i]->draw();
}

void ZCWindowManager::clear()
{
    openStack.clear();
    queue.clear();
    pendingOpens.clear();
    std::vector<ZCWindow*> windows;
    // The lists are emptied before any window is deleted, so a destructor that calls back into the
    // manager finds no dangling pointers.
    windows.swap(loaded);
    for (ZCWindow* window : windows)
        delete window;
}
