#include "engine/audio/audio_clip.h"

#include <stdexcept>

#include "engine/audio/clip_decoder.h"

namespace Engine {

namespace {

const AssetType<AudioClip> audioClipType;

/// Whether the bytes begin with an Ogg page whose first packet names a mono or stereo Vorbis stream. It reads only the
/// fixed fields of that page, so a load costs nothing like the decoder's opening.
bool IsMonoOrStereoVorbis(std::string_view bytes) {
    constexpr size_t PageHeaderSize = 27;
    constexpr size_t SegmentCountAt = 26;
    constexpr size_t ChannelsAt = 11;
    constexpr std::string_view IdentificationStart("\x01vorbis", 7);
    if (bytes.size() < PageHeaderSize || !bytes.starts_with("OggS")) {
        return false;
    }
    const size_t bodyAt = PageHeaderSize + static_cast<unsigned char>(bytes[SegmentCountAt]);
    if (bytes.size() <= bodyAt + ChannelsAt) {
        return false;
    }
    const std::string_view body = bytes.substr(bodyAt);
    const auto channels = static_cast<unsigned char>(body[ChannelsAt]);
    return body.starts_with(IdentificationStart) && channels >= 1 && channels <= 2;
}

}  // namespace

AudioClip::AudioClip(AssetData data) : _data(std::move(data)) {
    if (!IsMonoOrStereoVorbis(_data.Bytes)) {
        throw std::runtime_error("not a mono or stereo Ogg Vorbis sound");
    }
}

float AudioClip::GetLength() const {
    std::call_once(_measured, [this] {
        try {
            _length = static_cast<float>(ClipDecoder(*this).GetLength());
        } catch (const std::runtime_error&) {
            // Damaged past its first page: a clip of no length, which never plays.
            _length = 0;
        }
    });
    return _length;
}

}  // namespace Engine
