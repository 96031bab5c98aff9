#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace Engine {

/// The form that a graphics driver keeps compressed and samples as it is: four by four texels in 16 bytes, an eighth
/// of an alpha channel's eight levels and a colour line's four points each. A quarter of the memory of the texels, at
/// the cost of some precision where more than two colours meet in one block.
///
/// Blocks run in rows from the top, each row `CountBlocks(width)` blocks long; a side that is not a multiple of four
/// ends in a block cut short, whose unused texels repeat the last ones.
namespace TexelBlocks {

constexpr int Side = 4;
constexpr size_t BlockBytes = 16;

constexpr int CountBlocks(int texels) {
    return (texels + Side - 1) / Side;
}

constexpr size_t CountBytes(int width, int height) {
    return static_cast<size_t>(CountBlocks(width)) * CountBlocks(height) * BlockBytes;
}

/// Packs `rowCount` rows of four bytes a texel (colour with its alpha multiplied in), `width` texels each, into a row
/// of blocks for every four rows or fewer.
std::vector<std::uint8_t> Pack(std::span<const std::uint8_t> texels, int width, int rowCount);

/// The texels again, in `rowCount` rows: as many as the blocks cover, or fewer.
std::vector<std::uint8_t> Unpack(std::span<const std::uint8_t> blocks, int width, int rowCount);

}  // namespace TexelBlocks

}  // namespace Engine
