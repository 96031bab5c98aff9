#pragma once

#include <string>

namespace Bake {

class ArtLibrary;

/// A picture that the content folder hands out as a file, such as the art of a sale, drawn from its SVG source in the
/// library as a PNG file. It holds one sprite, drawn whole at its `data-scale`.
///
/// Throws `ArtError`.
std::string DrawServerPicture(const ArtLibrary& library, const std::string& key);

struct Raster;

/// The texels as a PNG file. Throws `ArtError`.
std::string WritePng(Raster& raster);

}  // namespace Bake
