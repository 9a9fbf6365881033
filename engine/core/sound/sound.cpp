#include "engine/core/sound/sound.h"

#include <climits>
#include <mutex>

#include "engine/core/platform/lock.h"
#include "engine/core/result_codes.h"

int gActiveSources = 0;

namespace ZOR {

namespace {

using SoundLockGuard = std::lock_guard<ZC_LOCK>;

// OpenAL keeps one error per context; reading it also clears it.
bool alFailed() { return alGetError() != AL_NO_ERROR; }

// A gap in the stream (OV_HOLE) is skipped, but a stream made of nothing
// else must not keep the decoder spinning.
constexpr int MAX_HOLES_PER_CHUNK = 64;

}  // namespace

ZC_SOUND::ZC_SOUND() = default;

ZC_SOUND::~ZC_SOUND() {
    SoundLockGuard guard(gSoundLock);
    // Stopping first gives back a playing stream's source and buffers too.
    ZC_SOUND::stop();
    if (context) deleteBuffers();
    if (decoderOpen) ov_clear(&decoder);
    decoderOpen = false;
}

int ZC_SOUND::load(const void* bytes, int length, int bufferCount, bool preload) {
    bufferCountValue = bufferCount;
    preloaded = preload;
    memory.bytes = static_cast<const uint8_t*>(bytes);
    memory.length = length > 0 ? length : 0;
    memory.position = 0;
    if (!bytes || length <= 0) return RC_LOAD_FAIL;

    if (ov_open_callbacks(&memory, &decoder, nullptr, 0, memorySourceCallbacks()) != 0) return RC_LOAD_FAIL;
    decoderOpen = true;

    ov_comment(&decoder, -1);
    const vorbis_info* info = ov_info(&decoder, -1);
    // OpenAL's plain formats are mono and stereo; more channels would be
    // sent as stereo and play as noise.
    if (!info || info->rate <= 0 || info->channels < 1 || info->channels > 2) return RC_LOAD_FAIL;
    formatValue = info->channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16;
    rateValue = static_cast<int>(info->rate);
    playing = false;
    looping = false;
    startDelay = 0.0f;

    if (preloaded) {
        // Samples per channel times 4 bytes holds the whole sound in 16-bit stereo.
        const ogg_int64_t samples = ov_pcm_total(&decoder, -1);
        if (samples < 0 || samples > INT_MAX / 4) return RC_LOAD_FAIL;
        chunkSizeBytes = static_cast<int>(samples * 4);
    } else {
        chunkSizeBytes = STREAM_CHUNK_BYTES;
    }
    pcm.assign(static_cast<size_t>(chunkSizeBytes), 0);

    SoundLockGuard guard(gSoundLock);
    // Without a device there is no context: the sound exists but stays silent.
    context = alcGetCurrentContext();
    if (!context || !preloaded) return RC_OK;
    alGetError();
    alGenBuffers(1, &buffer1);
    if (alFailed()) {
        buffer1 = 0;
        return RC_OK;
    }
    decode(buffer1);
    if (alFailed()) stop();
    return RC_OK;
}

int ZC_SOUND::decode(ALuint buffer) {
    int filled = 0;
    int holes = 0;
    while (filled < chunkSizeBytes) {
        int bitstream = 0;
        const long got = ov_read(&decoder, pcm.data() + filled, chunkSizeBytes - filled, 0, 2, 1, &bitstream);
        if (got == OV_HOLE && ++holes <= MAX_HOLES_PER_CHUNK) continue;
        if (got < 0) return static_cast<int>(got);
        if (got == 0) break;
        filled += static_cast<int>(got);
    }
    alBufferData(buffer, formatValue, pcm.data(), filled, rateValue);
    return filled;
}

bool ZC_SOUND::decodeNext(ALuint buffer) {
    if (streamEnding) return false;
    int bytes = decode(buffer);
    if (bytes == 0 && looping) {
        ov_pcm_seek(&decoder, 0);
        bytes = decode(buffer);
    }
    if (bytes > 0) return true;
    // The end, or a decoder that cannot go on: what is queued still plays.
    streamEnding = true;
    return false;
}

void ZC_SOUND::queue(ALuint buffer) { alSourceQueueBuffers(source, 1, &buffer); }

bool ZC_SOUND::play() {
    SoundLockGuard guard(gSoundLock);
    if (!context) return false;
    if (playing) return true;
    if (gActiveSources >= MAX_SOURCES) return false;

    alGetError();
    ALuint name = 0;
    alGenSources(1, &name);
    if (alFailed() || name == 0) return false;
    source = name;
    ++gActiveSources;
    playing = true;
    elapsed = 0.0f;
    streamEnding = false;
    alSourcef(source, AL_GAIN, gainValue);

    if (preloaded) {
        alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer1));
        alSourcei(source, AL_LOOPING, looping ? AL_TRUE : AL_FALSE);
    } else {
        alGenBuffers(1, &buffer1);
        if (alFailed()) buffer1 = 0;
        alGenBuffers(1, &buffer2);
        if (alFailed()) buffer2 = 0;
        if (!buffer1 || !buffer2) {
            stop();
            return false;
        }
        // Both buffers start full, so the sound begins at once and a stream
        // shorter than one chunk sounds too.
        if (decodeNext(buffer1)) queue(buffer1);
        if (decodeNext(buffer2)) queue(buffer2);
    }
    if (alFailed()) {
        stop();
        return false;
    }
    alSourcePlay(source);
    if (alFailed()) {
        stop();
        return false;
    }
    lastPass = std::chrono::steady_clock::now();
    return true;
}

