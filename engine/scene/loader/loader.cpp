/*
 * Runs a worker function on its own thread and passes its answer to other threads through atomics.
 * start launches threadBody, which feeds the worker's return value to finish. The destructor
 * requests a stop, joins, then removes the thread record, in that order.
 */
#include "engine/scene/loader/loader.h"

ZOR::ZC_LOADER* gLoaderScreen = nullptr;

namespace ZOR {

ZC_LOADER::~ZC_LOADER()
{
    if (!thread)
        return;
    requestThreadStop(thread);
    joinThread(thread);
    removeThread(thread);
    thread = nullptr;
}

void ZC_LOADER::start()
{
    if (thread || !worker)
        return;
    thread = startThread(&ZC_LOADER::threadBody, reinterpret_cast<intptr_t>(this));
}

bool ZC_LOADER::isLoaded() { return progress.load(std::memory_order_acquire) >= 100; }

void ZC_LOADER::setProgress(int value) { progress.store(value, std::memory_order_release); }

int ZC_LOADER::finish(int result)
{
    // The first answer stays: a worker that called finish(3) and then returns 0 still yields 3.
    if (mHasResult.load(std::memory_order_acquire))
        return mResult.load(std::memory_order_acquire);
    mResult.store(result, std::memory_order_release);
    mHasResult.store(true, std::memory_order_release);
    // Stored last, so that a reader who sees this 100 also finds the result.
    progress.store(100, std::memory_order_release);
    return result;
}

bool ZC_LOADER::hasResult() const { return mHasResult.load(std::memory_order_acquire); }

int ZC_LOADER::result() const { return mResult.load(std::memory_order_acquire); }

int ZC_LOADER::threadBody(intptr_t self)
{
    ZC_LOADER* loader = reinterpret_cast<ZC_LOADER*>(self);
    return loader->finish(loader->worker(loader));
}

int loaderThreadExitCode()
{
    ZC_LOADER* loader = gLoaderScreen;
    if (!loader || !loader->thread)
        return 0;
    if (loader->hasResult())
        return loader->result();
    // The worker wrote 100 by itself: its answer follows as soon as it returns.
    if (loader->isLoaded())
        return joinThread(loader->thread);
    return threadExitCode(loader->thread);
}

}  // namespace ZOR
