#pragma once

#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/graphics/sprite.h"

namespace Engine {

/// The start of a baked texture. One Zstandard frame of `Pixel` rows follows it, or of rows of `TexelBlocks`: those of
/// the texture, then those of each of its `Halvings` in turn, each level half the last one's sides, rounded down.
struct BakedTexture {
    /// As many as the atlases leave room for between their sprites.
    static constexpr int Halvings = 2;

    std::int32_t Width = 0;
    std::int32_t Height = 0;
    std::int32_t IsOpaque = 0;
    /// A page of sprites drawn small, which is always drawn with mipmaps.
    std::int32_t IsDrawnSmall = 0;
    /// Its texels follow as blocks, which the driver keeps at a quarter of their size.
    std::int32_t IsInBlocks = 0;
};

/// The start of a baked sprite. The key of its texture follows it.
struct BakedSprite {
    Vector2 Size;
    Vector2 Pivot;
    SpriteBorder Border;
    Rect Content;
    Rect Uv;
};

template <class Header>
std::string WriteBakedHeader(const Header& header) {
    return {reinterpret_cast<const char*>(&header), sizeof(header)};
}

template <class Header>
Header ReadBakedHeader(std::string_view bytes) {
    if (bytes.size() < sizeof(Header)) {
        throw std::runtime_error("The baked art is cut short");
    }
    Header header;
    std::memcpy(&header, bytes.data(), sizeof(header));
    return header;
}

}  // namespace Engine
