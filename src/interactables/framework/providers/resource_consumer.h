#pragma once

#include "level/vocabulary/resource_stack.h"

namespace Game {

/// What a level object takes from the stock for its current work.
class IResourceConsumer {
public:
    virtual ~IResourceConsumer() = default;

    /// The current cost, as a task on it would take it.
    virtual ResourceStacks GetConsumedResources() const = 0;
};

}  // namespace Game
