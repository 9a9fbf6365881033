#pragma once
// The OpenAL device and context, the listener and the list of every loaded
// sound. The engine creates one at start-up (it stores itself in
// gSoundSystem); the resource repository creates and removes the sounds.
#include <AL/al.h>
#include <AL/alc.h>

#include <vector>

#include "engine/core/sound/sound.h"

namespace ZOR {

class ZC_SOUND_SYSTEM {
public:
    ZC_SOUND_SYSTEM();
    // Deletes the sounds still listed, then closes the device.
    virtual ~ZC_SOUND_SYSTEM();
    ZC_SOUND_SYSTEM(const ZC_SOUND_SYSTEM&) = delete;
    ZC_SOUND_SYSTEM& operator=(const ZC_SOUND_SYSTEM&) = delete;

    // Opens the default device with one context made current: 1, or -1
    // when no device opens (the game then runs silent).
    int open();
    bool hasDevice() const;
    int lastDeviceError() const { return deviceError; }

    // A loaded sound added to the list, or null when the bytes do not load.
    // The bytes stay with the caller and must outlive the sound.
    ZC_SOUND* createSound(const void* bytes, int length, int bufferCount, bool preloaded);
    // Deletes the sound and takes it out of the list: 1, or -1 when it is
    // not in the list.
    int removeSound(ZC_SOUND* sound);

    // The list, for the streaming thread (with gSoundLock held).
    int soundCount();
    ZC_SOUND* soundAt(int index);
    // One streaming pass over every sound in list order, under the lock.
    void streamAll();

    // Gives back every sound's OpenAL objects and closes the device; the
    // sounds stay listed, silent, until they are removed.
    void destroy();

private:
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    ALfloat listenerPosition[3] = {1.0f, 1.0f, 1.0f};
    ALfloat listenerVelocity[3] = {0.0f, 0.0f, 0.0f};
    ALfloat listenerOrientation[6] = {1.0f, 1.0f, 2.0f, 0.0f, 0.0f, 0.0f};
    ALCenum deviceError = ALC_NO_ERROR;
    std::vector<ZC_SOUND*> sounds;
};

}  // namespace ZOR
