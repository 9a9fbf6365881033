#pragma once
// The event hub: typed events by id between parts of the game that do not
// know each other. Posts reach every registered listener at once; events
// without arguments may instead be queued and delivered together by flush.
#include <cstddef>
#include <string>
#include <vector>

#include "engine/scene/events/event_ids.h"
#include "engine/scene/events/listener.h"

class ZCProperty;

namespace ZOR {

class ZC_EVENT_DISPATCHER {
public:
    ZC_EVENT_DISPATCHER() = default;
    ZC_EVENT_DISPATCHER(const ZC_EVENT_DISPATCHER&) = delete;
    ZC_EVENT_DISPATCHER& operator=(const ZC_EVENT_DISPATCHER&) = delete;

    // A listener added while an event is being delivered hears only the
    // events posted after the outermost delivery has ended.
    void addListener(gListener* listener);
    // A listener removed while an event is being delivered is not called
    // again, not even later in that delivery, so it may be destroyed at once.
    void removeListener(gListener* listener);
    bool isListening(const gListener* listener) const;

    // An event without arguments; deferred appends it to the queue.
    void post(int id, bool deferred = false);

    // An event with arguments, delivered at once to every listener that
    // stored a Closure<Signature> under `id`. Each listener gets its own copy
    // of arguments taken by value.
    template <typename Signature, typename... Args>
    void send(int id, const Args&... args)
    {
        beginDispatch();
        deliver<Signature>(id, args...);
        endDispatch();
    }

    void sendTextEvent(int id, const std::string& text);
    void sendTextPropertyEvent(const std::string& key, const ZCProperty* property);

    // Delivers the queued ids in order; ids queued by handlers meanwhile are
    // delivered in the same flush.
    void flush();
    // Applies the additions and removals made during a delivery; nothing
    // while one is still running.
    void applyPending();
    void clear();

    bool isDispatching() const { return mDepth > 0; }
    size_t queuedCount() const { return mQueue.size(); }

private:
    void beginDispatch() { ++mDepth; }
    void endDispatch();

    template <typename Signature, typename... Args>
    void deliver(int id, const Args&... args)
    {
        // Slots of removed listeners are emptied, never erased, until the
        // outermost delivery ends, so indices stay put even when a handler
        // posts again.
        for (size_t i = 0; i < mListeners.size(); ++i) {
            const gListener* listener = mListeners[i];
            if (!listener)
                continue;
            const Closure<Signature> callback = listener->find<Signature>(id);
            if (callback)
                callback(args...);
        }
    }

    std::vector<int> mQueue;
    std::vector<gListener*> mListeners;  // registration order; null = removed
    int mDepth = 0;                      // nested deliveries
    std::vector<gListener*> mPendingAdditions;
    bool mHasHoles = false;
};

}  // namespace ZOR
