#pragma once

#include "interactables/framework/providers/upgrade_provider.h"
#include "interactables/framework/state_controller.h"
#include "map/buildings/resource_provider_building.h"

namespace Game {

class IBuildingManager;

/// A building whose states are its levels, each usually a timed producer. Every finished interaction pays for the next
/// level, up to `MaximumState`; the top level takes no more work. It tells the task queue when its current level will
/// next produce, so that tasks may count on that output.
class ResourceBuilding : public StateController, public IResourceProviderBuilding, public IUpgradeProvider {
public:
    /// The index of the top level; 0 means the last state.
    int MaximumState = 0;

    void Describe(Fields& fields) override;
    void Initialize() override;

    // The building registry and the stock prediction.
    Engine::SceneObject* GetSceneObject() const override { return StateController::GetSceneObject(); }
    /// The current level's time until its batch; the largest float when it produces nothing.
    float GetLastTime() const override;
    /// The current level's batch; nothing when it produces nothing.
    ResourceStacks GetGiveResources() const override;

    // Levels.
    int GetMaxState() const override { return MaximumState; }
    /// Settles `MaximumState` and lets only the levels below it be worked.
    void UpdateState() override;
    bool IsLastState() const override;
    bool IsInteractable() const override;
    bool IsAvailableBonus() const override;
    /// One level up.
    void OnInteractionFinished(int multiplier) override;
    /// The upgrade booster lifts it one level before the states take their boosters.
    void AppliedBooster(const BoosterSceneSettings& settings) override;

protected:
    /// Only the clamp of `MaximumState` to the states there are.
    void ClampMaximumState();

private:
    Inject<IBuildingManager> _buildingManager;
};

}  // namespace Game
