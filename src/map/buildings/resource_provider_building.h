#pragma once

#include "level/vocabulary/resource_stack.h"
#include "map/buildings/building.h"

namespace Game {

/// A building that makes resources by itself; the stock prediction counts what it will give soon.
class IResourceProviderBuilding : public virtual IBuilding {
public:
    /// Seconds until its next output.
    virtual float GetLastTime() const = 0;
    /// That output.
    virtual ResourceStacks GetGiveResources() const = 0;
};

}  // namespace Game
