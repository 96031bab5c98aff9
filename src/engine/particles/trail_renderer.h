#pragma once

#include <deque>

#include "engine/graphics/renderer.h"

namespace Engine {

/// A ribbon that its object leaves behind, narrowing and fading towards the tail.
///
///     TrailRenderer: {Life: 0.4, Width: 0.3, Color: "#ffe08a"}
class TrailRenderer final : public Renderer {
public:
    /// Seconds for which a stretch stays.
    float Life = 0.5f;
    /// At the head, in world units.
    float Width = 0.2f;

    /// Call it after moving the object in one leap, or the ribbon spans the gap.
    void Clear() { _points.clear(); }
    int GetPointCount() const { return static_cast<int>(_points.size()); }

    void Describe(Fields& fields) override;
    void OnLateUpdate() override;
    void OnDisable() override;
    void Draw(DrawList& list) override;

private:
    struct Point {
        Vector2 Position;
        double Time = 0;
    };

    std::deque<Point> _points;
};

}  // namespace Engine
