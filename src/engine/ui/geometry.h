#pragma once

#include <array>

#include "engine/math/rect.h"

namespace Engine {

enum class Axis { Horizontal, Vertical };

inline constexpr std::array BothAxes{Axis::Horizontal, Axis::Vertical};

constexpr float Along(const Vector2& vector, Axis axis) {
    return axis == Axis::Horizontal ? vector.X : vector.Y;
}

constexpr void SetAlong(Vector2& vector, Axis axis, float value) {
    (axis == Axis::Horizontal ? vector.X : vector.Y) = value;
}

/// What the two have in common. Its size is negative where they do not meet.
constexpr Rect Intersect(const Rect& first, const Rect& second) {
    return {{std::max(first.Min.X, second.Min.X), std::max(first.Min.Y, second.Min.Y)},
            {std::min(first.Max.X, second.Max.X), std::min(first.Max.Y, second.Max.Y)}};
}

constexpr bool HasArea(const Rect& rect) {
    return rect.Width() > 0 && rect.Height() > 0;
}

/// A corner, the middle of an edge or the centre of a rectangle; or the whole of it, of an edge or of a middle line.
enum class Anchor {
    TopLeft,
    Top,
    TopRight,
    Left,
    Center,
    Right,
    BottomLeft,
    Bottom,
    BottomRight,
    Fill,
    FillTop,
    FillRow,
    FillBottom,
    FillLeft,
    FillColumn,
    FillRight,
};

/// What the anchor covers, in fractions of a rectangle from its lower left.
Rect SpanOf(Anchor anchor);

/// Room on the four sides of a rectangle. Written as one number, [sideways, upright] or [left, bottom, right, top].
struct Margins {
    float Left = 0;
    float Bottom = 0;
    float Right = 0;
    float Top = 0;

    constexpr Vector2 LowerLeft() const { return {Left, Bottom}; }
    constexpr Vector2 UpperRight() const { return {Right, Top}; }
    constexpr Vector2 Total() const { return LowerLeft() + UpperRight(); }
    constexpr Rect Shrink(const Rect& rect) const { return {rect.Min + LowerLeft(), rect.Max - UpperRight()}; }
    constexpr bool operator==(const Margins&) const = default;
};

}  // namespace Engine
