#pragma once
// Owns every window of the game: loads them from a window list, opens them
// by name onto a stack ordered by layer, shows queued windows one after
// another, routes input top-down (a modal window ends the walk), updates the
// open windows top-down and draws them bottom-up.
#include <atomic>
#include <deque>
#include <string>
#include <thread>
#include <vector>

#include "engine/scene/events/closure.h"

namespace pugi {
class xml_document;
}

namespace ZOR {
class ZC_STRING_TABLE;
}

class ZCWindow;

// Makes a window for a file whose type the registry does not hold; reads and
// places it itself. Null when it cannot.
using WindowFallbackCreator = ZCWindow* (*)(const pugi::xml_document& document);

class ZCWindowManager {
public:
    ZCWindowManager(void* owner, const ZOR::ZC_STRING_TABLE* strings, WindowFallbackCreator fallback = nullptr);
    ZCWindowManager(const ZCWindowManager&) = delete;
    ZCWindowManager& operator=(const ZCWindowManager&) = delete;
    virtual ~ZCWindowManager();

    // Every "file" of the list's root children; a list or a window file that
    // cannot be loaded, a child without "file" or a file no creator makes
    // ends the program with the loading-error box. Answers 1.
    int loadWindowList(const std::string& resourceName);
    ZCWindow* loadWindow(const std::string& resourceName);
    // Gives every label of the window the string table's text for its own.
    void relocaliseWindow(ZCWindow* window);

    ZCWindow* findWindow(const std::string& name) const;
    ZCWindow* findOpenWindow(const std::string& name) const;
    // Null for an unknown name; a shown window is answered unchanged. While a
    // walk runs, the window shows at once and joins the stack after it.
    ZCWindow* open(const std::string& name, int immediately = 0);
    // Opens it and, for a confirmation window, sets who hears the answer.
    ZCWindow* openConfirm(const std::string& name, void* owner, void (*answer)(void* owner, int answer));
    // Opens it now when the queue is empty; in every case appends it.
    ZCWindow* openQueued(const std::string& name);
    // Gives the window's resources back, at the end of its hide when it
    // still animates.
    void unloadWindow(const std::string& name);

    void update();
    bool onMouseDown(int code);
    int onMouseUp(int code);
    bool onMouseMove();
    void draw();
    // Deletes every loaded window and empties the stack and the queue.
    void clear();

    bool busy() const { return mWalkDepth > 0; }

    void* owner;
    const ZOR::ZC_STRING_TABLE* strings;
    std::vector<ZCWindow*> openStack;  // index 0 is the top
    std::vector<ZCWindow*> loaded;     // owned, in load order
    std::deque<ZCWindow*> queue;       // its front is the queued window now showing
    WindowFallbackCreator fallback;
    Closure<void(const std::string&)> onStringEvent;  // "open.", "close.", "click." events
    std::vector<ZCWindow*> pendingOpens;
    Closure<void(const std::string&)> onSound;  // handed to every window loaded

private:
    ZCWindow* openWindow(ZCWindow* window, int immediately);
    void pushOpen(ZCWindow* window);
    void updateModal();
    void removeFromStack(ZCWindow* window);
    void beginWalk() { ++mWalkDepth; }
    // The last walk to end puts the windows opened meanwhile on the stack.
    void endWalk();
    void notify(const std::string& text);
    // Windows are appended on the loader thread; the main thread looks them
    // up only once the loader has handed over.
    bool lookupAllowed() const;

    int mWalkDepth = 0;
    std::atomic<std::thread::id> mAppender{};
};
