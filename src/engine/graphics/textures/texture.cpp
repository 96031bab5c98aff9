#include "engine/graphics/textures/texture.h"

#include <cstring>
#include <stdexcept>

#include <zstd.h>

#include "engine/assets/assets.h"
#include "engine/assets/files.h"
#include "engine/graphics/textures/baked_art.h"
#include "engine/graphics/textures/bitmap.h"
#include "engine/graphics/textures/texel_blocks.h"

namespace Engine {
namespace {

const AssetType<Texture> textureType;

/// The rows of texels in a strip, and the rows of blocks that hold them.
constexpr int StripRows = 64;
constexpr int StripBlockRows = StripRows / TexelBlocks::Side;

/// Reads a Zstandard frame of rows a strip at a time, so that a whole atlas is never in memory twice. One frame may
/// hold several runs of rows, read in turn.
class PackedRows {
public:
    /// The rows begin at `start`.
    PackedRows(const std::string& key, std::string_view packed, size_t start)
        : _key(key), _stream(ZSTD_createDCtx(), &ZSTD_freeDCtx), _input{packed.data(), packed.size(), start} {}

    /// The next `rowCount` rows of `rowSize` bytes, in strips of `stripRows`.
    void Read(size_t rowSize, int rowCount, int stripRows, const Texture::RowReader& read) {
        std::vector<std::uint8_t> strip(rowSize * stripRows);
        for (int row = 0; row < rowCount; row += stripRows) {
            const int count = std::min(stripRows, rowCount - row);
            ZSTD_outBuffer output{strip.data(), rowSize * count, 0};
            while (output.pos < output.size) {
                const size_t before = output.pos + _input.pos;
                if (ZSTD_isError(ZSTD_decompressStream(_stream.get(), &output, &_input)) ||
                    output.pos + _input.pos == before) {
                    throw AssetError("The texture \"" + _key + "\" is damaged");
                }
            }
            read(row, count, strip.data());
        }
    }

private:
    const std::string& _key;
    std::unique_ptr<ZSTD_DCtx, decltype(&ZSTD_freeDCtx)> _stream;
    ZSTD_inBuffer _input;
};

}  // namespace

// A page of glyphs fills from the top: only the rows written so far take memory, and the clear ones below them are
// handed to the driver from a strip of clear texels.
Texture::Texture(int width, int height, TextureFormat format)
    : _width(width), _height(height), _format(format), _isWritable(true) {}

// A picture made at run time, such as a downloaded one, is never written again: packed, it takes a fraction of its
// texels while it waits to be drawn, or to be copied again after the driver has let its copy go.
Texture::Texture(const Bitmap& bitmap)
    : _width(bitmap.Width), _height(bitmap.Height), _isOpaque(bitmap.IsOpaque()), _changedEnd(bitmap.Height) {
    const std::span<const Pixel> pixels(bitmap.Pixels);
    const std::span<const std::byte> texels = std::as_bytes(pixels);
    constexpr int Level = 3;
    _packed.resize(ZSTD_compressBound(texels.size()));
    const size_t size = ZSTD_compress(_packed.data(), _packed.size(), texels.data(), texels.size(), Level);
    if (ZSTD_isError(size)) {
        throw std::runtime_error("Texture: the picture cannot be packed");
    }
    _packed.resize(size);
    _packed.shrink_to_fit();
}

Texture::Texture(const AssetData& data) : _baked(data) {
    const auto header = ReadBakedHeader<BakedTexture>(data.Bytes);
    _width = header.Width;
    _height = header.Height;
    _isOpaque = header.IsOpaque != 0;
    _isDrawnSmall = header.IsDrawnSmall != 0;
    _isInBlocks = header.IsInBlocks != 0;
}

Rect Texture::GetUv(TexelRect block) const {
    return block.GetUv(_width, _height);
}

void Texture::Write(TexelRect block, std::span<const std::uint8_t> texels) {
    if (block.Width <= 0 || block.Height <= 0) {
        return;
    }
    const size_t rowSize = GetTexelSize() * block.Width;
    const bool isInside =
        block.X >= 0 && block.Y >= 0 && block.X + block.Width <= _width && block.Y + block.Height <= _height;
    if (!_isWritable || !isInside || texels.size() < rowSize * block.Height) {
        throw std::invalid_argument("Texture::Write: the block does not fit");
    }
    KeepRows(block.Y + block.Height);
    for (size_t row = 0; row < static_cast<size_t>(block.Height); ++row) {
        std::memcpy(&_texels[((block.Y + row) * _width + block.X) * GetTexelSize()], &texels[row * rowSize], rowSize);
    }
    _changedBegin = _changedBegin < _changedEnd ? std::min(_changedBegin, block.Y) : block.Y;
    _changedEnd = std::max(_changedEnd, block.Y + block.Height);
    _isOpaque = false;
}

void Texture::ReadRows(const RowReader& read) const {
    if (!_packed.empty()) {
        PackedRows(_baked.Key, _packed, 0).Read(GetTexelSize() * _width, _height, StripRows, read);
    } else if (_isWritable) {
        ReadWrittenRows(read);
    } else if (_isInBlocks) {
        ReadBlocks(0, [&](int, int firstRow, int rowCount, const std::uint8_t* blocks) {
            const size_t size = TexelBlocks::CountBytes(_width, rowCount);
            read(firstRow, rowCount, TexelBlocks::Unpack({blocks, size}, _width, rowCount).data());
        });
    } else {
        PackedRows(_baked.Key, _baked.Bytes, sizeof(BakedTexture))
            .Read(GetTexelSize() * _width, _height, StripRows, read);
        ReleaseBundlePages();
    }
    _changedBegin = _changedEnd = 0;
}

void Texture::ReadBlocks(int lastLevel, const LevelReader& read) const {
    if (!_isInBlocks || lastLevel > BakedTexture::Halvings) {
        throw std::logic_error("Texture::ReadBlocks: \"" + _baked.Key + "\" has no such blocks");
    }
    PackedRows rows(_baked.Key, _baked.Bytes, sizeof(BakedTexture));
    for (int level = 0; level <= lastLevel; ++level) {
        const int width = _width >> level;
        const int height = _height >> level;
        rows.Read(TexelBlocks::CountBytes(width, 1), TexelBlocks::CountBlocks(height), StripBlockRows,
                  [&](int firstBlockRow, int blockRows, const std::uint8_t* blocks) {
                      const int firstRow = firstBlockRow * TexelBlocks::Side;
                      read(level, firstRow, std::min(blockRows * TexelBlocks::Side, height - firstRow), blocks);
                  });
    }
    ReleaseBundlePages();
}

// The driver keeps the texels now. The system read the pages around them too, and a scene's first pictures send most
// of its art: the bundle's pages go, not only this texture's.
void Texture::ReleaseBundlePages() const {
    if (_baked.Bundle) {
        _baked.Bundle->ReleaseAllPages();
    }
}

void Texture::ReadChangedRows(const RowReader& read) const {
    if (_changedBegin >= _changedEnd) {
        return;
    }
    if (!_isWritable) {
        // A picture made from a bitmap changes only as it is made.
        ReadRows(read);
        return;
    }
    read(_changedBegin, _changedEnd - _changedBegin, &_texels[GetTexelSize() * _width * _changedBegin]);
    _changedBegin = _changedEnd = 0;
}

void Texture::KeepRows(int rowCount) {
    const size_t size = GetTexelSize() * _width * rowCount;
    if (_texels.size() < size) {
        // Grows by half again at the least, never past the whole texture.
        _texels.reserve(std::min(GetTexelSize() * _width * _height, std::max(size, _texels.size() * 3 / 2)));
        _texels.resize(size);
    }
}

void Texture::ReadWrittenRows(const RowReader& read) const {
    const size_t rowSize = GetTexelSize() * _width;
    const int writtenRows = static_cast<int>(_texels.size() / rowSize);
    if (writtenRows > 0) {
        read(0, writtenRows, _texels.data());
    }
    const std::vector<std::uint8_t> clear(rowSize * std::min(StripRows, _height - writtenRows));
    for (int row = writtenRows; row < _height; row += StripRows) {
        read(row, std::min(StripRows, _height - row), clear.data());
    }
}

}  // namespace Engine
