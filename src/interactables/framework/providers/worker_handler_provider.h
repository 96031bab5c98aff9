#pragma once

#include "engine/math/vector.h"

namespace Game {

class IWorker;

/// A level object that holds workers inside while they work it.
class IWorkerHandlerProvider {
public:
    virtual ~IWorkerHandlerProvider() = default;

    virtual int GetCurrentWorkerCount() const = 0;
    /// The worker inside; null when none.
    virtual IWorker* GetWorker() const = 0;
    virtual Engine::Vector3 GetWorkerSpawnPosition() const = 0;
};

}  // namespace Game
