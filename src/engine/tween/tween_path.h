#pragma once

#include <vector>

#include "engine/math/vector.h"

namespace Engine {

enum class PathShape { Linear, CatmullRom };

/// A line through points, travelled at an even speed.
class TweenPath {
public:
    /// Needs at least one point.
    TweenPath(std::vector<Vector3> points, PathShape shape);

    /// The point at a fraction of the length, from 0 to 1.
    Vector3 GetPoint(float fraction) const;

private:
    /// `place` counts points: 1.5 is half-way between the second and the third.
    Vector3 GetPointAtPlace(float place) const;

    std::vector<Vector3> _points;
    PathShape _shape;
    /// The distance from the start at evenly spaced places.
    std::vector<float> _distances;
};

}  // namespace Engine
