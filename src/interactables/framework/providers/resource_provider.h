#pragma once

#include <optional>

#include "level/vocabulary/resource_stack.h"

namespace Game {

/// What a level object costs and gives for its current work.
class IResourceProvider {
public:
    virtual ~IResourceProvider() = default;

    virtual ResourceStacks GetCostResources() const = 0;
    virtual ResourceStacks GetProvidedResources() const = 0;
    virtual ResourceStacks GetProvidedResourcesForDeadlockManager() const = 0;
    /// What a finished interaction hands the workers to carry home; none when it hands nothing.
    virtual std::optional<DropResources> GetDropResources() = 0;
};

}  // namespace Game
