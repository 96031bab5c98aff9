#pragma once

#include <string_view>

#include "engine/assets/asset_type.h"

namespace Engine {

/// A video among the build's resources, kept as its file's bytes until a player reads it.
class VideoClip {
public:
    explicit VideoClip(AssetData data) : _data(std::move(data)) {}

    const AssetData& GetData() const { return _data; }
    std::string_view GetBytes() const { return _data.Bytes; }

private:
    AssetData _data;
};

}  // namespace Engine
