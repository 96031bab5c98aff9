#include "level/authoring/road_network.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace Game {

namespace {

/// Way points lie about this far apart along a road, which keeps every link well under `MaxLink`.
constexpr float Spacing = 1;
/// The smooth line is drawn in steps of about this length.
constexpr float SmoothStep = 0.2f;
/// A road that ends this close to another is taken to meet it.
constexpr float EndReach = 0.3f;

float Cross(Vector2 a, Vector2 b) {
    return a.X * b.Y - a.Y * b.X;
}

/// Where the segments a0-a1 and b0-b1 cross, as the fraction along each; nothing for parallel or missing segments.
std::optional<std::pair<float, float>> Intersect(Vector2 a0, Vector2 a1, Vector2 b0, Vector2 b1) {
    const Vector2 a = a1 - a0;
    const Vector2 b = b1 - b0;
    const float denominator = Cross(a, b);
    if (std::abs(denominator) < 1e-9f) {
        return std::nullopt;
    }
    const float t = Cross(b0 - a0, b) / denominator;
    const float u = Cross(b0 - a0, a) / denominator;
    if (t < 0 || t > 1 || u < 0 || u > 1) {
        return std::nullopt;
    }
    return std::pair{t, u};
}

/// The fraction along a0-a1 of the point nearest to p.
float Project(Vector2 p, Vector2 a0, Vector2 a1) {
    const Vector2 a = a1 - a0;
    const float squared = a.SquaredLength();
    if (squared < 1e-12f) {
        return 0;
    }
    const float dot = (p.X - a0.X) * a.X + (p.Y - a0.Y) * a.Y;
    return std::clamp(dot / squared, 0.0f, 1.0f);
}

/// Catmull-Rom through p1 and p2, with p0 and p3 as the neighbours that set the tangents.
Vector2 CatmullRom(Vector2 p0, Vector2 p1, Vector2 p2, Vector2 p3, float t) {
    const float t2 = t * t;
    const float t3 = t2 * t;
    return (p1 * 2 + (p2 - p0) * t + (p0 * 2 - p1 * 5 + p2 * 4 - p3) * t2 + (p1 * 3 - p0 - p2 * 3 + p3) * t3) * 0.5f;
}

/// A point to put into a line: after its vertex `Segment`, at `Fraction` of the way to the next one.
struct Insertion {
    size_t Segment = 0;
    float Fraction = 0;
    Vector2 Point;
};

/// A meeting on a vertex of the line needs no new point, only an anchor there.
bool AnchorVertex(std::vector<Vector2>& line, std::vector<bool>& anchors, const Insertion& insertion) {
    for (const size_t vertex : {insertion.Segment, insertion.Segment + 1}) {
        if ((line[vertex] - insertion.Point).Length() < RoadNetwork::JoinDistance) {
            line[vertex] = insertion.Point;
            anchors[vertex] = true;
            return true;
        }
    }
    return false;
}

void Insert(std::vector<Vector2>& line, std::vector<bool>& anchors, std::vector<Insertion> insertions) {
    // From the end backwards, so that the segment numbers of those still to come stay right.
    std::ranges::sort(insertions, [](const Insertion& a, const Insertion& b) {
        return a.Segment != b.Segment ? a.Segment > b.Segment : a.Fraction > b.Fraction;
    });
    for (const Insertion& insertion : insertions) {
        if (!AnchorVertex(line, anchors, insertion)) {
            const auto at = static_cast<std::ptrdiff_t>(insertion.Segment) + 1;
            line.insert(line.begin() + at, insertion.Point);
            anchors.insert(anchors.begin() + at, true);
        }
    }
}

}  // namespace

RoadNetwork::RoadNetwork(std::span<const RoadCurve> roads) {
    for (const RoadCurve& road : roads) {
        std::vector<Vector2> line = Smooth(road);
        std::vector<bool> anchors(line.size(), false);
        for (size_t i = 0; i < line.size(); ++i) {
            anchors[i] = std::ranges::find(road, line[i]) != road.end();
        }
        _lines.push_back(std::move(line));
        _anchors.push_back(std::move(anchors));
    }
    AddMeetingPoints();
    for (size_t index = 0; index < _lines.size(); ++index) {
        Sample(_lines[index], _anchors[index]);
    }
}

