#pragma once
// The base of the screen shown while a worker loads the game's data on a
// thread of its own. The worker reports through `progress`; the main thread
// only reads it. The thread is never killed: deleting the loader asks it to
// stop and waits for it, so it never dies holding a lock or half-way through
// a structure.
#include <atomic>
#include <cstdint>

#include "engine/core/threads.h"

namespace ZOR {

class ZC_LOADER {
public:
    using Worker = int (*)(ZC_LOADER* loader);

    ZC_LOADER() = default;
    ZC_LOADER(const ZC_LOADER&) = delete;
    ZC_LOADER& operator=(const ZC_LOADER&) = delete;
    // Asks a running worker to stop, joins it and takes its record out of
    // gThreads, whether it still ran or had ended.
    virtual ~ZC_LOADER();

    // Starts the worker thread; a second start does nothing.
    virtual void start();
    // Progress has reached 100.
    virtual bool isLoaded();
    virtual void draw() = 0;
    virtual void update() = 0;

    // For the worker, between steps (release, so what the step built is
    // visible to whoever sees the value).
    void setProgress(int value);
    // For the worker, its last call: the result first, then progress 100.
    // A worker that returns without it is finished the same way.
    int finish(int result);
    // Whether finish has published a result (acquire).
    bool hasResult() const;
    // The published result; meaningful once hasResult.
    int result() const;

    std::atomic<int> progress{0};
    Worker worker = nullptr;
    ZS_THREAD* thread = nullptr;

private:
    static int threadBody(intptr_t self);

    std::atomic<int> mResult{THREAD_STILL_ACTIVE};
    std::atomic<bool> mHasResult{false};
};

// The exit code of the current loading screen's worker: 0 when it has no
// thread; the worker's result once progress is 100 (waiting for the result
// when the worker wrote 100 itself and is still returning); before that the
// thread's code, THREAD_STILL_ACTIVE while it runs.
int loaderThreadExitCode();

}  // namespace ZOR

// The loading screen of the run; the application sets and clears it.
extern ZOR::ZC_LOADER* gLoaderScreen;
