#pragma once

#include <vector>

#include "engine/math/vector.h"

namespace Game {

class IWorker;

/// Where workers stand at an object: a home's places, the spots of an object worked by several workers.
class IWorkerPositionProvider {
public:
    virtual ~IWorkerPositionProvider() = default;

    /// One position for each place, in order.
    virtual std::vector<Engine::Vector3> GetWorkerPositions() const = 0;
    /// The place of that number; the object's own position for a number that it has no place for.
    virtual Engine::Vector3 GetWorkerPosition(int number) const = 0;
    /// The worker's own place; the object's own position for a worker that it has no place for.
    virtual Engine::Vector3 GetWorkerPosition(const IWorker& worker) const = 0;
};

}  // namespace Game
