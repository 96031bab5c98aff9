#include "engine/graphics/textures/texture.h"

#include <array>
#include <condition_variable>
#include <cstring>
#include <exception>
#include <mutex>
#include <stdexcept>
#include <thread>

#include <zstd.h>

#include "engine/assets/assets.h"
#include "engine/graphics/textures/baked_art.h"
#include "engine/graphics/textures/bitmap.h"

namespace Engine {
namespace {

const AssetType<Texture> textureType;

constexpr int StripRows = 64;

/// Unpacks a baked texture a strip at a time, so that a whole atlas is never in memory twice.
class StripUnpacker {
public:
    StripUnpacker(const AssetData& data, size_t rowSize)
        : _data(data),
          _stream(ZSTD_createDCtx(), &ZSTD_freeDCtx),
          _input{data.Bytes.data(), data.Bytes.size(), sizeof(BakedTexture)},
          _rowSize(rowSize) {}

    void Unpack(int rowCount, std::vector<std::uint8_t>& strip) {
        strip.resize(_rowSize * rowCount);
        ZSTD_outBuffer output{strip.data(), strip.size(), 0};
        while (output.pos < output.size) {
            const size_t before = output.pos + _input.pos;
            if (ZSTD_isError(ZSTD_decompressStream(_stream.get(), &output, &_input)) ||
                output.pos + _input.pos == before) {
                throw AssetError("The texture \"" + _data.Key + "\" is damaged");
            }
        }
    }

private:
    const AssetData& _data;
    const std::unique_ptr<ZSTD_DCtx, decltype(&ZSTD_freeDCtx)> _stream;
    ZSTD_inBuffer _input;
    size_t _rowSize;
};

/// Unpacks the strips of a texture of several on a thread of its own, one strip ahead of the reader, so that the
/// unpacking of each overlaps the driver's copy of the one before: the two are the most of a level's arrival. Two
/// strips are in memory at the most.
class StripPipeline {
public:
    StripPipeline(const AssetData& data, size_t rowSize, int height)
        : _unpacker(data, rowSize), _height(height), _thread([this] { Run(); }) {}

    StripPipeline(const StripPipeline&) = delete;
    StripPipeline& operator=(const StripPipeline&) = delete;

    ~StripPipeline() {
        {
            const std::scoped_lock lock(_mutex);
            _isStopping = true;
        }
        _changed.notify_all();
        _thread.join();
    }

    /// The texels of the strip from that row, once unpacked; throws AssetError when the texture is damaged.
    const std::uint8_t* Take(int index) {
        std::unique_lock lock(_mutex);
        _changed.wait(lock, [&] { return _unpacked > index || _failure; });
        if (_failure) {
            std::rethrow_exception(_failure);
        }
        return _strips[index % 2].data();
    }

    /// The strip may be unpacked over now.
    void Release(int index) {
        {
            const std::scoped_lock lock(_mutex);
            _released = index + 1;
        }
        _changed.notify_all();
    }

private:
    void Run() {
        for (int index = 0; index * StripRows < _height; ++index) {
            {
                std::unique_lock lock(_mutex);
                _changed.wait(lock, [&] { return _isStopping || index - _released < 2; });
                if (_isStopping) {
                    return;
                }
            }
            try {
                _unpacker.Unpack(std::min(StripRows, _height - index * StripRows), _strips[index % 2]);
            } catch (...) {
                const std::scoped_lock lock(_mutex);
                _failure = std::current_exception();
                _changed.notify_all();
                return;
            }
            {
                const std::scoped_lock lock(_mutex);
                _unpacked = index + 1;
            }
            _changed.notify_all();
        }
    }

    StripUnpacker _unpacker;
    int _height;
    std::array<std::vector<std::uint8_t>, 2> _strips;
    std::mutex _mutex;
    std::condition_variable _changed;
    int _unpacked = 0;
    int _released = 0;
    bool _isStopping = false;
    std::exception_ptr _failure;
    std::thread _thread;
};

void DecompressRows(const AssetData& data, size_t rowSize, int height, const Texture::RowReader& read) {
    if (height <= StripRows) {
        std::vector<std::uint8_t> strip;
        StripUnpacker(data, rowSize).Unpack(height, strip);
        read(0, height, strip.data());
        return;
    }
    StripPipeline strips(data, rowSize, height);
    for (int index = 0; index * StripRows < height; ++index) {
        const int row = index * StripRows;
        read(row, std::min(StripRows, height - row), strips.Take(index));
        strips.Release(index);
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
        // The driver keeps the texels now.
        _baked.ReleaseBytes();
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
