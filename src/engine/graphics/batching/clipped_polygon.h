#pragma once

#include <array>
#include <span>

#include "engine/graphics/batching/vertex.h"
#include "engine/math/rect.h"

namespace Engine {

/// A triangle or a convex quad, and what clipping leaves of it.
class ClippedPolygon {
public:
    explicit ClippedPolygon(std::span<const Vertex> corners);

    void ClipTo(const Rect& area);

    /// Fewer than three when nothing is left.
    std::span<Vertex> GetCorners() { return {_corners.data(), _count}; }

private:
    /// Keeps the points whose dot product with `normal` is at least `offset`.
    void KeepSide(Vector2 normal, float offset);
    void Append(const Vertex& corner);

    /// Each cut adds at most one corner, and a piece of a sprite may be clipped twice.
    std::array<Vertex, 12> _corners;
    size_t _count = 0;
};

Rect BoundsOf(std::span<const Vertex> corners);

}  // namespace Engine
