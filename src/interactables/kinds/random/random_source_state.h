#pragma once

#include "interactables/kinds/random/random_platform_settings.h"
#include "interactables/kinds/sources/restoreable_state.h"

namespace Game {

class DifficultyManager;
class ITaskManager;
class LevelSettingsManager;
class LevelTimeBoosterManager;

/// A restorable source that draws each resource it gives from the set of the player's difficulty assistance. A worker
/// takes the drawn resource; a meta resource goes to its owner instead of the stock.
class RandomSourceState : public RestoreableState {
public:
    /// One set per level of difficulty assistance, the first for none. Each state has its own copy, which a start
    /// pack may change.
    std::vector<RandomPlatformSettings> RandomSets;

    void OnInteractionFinished(int multiplier) override;
    ResourceStacks GetProvidedResourcesForDeadlockManager() const override { return _providedResources; }
    std::optional<Game::DropResources> GetDropResources() override;

    const ResourceStack& GetCurrentResource() const { return _currentResource; }

protected:
    /// `isDropEffect`: whether the drop of a taken resource shows its effect.
    explicit RandomSourceState(bool isDropEffect) : _isDropEffect(isDropEffect) {}

    /// Takes the level's difficulty assistance and what its set can give, once the level settings are there.
    void TakeDifficulty();

    int _currentDifficulty = 0;
    int _currentInteractIndex = 0;
    ResourceStack _currentResource;
    ResourceStacks _providedResources;
    Inject<DifficultyManager> _difficultyManager;
    Inject<LevelSettingsManager> _levelSettingsManager;
    Inject<LevelTimeBoosterManager> _levelTimeBoosterManager;
    Inject<ITaskManager> _taskManager;

private:
    bool _isDropEffect;
};

}  // namespace Game
