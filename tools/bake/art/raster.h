#pragma once

#include <cstdint>
#include <vector>

#include "tools/bake/art/art_library.h"

namespace Bake {

/// Everything about a drawn sprite but its texels.
struct RasterShape {
    Engine::Vector2 Size;
    Engine::Vector2 Pivot;
    /// The part of the frame that the texels cover, in fractions from the lower left.
    Engine::Rect Content;
    int Width = 0;
    int Height = 0;
};

/// A drawing turned into texels, with its empty margins cut off.
struct Raster {
    RasterShape Shape;
    /// Rows from the top, as Cairo has them: 0xAARRGGBB with the alpha multiplied in.
    std::vector<std::uint32_t> Texels;

    /// Throws `ArtError`.
    static Raster Draw(const Drawing& drawing);
};

}  // namespace Bake
