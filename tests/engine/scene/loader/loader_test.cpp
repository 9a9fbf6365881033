/*
 * Runs the loader base with small worker functions to check the hand-over of results, the exit
 * codes and stopping. A worker fills plain fields, then publishes by finish or by progress 100,
 * and the test reads them once isLoaded is true. Latches hold a worker between publishing and
 * returning, so that this state can be observed.
 */
#include "engine/scene/loader/loader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <latch>
#include <thread>

#include "engine/core/result_codes.h"

namespace {

using namespace std::chrono_literals;

// Compares pointers without following them, so it also works for a thread whose loader has been
// deleted.
bool listed(const ZOR::ZS_THREAD* thread)
{
    return std::find(gThreads.begin(), gThreads.end(), thread) != gThreads.end();
}

// A loader whose worker is a test's function; what the worker writes besides
// progress goes through plain fields, to be read once the hand-over is seen.
struct TestLoader : ZOR::ZC_LOADER {
    explicit TestLoader(Worker body)
    {
        worker = body;
        // One global slot: a second loader alive at the same time would replace this one.
        gLoaderScreen = this;
    }
    ~TestLoader() override { gLoaderScreen = nullptr; }
    void draw() override {}
    void update() override {}

    int built = 0;  // written by the worker before it publishes
    std::latch* release = nullptr;
    // Atomic because the test polls it while the worker is still counting.
    std::atomic<int> steps{0};
};

TEST(Loader, WithoutThreadAnswersZeroAndIsNotLoaded)
{
    TestLoader loader(nullptr);
    loader.start();
    EXPECT_EQ(loader.thread, nullptr);
    EXPECT_FALSE(loader.isLoaded());
    EXPECT_EQ(ZOR::loaderThreadExitCode(), 0);
}

TEST(Loader, ProgressOneHundredHandsOverTheResultWhileTheWorkerStillRuns)
{
    // Declared before the loader so that it outlives the worker waiting on it.
    std::latch release(1);
    TestLoader loader([](ZOR::ZC_LOADER* base) {
        auto* self = static_cast<TestLoader*>(base);
        self->built = 42;
        self->setProgress(40);
        self->finish(-7);
        self->release->wait();  // still finishing after the hand-over
        return 99;              // the published result wins
    });
    loader.release = &release;
    loader.start();
    while (!loader.isLoaded())
        std::this_thread::sleep_for(1ms);
    EXPECT_EQ(loader.built, 42);
    // The worker is still held at the latch: its thread counts as active while the loader already
    // gives the published -7.
    EXPECT_EQ(ZOR::threadExitCode(loader.thread), ZOR::THREAD_STILL_ACTIVE);
    EXPECT_EQ(ZOR::loaderThreadExitCode(), -7);
    release.count_down();
    EXPECT_EQ(ZOR::joinThread(loader.thread), -7);
    EXPECT_EQ(ZOR::loaderThreadExitCode(), -7);
}

TEST(Loader, WorkerThatOnlyWritesProgressIsFinishedByTheBase)
{
    std::latch release(1);
    TestLoader loader([](ZOR::ZC_LOADER* base) {
        auto* self = static_cast<TestLoader*>(base);
        self->progress.store(100, std::memory_order_release);
        self->release->wait();
        return 5;
    });
    loader.release = &release;
    loader.start();
    while (!loader.isLoaded())
        std::this_thread::sleep_for(1ms);
    // Loaded, yet without a result: the worker wrote 100 itself and has not returned its 5.
    EXPECT_FALSE(loader.hasResult());
    // The latch needs another thread to open it, because the exit code call below blocks this one
    // until the worker returns.
    std::thread late([&] {
        std::this_thread::sleep_for(20ms);
        release.count_down();
    });
    // Never the still-active code once progress is 100: it waits for the answer.
    EXPECT_EQ(ZOR::loaderThreadExitCode(), 5);
    late.join();
    EXPECT_TRUE(loader.hasResult());
}

// Looks for a stop request before each 2 ms step. The loop is bounded, so an unstopped worker
// still ends, after at least 200 seconds.
int stepUntilStopped(ZOR::ZC_LOADER* base)
{
    auto* self = static_cast<TestLoader*>(base);
    for (int step = 0; step < 100000; ++step) {
        if (ZOR::threadStopRequested())
            return ZOR::RC_FINISHED;
        self->steps.fetch_add(1);
        std::this_thread::sleep_for(2ms);
    }
    return self->finish(1);
}

TEST(Loader, DeletingMidWorkStopsTheWorkerAtItsNextStepAndLeavesNoRecord)
{
    auto* loader = new TestLoader(stepUntilStopped);
    loader->start();
    // Waiting for a few steps makes sure the worker is inside its loop when the loader is deleted.
    while (loader->steps.load() < 3)
        std::this_thread::sleep_for(1ms);
    ZOR::ZS_THREAD* thread = loader->thread;
    ASSERT_TRUE(listed(thread));
    const auto before = std::chrono::steady_clock::now();
    delete loader;
    // The full loop would take minutes, so a short delete shows that the worker was stopped and
    // not waited out.
    EXPECT_LT(std::chrono::steady_clock::now() - before, 500ms);
    EXPECT_FALSE(listed(thread));
}

TEST(Loader, StoppedWorkerAnswersFinished)
{
    TestLoader loader(stepUntilStopped);
    loader.start();
    while (loader.steps.load() < 1)
        std::this_thread::sleep_for(1ms);
    // Stops the thread without deleting the loader, so its exit code can still be read.
    ZOR::requestThreadStop(loader.thread);
    EXPECT_EQ(ZOR::joinThread(loader.thread), ZOR::RC_FINISHED);
    EXPECT_EQ(ZOR::loaderThreadExitCode(), ZOR::RC_FINISHED);
}

TEST(Loader, DeletingAfterTheEndKeepsTheResultAndLeavesNoRecord)
{
    auto* loader = new TestLoader([](ZOR::ZC_LOADER*) { return -3; });
    loader->start();
    ZOR::ZS_THREAD* thread = loader->thread;
    EXPECT_EQ(ZOR::joinThread(thread), -3);
    EXPECT_EQ(ZOR::loaderThreadExitCode(), -3);
    // Joining leaves the record in the list; deleting the loader is what removes it.
    EXPECT_TRUE(listed(thread));
    delete loader;
    EXPECT_FALSE(listed(thread));
}

}  // namespace
