#pragma once

#include <mutex>

#include "engine/assets/asset_type.h"

namespace Engine {

/// A sound or a piece of music, baked from `assets/sounds/`. It stays compressed, and is decoded as it plays.
class AudioClip {
public:
    /// Throws when the data does not begin as a mono or stereo Ogg Vorbis sound.
    explicit AudioClip(AssetData data);

    const std::string& GetName() const { return _data.Key; }
    /// In seconds; 0 for a sound that cannot be decoded past its first page. Measured on the first call, from any
    /// thread: a screen loads dozens of clips and plays a few, and each measure unpacks the clip's code books.
    float GetLength() const;

private:
    friend class ClipDecoder;

    AssetData _data;
    mutable std::once_flag _measured;
    mutable float _length = 0;
};

}  // namespace Engine
