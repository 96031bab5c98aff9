#pragma once

#include "engine/assets/asset_type.h"

namespace Engine {

/// A sound or a piece of music, baked from `assets/sounds/`. It stays compressed, and is decoded as it plays.
class AudioClip {
public:
    explicit AudioClip(AssetData data);

    const std::string& GetName() const { return _data.Key; }
    /// In seconds.
    float GetLength() const { return _length; }

private:
    friend class ClipDecoder;

    AssetData _data;
    float _length = 0;
};

}  // namespace Engine
