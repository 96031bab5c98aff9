/*
 * Records where the object has been and draws the record as a ribbon. Each late update drops old
 * points from the front of the queue and may add the present position at the back, so the points
 * stay sorted by time. Drawing turns each point into two vertices, whose width and opacity follow
 * from its age.
 */
#include "engine/particles/trail_renderer.h"

#include "engine/data/fields.h"
#include "engine/graphics/draw_list.h"
#include "engine/runtime/time.h"
#include "engine/scene/component_type.h"

namespace Engine {

namespace {

const ComponentType<TrailRenderer> trailRendererType;

constexpr float ShortestTrailStretch = 0.02f;
constexpr size_t MaxTrailPoints = 1024;

}  // namespace

void TrailRenderer::Describe(Fields& fields) {
    Renderer::Describe(fields);
    fields("Life", Life);
    fields("Width", Width);
}

void TrailRenderer::OnLateUpdate() {
    // The oldest is in front, so the loop can end at the first point still young enough. Making
    // room before the push keeps the count at 1024 or less, and thus the 2048 vertices within
    // 16-bit indices.
    while (!_points.empty() && (Time::Scaled() - _points.front().Time >= Life || _points.size() >= MaxTrailPoints)) {
        _points.pop_front();
    }
    const Vector2 position = Object().GetPosition().XY();
    if (_points.empty() || Distance(_points.back().Position, position) >= ShortestTrailStretch) {
        _points.push_back({position, Time::Scaled()});
    }
}

void TrailRenderer::OnDisable() {
    Clear();
    Renderer::OnDisable();
}

void TrailRenderer::Draw(DrawList& list) {
    if (_points.size() < 2) {
        return;
    }
    std::vector<Vertex> vertices;
    for (size_t index = 0; index < _points.size(); ++index) {
        const Point& point = _points[index];
        const Vector2 behind = _points[index > 0 ? index - 1 : 0].Position;
        const Vector2 along = (_points[std::min(index + 1, _points.size() - 1)].Position - behind).Normalized();
        // Runs from 1 for a new point to 0 at the age of `Life`: with 0.5, an age of 0.125 gives
        // 0.75.
        const float strength = InverseLerp(Life, 0, static_cast<float>(Time::Scaled() - point.Time));
        const Vector2 side = Vector2{-along.Y, along.X} * (Width * strength / 2);
        vertices.push_back({point.Position + side, {}, Color::White().WithAlpha(strength)});
        vertices.push_back({point.Position - side, {}, Color::White().WithAlpha(strength)});
    }
    std::vector<std::uint16_t> indices;
    // Neighbouring triangles share two vertices, so 3 points make 6 vertices and 4 triangles.
    for (size_t first = 0; first + 2 < vertices.size(); ++first) {
        for (size_t corner = first; corner < first + 3; ++corner) {
            indices.push_back(static_cast<std::uint16_t>(corner));
        }
    }
    // The points are already in the world, so the object's own transform must not apply again.
    list.SetTransform({});
    list.AddTriangles(nullptr, vertices, indices);
}

}  // namespace Engine
