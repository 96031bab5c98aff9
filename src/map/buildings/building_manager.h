#pragma once

#include "core/prelude.h"
#include "engine/container/injectable.h"
#include "map/buildings/i_building_manager.h"

namespace Game {

/// The level's list of buildings. Homes, producers and storages register themselves when they start, and stay listed
/// for the whole level: a building that is gone still answers the questions asked of it.
class BuildingManager final : public Service, public IBuildingManager {
public:
    void RegisterBuilding(IBuilding& building) override;
    IWorkerProviderBuilding* GetBuildingForWorkerType(EWorkerType type, ESubLevelType subLevel) const override;
    std::vector<IResourceProviderBuilding*> GetResourceProvider() const override;
    std::vector<IBoosterProvider*> GetAllBoosterProvider() const override;
    std::vector<IBuilding*> GetAllBuildings() const override;

private:
    /// The registered buildings that are also a `T`, in registration order.
    template <class T>
    std::vector<T*> GetAllOf() const;

    std::vector<IBuilding*> _buildings;
};

}  // namespace Game
