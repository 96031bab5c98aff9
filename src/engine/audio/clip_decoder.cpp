#include "engine/audio/clip_decoder.h"

#include <algorithm>
#include <bit>
#include <cstdio>
#include <stdexcept>

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include "engine/audio/audio_clip.h"

namespace Engine {

/// Shows the clip's bytes to the decoder as a file.
struct ClipDecoder::Stream {
    ~Stream() { ov_clear(&File); }

    static size_t Read(void* destination, size_t size, size_t count, void* self) {
        Stream& stream = *static_cast<Stream*>(self);
        const size_t copied = stream.Data.Bytes.copy(static_cast<char*>(destination), size * count, stream.Offset);
        stream.Offset += copied;
        stream.ReleasePlayedBytes();
        return copied / size;
    }

    /// A piece of music is some hundred kilobytes of pages that would stay in memory once played; a loop reads them
    /// from the file again. A short sound is read whole at once, and its pages, with the block of the file that the
    /// system mapped around them, would stay after it played.
    void ReleasePlayedBytes() {
        constexpr size_t ReleaseStep = 64 * 1024;
        if (Offset >= Released + ReleaseStep || (Offset == Data.Bytes.size() && Offset > Released)) {
            Data.ReleaseBytesBefore(Offset);
            Released = Offset;
        }
    }

    static int Seek(void* self, ogg_int64_t offset, int origin) {
        Stream& stream = *static_cast<Stream*>(self);
        const auto size = std::ssize(stream.Data.Bytes);
        const ogg_int64_t base = origin == SEEK_SET ? 0 : (origin == SEEK_END ? size : Tell(self));
        stream.Offset = static_cast<size_t>(std::clamp<ogg_int64_t>(base + offset, 0, size));
        stream.Released = std::min(stream.Released, stream.Offset);
        return 0;
    }

    static long Tell(void* self) { return static_cast<long>(static_cast<Stream*>(self)->Offset); }

    AssetData Data;
    size_t Offset = 0;
    /// The bytes before this have left memory.
    size_t Released = 0;
    OggVorbis_File File{};
};

ClipDecoder::ClipDecoder(const AudioClip& clip) : _stream(std::make_unique<Stream>(clip._data)) {
    const ov_callbacks callbacks{&Stream::Read, &Stream::Seek, nullptr, &Stream::Tell};
    if (ov_open_callbacks(_stream.get(), &_stream->File, nullptr, 0, callbacks) != 0 || GetChannels() > 2) {
        throw std::runtime_error("not a mono or stereo Ogg Vorbis sound");
    }
}

ClipDecoder::~ClipDecoder() = default;

int ClipDecoder::GetChannels() const {
    return ov_info(&_stream->File, 0)->channels;
}

int ClipDecoder::GetSampleRate() const {
    return static_cast<int>(ov_info(&_stream->File, 0)->rate);
}

double ClipDecoder::GetLength() const {
    return ov_time_total(&_stream->File, -1);
}

void ClipDecoder::Seek(double seconds) {
    ov_time_seek(&_stream->File, seconds);
}

size_t ClipDecoder::Read(std::span<std::int16_t> samples, bool isLooping) {
    constexpr int IsBigEndian = std::endian::native == std::endian::big;
    constexpr int IsSigned = 1;
    size_t written = 0;
    bool hasJustRewound = false;
    while (written < samples.size()) {
        const std::span<std::int16_t> rest = samples.subspan(written);
        const long bytes =
            ov_read(&_stream->File, reinterpret_cast<char*>(rest.data()), static_cast<int>(rest.size_bytes()),
                    IsBigEndian, sizeof(std::int16_t), IsSigned, nullptr);
        if (bytes > 0) {
            written += static_cast<size_t>(bytes) / sizeof(std::int16_t);
        } else if (!isLooping || hasJustRewound || ov_pcm_seek(&_stream->File, 0) != 0) {
            break;
        }
        hasJustRewound = bytes <= 0;
    }
    return written;
}

}  // namespace Engine
