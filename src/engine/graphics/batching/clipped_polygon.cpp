/*
 * Cuts a convex polygon down to an upright rectangle, one edge of the rectangle at a time. Each
 * cut rewrites the stored corners from a copy, so that the next works on what the last one left,
 * and texture points and tints are interpolated along with the positions.
 */
#include "engine/graphics/batching/clipped_polygon.h"

namespace Engine {

ClippedPolygon::ClippedPolygon(std::span<const Vertex> corners) {
    for (const Vertex& corner : corners) {
        Append(corner);
    }
}

void ClippedPolygon::ClipTo(const Rect& area) {
    KeepSide({1, 0}, area.Min.X);
    KeepSide({0, 1}, area.Min.Y);
    // The upper limits are lower ones with the signs turned: x <= 10 becomes -x >= -10.
    KeepSide({-1, 0}, -area.Max.X);
    KeepSide({0, -1}, -area.Max.Y);
}

void ClippedPolygon::KeepSide(Vector2 normal, float offset) {
    const ClippedPolygon whole = *this;
    _count = 0;
    for (size_t index = 0; index < whole._count; ++index) {
        const Vertex& from = whole._corners[index];
        const Vertex& to = whole._corners[(index + 1) % whole._count];
        const float fromDepth = Dot(from.Position, normal) - offset;
        const float toDepth = Dot(to.Position, normal) - offset;
        if (fromDepth >= 0) {
            Append(from);
        }
        // Strictly below zero, so a corner right on the line is kept once and not cut again.
        // Depths of 3 and -1 put the cut at 3/4 of the way.
        if (fromDepth * toDepth < 0) {
            const float cut = fromDepth / (fromDepth - toDepth);
            Append({Lerp(from.Position, to.Position, cut), Lerp(from.Uv, to.Uv, cut), Lerp(from.Tint, to.Tint, cut)});
        }
    }
}

void ClippedPolygon::Append(const Vertex& corner) {
    if (_count < _corners.size()) {
        _corners[_count++] = corner;
    }
}

Rect BoundsOf(std::span<const Vertex> corners) {
    Rect bounds{corners[0].Position, corners[0].Position};
    for (const Vertex& corner : corners.subspan(1)) {
        bounds = bounds.Including(corner.Position);
    }
    return bounds;
}

}  // namespace Engine
