#pragma once

#include "core/prelude.h"
#include "engine/container/injectable.h"
#include "map/buildings/i_building_manager.h"

namespace Game {

class ITaskTarget;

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
    /// A home, beside the level object that it is, whose sub-level tells where its workers live.
    struct Home {
        IWorkerProviderBuilding* Building = nullptr;
        const ITaskTarget* Target = nullptr;
    };

    /// Adds the building to the list of a kind when it is of that kind.
    template <class T>
    static void ListIf(IBuilding& building, std::vector<T*>& list);

    // Every list in registration order. A building's kinds never change, so each is sorted into them once, as it
    // registers: the homes are asked for at every change of the stock, for each object on the map.
    std::vector<IBuilding*> _buildings;
    std::vector<Home> _homes;
    std::vector<IResourceProviderBuilding*> _resourceProviders;
    std::vector<IBoosterProvider*> _boosterProviders;
};

}  // namespace Game
