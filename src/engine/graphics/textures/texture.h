#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "engine/assets/asset_type.h"
#include "engine/base/owner.h"
#include "engine/math/rect.h"

namespace Engine {

struct Bitmap;

enum class TextureFormat {
    Rgba,      ///< One `Pixel` a texel.
    Coverage,  ///< One byte a texel, drawn as white of that opacity: glyphs.
};

/// A block of texels, counted from the upper left corner.
struct TexelRect {
    int X = 0;
    int Y = 0;
    int Width = 0;
    int Height = 0;

    Rect GetUv(int textureWidth, int textureHeight) const {
        const Vector2 texel{1 / static_cast<float>(textureWidth), 1 / static_cast<float>(textureHeight)};
        return {Vector2(X, Y + Height) * texel, Vector2(X + Width, Y) * texel};
    }
};

/// A picture to draw with. It reaches the graphics driver only when it is first drawn.
///
///     Texture page(1024, 1024, TextureFormat::Coverage);
///     page.Write(place, glyphBytes);
///     list.AddQuad(&page, area, page.GetUv(place), color);
class Texture : public Owner {
public:
    /// Transparent, to be filled with `Write`.
    Texture(int width, int height, TextureFormat format = TextureFormat::Rgba);
    explicit Texture(const Bitmap& bitmap);
    /// A baked atlas, which stays compressed in its bundle.
    explicit Texture(const AssetData& data);

    /// The asset's key; empty for a texture made at run time.
    const std::string& GetKey() const { return _baked.Key; }
    int GetWidth() const { return _width; }
    int GetHeight() const { return _height; }
    TextureFormat GetFormat() const { return _format; }
    /// An opaque texture is drawn without blending, which is much faster for a backdrop.
    bool IsOpaque() const { return _isOpaque; }
    /// A baked page of sprites drawn small, which is mostly drawn with mipmaps.
    bool IsDrawnSmall() const { return _isDrawnSmall; }
    /// A baked page whose texels its bundle keeps as `TexelBlocks`.
    bool IsInBlocks() const { return _isInBlocks; }

    /// The texture coordinates of a block: `Min` for its lower left corner and `Max` for its upper right one.
    Rect GetUv(TexelRect block) const;

    /// Replaces a block with `texels`, given in rows from the top without padding. Not for a baked texture, nor one
    /// made from a bitmap.
    void Write(TexelRect block, std::span<const std::uint8_t> texels);

    using RowReader = std::function<void(int firstRow, int rowCount, const std::uint8_t* texels)>;

    /// For the driver's copy: hands over, in strips, all rows or only those written since the last reading. A baked
    /// texture lets go of the memory of its packed texels after a reading, and maps them again for the next.
    void ReadRows(const RowReader& read) const;
    void ReadChangedRows(const RowReader& read) const;
    using LevelReader = std::function<void(int level, int firstRow, int rowCount, const std::uint8_t* blocks)>;

    /// For a page in blocks: its blocks as they are, level by level to `lastLevel`, which its bundle keeps to
    /// `BakedTexture::Halvings`. Each strip holds the rows of blocks of the rows of texels that it names.
    void ReadBlocks(int lastLevel, const LevelReader& read) const;
    /// Whether texels were written since the last reading.
    bool HasUnreadChanges() const { return _changedBegin < _changedEnd; }

private:
    size_t GetTexelSize() const { return _format == TextureFormat::Rgba ? 4 : 1; }
    /// Lets go of the pages of the bundle that were read for the driver's copy.
    void ReleaseBundlePages() const;
    /// Makes room for the first `rowCount` rows of a texture filled with `Write`.
    void KeepRows(int rowCount);
    void ReadWrittenRows(const RowReader& read) const;

    int _width = 0;
    int _height = 0;
    TextureFormat _format = TextureFormat::Rgba;
    bool _isOpaque = false;
    bool _isDrawnSmall = false;
    bool _isInBlocks = false;
    /// Made clear, to be filled with `Write`.
    bool _isWritable = false;
    /// Of a texture filled with `Write`, its rows down to the lowest written one.
    std::vector<std::uint8_t> _texels;
    /// The texels of a picture made from a bitmap, compressed.
    std::string _packed;
    AssetData _baked;
    mutable int _changedBegin = 0;
    mutable int _changedEnd = 0;
};

}  // namespace Engine
