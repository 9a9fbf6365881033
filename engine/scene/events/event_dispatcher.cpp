/*
 * Keeps the listener list stable while events are delivered. A depth counter tells whether a
 * delivery is running: meanwhile removals only empty a slot and additions wait in a second list.
 * When the outermost delivery ends, applyPending closes the gaps and appends the waiting
 * listeners.
 */
#include "engine/scene/events/event_dispatcher.h"

#include <algorithm>

namespace ZOR {

namespace {

template <typename T>
bool holds(const std::vector<T*>& items, const T* item)
{
    return std::find(items.begin(), items.end(), item) != items.end();
}

}  // namespace

void ZC_EVENT_DISPATCHER::addListener(gListener* listener)
{
    if (!listener || holds(mListeners, listener))
        return;
    if (isDispatching()) {
        // A listener removed and added again within one delivery also lands here, since its old
        // slot is already null; it then moves to the end of the order.
        if (!holds(mPendingAdditions, listener))
            mPendingAdditions.push_back(listener);
        return;
    }
    mListeners.push_back(listener);
}

void ZC_EVENT_DISPATCHER::removeListener(gListener* listener)
{
    if (!listener)
        return;
    // The last word wins: a listener added and removed in one delivery ends
    // up removed.
    auto pending = std::find(mPendingAdditions.begin(), mPendingAdditions.end(), listener);
    if (pending != mPendingAdditions.end())
        mPendingAdditions.erase(pending);
    auto it = std::find(mListeners.begin(), mListeners.end(), listener);
    if (it == mListeners.end())
        return;
    if (isDispatching()) {
        *it = nullptr;
        mHasHoles = true;
    } else {
        mListeners.erase(it);
    }
}

bool ZC_EVENT_DISPATCHER::isListening(const gListener* listener) const
{
    // True for a waiting listener too, although it hears nothing yet.
    return listener && (holds(mListeners, listener) || holds(mPendingAdditions, listener));
}

void ZC_EVENT_DISPATCHER::post(int id, bool deferred)
{
    if (deferred) {
        mQueue.push_back(id);
        return;
    }
    send<void()>(id);
}

// Listeners are matched by exact signature: one stored with const std::string& instead of
// std::string is not found.
void ZC_EVENT_DISPATCHER::sendTextEvent(int id, const std::string& text)
{
    send<void(std::string)>(id, text);
}

void ZC_EVENT_DISPATCHER::sendTextPropertyEvent(const std::string& key, const ZCProperty* property)
{
    send<void(std::string, const ZCProperty*)>(EV_PLAYER_PROPERTY_CHANGED, key, property);
}

void ZC_EVENT_DISPATCHER::flush()
{
    if (mQueue.empty())
        return;
    // The whole queue counts as one delivery, so a listener added by the handler of the first id
    // does not hear the later ids of this flush.
    beginDispatch();
    for (size_t i = 0; i < mQueue.size(); ++i) {
        // With 7 and 8 queued, a handler of 7 that defers 9 makes the order 7, 8, 9. The index and
        // the copied id stay valid when the vector reallocates.
        const int id = mQueue[i];  // the queue may grow under the handlers
        deliver<void()>(id);
    }
    mQueue.clear();
    endDispatch();
}

void ZC_EVENT_DISPATCHER::endDispatch()
{
    if (--mDepth == 0)
        applyPending();
}

void ZC_EVENT_DISPATCHER::applyPending()
{
    if (isDispatching())
        return;
    if (mHasHoles) {
        mListeners.erase(std::remove(mListeners.begin(), mListeners.end(), nullptr), mListeners.end());
        mHasHoles = false;
    }
    for (gListener* listener : mPendingAdditions)
        if (!holds(mListeners, listener))
            mListeners.push_back(listener);
    mPendingAdditions.clear();
}

void ZC_EVENT_DISPATCHER::clear()
{
    // Within a flush this also ends its loop, as the size it tests drops to zero.
    mQueue.clear();
    mPendingAdditions.clear();
    if (isDispatching()) {
        std::fill(mListeners.begin(), mListeners.end(), nullptr);
        mHasHoles = true;
    } else {
        mListeners.clear();
    }
}

}  // namespace ZOR
