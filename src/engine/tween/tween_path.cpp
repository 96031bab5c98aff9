/*
 * Turns points into a path travelled at even speed. The constructor samples the curve and sums the
 * distances; `GetPoint` looks a distance up there and converts it to a place, whose whole part is
 * the leg and whose rest is the way along it.
 */
#include "engine/tween/tween_path.h"

#include <algorithm>

namespace Engine {

namespace {

constexpr size_t SamplesPerLeg = 10;

}  // namespace

TweenPath::TweenPath(std::vector<Vector3> points, PathShape shape)
    : _points(std::move(points)), _shape(shape), _distances{0} {
    // A repeated point would tie a knot in the curve.
    _points.erase(std::unique(_points.begin(), _points.end()), _points.end());
    Vector3 previous = _points.front();
    for (size_t sample = 1; sample <= (_points.size() - 1) * SamplesPerLeg; ++sample) {
        const Vector3 point = GetPointAtPlace(static_cast<float>(sample) / SamplesPerLeg);
        _distances.push_back(_distances.back() + Distance(previous, point));
        previous = point;
    }
}

Vector3 TweenPath::GetPoint(float fraction) const {
    const float distance = Clamp01(fraction) * _distances.back();
    const auto next = std::ranges::upper_bound(_distances, distance);
    // Also taken by a path of a single point, so `GetPointAtPlace` can count on two.
    if (next == _distances.end()) {
        return _points.back();
    }
    const auto sample = static_cast<float>(next - _distances.begin() - 1);
    // Halfway between samples 12 and 13 is place 1.25.
    return GetPointAtPlace((sample + InverseLerp(next[-1], *next, distance)) / SamplesPerLeg);
}

Vector3 TweenPath::GetPointAtPlace(float place) const {
    const size_t leg = std::min(static_cast<size_t>(place), _points.size() - 2);
    const float time = place - static_cast<float>(leg);
    const Vector3 from = _points[leg];
    const Vector3 to = _points[leg + 1];
    const Vector3 chord = to - from;
    if (_shape == PathShape::Linear) {
        return from + chord * time;
    }
    // Neighbouring legs share the tangent at their common point, so the curve has no corner there.
    // The bend vanishes at both ends of a leg, which keeps the points on it.
    const Vector3 leaving = leg > 0 ? (to - _points[leg - 1]) / 2 : chord;
    const Vector3 arriving = leg + 2 < _points.size() ? (_points[leg + 2] - from) / 2 : chord;
    const Vector3 bend = (leaving - chord) * (1 - time) + (chord - arriving) * time;
    return from + chord * time + bend * (time * (1 - time));
}

}  // namespace Engine
