#pragma once

#include "level/vocabulary/resource_stack.h"
#include "map/buildings/building.h"

namespace Game {

/// A building that keeps resources apart from the level stock.
class IStorageProviderBuilding : public virtual IBuilding {
public:
    /// It holds all of the stacks.
    virtual bool CheckResources(const ResourceStacks& stacks) const = 0;
};

}  // namespace Game
