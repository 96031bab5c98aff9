#pragma once

#include <vector>

#include "core/prelude.h"

namespace Game {

enum class EQueuePointType { Simple, Target, End };

/// One place of a queue's line: where it is in the world and how far along the line.
struct QueuePoint {
    EQueuePointType Type = EQueuePointType::Simple;
    Vector3 Position;
    int Index = 0;
};

/// Something that lays out a line of customers.
class IQueueProvider {
public:
    virtual ~IQueueProvider() = default;

    /// The places of the line in the world, from its start to its end.
    virtual std::vector<Vector3> GetQueuePath() const = 0;
};

namespace QueuePath {

/// The designer's polyline with the serving point put in and the whole cut into steps of one to two units, as world
/// places from `origin`: the last is the end, and the first within a tenth of a unit of the serving point is the
/// serving point. The serving point goes in before the first point of its nearest segment, and at index 1 of a line
/// of two points.
std::vector<QueuePoint> Build(const std::vector<Vector3>& offsets, Vector3 target, Vector3 origin);

/// Distance in the map's plane.
float PlanarDistance(Vector3 from, Vector3 to);

}  // namespace QueuePath

}  // namespace Game
