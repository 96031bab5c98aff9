#pragma once

#include "interactables/kinds/droppable/droppable_state_controller.h"
#include "map/buildings/resource_provider_building.h"

namespace Game {

class IBuildingManager;

/// A building whose levels are droppable producers. It registers with the level's buildings and moves one level up
/// each time an interaction on it finishes, that is each time a worker leaves it, up to `MaximumState`. Its output is
/// never counted as stock on its way.
class DroppableProducingBuilding final : public DroppableStateController, public IResourceProviderBuilding {
public:
    /// The index of the top level; 0 means the last state.
    int MaximumState = 0;

    void Describe(Fields& fields) override;
    void Initialize() override;

    /// Settles `MaximumState`; the states' own `Interactable` stay as designed.
    virtual void UpdateState();
    virtual int GetMaxState() const { return MaximumState; }
    bool IsLastState() const override { return GetCurrentStateIndex() == MaximumState; }
    void OnInteractionFinished(int multiplier) override;

    Engine::SceneObject* GetSceneObject() const override { return StateController::GetSceneObject(); }
    float GetLastTime() const override;
    ResourceStacks GetGiveResources() const override;

private:
    Inject<IBuildingManager> _buildingManager;
};

}  // namespace Game
