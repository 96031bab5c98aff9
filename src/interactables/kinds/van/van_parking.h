#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "core/prelude.h"
#include "engine/math/rect.h"

namespace Game {

/// A place where a van may park at its home: where its figure stands from where its state stands, in the home's units,
/// and whether it is turned round, to face the home from the other side.
struct VanParkingSpot {
    Vector2 Offset;
    bool Mirrored = false;

    void Describe(Fields& fields);
};

/// What a van takes of the map where it parks: the van with the drone over it, and the row of goods before it.
struct VanGround {
    Rect Van;
    Rect Goods;
};

/// Where a van may park, and what it needs there: the places it may take, in order of preference, the ground that it
/// and the drone over it cover, and the part of the map where play happens.
struct VanParkingSettings {
    std::vector<VanParkingSpot> Spots;
    /// Around the figure of a van that is not turned round, in the home's units.
    Rect Footprint;
    /// In the world.
    Rect Area;

    /// The ground that the van covers at the spot, for a state at `state` of a home scaled by `scale`; its goods lie in
    /// a row of `goods` collectables from `row` (for a van that is not turned round, from where it stands) along x.
    VanGround Cover(const VanParkingSpot& spot, Vector2 state, Vector2 scale, Vector2 row, int goods) const;
    /// The first spot whose ground lies within the area and meets no other object (`taken` says how much of the
    /// ground others cover). Where none is free, the free place nearest to the home that keeps off the home itself
    /// (`home`, in the world), turned round on the home's right; where there is none either, the first spot.
    VanParkingSpot Choose(Vector2 state, Vector2 scale, Vector2 row, int goods, const Rect& home,
                          const std::function<float(const Rect&)>& taken) const;
    void Describe(Fields& fields);

private:
    bool IsFree(const VanParkingSpot& spot, Vector2 state, Vector2 scale, Vector2 row, int goods,
                const std::function<float(const Rect&)>& taken) const;
    /// The free place nearest to the home, on a grid of half units round it; none when there is none.
    std::optional<VanParkingSpot> Search(Vector2 state, Vector2 scale, Vector2 row, int goods, const Rect& home,
                                         const std::function<float(const Rect&)>& taken) const;
};

}  // namespace Game
