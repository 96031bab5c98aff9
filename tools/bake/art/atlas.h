#pragma once

#include <string>
#include <vector>

#include "engine/graphics/textures/texture.h"
#include "tools/bake/art/raster.h"

namespace Bake {

/// A raster as the cache keeps it: its shape, then its texels in the engine's order, compressed.
class StoredRaster {
public:
    StoredRaster() = default;
    explicit StoredRaster(std::string bytes) : _bytes(std::move(bytes)) {}

    static std::string Store(Raster raster);

    bool IsEmpty() const { return _bytes.empty(); }
    const std::string& GetBytes() const { return _bytes; }
    RasterShape GetShape() const;
    std::vector<std::uint32_t> GetTexels() const;

private:
    std::string _bytes;
};

/// How the sprites of a page are drawn, which decides how the page is baked.
struct PageUse {
    /// At half their texels or less: the page has mipmaps.
    bool IsDrawnSmall = false;
    /// Over much of a screen in every frame: the page keeps plain texels, which a software driver samples much faster
    /// than blocks, at four times their memory.
    bool IsDrawnEveryFrame = false;

    auto operator<=>(const PageUse&) const = default;
};

/// One texture and the rasters on it.
struct AtlasPage {
    struct Item {
        /// Its place in the list that was packed.
        size_t Index;
        const StoredRaster* Raster;
        Engine::TexelRect Place;
    };

    int Width = 0;
    int Height = 0;
    std::vector<Item> Items;

    /// As few pages as it can manage. A backdrop gets one of its own.
    static std::vector<AtlasPage> Pack(const std::vector<const StoredRaster*>& rasters);

    /// The bytes of the `Texture`: its texels in `TexelBlocks`, which the driver keeps at a quarter of their size,
    /// unless the page is drawn in every frame or too small for a block.
    std::string Bake(PageUse use) const;
};

}  // namespace Bake
