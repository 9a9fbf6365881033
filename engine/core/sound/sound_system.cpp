/*
 * Owns the OpenAL device, its context and the list of sounds. Call open before createSound if the
 * sound is to be heard, because loading picks up whichever context is current at that moment.
 * Changes to the list, streaming passes and the teardown all hold gSoundLock, so a sound cannot be
 * deleted in the middle of a pass.
 */
#include "engine/core/sound/sound_system.h"

#include <algorithm>
#include <mutex>

#include "engine/core/engine_globals.h"
#include "engine/core/platform/lock.h"
#include "engine/core/result_codes.h"

namespace ZOR {

using SoundLockGuard = std::lock_guard<ZC_LOCK>;

ZC_SOUND_SYSTEM::ZC_SOUND_SYSTEM() { gSoundSystem = this; }

ZC_SOUND_SYSTEM::~ZC_SOUND_SYSTEM() {
    {
        SoundLockGuard guard(gSoundLock);
        // Deleting a sound also deletes its OpenAL source and buffers, so this must come before
        // destroy() ends the context.
        for (ZC_SOUND* sound : sounds) delete sound;
        sounds.clear();
    }
    destroy();
    if (gSoundSystem == this) gSoundSystem = nullptr;
}

int ZC_SOUND_SYSTEM::open() {
    if (device) return RC_OK;
    device = alcOpenDevice(nullptr);
    if (!device) return RC_FAIL;
    context = alcCreateContext(device, nullptr);
    deviceError = alcGetError(device);
    if (!context) {
        alcCloseDevice(device);
        device = nullptr;
        return RC_FAIL;
    }
    alcMakeContextCurrent(context);
    alListenerfv(AL_POSITION, listenerPosition);
    alListenerfv(AL_VELOCITY, listenerVelocity);
    alListenerfv(AL_ORIENTATION, listenerOrientation);
    deviceError = alcGetError(device);
    return RC_OK;
}

bool ZC_SOUND_SYSTEM::hasDevice() const { return device != nullptr; }

ZC_SOUND* ZC_SOUND_SYSTEM::createSound(const void* bytes, int length, int bufferCount, bool preloaded) {
    auto* sound = new ZC_SOUND();
    if (sound->load(bytes, length, bufferCount, preloaded) != RC_OK) {
        delete sound;
        return nullptr;
    }
    // The sound joins the list only after load has succeeded, so streamAll does not meet one that
    // is half set up.
    SoundLockGuard guard(gSoundLock);
    sounds.push_back(sound);
    return sound;
}

int ZC_SOUND_SYSTEM::removeSound(ZC_SOUND* sound) {
    SoundLockGuard guard(gSoundLock);
    // The pointer is only compared here, so null or a sound not in the list returns RC_FAIL
    // without being dereferenced.
    auto found = std::find(sounds.begin(), sounds.end(), sound);
    if (found == sounds.end()) return RC_FAIL;
    sounds.erase(found);
    delete sound;
    return RC_OK;
}

int ZC_SOUND_SYSTEM::soundCount() {
    SoundLockGuard guard(gSoundLock);
    return static_cast<int>(sounds.size());
}

ZC_SOUND* ZC_SOUND_SYSTEM::soundAt(int index) {
    SoundLockGuard guard(gSoundLock);
    if (index < 0 || index >= static_cast<int>(sounds.size())) return nullptr;
    return sounds[static_cast<size_t>(index)];
}

void ZC_SOUND_SYSTEM::streamAll() {
    SoundLockGuard guard(gSoundLock);
    if (!device) return;
    for (ZC_SOUND* sound : sounds) sound->stream();
}

void ZC_SOUND_SYSTEM::destroy() {
    SoundLockGuard guard(gSoundLock);
    // The order matters: sounds give back their objects while the context is still current, the
    // context is detached before it is destroyed, and the device closes last. The null checks let
    // a second call, such as the destructor's, pass through.
    for (ZC_SOUND* sound : sounds) sound->releaseDevice();
    if (context) {
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(context);
        context = nullptr;
    }
    if (device) {
        alcCloseDevice(device);
        device = nullptr;
    }
}

}  // namespace ZOR
