#pragma once
// Calls that must run on the main thread (window mode, cursor, title: SDL
// allows them nowhere else) but that the loader thread reaches as well. Off
// the main thread a call waits in a queue that the main loop empties at its
// next update, in the order the calls were made.
#include <functional>

namespace plat {

// The thread that initialised the engine; before that, the thread that
// started the process.
bool isMainThread();
// Makes the calling thread the main one (the engine's start-up does).
void markMainThread();

// At once on the main thread, else queued.
void runOnMainThread(std::function<void()> call);
// Runs every call queued so far, oldest first; on the main thread only (a
// call from elsewhere runs nothing). Calls queued while it runs wait for the
// next time.
void runQueuedMainThreadCalls();

}  // namespace plat
