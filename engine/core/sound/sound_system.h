#pragma once
// The sound system: for now it opens the default OpenAL device and a context
// and holds no sounds.

namespace ZOR {

class ZC_SOUND {
public:
    // One streaming pass, run by the streaming thread under gSoundLock.
    void stream();
};

class ZC_SOUND_SYSTEM {
public:
    ZC_SOUND_SYSTEM() = default;
    ~ZC_SOUND_SYSTEM();
    ZC_SOUND_SYSTEM(const ZC_SOUND_SYSTEM&) = delete;
    ZC_SOUND_SYSTEM& operator=(const ZC_SOUND_SYSTEM&) = delete;

    // Opens the default device and makes a context current: 1, or -1 when no
    // device opens.
    int open();
    bool hasDevice() const { return device_ != nullptr; }
    int soundCount() { return 0; }
    ZC_SOUND* soundAt(int) { return nullptr; }
    // No context current, the context destroyed and the device closed.
    void destroy();

private:
    void* device_ = nullptr;
    void* context_ = nullptr;
};

}  // namespace ZOR
