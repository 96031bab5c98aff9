/*
 * Encodes a waveform to an Ogg Vorbis file held in memory. EncodeVorbis cuts the samples into
 * blocks and hands them to a VorbisWriter, which passes them through libvorbis to get packets and
 * through libogg to get pages. The constructor writes the headers, Write must then be called with
 * the sound in order, and Finish closes the stream and gives up the bytes, so a writer serves for
 * one file.
 */
#include "tools/bake/sounds/vorbis_writer.h"

#include <algorithm>
#include <stdexcept>

#include <vorbis/vorbisenc.h>

namespace Bake {

namespace {

class VorbisWriter {
public:
    explicit VorbisWriter(int channels) {
        // On libvorbis's quality scale, which runs from -0.1 to 1.
        constexpr float Quality = 0.4f;
        vorbis_info_init(&_info);
        if (vorbis_encode_init_vbr(&_info, channels, Waveform::SampleRate, Quality) != 0) {
            throw std::runtime_error("the Vorbis encoder could not be set up");
        }
        vorbis_analysis_init(&_state, &_info);
        vorbis_block_init(&_state, &_block);
        // The stream's serial number is fixed rather than random, so that equal input gives equal
        // bytes.
        ogg_stream_init(&_stream, 1);
        WriteHeaders();
    }

    VorbisWriter(const VorbisWriter&) = delete;
    VorbisWriter& operator=(const VorbisWriter&) = delete;

    ~VorbisWriter() {
        // Cleared in the reverse order of setting up, since the block refers to the state and the
        // state to the info.
        ogg_stream_clear(&_stream);
        vorbis_block_clear(&_block);
        vorbis_dsp_clear(&_state);
        vorbis_info_clear(&_info);
    }

    void Write(const float* samples, int frames) {
        float** planes = vorbis_analysis_buffer(&_state, frames);
        // libvorbis wants one plane for each channel, while the samples are interleaved. In
        // stereo, index 5 goes to plane 1 (5 % 2), frame 2 (5 / 2).
        for (int index = 0; index < frames * _info.channels; ++index) {
            planes[index % _info.channels][index / _info.channels] = samples[index];
        }
        Encode(frames);
    }

    std::string Finish() {
        Encode(0);
        WritePages();
        // The last packets exist only after Encode(0), so the pages are written after it and
        // before the bytes are moved out.
        return std::move(_bytes);
    }

private:
    void WriteHeaders() {
        vorbis_comment comment;
        vorbis_comment_init(&comment);
        ogg_packet headers[3];
        vorbis_analysis_headerout(&_state, &comment, &headers[0], &headers[1], &headers[2]);
        for (ogg_packet& header : headers) {
            ogg_stream_packetin(&_stream, &header);
        }
        vorbis_comment_clear(&comment);
        // The headers are flushed by themselves because the format requires the audio to begin on
        // a new page.
        WritePages();
    }

    /// No frames marks the end.
    void Encode(int frames) {
        // Zero is libvorbis's signal for the end, so Write must not be given an empty block.
        // EncodeVorbis keeps to this, as its loop stops before the count can reach 0.
        vorbis_analysis_wrote(&_state, frames);
        while (vorbis_analysis_blockout(&_state, &_block) == 1) {
            // No packet is taken here, because the bitrate manager receives the block and hands
            // the packets out in the loop below.
            vorbis_analysis(&_block, nullptr);
            vorbis_bitrate_addblock(&_block);
            for (ogg_packet packet; vorbis_bitrate_flushpacket(&_state, &packet) == 1;) {
                ogg_stream_packetin(&_stream, &packet);
            }
        }
    }

    void WritePages() {
        // Flushing also gives out a page that is not full, which ends the header pages and saves
        // the last packets.
        for (ogg_page page; ogg_stream_flush(&_stream, &page) != 0;) {
            _bytes.append(page.header, page.header + page.header_len);
            _bytes.append(page.body, page.body + page.body_len);
        }
    }

    vorbis_info _info{};
    vorbis_dsp_state _state{};
    vorbis_block _block{};
    ogg_stream_state _stream{};
    std::string _bytes;
};

}  // namespace

std::string EncodeVorbis(const Waveform& waveform) {
    constexpr size_t FramesAtOnce = 4096;
    VorbisWriter writer(waveform.Channels);
    for (size_t frame = 0; frame < waveform.GetFrameCount(); frame += FramesAtOnce) {
        // The last block takes what is left: 10000 frames are written as 4096, 4096 and 1808.
        const size_t count = std::min(FramesAtOnce, waveform.GetFrameCount() - frame);
        writer.Write(&waveform.Samples[frame * waveform.Channels], static_cast<int>(count));
    }
    return writer.Finish();
}

}  // namespace Bake
