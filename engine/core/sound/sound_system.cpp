#include "engine/core/sound/sound_system.h"

#include <AL/alc.h>

namespace ZOR {

void ZC_SOUND::stream() {}

ZC_SOUND_SYSTEM::~ZC_SOUND_SYSTEM() { destroy(); }

int ZC_SOUND_SYSTEM::open() {
    ALCdevice* device = alcOpenDevice(nullptr);
    if (!device) return -1;
    ALCcontext* context = alcCreateContext(device, nullptr);
    if (!context) {
        alcCloseDevice(device);
        return -1;
    }
    alcMakeContextCurrent(context);
    device_ = device;
    context_ = context;
    return 1;
}

void ZC_SOUND_SYSTEM::destroy() {
    if (context_) {
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(static_cast<ALCcontext*>(context_));
        context_ = nullptr;
    }
    if (device_) {
        alcCloseDevice(static_cast<ALCdevice*>(device_));
        device_ = nullptr;
    }
}

}  // namespace ZOR
