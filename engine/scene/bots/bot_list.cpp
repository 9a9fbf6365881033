/*
 * Keeps owned objects in descending sort key order and passes messages to them while their
 * handlers may change the list. Each pass runs between beginWalk and endWalk, which count nested
 * passes. During a pass slots are emptied but not erased, so indexes stay valid, and endWalk
 * closes the gaps when the outermost pass ends. Updates run front to back and draws back to front,
 * so the object updated first is drawn last.
 */
#include "engine/scene/bots/bot_list.h"

#include <algorithm>

#include "engine/core/result_codes.h"
#include "engine/scene/bots/base.h"

namespace ZOR {

bool filterAccepts(int mode, uint8_t group, uint8_t level)
{
    switch (mode) {
    case FILTER_AT_MOST: return group <= level;
    case FILTER_EQUAL: return group == level;
    case FILTER_AT_LEAST: return group >= level;
    case FILTER_NOT_EQUAL: return group != level;
    // FILTER_ALWAYS and unknown modes let everything through. With the list's defaults, at least
    // level 1, group 0 is skipped.
    default: return true;
    }
}

void ZC_BOT_LIST::add(ZC_BASE* object)
{
    if (object)
        mObjects.push_back(object);
}

void ZC_BOT_LIST::beginWalk()
{
    ++mWalkDepth;
}

void ZC_BOT_LIST::endWalk()
{
    if (--mWalkDepth > 0)
        return;
    if (mHasHoles) {
        // The slots go before the deletions below, so no destructor can find an emptied slot or a
        // doomed object in the list.
        mObjects.erase(std::remove(mObjects.begin(), mObjects.end(), nullptr), mObjects.end());
        mHasHoles = false;
    }
    // A destructor may touch the list again; it then sees a settled list.
    std::vector<ZC_BASE*> doomed;
    doomed.swap(mDoomed);
    for (ZC_BASE* object : doomed)
        delete object;
}

void ZC_BOT_LIST::remove(size_t index, bool destroy)
{
    ZC_BASE* object = mObjects[index];
    if (mWalkDepth > 0) {
        // Erasing here would shift the later slots: with a pass at index 2, object 3 would move to
        // 2 and be skipped. The object must not be null, since a detach writes to it below.
        mObjects[index] = nullptr;
        mHasHoles = true;
        if (destroy)
            mDoomed.push_back(object);
    } else {
        mObjects.erase(mObjects.begin() + std::ptrdiff_t(index));
        if (destroy)
            delete object;
    }
    if (!destroy)
        object->listMark = 0;
}

void ZC_BOT_LIST::update()
{
    if (paused || isEmpty())
        return;
    beginWalk();
    const bool nested = mWalkDepth > 1;
    ZC_BASE* current = nullptr;
    bool stopped = false;
    for (size_t i = 0; i < mObjects.size(); ++i) {
        ZC_BASE* object = mObjects[i];
        if (!object)
            continue;
        // The first object is compared with itself, which never counts as out of order. The check
        // comes before the filter, so skipped objects are kept sorted too.
        const ZC_BASE* previous = current ? current : object;
        current = object;
        if (object->sortKey > previous->sortKey)
            mOrderBroken = true;
        if (!filterAccepts(updateMode, object->updateGroup, updateLevel))
            continue;
        const int answer = object->handleMessage(MSG_UPDATE, 0.0f, 0.0f, 0.0f, nullptr);
        // The handler may have cleared or detached its own slot; then the
        // object is no longer ours to delete.
        const bool stillHere = mObjects[i] == object;
        if (answer == RC_FINISHED) {
            if (stillHere) {
                mObjects[i] = nullptr;
                mHasHoles = true;
                // In a nested pass an outer handler of this same object may still be running, so
                // its deletion waits. In the outermost pass its handler has returned and it can go
                // at once.
                if (nested)
                    mDoomed.push_back(object);
                else
                    delete object;
            }
            // The object may be gone, so its sort key must not be read for the next comparison.
            // The neighbours left on both sides of the gap are compared in the next update.
            current = nullptr;
        } else if (answer == RC_STOP) {
            stopped = true;
            break;
        }
    }
    endWalk();
    // Sorting waits for the outermost pass, as it would move objects under a running index, and
    // for endWalk, as the comparison reads every slot. After RC_STOP the flag stays set and a
    // later update sorts. Keys 3, 5, 3 become 5, 3, 3, with the equal ones in their old order.
    if (!stopped && !nested && mOrderBroken) {
        std::stable_sort(mObjects.begin(), mObjects.end(),
                         [](const ZC_BASE* a, const ZC_BASE* b) { return a->sortKey > b->sortKey; });
        mOrderBroken = false;
    }
}

void ZC_BOT_LIST::draw()
{
    beginWalk();
    // The size is taken once, so objects added while drawing wait for the next draw.
    for (size_t i = mObjects.size(); i-- > 0;) {
        ZC_BASE* object = mObjects[i];
        if (!object || !filterAccepts(drawMode, object->drawGroup, drawLevel))
            continue;
        if (object->handleMessage(MSG_DRAW, 0.0f, 0.0f, 0.0f, nullptr) == RC_STOP)
            break;
    }
    endWalk();
}

int ZC_BOT_LIST::broadcast(int message, float a, float b, float c, void* data, uint32_t id)
{
    int answer = 0;
    beginWalk();
    // Neither paused nor the group filters apply here, unlike in update.
    for (size_t i = 0; i < mObjects.size(); ++i) {
        ZC_BASE* object = mObjects[i];
        if (!object || (id != 0 && object->id != id))
            continue;
        answer = object->handleMessage(message, a, b, c, data);
    }
    endWalk();
    return answer;
}

bool ZC_BOT_LIST::detach(ZC_BASE* object)
{
    if (!object)
        return false;
    auto it = std::find(mObjects.begin(), mObjects.end(), object);
    if (it == mObjects.end())
        return false;
    remove(size_t(it - mObjects.begin()), false);
    return true;
}

void ZC_BOT_LIST::clear()
{
    if (mWalkDepth > 0) {
        // The slots remain during a pass, so the loop can run by index; the objects themselves
        // live until the outermost endWalk.
        for (size_t i = 0; i < mObjects.size(); ++i)
            if (mObjects[i])
                remove(i, true);
        return;
    }
    // Taken out first so that a destructor touching the list finds it empty.
    std::deque<ZC_BASE*> objects;
    objects.swap(mObjects);
    for (ZC_BASE* object : objects)
        delete object;
}

bool ZC_BOT_LIST::isEmpty() const
{
    return count() == 0;
}

size_t ZC_BOT_LIST::count() const
{
    if (!mHasHoles)
        return mObjects.size();
    // Emptied slots are not counted, so a list cleared by a handler is empty at once, even before
    // the pass ends.
    return size_t(std::count_if(mObjects.begin(), mObjects.end(), [](const ZC_BASE* o) { return o != nullptr; }));
}

bool ZC_BOT_LIST::contains(const ZC_BASE* object) const
{
    return object && std::find(mObjects.begin(), mObjects.end(), object) != mObjects.end();
}

ZC_BASE* ZC_BOT_LIST::at(size_t index) const
{
    // Emptied slots use up no index: with A, an empty slot and B, index 1 gives B.
    for (ZC_BASE* object : mObjects) {
        if (!object)
            continue;
        if (index == 0)
            return object;
        --index;
    }
    return nullptr;
}

}  // namespace ZOR
