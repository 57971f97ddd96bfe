// Writes a short Ogg Vorbis tone, for tests of the sound loaders.
#include "common/ogg_writer.h"

#include <vorbis/vorbisenc.h>

#include <cmath>
#include <fstream>

namespace testing_support {

namespace {

// Synthesises a sine wave, compresses it with libvorbis and wraps the packets in Ogg pages.
// Encoder owns the library state: dsp is set up from info and block from dsp, so the constructor's
// order matters, and the destructor clears in reverse. These structs hold pointers to memory they
// own and to each other, so copying is disabled. Packets queue in stream until writePages moves
// them to the file.
class Encoder {
  public:
    Encoder() {
        vorbis_info_init(&info);
        vorbis_encode_init_vbr(&info, 1, 44100, 0.4f);
        vorbis_comment_init(&comment);
        vorbis_analysis_init(&dsp, &info);
        vorbis_block_init(&dsp, &block);
        ogg_stream_init(&stream, 1);
    }
    ~Encoder() {
        ogg_stream_clear(&stream);
        vorbis_block_clear(&block);
        vorbis_dsp_clear(&dsp);
        vorbis_comment_clear(&comment);
        vorbis_info_clear(&info);
    }
    Encoder(const Encoder&) = delete;
    Encoder& operator=(const Encoder&) = delete;

    void writePages(std::ofstream& file, bool flush) {
        ogg_page page;
        // pageout yields a page once enough data has gathered, while flush also forces out a
        // partly filled one. The page points into the stream's own memory, so it is written before
        // the next call.
        while ((flush ? ogg_stream_flush(&stream, &page) : ogg_stream_pageout(&stream, &page)) !=
               0) {
            file.write(reinterpret_cast<const char*>(page.header), page.header_len);
            file.write(reinterpret_cast<const char*>(page.body), page.body_len);
        }
    }

    vorbis_info info;
    vorbis_comment comment;
    vorbis_dsp_state dsp;
    vorbis_block block;
    ogg_stream_state stream;
};

} // namespace

void writeOggTone(const std::string& systemPath, int frames) {
    Encoder encoder;
    std::ofstream file(systemPath, std::ios::binary);
    ogg_packet header;
    ogg_packet headerComment;
    ogg_packet headerCode;
    vorbis_analysis_headerout(&encoder.dsp, &encoder.comment, &header, &headerComment, &headerCode);
    ogg_stream_packetin(&encoder.stream, &header);
    ogg_stream_packetin(&encoder.stream, &headerComment);
    ogg_stream_packetin(&encoder.stream, &headerCode);
    // Vorbis audio must begin on a fresh page, so the headers are flushed before the first audio
    // packet is queued.
    encoder.writePages(file, true);
    float** buffer = vorbis_analysis_buffer(&encoder.dsp, frames);
    for (int i = 0; i < frames; ++i) {
        // A step of 0.06 radians at 44100 samples per second gives about 421 Hz.
        buffer[0][i] = 0.5f * std::sin(static_cast<float>(i) * 0.06f);
    }
    vorbis_analysis_wrote(&encoder.dsp, frames);
    // A count of 0 marks the end of the input, which lets the encoder release its last blocks and
    // flag the final packet.
    vorbis_analysis_wrote(&encoder.dsp, 0);
    ogg_packet packet;
    while (vorbis_analysis_blockout(&encoder.dsp, &encoder.block) == 1) {
        // No packet is taken here because the bitrate manager collects the block and hands packets
        // out below.
        vorbis_analysis(&encoder.block, nullptr);
        vorbis_bitrate_addblock(&encoder.block);
        while (vorbis_bitrate_flushpacket(&encoder.dsp, &packet) != 0) {
            ogg_stream_packetin(&encoder.stream, &packet);
            encoder.writePages(file, false);
        }
    }
    encoder.writePages(file, true);
}

} // namespace testing_support
