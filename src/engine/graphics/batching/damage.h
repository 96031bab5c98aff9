#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/graphics/batching/batcher.h"

namespace Engine {

/// Finds where the picture of a surface differs from the one drawn before, from the shapes that make the two.
///
/// The shapes that the two pictures share, in the same order and with the same look, are paired off; every other
/// shape, gone, new or moved in the order, damages its bounds. A pixel outside all of those is covered by the same
/// shapes in the same order in both pictures, so it stays as it is. The damage is gathered into a few areas apart,
/// as each area costs a cut of the shapes that reach it, and a call of each batch with mipmaps there.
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

    /// The first drawn shape of the look of `shape` from `nextDrawn` on, which pairs with it, or none.
    std::optional<size_t> FindPair(std::span<const ShapeLook> drawn, const ShapeLook& shape, size_t nextDrawn);

    /// A drawn shape, by its look and then its place among them.
    struct Entry {
        std::uint64_t Look;
        std::uint32_t Index;
        auto operator<=>(const Entry&) const = default;
    };

    /// Sorted, once a shape is found out of its place; kept from frame to frame for its room.
    std::vector<Entry> _drawnLooks;
    /// For the first entry of each look: how far the pairing has passed among those of the look.
    std::vector<std::uint32_t> _passed;
    bool _isSorted = false;
    std::vector<Rect> _areas;
    Vector2 _size;
};

}  // namespace Engine
