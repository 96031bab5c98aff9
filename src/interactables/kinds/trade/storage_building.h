#pragma once

#include "interactables/framework/forward_state_controller.h"
#include "map/buildings/storage_provider_building.h"

namespace Game {

class IBuildingManager;

/// A storehouse that the level's building registry knows, so that others can ask whether it holds what they need.
class StorageBuilding final : public ForwardStateController, public IStorageProviderBuilding {
public:
    void Initialize() override;

    Engine::SceneObject* GetSceneObject() const override { return StateController::GetSceneObject(); }
    /// Every wanted stack is covered by one of its gifts of the same kind; true for nothing wanted.
    bool CheckResources(const ResourceStacks& stacks) const override;

private:
    Inject<IBuildingManager> _buildingManager;
};

}  // namespace Game
