#pragma once
// The engine's threads. Nothing ever kills a thread: its owner asks it to
// stop and joins it, and the body looks at its stop request between pieces of
// work, so it never leaves a lock held or a structure half-written.
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>
#include <vector>

namespace ZOR {

using ThreadFunction = int (*)(intptr_t argument);

// The exit code a thread reports while it still runs.
constexpr int THREAD_STILL_ACTIVE = 259;

struct ZS_THREAD {
    std::thread::id threadId;
    std::thread handle;
    ThreadFunction function = nullptr;
    intptr_t argument = 0;

    std::atomic<int> exitCode{THREAD_STILL_ACTIVE};
    std::atomic<bool> stopRequested{false};
    std::mutex stopMutex;
    std::condition_variable stopSignal;
};

// Starts a thread running the body with the argument, at a raised priority
// where the system allows it, and lists it in gThreads.
ZS_THREAD* startThread(ThreadFunction function, intptr_t argument);
// The thread's entry: runs the body and keeps its answer as the exit code.
int threadTrampoline(ZS_THREAD* thread);
// Takes the record out of gThreads and frees it, first waiting for a thread
// that still runs (ask it to stop before).
void removeThread(ZS_THREAD* thread);

// Asks the thread to stop; the body sees it through threadStopRequested.
void requestThreadStop(ZS_THREAD* thread);
// Waits for the thread to end and answers its exit code.
int joinThread(ZS_THREAD* thread);
// The body's answer, or THREAD_STILL_ACTIVE while it runs.
int threadExitCode(const ZS_THREAD* thread);
// Asks, joins and removes; answers the exit code.
int stopThread(ZS_THREAD* thread);

// For a body: whether its own thread was asked to stop (false on a thread the
// engine did not start).
bool threadStopRequested();
// For a body: sleeps up to the milliseconds, waking at once on a stop
// request; answers whether a stop was requested.
bool waitForStopRequest(uint32_t ms);

}  // namespace ZOR

// Every thread started and not yet removed, in start order. Only the main
// thread adds and removes records.
extern std::vector<ZOR::ZS_THREAD*> gThreads;
