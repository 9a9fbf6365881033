#pragma once
// One Ogg Vorbis sound: either decoded whole into one OpenAL buffer when it is
// loaded, or decoded chunk by chunk while it plays through two buffers that
// the streaming thread refills.
//
// gSoundLock guards the source, the buffers and the decoder: every operation
// that touches them takes it (it is re-entrant, so stream() may call play()
// and stop() while the streaming thread holds it for its whole pass).
#include <AL/al.h>
#include <AL/alc.h>
#include <vorbis/vorbisfile.h>

#include <chrono>
#include <cstdint>
#include <vector>

#include "engine/core/sound/ogg_memory_source.h"

// OpenAL sources held by all sounds together; changed only under gSoundLock.
extern int gActiveSources;

namespace ZOR {

class ZC_SOUND {
public:
    static constexpr int STREAM_CHUNK_BYTES = 48000;
    static constexpr int MAX_SOURCES = 16;

    ZC_SOUND();
    virtual ~ZC_SOUND();
    ZC_SOUND(const ZC_SOUND&) = delete;
    ZC_SOUND& operator=(const ZC_SOUND&) = delete;

    // The bytes stay with the caller and must outlive the sound. 1, or
    // RC_LOAD_FAIL when they are not an Ogg Vorbis stream.
    int load(const void* bytes, int length, int bufferCount, bool preloaded);

    // False without an OpenAL context or when no source can be had (all
    // MAX_SOURCES in use); true when it plays, also when it already did.
    virtual bool play();
    // Stops and rewinds; the source (and a stream's buffers) are given back.
    virtual void stop();
    // Marked playing and OpenAL reports the source as playing.
    virtual bool isPlaying();
    // Marked playing: started and not stopped yet (by a call or by its end).
    virtual bool isMarkedPlaying() const;
    // Kept for the next start and applied at once to a source it holds.
    virtual void setGain(float gain);

    // One pass of the streaming thread, with gSoundLock held.
    void stream();
    // Decodes up to one chunk into the buffer: the bytes given to it (0 at
    // the end of the stream), or the decoder's negative error.
    int decode(ALuint buffer);
    // Starts a stream again whose source ran dry while data was queued.
    void ensurePlaying();

    // A looping sound starts again from its beginning when it ends.
    void setLooping(bool looping);
    // Seconds the streaming thread waits before it starts the sound.
    void setStartDelay(float seconds);

    bool isPreloaded() const { return preloaded; }
    bool isLooping() const { return looping; }
    int bufferCount() const { return bufferCountValue; }
    int chunkSize() const { return chunkSizeBytes; }
    ALenum format() const { return formatValue; }
    int rate() const { return rateValue; }
    ALuint sourceName() const { return source; }
    ALuint bufferName(int index) const { return index == 0 ? buffer1 : buffer2; }
    float elapsedSeconds() const { return elapsed; }
    // How long the whole sound plays once; 0 when nothing is loaded.
    float lengthSeconds();
    ALCcontext* loadContext() const { return context; }

    // Gives back every OpenAL object before the device goes away; the sound
    // stays, silent, until it is removed.
    void releaseDevice();

private:
    bool decodeNext(ALuint buffer);
    void queue(ALuint buffer);
    void deleteBuffers();
    float secondsSinceLastPass();

    int chunkSizeBytes = 0;
    OggVorbis_File decoder{};
    bool decoderOpen = false;
    int bufferCountValue = 0;
    std::vector<char> pcm;
    float elapsed = 0.0f;
    ZS_MEMORY_SOURCE memory;
    ALenum formatValue = AL_FORMAT_STEREO16;
    ALuint source = 0;
    ALuint buffer1 = 0;
    ALuint buffer2 = 0;
    int rateValue = 0;
    bool preloaded = false;
    bool playing = false;
    bool looping = false;
    float startDelay = 0.0f;
    ALCcontext* context = nullptr;

    float gainValue = 1.0f;
    // The decoder has given its last sample (or failed): what is queued still
    // plays, and the stream stops once the source has played all of it.
    bool streamEnding = false;
    std::chrono::steady_clock::time_point lastPass{};
};

}  // namespace ZOR
