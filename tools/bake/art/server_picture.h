#pragma once

#include <string>

namespace Bake {

/// A picture that the content folder hands out as a file, such as the art of a sale, drawn from its SVG source as a
/// PNG file. The source may use the palette; it holds one sprite, drawn whole at its `data-scale`.
///
/// Throws `ArtError`.
std::string DrawServerPicture(const std::string& key, std::string svg, std::string palette);

}  // namespace Bake
