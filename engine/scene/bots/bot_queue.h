#pragma once
// Owned objects run strictly one after another: only the front one is
// updated, and the next starts in the same frame when it finishes.
#include <deque>
#include <vector>

namespace ZOR {

class ZC_BASE;

struct ZC_BOT_QUEUE {
    ZC_BOT_QUEUE() = default;
    ZC_BOT_QUEUE(const ZC_BOT_QUEUE&) = delete;
    ZC_BOT_QUEUE& operator=(const ZC_BOT_QUEUE&) = delete;
    // Frees the storage only; owners clear the queue first.
    ~ZC_BOT_QUEUE() = default;

    std::deque<ZC_BASE*> objects;  // owned, front runs

    // While the front object runs, its handler may clear or shorten the
    // queue; what it removes is deleted once the run has returned.
    int running = 0;
    std::vector<ZC_BASE*> doomed;
};

// False when the queue is empty; otherwise updates the front object, and
// while it answers RC_FINISHED deletes it and goes on with the next.
bool runBotQueue(ZC_BOT_QUEUE& queue);
// Deletes the last object.
void dropBotQueueBack(ZC_BOT_QUEUE& queue);
// Deletes every object, front first.
void clearBotQueue(ZC_BOT_QUEUE& queue);

}  // namespace ZOR
