#pragma once

#include <vector>

#include "engine/math/vector.h"

namespace Game {

/// Where the workers of an object step to once their work there is done.
class IWorkerFinishPositionProvider {
public:
    virtual ~IWorkerFinishPositionProvider() = default;

    /// One position for each worker, in the order they were sent; empty when they go straight on.
    virtual std::vector<Engine::Vector3> GetWorkerAfterInteractPositions() const = 0;
    virtual Engine::Vector3 GetWorkerAfterInteractPosition(int number) const = 0;
};

}  // namespace Game
