#include "engine/core/platform/main_thread_queue.h"

#include <atomic>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace plat {

namespace {

// Set during static start-up, which runs on the thread that starts the process.
std::atomic<std::thread::id> gMainThreadId{std::this_thread::get_id()};

std::mutex gQueueMutex;
std::vector<std::function<void()>> gQueue;

}  // namespace

bool isMainThread() { return std::this_thread::get_id() == gMainThreadId.load(); }

void markMainThread() { gMainThreadId.store(std::this_thread::get_id()); }

void runOnMainThread(std::function<void()> call) {
    if (!call) return;
    if (isMainThread()) {
        call();
        return;
    }
    std::lock_guard<std::mutex> hold(gQueueMutex);
    gQueue.push_back(std::move(call));
}

void runQueuedMainThreadCalls() {
    if (!isMainThread()) return;
    std::vector<std::function<void()>> due;
    {
        std::lock_guard<std::mutex> hold(gQueueMutex);
        due.swap(gQueue);
    }
    // Outside the lock: a call may queue another one.
    for (std::function<void()>& call : due) call();
}

}  // namespace plat
