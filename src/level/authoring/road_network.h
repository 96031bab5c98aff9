#pragma once

#include <span>
#include <vector>

#include "engine/math/vector.h"

namespace Game {

using Engine::Vector2;

/// A road as a level author draws it: the points that it passes through, in order.
using RoadCurve = std::vector<Vector2>;

/// The walkable network made from a level's roads. Each road is smoothed into a curve through its points, and sampled
/// along that curve so that neighbours lie less than `MaxLink` apart. Roads that share a point or cross each other meet
/// in one way point there, and so does a road that ends on another.
class RoadNetwork {
public:
    /// The longest link that the way-point graph treats as a road.
    static constexpr float MaxLink = 1.5f;
    /// Points closer than this are one.
    static constexpr float JoinDistance = 0.05f;

    explicit RoadNetwork(std::span<const RoadCurve> roads);

    /// The smooth line through a road's points, dense enough to draw; it passes exactly through each of them.
    static std::vector<Vector2> Smooth(std::span<const Vector2> points);

    const std::vector<Vector2>& GetPoints() const { return _points; }
    /// Pairs of indices into `GetPoints`, each once, the smaller first.
    const std::vector<std::pair<int, int>>& GetLinks() const { return _links; }
    /// Each road's smooth line, with its meeting points on it.
    const std::vector<std::vector<Vector2>>& GetLines() const { return _lines; }

    /// The way point nearest to `position`, and how far it lies; -1 without way points.
    std::pair<int, float> FindNearest(Vector2 position) const;

private:
    void AddMeetingPoints();
    void Sample(const std::vector<Vector2>& line, const std::vector<bool>& anchors);
    int AddPoint(Vector2 point);
    void Link(int from, int to);

    std::vector<std::vector<Vector2>> _lines;
    /// Where a line must have a way point: its ends, the road's own points and where it meets another.
    std::vector<std::vector<bool>> _anchors;
    std::vector<Vector2> _points;
    std::vector<std::pair<int, int>> _links;
};

}  // namespace Game
