#pragma once

#include <map>

#include "core/timing/timer.h"
#include "interactables/kinds/random/random_platform_settings.h"
#include "interactables/kinds/sources/restoreable_state.h"

namespace Game {

class DifficultyManager;
class ITaskManager;
class LevelSettingsManager;
class LevelTimeBoosterManager;
struct LevelSettingsInitializedSignal;

/// A restorable source that gives a resource drawn by weight each time, which the player learns only on taking it.
/// A resource that nobody takes for a while is drawn anew.
class RestoreableRandomState final : public RestoreableState {
public:
    /// The look of the source while it holds a kind.
    struct ReadySettingsData {
        EResourceType ResourceType = EResourceType::Food;
        SceneObject* Ready = nullptr;

        void Describe(Fields& fields);
    };

    std::vector<ReadySettingsData> ReadySettings;
    /// Kept for the designers' data; a restore always ends with a punch.
    bool IsPunchOnReady = true;
    /// One set per level of difficulty assistance, the first for none. Each state has its own copy, which a start
    /// pack changes.
    std::vector<RandomPlatformSettings> RandomSets;

    void Describe(Fields& fields) override;
    void Exit() override;

    void OnHintShown(UIHint& hint) override;
    void OnInteractionFinished(int multiplier) override;
    ResourceStacks GetProvidedResourcesForDeadlockManager() const override { return _providedResources; }
    std::optional<Game::DropResources> GetDropResources() override;
    void AppliedBooster(const BoosterSceneSettings& settings) override;
    void SetReady(bool isSilently) override;
    void SetRestore() override;

    const ResourceStack& GetCurrentResource() const { return _currentResource; }

protected:
    void Construct() override;
    void TickInternal() override;

private:
    void OnLevelSettingsInitialized();
    ResourceStack GetRandomResource() const;
    void ShowCurrentKind();

    std::map<EResourceType, ReadySettingsData> _readySettingsHash;
    int _currentDifficulty = 0;
    int _currentInteractIndex = 0;
    ResourceStack _currentResource;
    ReadySettingsData _currentAnimationSettings;
    ResourceStacks _providedResources;
    Timer _timer{1, -1};
    Inject<LevelTimeBoosterManager> _levelTimeBoosterManager;
    Inject<ITaskManager> _taskManager;
    Inject<DifficultyManager> _difficultyManager;
    Inject<LevelSettingsManager> _levelSettingsManager;
};

}  // namespace Game
