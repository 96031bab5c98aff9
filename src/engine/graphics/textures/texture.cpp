#include "engine/graphics/textures/texture.h"

#include <cstring>
#include <stdexcept>

#include <zstd.h>

#include "engine/assets/assets.h"
#include "engine/assets/files.h"
#include "engine/graphics/textures/baked_art.h"
#include "engine/graphics/textures/bitmap.h"

namespace Engine {
namespace {

const AssetType<Texture> textureType;

/// A strip at a time, so that a whole atlas is never in memory twice.
void DecompressRows(const AssetData& data, size_t rowSize, int height, const Texture::RowReader& read) {
    constexpr int StripRows = 64;
    const std::unique_ptr<ZSTD_DCtx, decltype(&ZSTD_freeDCtx)> stream(ZSTD_createDCtx(), &ZSTD_freeDCtx);
    ZSTD_inBuffer input{data.Bytes.data(), data.Bytes.size(), sizeof(BakedTexture)};
    std::vector<std::uint8_t> strip(rowSize * StripRows);
    for (int row = 0; row < height; row += StripRows) {
        const int rowCount = std::min(StripRows, height - row);
        ZSTD_outBuffer output{strip.data(), rowSize * rowCount, 0};
        while (output.pos < output.size) {
            const size_t before = output.pos + input.pos;
            if (ZSTD_isError(ZSTD_decompressStream(stream.get(), &output, &input)) ||
                output.pos + input.pos == before) {
                throw AssetError("The texture \"" + data.Key + "\" is damaged");
            }
        }
        read(row, rowCount, strip.data());
    }
}

}  // namespace

Texture::Texture(int width, int height, TextureFormat format)
    : _width(width), _height(height), _format(format), _texels(GetTexelSize() * width * height) {}

Texture::Texture(const Bitmap& bitmap) : Texture(bitmap.Width, bitmap.Height) {
    Write({0, 0, _width, _height}, {reinterpret_cast<const std::uint8_t*>(bitmap.Pixels.data()), _texels.size()});
    _isOpaque = bitmap.IsOpaque();
}

Texture::Texture(const AssetData& data) : _baked(data) {
    const auto header = ReadBakedHeader<BakedTexture>(data.Bytes);
    _width = header.Width;
    _height = header.Height;
    _isOpaque = header.IsOpaque != 0;
    _isDrawnSmall = header.IsDrawnSmall != 0;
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
    if (_texels.empty() || !isInside || texels.size() < rowSize * block.Height) {
        throw std::invalid_argument("Texture::Write: the block does not fit");
    }
    for (size_t row = 0; row < static_cast<size_t>(block.Height); ++row) {
        std::memcpy(&_texels[((block.Y + row) * _width + block.X) * GetTexelSize()], &texels[row * rowSize], rowSize);
    }
    _changedBegin = _changedBegin < _changedEnd ? std::min(_changedBegin, block.Y) : block.Y;
    _changedEnd = std::max(_changedEnd, block.Y + block.Height);
    _isOpaque = false;
}

void Texture::ReadRows(const RowReader& read) const {
    if (_baked.Bytes.empty()) {
        read(0, _height, _texels.data());
    } else {
        DecompressRows(_baked, GetTexelSize() * _width, _height, read);
        // The driver keeps the texels now. The system read the pages around them too, and a scene's first pictures
        // send most of its art: the bundle's pages go, not only this texture's.
        if (_baked.Bundle) {
            _baked.Bundle->ReleaseAllPages();
        }
    }
    _changedBegin = _changedEnd = 0;
}

void Texture::ReadChangedRows(const RowReader& read) const {
    if (_changedBegin < _changedEnd) {
        read(_changedBegin, _changedEnd - _changedBegin, &_texels[GetTexelSize() * _width * _changedBegin]);
    }
    _changedBegin = _changedEnd = 0;
}

}  // namespace Engine
