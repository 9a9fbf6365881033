/*
 * Runs owned objects one at a time from the front and lets a handler change the queue it is
 * running in. While running is above zero, removed objects are parked in doomed, and the outermost
 * runBotQueue deletes them after its handlers have returned. Outside a run they are deleted
 * directly.
 */
#include "engine/scene/bots/bot_queue.h"

#include <utility>

#include "engine/core/result_codes.h"
#include "engine/scene/bots/base.h"

namespace ZOR {

namespace {

void discard(ZC_BOT_QUEUE& queue, ZC_BASE* object)
{
    if (queue.running > 0)
        queue.doomed.push_back(object);
    else
        delete object;
}

}  // namespace

bool runBotQueue(ZC_BOT_QUEUE& queue)
{
    if (queue.objects.empty())
        return false;
    ++queue.running;
    while (!queue.objects.empty()) {
        ZC_BASE* front = queue.objects.front();
        const int answer = front->handleMessage(MSG_UPDATE, 0.0f, 0.0f, 0.0f, nullptr);
        // Only delete what is still ours: the handler may have emptied the queue.
        if (answer != RC_FINISHED || queue.objects.empty() || queue.objects.front() != front)
            break;
        queue.objects.pop_front();
        queue.doomed.push_back(front);
    }
    if (--queue.running == 0) {
        std::vector<ZC_BASE*> doomed = std::move(queue.doomed);
        queue.doomed.clear();
        for (ZC_BASE* object : doomed)
            delete object;
    }
    // Also true when the last object has just finished; the next call then answers false.
    return true;
}

void dropBotQueueBack(ZC_BOT_QUEUE& queue)
{
    if (queue.objects.empty())
        return;
    ZC_BASE* back = queue.objects.back();
    queue.objects.pop_back();
    discard(queue, back);
}

void clearBotQueue(ZC_BOT_QUEUE& queue)
{
    std::deque<ZC_BASE*> objects;
    // Emptied first, so a destructor that touches the queue finds none of the objects being
    // deleted.
    objects.swap(queue.objects);
    for (ZC_BASE* object : objects)
        discard(queue, object);
}

}  // namespace ZOR
