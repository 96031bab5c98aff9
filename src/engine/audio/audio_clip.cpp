#include "engine/audio/audio_clip.h"

#include "engine/audio/clip_decoder.h"

namespace Engine {

namespace {

const AssetType<AudioClip> audioClipType;

}  // namespace

AudioClip::AudioClip(AssetData data) : _data(std::move(data)) {
    _length = static_cast<float>(ClipDecoder(*this).GetLength());
}

}  // namespace Engine
