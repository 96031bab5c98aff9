/*
 * Turns a polyline and a serving point into the numbered world places of a line. Build puts the
 * serving point among the offsets, cuts each segment into steps, and then marks the serving place
 * and the end. Lengths and the serving point match are measured in XY alone, so a difference in Z
 * changes neither.
 */
#include "interactables/kinds/queue/queue_path.h"

#include <limits>

namespace Game::QueuePath {

namespace {

constexpr float TargetTolerance = 0.1f;

/// Where the serving point goes into the designer's points.
size_t TargetInsertion(const std::vector<Vector3>& points, Vector3 target) {
    // The single segment of such a line has index 0, which would put the serving point ahead of
    // the start.
    if (points.size() == 2) {
        return 1;
    }
    size_t nearest = 0;
    float nearestSum = std::numeric_limits<float>::max();
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        const float sum = PlanarDistance(points[i], target) + PlanarDistance(points[i + 1], target);
        // The strict comparison keeps the earlier segment on a tie.
        if (sum < nearestSum) {
            nearestSum = sum;
            nearest = i;
        }
    }
    return nearest;
}

std::vector<Vector3> Subdivide(const std::vector<Vector3>& points) {
    std::vector<Vector3> steps;
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        const Vector3 from = points[i];
        const Vector3 to = points[i + 1];
        // The fraction is dropped: 3.7 units give 3 steps of about 1.23 each, and a segment
        // shorter than 2 units gets no places in between.
        const int count = static_cast<int>(PlanarDistance(from, to));
        steps.push_back(from);
        for (int k = 1; k < count; ++k) {
            steps.push_back(from + (to - from) * (static_cast<float>(k) / static_cast<float>(std::max(count, 1))));
        }
    }
    // Segments add only their start, so the last point is added here, once.
    if (!points.empty()) {
        steps.push_back(points.back());
    }
    return steps;
}

}  // namespace

float PlanarDistance(Vector3 from, Vector3 to) {
    return Engine::Distance(from.XY(), to.XY());
}

std::vector<QueuePoint> Build(const std::vector<Vector3>& offsets, Vector3 target, Vector3 origin) {
    std::vector<Vector3> points = offsets;
    if (!points.empty()) {
        points.insert(points.begin() + static_cast<std::ptrdiff_t>(TargetInsertion(points, target)), target);
    }
    const std::vector<Vector3> steps = Subdivide(points);
    const Vector3 serving = origin + target;
    std::vector<QueuePoint> path;
    bool targetFound = false;
    for (size_t i = 0; i < steps.size(); ++i) {
        QueuePoint point{.Position = origin + steps[i], .Index = static_cast<int>(i)};
        // The serving point was inserted ahead of an existing point, so it is never the last step
        // and the end mark cannot take its place.
        if (i + 1 == steps.size()) {
            point.Type = EQueuePointType::End;
        } else if (!targetFound && PlanarDistance(point.Position, serving) <= TargetTolerance) {
            point.Type = EQueuePointType::Target;
            targetFound = true;
        }
        path.push_back(point);
    }
    return path;
}

}  // namespace Game::QueuePath
