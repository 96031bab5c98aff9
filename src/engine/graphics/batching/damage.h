#pragma once

#include <cstdint>
#include <span>
#include <unordered_map>
#include <vector>

#include "engine/graphics/batching/batcher.h"

namespace Engine {

/// Finds where the picture of a surface differs from the one drawn before, from the shapes that make the two.
///
/// The shapes that the two pictures share, in the same order and with the same look, are paired off; every other
/// shape, gone, new or moved in the order, damages its bounds. A pixel outside all of those is covered by the same
/// shapes in the same order in both pictures, so it stays as it is. The damage is gathered into a few areas apart,
/// as each area drawn again costs a round of draw calls.
class DamageFinder {
public:
    /// At most this many areas: more are joined, the pair that costs the fewest pixels first.
    static constexpr size_t MostAreas = 8;
    /// Two areas that would draw no more than this many pixels beside theirs if joined are joined.
    static constexpr float JoiningPixels = 64 * 64;

    /// The areas to draw again, in whole pixels within a surface of `size`: none when the two pictures are alike.
    std::vector<Rect> Find(std::span<const ShapeLook> drawn, std::span<const ShapeLook> next, Vector2 size);

private:
    void Damage(const Rect& bounds);
    void AddArea(Rect area);
    void JoinCheapestPair();

    /// Where each look stands among the shapes drawn, and how far the pairing has passed in that list.
    struct Places {
        std::vector<int> Indices;
        size_t Passed = 0;
    };

    std::unordered_map<std::uint64_t, Places> _drawnLooks;
    std::vector<Rect> _areas;
    Vector2 _size;
};

}  // namespace Engine