void ZC_SOUND::stop() {
    SoundLockGuard guard(gSoundLock);
    playing = false;
    streamEnding = false;
    if (!context || !source) return;
    if (decoderOpen) ov_pcm_seek(&decoder, 0);
    alSourceStop(source);
    alDeleteSources(1, &source);
    source = 0;
    --gActiveSources;
    if (!preloaded) deleteBuffers();
    // Everything is given back already; a failed step has nothing left to undo.
    alGetError();
}

void ZC_SOUND::deleteBuffers() {
    if (buffer1) alDeleteBuffers(1, &buffer1);
    if (buffer2) alDeleteBuffers(1, &buffer2);
    buffer1 = 0;
    buffer2 = 0;
}

bool ZC_SOUND::isPlaying() {
    SoundLockGuard guard(gSoundLock);
    if (!context || !source || !playing) return false;
    ALint state = AL_STOPPED;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    return state == AL_PLAYING;
}

bool ZC_SOUND::isMarkedPlaying() const {
    SoundLockGuard guard(gSoundLock);
    return playing;
}

void ZC_SOUND::setGain(float gain) {
    SoundLockGuard guard(gSoundLock);
    gainValue = gain;
    if (context && source) {
        alSourcef(source, AL_GAIN, gain);
        alGetError();
    }
}

void ZC_SOUND::setLooping(bool loop) {
    SoundLockGuard guard(gSoundLock);
    looping = loop;
    if (context && source && preloaded) alSourcei(source, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
}

void ZC_SOUND::setStartDelay(float seconds) {
    SoundLockGuard guard(gSoundLock);
    startDelay = seconds;
    lastPass = std::chrono::steady_clock::now();
}

// The streaming thread measures its own passes: the main thread's frame
// delta is written while this thread runs and is no clock for it.
float ZC_SOUND::secondsSinceLastPass() {
    const auto now = std::chrono::steady_clock::now();
    float seconds = 0.0f;
    if (lastPass.time_since_epoch().count() != 0)
        seconds = std::chrono::duration<float>(now - lastPass).count();
    lastPass = now;
    return seconds;
}

void ZC_SOUND::stream() {
    SoundLockGuard guard(gSoundLock);
    const float delta = secondsSinceLastPass();
    if (startDelay > 0.0f) {
        startDelay -= delta;
        if (startDelay <= 0.0f) {
            startDelay = 0.0f;
            play();
        }
        return;
    }
    if (!context || !source || !playing) return;

    alGetError();
    if (preloaded) {
        ALint state = AL_STOPPED;
        alGetSourcei(source, AL_SOURCE_STATE, &state);
        if (state != AL_PLAYING) {
            if (looping)
                alSourcePlay(source);
            else
                stop();
        }
        if (alFailed()) stop();
        return;
    }

    // A source that ran dry reports every buffer processed: take them all
    // back, so that a restart plays only fresh data.
    ALint processed = 0;
    alGetSourcei(source, AL_BUFFERS_PROCESSED, &processed);
    for (; processed > 0; --processed) {
        ALuint buffer = 0;
        alSourceUnqueueBuffers(source, 1, &buffer);
        if (alFailed()) {
            stop();
            return;
        }
        if (decodeNext(buffer)) queue(buffer);
    }
    ALint queued = 0;
    alGetSourcei(source, AL_BUFFERS_QUEUED, &queued);
    if (alFailed() || (queued == 0 && streamEnding)) {
        // Every queued buffer has been heard: the stream is over.
        stop();
        return;
    }
    ensurePlaying();
    elapsed += delta;
}

void ZC_SOUND::ensurePlaying() {
    SoundLockGuard guard(gSoundLock);
    if (!context || !source || !playing) return;
    ALint state = AL_STOPPED;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    if (state == AL_PLAYING) return;
    ALint queued = 0;
    alGetSourcei(source, AL_BUFFERS_QUEUED, &queued);
    if (queued > 0) alSourcePlay(source);
    if (alFailed()) stop();
}

void ZC_SOUND::releaseDevice() {
    SoundLockGuard guard(gSoundLock);
    stop();
    if (context) deleteBuffers();
    context = nullptr;
}

}  // namespace ZOR

float ZOR::ZC_SOUND::lengthSeconds() {
    SoundLockGuard guard(gSoundLock);
    if (!decoderOpen) return 0.0f;
    const double total = ov_time_total(&decoder, -1);
    return total > 0.0 ? static_cast<float>(total) : 0.0f;
}
