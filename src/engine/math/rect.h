#pragma once

#include "engine/math/vector.h"

namespace Engine {

/// An upright rectangle; `Min` is its lower left corner.
struct Rect {
    Vector2 Min;
    Vector2 Max;

    static constexpr Rect Around(Vector2 center, Vector2 size) { return {center - size / 2, center + size / 2}; }

    constexpr float Width() const { return Max.X - Min.X; }
    constexpr float Height() const { return Max.Y - Min.Y; }
    constexpr Vector2 Size() const { return Max - Min; }
    constexpr Vector2 Center() const { return (Min + Max) / 2; }
    /// The point at these fractions of the width and the height.
    constexpr Vector2 At(Vector2 fraction) const { return Min + Size() * fraction; }

    constexpr bool Contains(Vector2 point) const {
        return point.X >= Min.X && point.X <= Max.X && point.Y >= Min.Y && point.Y <= Max.Y;
    }

    constexpr bool Overlaps(const Rect& other) const {
        return Min.X < other.Max.X && other.Min.X < Max.X && Min.Y < other.Max.Y && other.Min.Y < Max.Y;
    }

    /// The smallest rectangle that also holds the point.
    constexpr Rect Including(Vector2 point) const {
        return {{std::min(Min.X, point.X), std::min(Min.Y, point.Y)},
                {std::max(Max.X, point.X), std::max(Max.Y, point.Y)}};
    }

    constexpr bool operator==(const Rect&) const = default;
};

}  // namespace Engine
