#pragma once

#include "interactables/framework/forward_state_controller.h"
#include "map/buildings/building.h"

namespace Game {

class IBuildingManager;
class IResourceManager;

/// Where a fetched ladder is set up. It is a building, so that the carrying worker finds it, and it moves on by
/// itself, once in its life, on the first frame on which any kind of its present cost is in the level's stock, paused
/// or not. Its states are not ticked.
class LadderPlaceStateController final : public ForwardStateController, public IBuilding {
public:
    Engine::SceneObject* GetSceneObject() const override { return ForwardStateController::GetSceneObject(); }

    void Initialize() override;
    void Tick() override;

private:
    Inject<IBuildingManager> _buildingManager;
    Inject<IResourceManager> _resourceManager;

    bool _isLadderHere = false;
};

}  // namespace Game
