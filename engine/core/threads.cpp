/*
 * Runs worker threads through heap records listed in gThreads. An owner calls startThread and
 * later stopThread, which raises the stop flag, joins, reads the exit code and frees the record.
 * On the worker's side threadTrampoline keeps the record in a thread-local pointer, through which
 * threadStopRequested and waitForStopRequest find their own flag.
 */
#include "engine/core/threads.h"

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>

std::vector<ZOR::ZS_THREAD*> gThreads;

namespace ZOR {

namespace {

thread_local ZS_THREAD* tCurrentThread = nullptr;

// Two steps above normal, like the highest ordinary priority elsewhere. Only
// a privileged process may raise its priority, so a refusal is ignored.
void raisePriority() { setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), -2); }

}  // namespace

int threadTrampoline(ZS_THREAD* thread) {
    tCurrentThread = thread;
    raisePriority();
    const int result = thread->function(thread->argument);
    thread->exitCode.store(result);
    return result;
}

ZS_THREAD* startThread(ThreadFunction function, intptr_t argument) {
    ZS_THREAD* thread = new ZS_THREAD;
    // Body and argument must be in place before the std::thread is built, since the trampoline may
    // read them at once.
    thread->function = function;
    thread->argument = argument;
    gThreads.push_back(thread);
    thread->handle = std::thread(threadTrampoline, thread);
    // Kept as a copy because join resets the handle's own id, and removeThread still searches by
    // id after stopThread has joined.
    thread->threadId = thread->handle.get_id();
    return thread;
}

void removeThread(ZS_THREAD* thread) {
    if (!thread) return;
    auto found = std::find_if(gThreads.begin(), gThreads.end(),
                              [thread](const ZS_THREAD* listed) { return listed->threadId == thread->threadId; });
    if (found == gThreads.end()) return;
    ZS_THREAD* listed = *found;
    gThreads.erase(found);
    if (listed->handle.joinable()) listed->handle.join();
    delete listed;
}

void requestThreadStop(ZS_THREAD* thread) {
    if (!thread) return;
    {
        // Holding the mutex keeps the request from falling between a waiter's check of the flag
        // and its sleep, where the notification would be missed.
        std::lock_guard<std::mutex> hold(thread->stopMutex);
        thread->stopRequested.store(true);
    }
    thread->stopSignal.notify_all();
}

int joinThread(ZS_THREAD* thread) {
    if (!thread) return 0;
    if (thread->handle.joinable()) thread->handle.join();
    return thread->exitCode.load();
}

int threadExitCode(const ZS_THREAD* thread) { return thread ? thread->exitCode.load() : 0; }

int stopThread(ZS_THREAD* thread) {
    if (!thread) return 0;
    requestThreadStop(thread);
    // The code is fetched before removeThread deletes the record that holds it.
    const int code = joinThread(thread);
    removeThread(thread);
    return code;
}

bool threadStopRequested() { return tCurrentThread && tCurrentThread->stopRequested.load(); }

bool waitForStopRequest(uint32_t ms) {
    ZS_THREAD* thread = tCurrentThread;
    if (!thread) {
        std::this_thread::sleep_for(std::chrono::milliseconds(ms));
        return false;
    }
    std::unique_lock<std::mutex> hold(thread->stopMutex);
    // The predicate is tested before sleeping and after each wake-up, so an earlier request
    // returns at once and a spurious wake-up does not end the wait.
    return thread->stopSignal.wait_for(hold, std::chrono::milliseconds(ms),
                                       [thread] { return thread->stopRequested.load(); });
}

}  // namespace ZOR
