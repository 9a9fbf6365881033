/*
 * Checks that runOnMainThread runs a call at once on the main thread, while a call from another
 * thread waits until the main thread empties the queue, directly or through engineUpdateStep. The
 * calls note themselves in gRan, which is read after the other thread has been joined.
 */
#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/platform/main_thread_queue.h"

namespace {

// Each entry: which call ran and whether it ran on the main thread.
std::vector<std::pair<int, bool>> gRan;

void record(int call) { gRan.emplace_back(call, plat::isMainThread()); }

class MainThreadQueue : public ::testing::Test {
protected:
    void SetUp() override {
        gRan.clear();
        // The thread running the test takes the main thread's role.
        plat::markMainThread();
        gAppState = ZOR::engineAppStateInit();
        // Without an update limit, engineUpdateStep runs on every call instead of sleeping until
        // one is due.
        gAppState->maxUps = 0;
        gFrameTimer = new ZOR::ZC_FRAME_TIMER(&gFrameDelta);
    }
    void TearDown() override {
        // Calls still queued run here and do not leak into the next test.
        plat::runQueuedMainThreadCalls();
        delete gFrameTimer;
        gFrameTimer = nullptr;
        gAppState = nullptr;
    }
};

TEST_F(MainThreadQueue, OnTheMainThreadACallRunsAtOnce) {
    plat::runOnMainThread([] { record(1); });
    EXPECT_EQ(gRan, (std::vector<std::pair<int, bool>>{{1, true}}));
}

TEST_F(MainThreadQueue, CallsFromAnotherThreadRunAtTheNextUpdateInOrder) {
    std::thread other([] {
        EXPECT_FALSE(plat::isMainThread());
        for (int call = 1; call <= 3; ++call) plat::runOnMainThread([call] { record(call); });
        // Emptying the queue is the main thread's work alone.
        plat::runQueuedMainThreadCalls();
    });
    other.join();
    EXPECT_TRUE(gRan.empty());

    ZOR::engineUpdateStep();
    EXPECT_EQ(gRan, (std::vector<std::pair<int, bool>>{{1, true}, {2, true}, {3, true}}));
    ZOR::engineUpdateStep();
    EXPECT_EQ(gRan.size(), 3u) << "a call runs once";
}

TEST_F(MainThreadQueue, ACallQueuedByAQueuedCallOnTheMainThreadRunsInThatPass) {
    std::thread other([] {
        plat::runOnMainThread([] {
            record(1);
            // By now this runs on the main thread, so the inner call does not wait for another
            // pass.
            plat::runOnMainThread([] { record(2); });
        });
    });
    other.join();
    plat::runQueuedMainThreadCalls();
    EXPECT_EQ(gRan, (std::vector<std::pair<int, bool>>{{1, true}, {2, true}}));
}

}  // namespace
