/*
 * Turns interleaved float samples into a complete Ogg Vorbis stream held in a byte vector. The
 * encoder state is built first, then the three Vorbis headers are written, then the audio goes
 * through in small chunks, and an end mark flushes what is left. Finished pages are copied to the
 * output as they appear, so their order in the vector is the stream order.
 */
#include "tools/sounds/ogg_writer.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>

namespace sounds {

namespace {

void appendPage(std::vector<uint8_t>& out, const ogg_page& page) {
    out.insert(out.end(), page.header, page.header + page.header_len);
    out.insert(out.end(), page.body, page.body + page.body_len);
}

// Everything the encoder holds, set up and torn down together.
struct Encoder {
    vorbis_info info;
    vorbis_comment comment;
    vorbis_dsp_state dsp;
    vorbis_block block;
    ogg_stream_state stream;
    bool ready = false;

    Encoder(int channels, int rate, float quality) {
        vorbis_info_init(&info);
        if (vorbis_encode_init_vbr(&info, channels, rate, quality) != 0) return;
        vorbis_comment_init(&comment);
        vorbis_analysis_init(&dsp, &info);
        vorbis_block_init(&dsp, &block);
        // A fixed serial number keeps the generated files the same from run to run.
        ogg_stream_init(&stream, 0x4e4f4e4f);
        ready = true;
    }
    ~Encoder() {
        // A failed setup leaves only `info` initialised, so the rest is cleared only when `ready`
        // is set, and `info` last because `dsp` refers to it.
        if (ready) {
            ogg_stream_clear(&stream);
            vorbis_block_clear(&block);
            vorbis_dsp_clear(&dsp);
            vorbis_comment_clear(&comment);
        }
        vorbis_info_clear(&info);
    }

    void drainBlocks(std::vector<uint8_t>& out) {
        while (vorbis_analysis_blockout(&dsp, &block) == 1) {
            // No packet is requested here: the bitrate layer takes the block and hands out the
            // packets in the loop below.
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&dsp, &packet)) {
                ogg_stream_packetin(&stream, &packet);
                ogg_page page;
                while (ogg_stream_pageout(&stream, &page)) appendPage(out, page);
            }
        }
    }
};

}  // namespace

std::vector<uint8_t> encodeOggVorbis(const std::vector<float>& interleaved, int channels, int rate, float quality) {
    std::vector<uint8_t> out;
    if (channels < 1 || rate <= 0) return out;
    Encoder encoder(channels, rate, quality);
    if (!encoder.ready) return out;

    ogg_packet header, commentHeader, codeHeader;
    vorbis_analysis_headerout(&encoder.dsp, &encoder.comment, &header, &commentHeader, &codeHeader);
    ogg_stream_packetin(&encoder.stream, &header);
    ogg_stream_packetin(&encoder.stream, &commentHeader);
    ogg_stream_packetin(&encoder.stream, &codeHeader);
    ogg_page page;
    // The audio starts on a page of its own, as decoders expect.
    while (ogg_stream_flush(&encoder.stream, &page)) appendPage(out, page);

    // Counts whole frames, so a trailing partial one is dropped: 5 stereo samples give 2 frames.
    const long frames = static_cast<long>(interleaved.size()) / channels;
    const long step = 1024;
    for (long done = 0; done < frames; done += step) {
        const long count = std::min(step, frames - done);
        float** buffer = vorbis_analysis_buffer(&encoder.dsp, static_cast<int>(count));
        for (long i = 0; i < count; ++i)
            for (int c = 0; c < channels; ++c) buffer[c][i] = interleaved[(done + i) * channels + c];
        vorbis_analysis_wrote(&encoder.dsp, static_cast<int>(count));
        encoder.drainBlocks(out);
    }
    // A count of zero marks the end of the audio; the encoder then releases its last blocks, and
    // the flush writes the page not yet full.
    vorbis_analysis_wrote(&encoder.dsp, 0);
    encoder.drainBlocks(out);
    while (ogg_stream_flush(&encoder.stream, &page)) appendPage(out, page);
    return out;
}

}  // namespace sounds
