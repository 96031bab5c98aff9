#pragma once

#include "engine/math/rect.h"

namespace Engine {

/// A placement in the plane: where the two axes and the origin of one space lie in another.
struct Affine {
    Vector2 XAxis{1, 0};
    Vector2 YAxis{0, 1};
    Vector2 Origin;

    /// Scales, then turns counter-clockwise, then moves.
    static Affine From(Vector2 position, float degrees, Vector2 scale) {
        if (degrees == 0) {
            return {{scale.X, 0}, {0, scale.Y}, position};
        }
        const float cosine = std::cos(degrees * DegreesToRadians);
        const float sine = std::sin(degrees * DegreesToRadians);
        return {Vector2{cosine, sine} * scale.X, Vector2{-sine, cosine} * scale.Y, position};
    }

    constexpr Vector2 ApplyToDirection(Vector2 direction) const { return XAxis * direction.X + YAxis * direction.Y; }
    constexpr Vector2 Apply(Vector2 point) const { return ApplyToDirection(point) + Origin; }

    /// The upright rectangle around the placed one.
    constexpr Rect BoundsOf(const Rect& rect) const {
        const Vector2 corner = Apply(rect.Min);
        return Rect{corner, corner}
            .Including(Apply(rect.Max))
            .Including(Apply({rect.Min.X, rect.Max.Y}))
            .Including(Apply({rect.Max.X, rect.Min.Y}));
    }

    /// Applies `inner` first.
    constexpr Affine operator*(const Affine& inner) const {
        return {ApplyToDirection(inner.XAxis), ApplyToDirection(inner.YAxis), Apply(inner.Origin)};
    }

    /// Negative when the placement mirrors.
    constexpr float Determinant() const { return XAxis.X * YAxis.Y - XAxis.Y * YAxis.X; }

    /// A placement scaled to nothing has no inverse; it then maps everything to the origin.
    constexpr Affine Inverse() const {
        const float factor = Determinant() == 0 ? 0 : 1 / Determinant();
        Affine inverse{Vector2{YAxis.Y, -XAxis.Y} * factor, Vector2{-YAxis.X, XAxis.X} * factor};
        inverse.Origin = -inverse.ApplyToDirection(Origin);
        return inverse;
    }
};

}  // namespace Engine