std::vector<Vector2> RoadNetwork::Smooth(std::span<const Vector2> points) {
    std::vector<Vector2> line;
    if (points.empty()) {
        return line;
    }
    line.push_back(points.front());
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        const Vector2 p0 = points[i == 0 ? 0 : i - 1];
        const Vector2 p1 = points[i];
        const Vector2 p2 = points[i + 1];
        const Vector2 p3 = points[std::min(i + 2, points.size() - 1)];
        const int steps = std::max(2, static_cast<int>(std::ceil((p2 - p1).Length() / SmoothStep)));
        for (int step = 1; step < steps; ++step) {
            line.push_back(CatmullRom(p0, p1, p2, p3, static_cast<float>(step) / static_cast<float>(steps)));
        }
        line.push_back(p2);
    }
    return line;
}

void RoadNetwork::AddMeetingPoints() {
    std::vector<std::vector<Insertion>> insertions(_lines.size());
    for (size_t a = 0; a < _lines.size(); ++a) {
        for (size_t b = 0; b < _lines.size(); ++b) {
            if (a == b) {
                continue;
            }
            std::vector<Vector2>& line = _lines[a];
            const std::vector<Vector2>& other = _lines[b];
            // Crossings: each pair of lines once, so that both get the same point.
            for (size_t i = 0; a < b && i + 1 < line.size(); ++i) {
                for (size_t j = 0; j + 1 < other.size(); ++j) {
                    if (const auto crossing = Intersect(line[i], line[i + 1], other[j], other[j + 1])) {
                        const Vector2 point = line[i] + (line[i + 1] - line[i]) * crossing->first;
                        insertions[a].push_back({i, crossing->first, point});
                        insertions[b].push_back({j, crossing->second, point});
                    }
                }
            }
            // A road that ends beside another, short of it or a little past it, joins it there.
            for (Vector2* end : {&line.front(), &line.back()}) {
                float nearest = std::numeric_limits<float>::max();
                Insertion meeting;
                for (size_t j = 0; j + 1 < other.size(); ++j) {
                    const float fraction = Project(*end, other[j], other[j + 1]);
                    const Vector2 point = other[j] + (other[j + 1] - other[j]) * fraction;
                    if ((point - *end).Length() < nearest) {
                        nearest = (point - *end).Length();
                        meeting = {j, fraction, point};
                    }
                }
                if (nearest < EndReach) {
                    *end = meeting.Point;
                    insertions[b].push_back(meeting);
                }
            }
        }
    }
    for (size_t a = 0; a < _lines.size(); ++a) {
        Insert(_lines[a], _anchors[a], std::move(insertions[a]));
    }
}

void RoadNetwork::Sample(const std::vector<Vector2>& line, const std::vector<bool>& anchors) {
    if (line.empty()) {
        return;
    }
    int previous = AddPoint(line.front());
    size_t start = 0;
    for (size_t end = 1; end < line.size(); ++end) {
        if (!anchors[end] && end + 1 != line.size()) {
            continue;
        }
        // Between two anchors, points at equal distances along the curve.
        std::vector<float> lengths{0};
        for (size_t i = start + 1; i <= end; ++i) {
            lengths.push_back(lengths.back() + (line[i] - line[i - 1]).Length());
        }
        const int count = std::max(1, static_cast<int>(std::ceil(lengths.back() / Spacing)));
        size_t segment = 0;
        for (int k = 1; k <= count; ++k) {
            const float distance = lengths.back() * static_cast<float>(k) / static_cast<float>(count);
            while (segment + 2 < lengths.size() && lengths[segment + 1] < distance) {
                ++segment;
            }
            const float span = lengths[segment + 1] - lengths[segment];
            const float fraction = span > 0 ? (distance - lengths[segment]) / span : 1;
            const Vector2 point =
                k == count ? line[end]
                           : line[start + segment] + (line[start + segment + 1] - line[start + segment]) * fraction;
            const int current = AddPoint(point);
            Link(previous, current);
            previous = current;
        }
        start = end;
    }
}

int RoadNetwork::AddPoint(Vector2 point) {
    for (size_t i = 0; i < _points.size(); ++i) {
        if ((_points[i] - point).Length() < JoinDistance) {
            return static_cast<int>(i);
        }
    }
    _points.push_back(point);
    return static_cast<int>(_points.size()) - 1;
}

void RoadNetwork::Link(int from, int to) {
    if (from == to) {
        return;
    }
    const std::pair link{std::min(from, to), std::max(from, to)};
    if (std::ranges::find(_links, link) == _links.end()) {
        _links.push_back(link);
    }
}

std::pair<int, float> RoadNetwork::FindNearest(Vector2 position) const {
    std::pair<int, float> nearest{-1, std::numeric_limits<float>::max()};
    for (size_t i = 0; i < _points.size(); ++i) {
        const float distance = (_points[i] - position).Length();
        if (distance < nearest.second) {
            nearest = {static_cast<int>(i), distance};
        }
    }
    return nearest;
}

}  // namespace Game
