#pragma once

#include <vector>

#include "level/vocabulary/level_enums.h"

namespace Game {

class IBoosterProvider;
class IBuilding;
class IResourceProviderBuilding;
class IWorkerProviderBuilding;

/// The level's registry of buildings, in the order they registered.
class IBuildingManager {
public:
    virtual ~IBuildingManager() = default;

    /// Duplicates are not refused.
    virtual void RegisterBuilding(IBuilding& building) = 0;
    /// The first home that houses workers of the kind on that sub-level; null when none.
    virtual IWorkerProviderBuilding* GetBuildingForWorkerType(EWorkerType type, ESubLevelType subLevel) const = 0;
    virtual std::vector<IResourceProviderBuilding*> GetResourceProvider() const = 0;
    /// The buildings that record boosters.
    virtual std::vector<IBoosterProvider*> GetAllBoosterProvider() const = 0;
    virtual std::vector<IBuilding*> GetAllBuildings() const = 0;
};

}  // namespace Game
