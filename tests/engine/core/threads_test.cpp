/*
 * Runs thread bodies through the engine's thread helpers and checks the bookkeeping around them:
 * the record in gThreads, the stop request a body polls, and the exit code handed back. The second
 * half runs the sound stream body under the same helpers. These tests share the globals gThreads,
 * gSoundSystem and gSoundLock, so a test has to join and remove its thread, leave the lock and
 * null the sound system before the next one starts.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>

#include "engine/core/engine.h"
#include "engine/core/platform/lock.h"
#include "engine/core/result_codes.h"
#include "engine/core/sound/sound_system.h"

namespace {

std::atomic<int> gPasses{0};

// Loops until a stop is requested and then hands its start argument back, so the 7 given to
// startThread must come out of stopThread.
int countUntilStopped(intptr_t answer) {
    while (!ZOR::threadStopRequested()) {
        ++gPasses;
        ZOR::waitForStopRequest(1);
    }
    return static_cast<int>(answer);
}

TEST(Threads, AStopRequestEndsTheBodyAndTheJoinGivesItsAnswer) {
    gPasses = 0;
    ZOR::ZS_THREAD* thread = ZOR::startThread(countUntilStopped, 7);
    ASSERT_EQ(gThreads.size(), 1u);
    EXPECT_EQ(gThreads[0], thread);
    EXPECT_EQ(thread->threadId, thread->handle.get_id());
    while (gPasses < 3) std::this_thread::yield();
    // Three counted passes prove that the body is running, so this reads the code of a live thread
    // and not of one yet to start.
    EXPECT_EQ(ZOR::threadExitCode(thread), ZOR::THREAD_STILL_ACTIVE);

    EXPECT_EQ(ZOR::stopThread(thread), 7);
    EXPECT_TRUE(gThreads.empty());
}

TEST(Threads, AThreadThatEndsByItselfKeepsItsRecordUntilRemoved) {
    ZOR::ZS_THREAD* thread = ZOR::startThread([](intptr_t) { return 5; }, 0);
    // A join leaves the record in gThreads, so the exit code can be read again until removeThread;
    // stopThread does both steps.
    EXPECT_EQ(ZOR::joinThread(thread), 5);
    EXPECT_EQ(ZOR::threadExitCode(thread), 5);
    EXPECT_EQ(gThreads.size(), 1u);
    ZOR::removeThread(thread);
    EXPECT_TRUE(gThreads.empty());
}

TEST(Threads, AWaitEndsAtOnceOnAStopRequest) {
    // The wait is 60 s and the limit below 5 s, so a pass means the request cut the wait short.
    // The answer 1 says the same from inside the thread.
    ZOR::ZS_THREAD* thread = ZOR::startThread([](intptr_t) { return ZOR::waitForStopRequest(60000) ? 1 : 0; }, 0);
    const auto before = std::chrono::steady_clock::now();
    EXPECT_EQ(ZOR::stopThread(thread), 1);
    EXPECT_LT(std::chrono::steady_clock::now() - before, std::chrono::seconds(5));
}

TEST(SoundStreamThread, StopsOnRequestWithOrWithoutADevice) {
    // Without a sound system, and with one whose device is open.
    for (bool withDevice : {false, true}) {
        if (withDevice) {
            gSoundSystem = new ZOR::ZC_SOUND_SYSTEM;
            ASSERT_EQ(gSoundSystem->open(), 1);
        }
        ZOR::ZS_THREAD* thread = ZOR::startThread(ZOR::soundStreamThread, 0);
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
        EXPECT_EQ(ZOR::stopThread(thread), ZOR::RC_FINISHED);
        // The thread left the lock free.
        EXPECT_TRUE(gSoundLock.tryEnter());
        gSoundLock.leave();
        delete gSoundSystem;
        gSoundSystem = nullptr;
    }
}

TEST(SoundStreamThread, WaitsForTheLockAndStillStops) {
    gSoundSystem = new ZOR::ZC_SOUND_SYSTEM;
    ASSERT_EQ(gSoundSystem->open(), 1);
    gSoundLock.enter();
    ZOR::ZS_THREAD* thread = ZOR::startThread(ZOR::soundStreamThread, 0);
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    EXPECT_EQ(ZOR::threadExitCode(thread), ZOR::THREAD_STILL_ACTIVE);
    // The request is set while this thread holds the lock, so the body finds it once it gets in.
    // The lock must be left before stopThread, which waits for the body to end.
    ZOR::requestThreadStop(thread);
    gSoundLock.leave();
    EXPECT_EQ(ZOR::stopThread(thread), ZOR::RC_FINISHED);
    delete gSoundSystem;
    gSoundSystem = nullptr;
}

}  // namespace
