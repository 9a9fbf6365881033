#pragma once
// A re-entrant lock: the same thread may enter it again while it holds it.
#include <mutex>

namespace ZOR {

class ZC_LOCK {
public:
    void enter() { mutex_.lock(); }
    bool tryEnter() { return mutex_.try_lock(); }
    void leave() { mutex_.unlock(); }

    // So that std::lock_guard / std::unique_lock work with it.
    void lock() { enter(); }
    bool try_lock() { return tryEnter(); }
    void unlock() { leave(); }

private:
    std::recursive_mutex mutex_;
};

}  // namespace ZOR

// Guards the sound list and every sound's source, buffers and decoder.
extern ZOR::ZC_LOCK gSoundLock;
